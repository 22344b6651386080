#include "ScreensFixture.h"

#include <allegro.h>

#include <cstdlib>
#include <filesystem>

#include "base/Timing.h"
#include "content/GameDatafiles.h"
#include "graphics/LevelGraphics.h"
#include "play/ActionQueue.h"
#include "play/GameTick.h"
#include "screens/LevelSelectDialog.h"
#include "settings/Profile.h"
#include "system/DialogPatterns.h"
#include "system/DisplayModes.h"
#include "system/GameSpeed.h"
#include "world/Adventure.h"
#include "world/Player.h"
#include "world/TypeTables.h"

// After noting the key, the level view gets a tile set and a viewport of its own and is emptied
// again, and the play flags are left false as they are outside play.
void FreeingHelp::ShowPage(const std::string& key) {
    keys.push_back(key);
    LevelGraphics& view = TheLevelGraphics;
    view.LoadTileSet("MainTileSet", 0);
    view.viewRect = Rect(100, 100, 200, 200);
    view.viewCentre = Point(7, 7);
    view.UpdateViewport();
    view.FreeTileSet();
    view.FreeCharacter();
    gDisplayModes.inGame = false;
    gDisplayModes.drawingMapView = false;
}

void ScreensTest::SetUp() {
    LoopTest::SetUp();
    const char* home = std::getenv("KORVASTE_HOME");
    ASSERT_NE(home, nullptr);
    if (!std::filesystem::exists(std::filesystem::path(home) / "kvdemo.dat"))
        GTEST_SKIP() << "no game data yet";
    OpenDisplay(false);
    ASSERT_TRUE(StartTickTimer(60));
    std::filesystem::current_path(home);
    // The graphics datafile is loaded at 8-bit depth, and the depth goes back to 16 before the
    // page is created.
    set_color_depth(8);
    GraphicsDatafile = LoadGameDatafile(GameDatafile::Graphics);
    set_color_depth(16);
    ASSERT_NE(GraphicsDatafile, nullptr);
    CreatePatternBitmap();
    FillGreyPalettes();
    InitTypeTables();
    ReserveLiveLists();
    ClearActionQueue();
    ResetGameTickGlobals();
    ResetLevelGraphics();
    ASSERT_TRUE(LoadAdventure(AdventurePath(kDefaultAdventure)));
    LoadedAdventurePath = AdventurePath(kDefaultAdventure);
    CurrentLevelIndex = 0;
    ThePlayer = Player();
    CurrentProfile = Profile();
    gui::ResetHelpKey();
    // The scoped services go in last, once everything they serve is loaded, and TearDown removes
    // them first.
    sounds_.emplace(silence);
    loaders_.emplace(nullptr, &notices);
    helpScope_.emplace(help);
    page = create_bitmap(640, 480);
}

void ReleasePlayedWorld() {
    ResetLevelGraphics();
    ClearActionQueue();
    ResetGameTickGlobals();
    FreeAdventure();
    ClearLiveState();
    ClearTypeTables();
    // The pointer is cleared after unloading so that a second call does not unload the datafile
    // again.
    if (GraphicsDatafile) unload_datafile(GraphicsDatafile);
    GraphicsDatafile = nullptr;
    gDisplayModes.inGame = false;
}

void ScreensTest::TearDown() {
    helpScope_.reset();
    loaders_.reset();
    sounds_.reset();
    if (page) destroy_bitmap(page);
    ReleasePlayedWorld();
    // The pattern bitmap made in SetUp is destroyed only after the played world is released.
    DestroyPatternBitmap();
    gDisplayModes.drawingMapView = false;
    LoopTest::TearDown();
}

void ScreensTest::KeyAt(int n, int scancode) {
    // The key is held for exactly one update: down before update n and up before n + 1.
    BeforeUpdate(n, [this, scancode] { dev.keyboard.Press(scancode); });
    BeforeUpdate(n + 1, [this, scancode] { dev.keyboard.Release(scancode); });
}

// E.g. ClickAt(1, p) moves the mouse at update 1, presses at 2 and releases at 3, so the screen
// sees the pointer over p before the button goes down.
void ScreensTest::ClickAt(int n, Point at) {
    BeforeUpdate(n, [this, at] {
        dev.mouse.x = at.x;
        dev.mouse.y = at.y;
    });
    BeforeUpdate(n + 1, [this] { dev.mouse.buttons = 1; });
    BeforeUpdate(n + 2, [this] { dev.mouse.buttons = 0; });
}
