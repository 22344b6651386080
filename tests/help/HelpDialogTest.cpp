// The help screen run headless: the page of the key, links and Back at the next update, the
// page list's clicks laying out pages (and their link entries) from inside the list's own
// report, sound links with effects off, F1 ignored, pages of any number of links, and the
// level graphics loaded once and given back when the screen closes.
#include <allegro.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "app/ShutDown.h"
#include "content/DataFiles.h"
#include "content/GameDatafiles.h"
#include "help/HelpDialog.h"
#include "help/HelpPages.h"
#include "help/HelpPictures.h"
#include "help/HelpScreen.h"
#include "help/HelpWorld.h"
#include "help/PageTree.h"
#include "platform/OwnedBitmap.h"
#include "settings/Profile.h"
#include "support/GuiFixture.h"
#include "system/DisplayModes.h"
#include "tests/help/ReferenceExamples.h"

using namespace help;

namespace {

// A help datafile made in memory: no pictures, and the given mark-up for some pages.
class PagesInMemory {
  public:
    explicit PagesInMemory(std::vector<std::pair<int, std::string>> pages) {
        texts_.resize(HelpPageCount);
        for (auto& [page, body] : pages) texts_[page] = std::string(kPageStart) + body;
        entries_.resize(HelpPicture::FirstPageText + HelpPageCount + 1);
        for (int i = 0; i < HelpPicture::FirstPageText; ++i)
            entries_[i] = {nullptr, DAT_DATA, 0, nullptr};
        for (int page = 0; page < HelpPageCount; ++page) {
            std::string& t = texts_[page];
            if (t.empty()) t = std::string(kPageStart) + "TPage " + HelpPages()[page].key + "~";
            entries_[HelpPicture::FirstPageText + page] = {t.data(), DAT_DATA, long(t.size()),
                                                           nullptr};
        }
        entries_.back() = {nullptr, DAT_END, 0, nullptr};
    }
    const DATAFILE* get() const { return entries_.data(); }

  private:
    std::vector<std::string> texts_;
    std::vector<DATAFILE> entries_;
};

// A world that counts what the help screen asks of it.
class CountingWorld : public HelpWorld {
  public:
    void LoadGraphics() override {
        ++loads;
        loadedInGame = gDisplayModes.inGame;
    }
    void FreeGraphics() override { ++frees; }
    void ReleaseBitmaps() override {}
    void RestoreBitmaps() override {}
    void AdvanceAnimation() override { ++animations; }
    const DATAFILE* TileSetData() const override { return nullptr; }
    const DATAFILE* CharacterData() const override { return nullptr; }
    bool HasType(CellPicture, int type) const override { return type >= 0 && type < 34; }
    int CellSize(CellPicture) const override { return 48; }
    void DrawCell(CellPicture, int, BITMAP*, int, int, bool) const override {}
    bool HasSound(int n) const override { return n >= 0 && n < 31; }
    std::string SoundName(int n) const override { return "Sound " + std::to_string(n); }
    int loads = 0, frees = 0, animations = 0;
    bool loadedInGame = false;
};

class HelpDialogTest : public GuiTest {
  protected:
    void SetUp() override {
        GuiTest::SetUp();
        ResetHelpHistory();
    }
    void TearDown() override {
        ResetHelpHistory();
        GuiTest::TearDown();
    }
    // The centre of the link box number `k` of the page shown.
    static Point LinkCentre(const HelpDialog& d, size_t k) {
        return d.Page().links.at(k).area.Centre();
    }

