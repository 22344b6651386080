// Moving between pages: the first page, links and Back taking effect at the next update, the
// list's own clicks, and the history carried from one help screen to the next.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "help/HelpBrowser.h"
#include "help/HelpElements.h"
#include "help/HelpPages.h"

using namespace help;

namespace {

// Records every call the browser makes to its view. backEnabled starts true so a test can see the
// browser turn it off.
class RecordingView : public BrowserView {
  public:
    void SetRows(const std::vector<std::string>& r, int s) override {
        rows = r;
        selected = s;
    }
    void ScrollTo(int row) override { scrolled = row; }
    void ShowLaidOut(int page) override { laidOut.push_back(page); }
    void EnableBack(bool on) override { backEnabled = on; }
    void PlaySound(int n) override { sounds.push_back(n); }

    std::vector<std::string> rows;
    int selected = -1, scrolled = -1;
    std::vector<int> laidOut, sounds;
    bool backEnabled = true;
};

class HelpBrowserTest : public ::testing::Test {
  protected:
    // The help history is global and outlives each browser, so it is cleared on both sides of
    // every test to keep one test's pages out of the next.
    void SetUp() override { ResetHelpHistory(); }
    void TearDown() override { ResetHelpHistory(); }
    // Returns the index of the browser's row for page, or -1 if the page is not listed; tests
    // compare the view's selected and scrolled rows against it.
    int RowOf(const HelpBrowser& b, int page) {
        for (size_t i = 0; i < b.Rows().size(); ++i)
            if (b.Rows()[i].page == page) return static_cast<int>(i);
        return -1;
    }
    RecordingView view;
};

TEST_F(HelpBrowserTest, FirstPageEntersNoHistoryAndBackStartsDisabled) {
    HelpBrowser b(view);
    b.Open("map");
    EXPECT_EQ(b.Current(), 256);
    EXPECT_EQ(view.laidOut, std::vector<int>{256});
    EXPECT_TRUE(HelpHistory.empty());
    EXPECT_FALSE(view.backEnabled);
    // The first two characters of a row come before its title.
    EXPECT_EQ(view.rows[view.selected].substr(2), "Map");
}

TEST_F(HelpBrowserTest, LinksWaitForTheUpdateAndSoundsPlayAtOnce) {
    HelpBrowser b(view);
    b.Open("game");
    b.Link(92);
    EXPECT_EQ(b.Current(), 1);
    // A target with kSoundLinkBit set is a sound, here sound 5; it plays at once rather than
    // waiting for Poll.
    b.Link(5 + kSoundLinkBit);
    EXPECT_EQ(view.sounds, std::vector<int>{5});
    b.Poll();
    EXPECT_EQ(b.Current(), 92);
    // The history holds the page that was left (1), not the one arrived at.
    EXPECT_EQ(HelpHistory, std::vector<int32_t>{1});
    EXPECT_TRUE(view.backEnabled);
    EXPECT_TRUE(b.Tree().Shown(92));
    EXPECT_EQ(view.selected, RowOf(b, 92));
    b.Back();
    b.Poll();
    EXPECT_EQ(b.Current(), 1);
    EXPECT_TRUE(HelpHistory.empty());
    EXPECT_FALSE(view.backEnabled);
}

TEST_F(HelpBrowserTest, ClickingTheShownRowTogglesItsBranchWithoutLayingOutAgain) {
    HelpBrowser b(view);
    b.Open("game");
    const size_t before = b.Rows().size();
    b.RowSelected(RowOf(b, 1));
    EXPECT_GT(b.Rows().size(), before);
    EXPECT_EQ(view.laidOut.size(), 1u);
    b.RowSelected(RowOf(b, 1));
    EXPECT_EQ(b.Rows().size(), before);
    // Another row shows its page without opening its branch, and leaves the old one behind.
    b.RowSelected(RowOf(b, 13));
    EXPECT_EQ(b.Current(), 13);
    EXPECT_EQ(view.scrolled, RowOf(b, 13));
    // Moving to page 13 leaves page 14, in 13's branch, hidden.
    EXPECT_FALSE(b.Tree().Shown(14));
    EXPECT_EQ(HelpHistory, std::vector<int32_t>{1});
    // A selection of -1 leaves the shown page as it was.
    b.RowSelected(-1);
    EXPECT_EQ(b.Current(), 13);
}

TEST_F(HelpBrowserTest, ALinkToThePageShownOnlyTogglesItsBranch) {
    HelpBrowser b(view);
    b.Open("tutorials");
    b.Link(13);
    b.Poll();
    EXPECT_EQ(b.Current(), 13);
    EXPECT_TRUE(b.Tree().Shown(14));
    EXPECT_EQ(view.laidOut.size(), 1u);
}

TEST_F(HelpBrowserTest, BackCarriesAcrossHelpScreens) {
    {
        HelpBrowser first(view);
        first.Open("game");
        first.Link(92);
        first.Poll();
        first.Close();
    }
    // Closing after the poll leaves both the page left and the page shown on the history, which
    // the next browser starts from.
    EXPECT_EQ(HelpHistory, (std::vector<int32_t>{1, 92}));
    RecordingView second;
    HelpBrowser b(second);
    b.Open("mainmenu");
    EXPECT_EQ(b.Current(), 255);
    // The carried history enables Back in the second browser before any link is followed.
    EXPECT_TRUE(second.backEnabled);
    b.Back();
    b.Poll();
    EXPECT_EQ(b.Current(), 92);
    b.Back();
    b.Poll();
    EXPECT_EQ(b.Current(), 1);
    EXPECT_FALSE(second.backEnabled);
}

}  // namespace
