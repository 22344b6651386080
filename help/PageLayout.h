#pragma once

// The help mark-up and its layout. A page is a string of one-letter commands: T flows text up
// to the next '~' with word wrap, C sets the colour, B the background, F the font, J the
// justification, H draws a rule, I and i indent, L and S put in boxed links to a page or to a
// sound, and P puts in a picture. Numbers are written with their digits least significant
// first and end with '.': "552." is 255. The layout turns a page into positioned elements on the
// 385-pixel-wide page area starting at (232,72), and lists its links in order. A reference to
// something that does not exist (a font, picture, type, page or sound) is left out, and noted.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/Geometry.h"
#include "help/HelpElements.h"
#include "help/PageResources.h"

namespace help {

inline constexpr int kPageLeft = 232;
inline constexpr int kPageTop = 72;
inline constexpr int kPageWidth = 385;  // 232 to 616
inline constexpr int kIndent = 10;

// One link of a laid-out page, in layout order.
struct PageLink {
    int32_t target;  // a page index, or a sound number with kSoundLinkBit
    Rect area;
    std::string tooltip;  // "Go to "Title"" or "Play "Sound""
};

struct LaidOutPage {
    std::vector<std::unique_ptr<HelpElement>> elements;
    std::vector<PageLink> links;
    std::vector<std::string> refused;  // what the page named that does not exist
    int bottom = kPageTop;             // the top of the line after the last one
};

// Reads a number at `pos` and moves past its '.' (or to the end of the mark-up).
int32_t ReadNumber(std::string_view markup, size_t& pos);
// The 16-bit screen colour of red, green and blue, each 0-255, as the library packs it.
int ScreenColour(int r, int g, int b);

// Lays out the mark-up of a page.
LaidOutPage LayoutPage(std::string_view markup, const PageResources& resources);

}  // namespace help
