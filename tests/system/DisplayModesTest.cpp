/*
 * Checks how graphics modes are set and reset on the scripted display and how the game speed is
 * clamped and timed. SetGraphicsMode returns false on success and true on failure, and falls back
 * from full screen to a window.
 */
#include "system/DisplayModes.h"

#include "support/LoopFixture.h"
#include "system/DisplayPages.h"
#include "system/GameSpeed.h"

using DisplayModesTest = LoopTest;

TEST_F(DisplayModesTest, RefusedFullScreenFallsBackToAWindow) {
    dev.display.fullScreenWorks = false;
    EXPECT_FALSE(SetGraphicsMode(false));
    EXPECT_TRUE(gDisplayModes.windowedMode);
    EXPECT_EQ(dev.display.requests, (std::vector<bool>{false, true}));
    ASSERT_NE(TheDisplay, nullptr);
    EXPECT_TRUE(TheDisplay->Ok());
}

TEST_F(DisplayModesTest, RefusedWindowFails) {
    dev.display.windowWorks = false;
    // A refused window fails at once, without trying full screen.
    EXPECT_TRUE(SetGraphicsMode(true));
    EXPECT_EQ(dev.display.requests, (std::vector<bool>{true}));
    dev.display.fullScreenWorks = false;
    EXPECT_TRUE(SetGraphicsMode(false));
    dev.display.textModeWorks = false;
    dev.display.fullScreenWorks = true;
    // A refused text mode fails the call too, even with full screen allowed.
    EXPECT_TRUE(SetGraphicsMode(false));
}

TEST_F(DisplayModesTest, ResetSwitchesModeAndKeepsTheGameSpeed) {
    OpenDisplay(true);
    SetGameSpeed(120);
    ResetGraphicsMode();
    EXPECT_FALSE(gDisplayModes.windowedMode);
    EXPECT_EQ(dev.display.requests.back(), false);
    EXPECT_EQ(TicksPerSecond, 120);
    // The tick timer is restarted at the speed in force, 120, not at the default.
    EXPECT_EQ(dev.ticks.starts.back(), 120);
    EXPECT_TRUE(dev.ticks.Running());
    ResetGraphicsMode();
    EXPECT_TRUE(gDisplayModes.windowedMode);
}

TEST_F(DisplayModesTest, ResetDoesNothingWhenOnlyBitmapsWereLost) {
    OpenDisplay(true);
    // With graphicsResetPending set, ResetGraphicsMode neither requests a mode nor toggles the
    // window setting.
    gDisplayModes.graphicsResetPending = true;
    const size_t requests = dev.display.requests.size();
    ResetGraphicsMode();
    EXPECT_EQ(dev.display.requests.size(), requests);
    EXPECT_TRUE(gDisplayModes.windowedMode);
}

TEST_F(DisplayModesTest, ResetThatCantSetAModeIsFatal) {
    OpenDisplay(false);
    dev.display.windowWorks = false;
    dev.display.errorText = "no window for you";
    // Exits with code 20, the display's error text following the fixed message.
    EXPECT_EXIT(ResetGraphicsMode(), ::testing::ExitedWithCode(20),
                "Korvaste: Problem setting graphics mode:-\nno window for you");
}

TEST_F(DisplayModesTest, GameSpeedStaysWithinItsRange) {
    struct Case {
        int asked, want;
    };
    for (const Case c :
         {Case{30, 30}, Case{120, 120}, Case{75, 75}, Case{0, 30}, Case{500, 120}, Case{-4, 30}}) {
        SetGameSpeed(c.asked);
        EXPECT_EQ(TicksPerSecond, c.want) << c.asked;
        EXPECT_EQ(dev.ticks.starts.back(), c.want) << c.asked;
    }
    // The timer value halves when the speed doubles: 19886 at 60, 9943 at 120.
    EXPECT_EQ(TimerRateValue(60), 19886);
    EXPECT_EQ(TimerRateValue(120), 9943);
}

TEST_F(DisplayModesTest, GameSpeedWithoutATimerIsFatal) {
    dev.ticks.startWorks = false;
    EXPECT_EXIT(SetGameSpeed(90), ::testing::ExitedWithCode(20),
                "Korvaste: FATAL PROBLEM: Speed-governing interrupt system failed.");
}

TEST_F(DisplayModesTest, TickHandlerOnlyCountsTicks) {
    ASSERT_TRUE(StartTickTimer(60));
    dev.ticks.Tick(7);
    EXPECT_EQ(TickCounter.load(), 7);
}
