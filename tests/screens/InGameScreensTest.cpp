// The screens opened over play (help on F1, options on F2, the map on M) and the map itself: each
// gives play back its tile set at the play cell size, its character, its view and its flags,
// whatever the help screen freed meanwhile; the map closes on its keys and comes back from its
// help to the same cells at its own cell size.
#include <allegro.h>
#include <gtest/gtest.h>

#include "ScreensFixture.h"
#include "graphics/LevelGraphics.h"
#include "gui/HelpHook.h"
#include "platform/Devices.h"
#include "play/PlayScreens.h"
#include "play/RunGame.h"
#include "screens/MapDialog.h"
#include "screens/PlayScreen.h"
#include "system/DisplayModes.h"
#include "world/Adventure.h"

namespace {
using Screen = void (PlayScreens::*)();

struct ScreenCase {
    const char* name;
    Screen open;
};

class OverPlay : public ScreensTest {
  protected:
    void SetUp() override {
        ScreensTest::SetUp();
        if (IsSkipped()) return;
        // The options screen's Help button, and help from inside the map.
        screens.runOptions = [] { gui::ShowHelpPage(); };
        screens.runMap = [this] {
            mapCellSize = TheLevelGraphics.CellSize();
            gui::ShowHelpPage();
        };
        gDisplayModes.inGame = true;
        ASSERT_TRUE(StartLevelForPlay());
        screens.Open();
        screens.StartView();
        TheLevelGraphics.viewCentre = Point(480, 240);
    }
    void TearDown() override {
        if (!IsSkipped()) screens.Close();
        ScreensTest::TearDown();
    }
    GamePlayScreens screens;
    ScopedPlayScreens inUse{screens};
    Point mapCellSize;
};

TEST_F(OverPlay, EveryScreenLeavesPlayItsGraphicsViewAndFlags) {
    const ScreenCase cases[] = {
        {"help", &PlayScreens::Help},
        {"options with its help", &PlayScreens::Options},
        {"map with its help", &PlayScreens::Map},
    };
    for (const ScreenCase& c : cases) {
        SCOPED_TRACE(c.name);
        const Rect rect = TheLevelGraphics.ViewRect();
        const Point centre = TheLevelGraphics.viewCentre;
        (screens.*c.open)();
        EXPECT_NE(TheLevelGraphics.Tiles(), nullptr);
        EXPECT_NE(TheLevelGraphics.Character(), nullptr);
        EXPECT_EQ(TheLevelGraphics.CellSize(), Point(48, 48));
        EXPECT_TRUE(gDisplayModes.inGame);
        EXPECT_FALSE(gDisplayModes.drawingMapView);
        EXPECT_EQ(TheLevelGraphics.ViewRect(), rect);
        EXPECT_EQ(TheLevelGraphics.viewCentre, centre);
        EXPECT_NE(screens.Art().panel, nullptr);
        screens.DrawOn(page);  // a frame with everything in place
    }
    EXPECT_EQ(help.keys, (std::vector<std::string>{"game", "", ""}));
}

// A tile set shown at another cell size than its pictures' stays at that size after help.
TEST_F(OverPlay, HelpBringsBackTheScaledTileSet) {
    screens.LoadLevelGraphics(*CurrentLevels[0], Point(32, 32));
    screens.Help();
    EXPECT_EQ(TheLevelGraphics.CellSize(), Point(32, 32));
    EXPECT_EQ(TheLevelGraphics.Tiles()->CellSize(), Point(32, 32));
}

TEST_F(OverPlay, TheMapOpensAt16PixelCellsOnThePlayViewsCentre) {
    Point centre;
    screens.runMap = [&] {
        mapCellSize = TheLevelGraphics.CellSize();
        centre = TheLevelGraphics.viewCentre;
    };
    screens.Map();
    EXPECT_EQ(mapCellSize, Point(16, 16));
    EXPECT_EQ(centre, Point(160, 80));
}

// M in play runs the map screen itself, which hides what the player has not explored.
TEST_F(OverPlay, MRunsTheMapScreenOverTheExploredMap) {
    GamePlayScreens real;
    bool hidden = false;
    BeforeUpdate(3, [&] {
        hidden = gDisplayModes.drawingMapView;
        dev.keyboard.Press(KEY_SPACE);
    });
    BeforeUpdate(6, [this] { dev.keyboard.Release(KEY_SPACE); });
    real.LoadLevelGraphics(*CurrentLevels[0], Point(48, 48));
    real.Map();
    EXPECT_TRUE(hidden);
    EXPECT_FALSE(gDisplayModes.drawingMapView);
    real.Close();
}

class MapScreen : public OverPlay {};

// What is held down to close the map.
struct CloseCase {
    const char* name;
    int key;  // 0: the joystick's button instead
    int stickButton;
};

class MapClosing : public OverPlay, public ::testing::WithParamInterface<CloseCase> {};

TEST_P(MapClosing, ClosesWhileItsKeyOrButtonIsDown) {
    const CloseCase& c = GetParam();
    LoadMapGraphics(*CurrentLevels[0]);
    MapDialog map;
    bool timedOut = false;
    BeforeUpdate(5, [&] {
        if (c.key != 0)
            dev.keyboard.Press(c.key);
        else
            dev.joystick.down.insert({0, c.stickButton});
    });
    // Let go again, or closing would wait for it.
    BeforeUpdate(8, [&] {
        dev.keyboard.ReleaseAll();
        dev.joystick.down.clear();
    });
    BeforeUpdate(200, [&] {
        timedOut = true;
        map.RequestClose();
    });
    map.Run();
    EXPECT_FALSE(timedOut);
    EXPECT_FALSE(gDisplayModes.drawingMapView);
}

INSTANTIATE_TEST_SUITE_P(Keys, MapClosing,
                         ::testing::Values(CloseCase{"Space", KEY_SPACE, 0},
                                           CloseCase{"M", KEY_M, 0},
                                           CloseCase{"Enter", KEY_ENTER, 0},
                                           CloseCase{"button0", 0, 0}, CloseCase{"button1", 0, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(MapScreen, HelpComesBackToTheSameCellsAtMapSize) {
    LoadMapGraphics(*CurrentLevels[0]);
    MapDialog map;
    map.Scroller().Layout();
    TheLevelGraphics.viewCentre = Point(200, 120);
    TheLevelGraphics.UpdateViewport();
    const Rect cells = TheLevelGraphics.VisibleCells();
    gDisplayModes.drawingMapView = true;
    gui::CurrentHelpKey = map.HelpKey();  // as while it runs
    map.ShowHelp();
    EXPECT_EQ(help.keys, (std::vector<std::string>{"map"}));
    EXPECT_EQ(TheLevelGraphics.CellSize(), Point(16, 16));
    EXPECT_NE(TheLevelGraphics.Tiles(), nullptr);
    EXPECT_NE(TheLevelGraphics.Character(), nullptr);
    EXPECT_EQ(TheLevelGraphics.VisibleCells(), cells);
    EXPECT_TRUE(gDisplayModes.drawingMapView);
    EXPECT_TRUE(gDisplayModes.inGame);
    EXPECT_EQ(map.Scroller().Bar(LevelScroller::kHorizontalBar).Bar().Value(), 200);
}
}  // namespace
