#include "system/GameLoop.h"

#include <allegro.h>

#include "base/Timing.h"
#include "screens/LoadingScreen.h"
#include "support/LoopFixture.h"
#include "system/DisplayModes.h"
#include "system/DisplayPages.h"
#include "system/GameSpeed.h"

namespace {
// Records what the loop does; ends after `updates` updates. Each frame flips the display, so
// one tick passes per frame.
class CountingBody : public LoopBody {
  public:
    explicit CountingBody(int updates) : left_(updates) {}
    bool Update() override {
        log += "u";
        return --left_ > 0;
    }
    void Draw() override {
        log += "d";
        TheDisplay->Acquire();
        TheDisplay->Flip();
    }
    void ReleaseGraphics() override { log += "["; }
    void RestoreGraphics() override { log += "]"; }
    void Close() override { log += "c"; }
    std::string log;

  private:
    int left_;
};
}  // namespace

using GameLoopTest = LoopTest;

TEST_F(GameLoopTest, OneUpdatePerTickAndAFrameWhenNoneIsPending) {
    OpenDisplay();
    ASSERT_TRUE(StartTickTimer(60));
    CountingBody body(4);
    RunLoop(body);
    EXPECT_EQ(body.log,
              "dudududu"
              "d");
}

TEST_F(GameLoopTest, PendingTicksAreAllWorkedOffBeforeTheNextFrame) {
    OpenDisplay();
    ASSERT_TRUE(StartTickTimer(60));
    dev.ticks.Tick(3);
    CountingBody body(5);
    RunLoop(body);
    EXPECT_EQ(body.log,
              "uuud"
              "udud");
}

TEST_F(GameLoopTest, F10SwitchesTheModeBetweenReleaseAndRestore) {
    OpenDisplay(true);
    ASSERT_TRUE(StartTickTimer(60));
    dev.Hold(KEY_F10, 2, 4);
    CountingBody body(4);
    RunLoop(body);
    EXPECT_EQ(body.log, "dud[]ududud");
    EXPECT_FALSE(gDisplayModes.windowedMode);
    EXPECT_TRUE(dev.ticks.Running());
}

// Asked to end, the loop closes at its next tick in place of the update, whatever its own update
// would say, and draws its last frame.
TEST_F(GameLoopTest, ARequestToEndClosesTheLoopInPlaceOfTheNextUpdate) {
    OpenDisplay();
    ASSERT_TRUE(StartTickTimer(60));
    dev.At(3, [&] { dev.quit.requested = true; });
    CountingBody body(100);
    RunLoop(body);
    EXPECT_EQ(body.log, "dududcd");
    // Already asked when a loop starts: it closes at its first tick (the one the last frame let
    // pass), with no update at all.
    CountingBody next(100);
    RunLoop(next);
    EXPECT_EQ(next.log, "cd");
}

TEST_F(GameLoopTest, FlushInputWaitsForReleaseAndEmptiesTheKeyBuffer) {
    dev.keyboard.Press(KEY_A);
    dev.keyboard.Press(KEY_ENTER);
    dev.At(5, [&] { dev.keyboard.Release(KEY_ENTER); });
    dev.At(3, [&] { dev.keyboard.Press(KEY_B); });  // typed while waiting: dropped too
    dev.At(6, [&] { dev.mouse.buttons = 1; });      // never seen: already released by then
    FlushInput();
    EXPECT_FALSE(dev.keyboard.HasKey());
    EXPECT_EQ(dev.retrace.waits, 6);  // two keys, three waits held, one key typed meanwhile
    EXPECT_FALSE(dev.keyboard.IsDown(KEY_ENTER));
}

TEST_F(GameLoopTest, FlushInputStopsWaitingWhenTheGameIsAskedToEnd) {
    dev.joystick.down.insert({0, 0});  // a button stuck down
    dev.At(7, [&] { dev.quit.requested = true; });
    dev.At(50, [&] { dev.joystick.down.clear(); });  // should the request not end the wait
    FlushInput();
    EXPECT_EQ(dev.retrace.waits, 7);
}

TEST_F(GameLoopTest, LoadingScreenHoldsFor120TicksOrUntilPressedOn) {
    struct Case {
        const char* what;
        std::function<void(ScriptedDevices&)> press;  // at the 5th wait
        int wantTicks;
    };
    const Case cases[] = {
        {"nothing", [](ScriptedDevices&) {}, 120},
        {"Enter", [](ScriptedDevices& d) { d.keyboard.Press(KEY_ENTER); }, 5},
        {"Space", [](ScriptedDevices& d) { d.keyboard.Press(KEY_SPACE); }, 5},
        {"left button", [](ScriptedDevices& d) { d.mouse.buttons = 1; }, 5},
        {"joystick",
         [](ScriptedDevices& d) {
             d.joystick.down.insert({0, 0});
         },
         5},
        {"right button", [](ScriptedDevices& d) { d.mouse.buttons = 2; }, 120},
        {"asked to end", [](ScriptedDevices& d) { d.quit.requested = true; }, 5},
    };
    for (const auto& c : cases) {
        ScriptedDevices d;
        ASSERT_TRUE(StartTickTimer(60));
        d.At(5, [&] { c.press(d); });
        EXPECT_EQ(HoldLoadingScreen(), c.wantTicks) << c.what;
        EXPECT_EQ(TickCounter.load(), 0) << c.what;
    }
}

TEST_F(GameLoopTest, TicksPassingQuicklyAreCountedAllAtOnce) {
    ASSERT_TRUE(StartTickTimer(60));
    dev.retrace.ticksPerWait = 50;
    EXPECT_EQ(HoldLoadingScreen(), 150);
    EXPECT_EQ(dev.retrace.waits, 3);
}
