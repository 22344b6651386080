/*
 * Sets up the shipped game in steps, each of which can stop the rest and leave its reason in
 * problem_. ready_ is set only when every step passes, and the destructor undoes the play state
 * only then, while the datafile and the working folder are restored whenever they were taken.
 */
#include "bench/ShippedGame.h"

#include <allegro.h>

#include <cerrno>
#include <cstdlib>

#include "content/GameDatafiles.h"
#include "graphics/LevelGraphics.h"
#include "screens/PlayScreen.h"
#include "system/DialogPatterns.h"
#include "system/DisplayModes.h"
#include "world/Adventure.h"
#include "world/TypeTables.h"

namespace {
// KORVASTE_HOME wins; otherwise the folder "game" next to the executable's parent folder, found
// through /proc/self/exe.
std::filesystem::path GameFolder() {
    if (const char* home = std::getenv("KORVASTE_HOME")) return home;
    return std::filesystem::canonical("/proc/self/exe").parent_path().parent_path() / "game";
}
}  // namespace

ShippedGame::ShippedGame() {
    // Allegro is installed only when no system driver is running yet.
    if (system_driver == nullptr && install_allegro(SYSTEM_NONE, &errno, atexit) != 0) {
        problem_ = "the game library can't start";
        return;
    }
    previousFolder_ = std::filesystem::current_path();
    std::error_code missing;
    // The error code keeps a missing folder from throwing; the check for kvdemo.dat catches a
    // folder that lacks the game.
    std::filesystem::current_path(GameFolder(), missing);
    if (missing || !std::filesystem::exists("kvdemo.dat")) {
        problem_ = "no game folder (set KORVASTE_HOME)";
        return;
    }
    // The graphics datafile is loaded at 8-bit depth, then the depth returns to 16.
    set_color_depth(8);
    GraphicsDatafile = LoadGameDatafile(GameDatafile::Graphics);
    set_color_depth(16);
    if (GraphicsDatafile == nullptr) {
        problem_ = "no screen graphics";
        return;
    }
    FillGreyPalettes();
    InitTypeTables();
    ReserveLiveLists();
    // The previous sound output and play screens are kept so the destructor can put them back.
    previousSounds_ = UseSounds(&silence_);
    previousScreens_ = UsePlayScreens(&TheGamePlayScreens());
    ready_ = true;
}

ShippedGame::~ShippedGame() {
    if (ready_) {
        ResetLevelGraphics();
        UsePlayScreens(previousScreens_);
        UseSounds(previousSounds_);
        gDisplayModes.inGame = false;
        ClearLiveState();
        FreeAdventure();
        ClearTypeTables();
    }
    if (GraphicsDatafile != nullptr) unload_datafile(GraphicsDatafile);
    GraphicsDatafile = nullptr;
    std::error_code ignored;
    if (!previousFolder_.empty()) std::filesystem::current_path(previousFolder_, ignored);
}
