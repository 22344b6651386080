/*
 * Runs each test in a fresh folder under /tmp made by mkdtemp, which becomes the current
 * directory. It resets the display modes, hotkeys, script message and tick counters. TearDown
 * drops the display, goes back to the previous folder and deletes the temporary one.
 */
#include "support/LoopFixture.h"

#include <unistd.h>

#include "base/Timing.h"
#include "system/DisplayModes.h"
#include "system/DisplayPages.h"
#include "system/GameSpeed.h"
#include "system/Hotkeys.h"
#include "system/MessageLine.h"

void LoopTest::SetUp() {
    previousFolder_ = std::filesystem::current_path();
    char pattern[] = "/tmp/korvaste-loop-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    folder = pattern;
    std::filesystem::current_path(folder);
    gDisplayModes.Reset();
    ResetHotkeyGlobals();
    ScriptErrorMessage.clear();
    TickCounter = 0;
    TicksPerSecond = kNormalGameSpeed;
}

void LoopTest::TearDown() {
    TheDisplay.reset();
    TickCounter = 0;
    TicksPerSecond = kNormalGameSpeed;
    std::filesystem::current_path(previousFolder_);
    std::filesystem::remove_all(folder);
}

// SetGraphicsMode must return false here and leave TheDisplay set; either failure stops the test.
void LoopTest::OpenDisplay(bool windowed) {
    ASSERT_FALSE(SetGraphicsMode(windowed));
    ASSERT_NE(TheDisplay, nullptr);
}