    CountingWorld world;
    ScopedWorld worldInUse{world};
};

// A page with a link to "Conventions" (page 92) and a sound link to sound 6.
const std::string kLinkPage = "Tsee ~L29.Conventions~T or hear ~S6.this~";

TEST_F(HelpDialogTest, OpensAtTheKeysPageWithBackOffUntilThereIsHistory) {
    PagesInMemory pages({});
    HelpDialog d("map", pages.get());
    EXPECT_EQ(d.Browser().Current(), 256);
    EXPECT_FALSE(d.EntryAt(kHelpBack).enabled);
    EXPECT_TRUE(HelpHistory.empty());
    HelpDialog other("no such key", pages.get());
    EXPECT_EQ(other.Browser().Current(), 0);
}

TEST_F(HelpDialogTest, ALinkShowsItsPageAtTheUpdateOfTheReleaseAndBackReturns) {
    PagesInMemory pages({{1, kLinkPage}});
    HelpDialog d("game", pages.get());
    ASSERT_EQ(d.LinkCount(), 2);
    EXPECT_EQ(d.EntryAt(kFirstLink).tooltip, "Go to \"Conventions\"");
    EXPECT_EQ(d.EntryAt(kFirstLink + 1).tooltip, "Play \"Sound 6\"");
    const Point link = LinkCentre(d, 0);
    int seenAfterPress = -1, seenAfterRelease = -1;
    ClickAt(1, link.x, link.y);
    BeforeUpdate(3, [&] { seenAfterPress = d.Browser().Current(); });
    BeforeUpdate(4, [&] { seenAfterRelease = d.Browser().Current(); });
    ClickAt(5, 620, 48);  // Back
    CloseAt(9, d);
    d.Run();
    EXPECT_EQ(seenAfterPress, 1);
    EXPECT_EQ(seenAfterRelease, 92);
    EXPECT_EQ(d.Browser().Current(), 1);
    EXPECT_TRUE(HelpHistory.empty());
    EXPECT_TRUE(help.keys.empty());
}

TEST_F(HelpDialogTest, BackCarriesToTheNextHelpScreen) {
    PagesInMemory pages({{1, kLinkPage}});
    {
        HelpDialog first("game", pages.get());
        const Point link = LinkCentre(first, 0);
        ClickAt(1, link.x, link.y);
        CloseAt(5, first);
        first.Run();
        EXPECT_EQ(first.Browser().Current(), 92);
    }
    EXPECT_EQ(HelpHistory, (std::vector<int32_t>{1, 92}));
    NextRun();
    HelpDialog second("mainmenu", pages.get());
    EXPECT_TRUE(second.EntryAt(kHelpBack).enabled);
    ClickAt(1, 620, 48);
    CloseAt(5, second);
    second.Run();
    EXPECT_EQ(second.Browser().Current(), 92);
}

TEST_F(HelpDialogTest, SoundLinksPlayWithEffectsOffAtTheEffectsVolume) {
    PagesInMemory pages({{1, kLinkPage}});
    CurrentProfile.effectsOn = 0;
    CurrentProfile.effectsVolume = 40;
    HelpDialog d("game", pages.get());
    const Point link = LinkCentre(d, 1);
    ClickAt(1, link.x, link.y);
    CloseAt(5, d);
    d.Run();
    ASSERT_EQ(clicks.Count(6), 1);
    for (const PlayedSound& s : clicks.played) {
        if (s.sample != 6) continue;
        EXPECT_EQ(s.volume, 40 * 255 / 100);
        EXPECT_EQ(s.pan, 127);
        EXPECT_EQ(s.frequency, 1000);
    }
    EXPECT_EQ(d.Browser().Current(), 1);
}

// A click in the page list lays the new page out from inside the list's report: its link
// entries join the dialog while the list's own entry is still in use.
TEST_F(HelpDialogTest, APageChosenInTheListBringsItsLinks) {
    PagesInMemory pages({{1, kLinkPage}});
    HelpDialog d("main", pages.get());
    const int rowX = 40, firstRowY = 44;
    ClickAt(1, rowX, firstRowY);      // the shown page's row: its branch opens
    ClickAt(5, rowX, firstRowY + 8);  // "The Game"
    CloseAt(9, d);
    d.Run();
    EXPECT_EQ(d.Browser().Current(), 1);
    EXPECT_EQ(HelpHistory, std::vector<int32_t>{0});
    EXPECT_EQ(d.EntryCount(), kFirstLink + 2);
    EXPECT_EQ(d.EntryAt(kFirstLink + 1).id, kFirstLink + 1);
}

TEST_F(HelpDialogTest, PagesHoldAnyNumberOfLinks) {
    std::string many;
    for (int i = 0; i < 150; ++i) many += "L1.g~";
    PagesInMemory pages({{0, many}});
    HelpDialog d("main", pages.get());
    ASSERT_EQ(d.LinkCount(), 150);
    EXPECT_EQ(d.EntryCount(), kFirstLink + 150);
    const Point last = LinkCentre(d, 149);
    ClickAt(1, last.x, last.y);
    CloseAt(5, d);
    d.Run();
    EXPECT_EQ(d.Browser().Current(), 1);
}

TEST_F(HelpDialogTest, F1InsideHelpOpensNoSecondHelp) {
    PagesInMemory pages({});
    // Opened from the main menu: the screen's own key differs from the one it came from.
    gui::CurrentHelpKey = "mainmenu";
    HelpDialog d("mainmenu", pages.get());
    KeyAt(2, KEY_F1);
    CloseAt(5, d);
    d.Run();
    EXPECT_TRUE(help.keys.empty());
    EXPECT_EQ(world.loads, 1);
    EXPECT_EQ(world.frees, 0);
    EXPECT_GT(world.animations, 0);
}

TEST_F(HelpDialogTest, TheLevelGraphicsAreGivenBackWhenTheScreenCloses) {
    PagesInMemory pages({});
    gDisplayModes.inGame = true;
    {
        HelpDialog d("game", pages.get());
        EXPECT_EQ(world.loads, 1);
        EXPECT_TRUE(world.loadedInGame);
        EXPECT_FALSE(gDisplayModes.inGame);  // help runs as a screen outside play
    }
    EXPECT_EQ(world.frees, 1);
    EXPECT_EQ(HelpHistory, std::vector<int32_t>{1});
}

TEST_F(HelpDialogTest, InPlayF1OpensTheGamesPageAndPlayGoesOnAfterwards) {
    gDisplayModes.inGame = true;
    gui::CurrentHelpKey = "";
    ShowInGameHelp();
    EXPECT_EQ(help.keys, std::vector<std::string>{"game"});
    EXPECT_TRUE(gDisplayModes.inGame);
    EXPECT_EQ(gui::CurrentHelpKey, "");
}

// The test runs in a fresh folder, which has no help.dat. The game gives its library resources
// back before its exit handlers run; the test does so itself.
TEST_F(HelpDialogTest, HelpWithoutItsDatafileEndsTheGame) {
    HelpScreenViewer viewer;
    auto openHelp = [&viewer] {
        ReleaseLibraryResources();
        viewer.ShowPage("main");
    };
    EXPECT_EXIT(openHelp(), ::testing::ExitedWithCode(20),
                "Korvaste: Couldn't load \"help.dat\" - the help system cannot run without this "
                "file.");
}

// A page drawn in a frame: the title and the link's outline.
TEST_F(HelpDialogTest, DrawsThePagesTitleAndText) {
    PagesInMemory pages({{1, kLinkPage}});
    HelpDialog d("game", pages.get());
    OwnedBitmap page(create_bitmap_ex(16, 640, 480));
    d.DrawFrameOn(page.get());
    int inked = 0;
    for (int y = 16; y < 24; ++y)
        for (int x = 224; x < 224 + 8 * 8; ++x) inked += getpixel(page.get(), x, y) != 0;
    EXPECT_GT(inked, 0);
    const Rect box = d.Page().links.at(0).area;
    EXPECT_EQ(getpixel(page.get(), box.Left() + 1, box.Top() + 1), 0xFFFF);
}

// The page list with the game's own fonts and every branch open: each row, drawn alone as the
// list draws it, keeps its ink inside the list's text, loses no character at the last column,
// and looks like no other row.
TEST_F(HelpDialogTest, EveryTitleReadsWholeAndApartInThePageList) {
    GraphicsDatafile = help_examples::LoadGameDatafileAt8(GameDatafile::Graphics);
    ASSERT_NE(GraphicsDatafile, nullptr);
    {
        PagesInMemory pages({});
        HelpDialog d("main", pages.get());
        gui::List& list = d.PageList().Items();
        ASSERT_NE(list.Entry(), nullptr);
        const Rect& hit = list.Entry()->hit;
        const Rect text(hit.Left() + 4, hit.Top() + 4, hit.Right() - 4, hit.Bottom() - 4);
        PageTree tree;
        for (int page = 0; page < HelpPageCount; ++page) tree.Expand(page);
        ASSERT_EQ(tree.Rows().size(), size_t(HelpPageCount));
        OwnedBitmap canvas(create_bitmap_ex(16, 640, 480));
        std::map<std::vector<int>, std::string> looks;
        list.muted = true;
        for (const PageRow& row : tree.Rows()) {
            const std::string title = HelpPages()[row.page].title;
            EXPECT_LE(gui::List::ShownLength(row.text), list.Columns()) << title << ": cut short";
            list.SetItems({row.text});
            clear_bitmap(canvas.get());
            list.Draw(canvas.get());
            std::vector<int> look;
            for (int y = text.Top(); y < text.Top() + kPageListCellHeight; ++y) {
                for (int x = 0; x < 640; ++x) {
                    const int pixel = getpixel(canvas.get(), x, y);
                    if (x > text.Right()) {
                        EXPECT_EQ(pixel, 0) << title << ": runs past the list at x " << x;
                        if (pixel != 0) break;
                    } else {
                        look.push_back(pixel);
                    }
                }
            }
            const auto [other, added] = looks.emplace(look, title);
            EXPECT_TRUE(added) << "\"" << title << "\" looks like \"" << other->second << "\"";
        }
        list.muted = false;
    }
    UnloadGameDatafile(GraphicsDatafile);
}

}  // namespace
