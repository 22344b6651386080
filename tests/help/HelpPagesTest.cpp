// The page table and its tree: the table's own rules, keys to first pages, the page list's
// branches opening and closing.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "help/HelpPages.h"
#include "help/PageTree.h"

using namespace help;

namespace {

// Keys must be unique and contain only lowercase letters and digits, page 0 must be the only root,
// and no page may be more than one level deeper than the page before it.
TEST(HelpPagesTest, TableKeepsItsRules) {
    const auto pages = HelpPages();
    ASSERT_EQ(pages.size(), 261u);
    std::set<std::string> keys;
    int scriptPages = 0, tutorialSteps = 0;
    for (size_t i = 0; i < pages.size(); ++i) {
        const std::string key = pages[i].key;
        EXPECT_TRUE(keys.insert(key).second) << "key twice: " << key;
        EXPECT_EQ(key.find_first_not_of("abcdefghijklmnopqrstuvwxyz0123456789"), std::string::npos);
        EXPECT_EQ(pages[i].depth == 0, i == 0) << "only page 0 is a root";
        if (i > 0) {
            // Because of this rule, a page's parent is the nearest earlier page that is one level
            // shallower.
            EXPECT_LE(pages[i].depth, pages[i - 1].depth + 1) << key;
        }
        if (FamilyOf(static_cast<int>(i)) != ReferenceFamily::None) ++scriptPages;
        // Passing 0 to rfind makes it a prefix test, so only depth-3 keys that start with "tut"
        // are counted.
        if (pages[i].depth == 3 && key.rfind("tut", 0) == 0) ++tutorialSteps;
    }
    EXPECT_EQ(scriptPages, 144);
    EXPECT_EQ(tutorialSteps, 28);
}

// Each page has a source file of its own: named by its key unless it goes by a plainer name.
TEST(HelpPagesTest, EveryPageHasItsOwnSourceFile) {
    std::set<std::string> files;
    for (const HelpPage& page : HelpPages())
        EXPECT_TRUE(files.insert(PageSourceName(page)).second) << page.key;
    EXPECT_EQ(PageSourceName(HelpPages()[FindPage("mainmenu")]), "mainmenu.txt");
    EXPECT_EQ(PageSourceName(HelpPages()[FindPage("mepatspecial")]), "mepatpriority.txt");
}

TEST(HelpPagesTest, KeysOpenTheirPages) {
    EXPECT_EQ(FirstPageFor("map"), 256);
    EXPECT_EQ(FirstPageFor("game"), 1);
    EXPECT_EQ(FirstPageFor("condtrue"), 184);
    // An unknown or empty key falls back to page 0.
    EXPECT_EQ(FirstPageFor("nosuchpage"), 0);
    EXPECT_EQ(FirstPageFor(""), 0);
    EXPECT_EQ(FamilyOf(FindPage("scrinexplode")), ReferenceFamily::Instruction);
    EXPECT_EQ(FamilyOf(FindPage("strleft")), ReferenceFamily::String);
    EXPECT_EQ(FamilyOf(FindPage("valabs")), ReferenceFamily::Value);
    EXPECT_EQ(FamilyOf(FindPage("condxor")), ReferenceFamily::Condition);
    EXPECT_EQ(FamilyOf(FindPage("leeditpastenotes")), ReferenceFamily::None);
}

// Returns the page index of each visible row, in display order.
std::vector<int> ListedPages(const PageTree& tree) {
    std::vector<int> pages;
    for (const PageRow& row : tree.Rows()) pages.push_back(row.page);
    return pages;
}

TEST(PageTreeTest, ExpandShowsChildrenCollapseHidesDescendants) {
    PageTree tree;
    EXPECT_EQ(ListedPages(tree), std::vector<int>{0});
    EXPECT_EQ(tree.Rows()[0].text, std::string("\x01+Korvaste Help"));
    tree.Expand(0);
    // Expanding the root shows exactly the five depth-1 pages.
    EXPECT_EQ(ListedPages(tree), (std::vector<int>{0, 1, 13, 45, 86, 248}));
    EXPECT_EQ(tree.Marker(0), '-');
    tree.Expand(1);
    tree.Expand(6);
    EXPECT_TRUE(tree.Shown(7));
    // Collapsing page 1 hides all of its descendants, including page 7, which became visible only
    // when 6 was expanded.
    tree.Collapse(1);
    EXPECT_FALSE(tree.Shown(2));
    EXPECT_FALSE(tree.Shown(7));
    EXPECT_EQ(tree.Marker(1), '+');
    // A page with no children gets a blank marker, neither '+' nor '-'.
    EXPECT_EQ(tree.Marker(248 + 1), ' ');
}

TEST(PageTreeTest, RevealOpensTheWayDownOnly) {
    PageTree tree;
    tree.Reveal(184);  // condtrue: main, script, elements, conditionals
    EXPECT_TRUE(tree.Shown(184));
    EXPECT_TRUE(tree.Shown(145));
    EXPECT_TRUE(tree.Shown(96));  // a sibling of the conditionals
    // Only the path down to page 184 is opened, so pages off that path, such as 97 and 2, stay
    // hidden.
    EXPECT_FALSE(tree.Shown(97));
    EXPECT_FALSE(tree.Shown(2));
    const auto rows = tree.Rows();
    const auto row = std::find_if(rows.begin(), rows.end(), [](auto& r) { return r.page == 184; });
    ASSERT_NE(row, rows.end());
    EXPECT_EQ(row->text, std::string("\x05 True"));
}

}  // namespace
