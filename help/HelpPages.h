#pragma once

// The help pages: the table of every page's depth in the page tree, title and key, with the
// look-ups the help screen and the data tool share. The tree follows from the order and the
// depths: a page's children are the pages after it that are deeper, up to the next page that is
// not. The pages' texts live in the help datafile, one entry a page (HelpTexts.h).

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace help {

struct HelpPage {
    int32_t depth;      // 0-4: the page's level in the tree
    const char* title;  // above the page, in the page list and in link tooltips
    const char* key;    // lower case, unique: the help key that opens the page
};

inline constexpr int HelpPageCount = 261;
// Every page's mark-up starts this way: font 21 of the screen graphics, white, left justified,
// on a transparent background. The page texts in the game's sources hold what follows.
inline constexpr std::string_view kPageStart = "FN12.C552.552.552.JLBT";
inline constexpr int kMaxDepth = 4;

// The whole table, pages 0 to HelpPageCount - 1.
std::span<const HelpPage> HelpPages();

// The name of the file in the game's sources that holds the page's text: its key and ".txt",
// except for the few pages whose file goes by a plainer name.
std::string PageSourceName(const HelpPage& page);

// The last page whose key equals `key`, or -1 (an empty key matches none).
int FindPage(std::string_view key);
// The first page from which a key opens: FindPage, or page 0 when no page has it.
int FirstPageFor(std::string_view key);

// The page index past the last descendant of `page`.
int EndOfBranch(int page);
// True when the page right after `page` is one of its children.
bool HasChildren(int page);

// The four sections of the script reference: their pages and the family each documents.
enum class ReferenceFamily { None, Instruction, Condition, String, Value };
// The family of a page of the script reference (a depth-4 page under one of the four section
// pages), or None.
ReferenceFamily FamilyOf(int page);

}  // namespace help
