/*
 * Checks that a ScriptedDevices object puts its keyboard, ticks, display and retrace in use, as
 * what Devices() returns, for as long as it lives, and that each scripted device acts on cue:
 * retrace waits fire the tick handler only while the timer runs, scheduled keys go down and up at
 * set waits, and the display can be told to refuse a mode. The tests reach the devices through
 * Devices(), as the game would, and steer them through the object's own members.
 */
#include <allegro.h>
#include <gtest/gtest.h>

#include "platform/scripted/ScriptedDevices.h"

namespace {
// Counts CountTick calls; being global, it is set to 0 by the test that reads it.
int handled = 0;
void CountTick() {
    ++handled;
}
}  // namespace

TEST(ScriptedDevices, AreInUseWhileTheyLive) {
    // Kept so the end of the inner scope can be checked to put back the devices that were in use
    // before.
    const DeviceSet before = Devices();
    {
        ScriptedDevices dev;
        EXPECT_EQ(Devices().keyboard, &dev.keyboard);
        EXPECT_EQ(Devices().ticks, &dev.ticks);
        EXPECT_EQ(Devices().display, &dev.display);
    }
    EXPECT_EQ(Devices().keyboard, before.keyboard);
    EXPECT_EQ(Devices().display, before.display);
}

TEST(ScriptedDevices, TimePassesAtRetraceWaitsOnlyWhileTheTimerRuns) {
    ScriptedDevices dev;
    handled = 0;
    Devices().retrace->Wait();
    EXPECT_EQ(handled, 0);
    ASSERT_TRUE(Devices().ticks->Start(CountTick, 60));
    Devices().retrace->Wait();
    dev.retrace.ticksPerWait = 3;
    Devices().retrace->Wait();
    // A wait after the timer starts gives one tick, and a wait with ticksPerWait at 3 gives three
    // more: 1 + 3 = 4.
    EXPECT_EQ(handled, 4);
    Devices().ticks->Stop();
    dev.ticks.Tick(5);
    EXPECT_EQ(handled, 4);
    EXPECT_EQ(dev.ticks.starts, std::vector<int32_t>{60});
    dev.ticks.startWorks = false;
    EXPECT_FALSE(Devices().ticks->Start(CountTick, 60));
}

TEST(ScriptedDevices, ScheduledKeysGoDownAndUpAtTheirWaits) {
    ScriptedDevices dev;
    dev.Hold(KEY_ENTER, 2, 4);
    std::vector<bool> seen;
    for (int i = 0; i < 5; ++i) {
        Devices().retrace->Wait();
        seen.push_back(Devices().keyboard->IsDown(KEY_ENTER));
    }
    // Held from the second wait to the fourth, the key reads down after waits 2 and 3 only, and
    // leaves one key press to read.
    EXPECT_EQ(seen, (std::vector<bool>{false, true, true, false, false}));
    ASSERT_TRUE(Devices().keyboard->HasKey());
    EXPECT_EQ(Devices().keyboard->ReadKey() >> 8, KEY_ENTER);
    EXPECT_FALSE(Devices().keyboard->HasKey());
    EXPECT_EQ(Devices().keyboard->ReadKey(), 0);
}

TEST(ScriptedDevices, DisplayGivesAMemoryScreenAndRefusesOnRequest) {
    ScriptedDevices dev;
    EXPECT_EQ(Devices().display->Screen(), nullptr);
    dev.display.fullScreenWorks = false;
    EXPECT_FALSE(Devices().display->SetMode(false, 640, 480));
    EXPECT_FALSE(Devices().display->HasGraphicsMode());
    ASSERT_TRUE(Devices().display->SetMode(true, 640, 480));
    BITMAP* s = Devices().display->Screen();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->w, 640);
    EXPECT_EQ(s->h, 480);
    EXPECT_EQ(dev.display.requests, (std::vector<bool>{false, true}));
    EXPECT_TRUE(Devices().display->SetTextMode());
    EXPECT_EQ(Devices().display->Screen(), nullptr);
}
