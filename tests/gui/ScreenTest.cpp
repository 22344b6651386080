#include "gui/Screen.h"

#include <allegro.h>

#include "base/Timing.h"
#include "support/GuiFixture.h"
#include "system/DisplayModes.h"
#include "system/DisplayPages.h"
#include "system/GameLoop.h"

namespace {
// A dialog that closes itself after a number of updates.
class CountedDialog : public LoggingDialog {
  public:
    explicit CountedDialog(int closeAfter) : closeAfter_(closeAfter) {}
    void Poll() override {
        if (updates == closeAfter_) RequestClose();
    }

  private:
    int closeAfter_;
};

using ScreenTest = GuiTest;
}  // namespace

TEST_F(ScreenTest, AStallOfTwentyTicksGivesTwentyUpdatesBeforeTheOneFrame) {
    CountedDialog dialog(20);
    TickCounter = 20;
    dialog.Run();
    EXPECT_EQ(dialog.updates, 20);
    EXPECT_EQ(dialog.frames, 1);
}

TEST_F(ScreenTest, OneUpdatePerTickAndAFrameBetween) {
    CountedDialog dialog(3);
    dialog.Run();
    EXPECT_EQ(dialog.updates, 3);
    EXPECT_EQ(dialog.frames, 4);  // the one after the closing update included
}

TEST_F(ScreenTest, TheLibraryPointerIsHiddenAndTheMouseKeptInTheBoundsOnlyInFullScreen) {
    for (bool windowed : {false, true}) {
        gDisplayModes.windowedMode = windowed;
        CountedDialog dialog(1);
        std::array<int, 4> during{};
        BeforeUpdate(1, [&] { during = dev.mouse.range; });
        dialog.Run();
        const std::array<int, 4> expected = windowed ? std::array<int, 4>{-1000, -1000, 1640, 1480}
                                                     : std::array<int, 4>{0, 0, 639, 479};
        EXPECT_EQ(during, expected) << windowed;
        EXPECT_EQ(dev.mouse.range, (std::array<int, 4>{0, 0, 639, 479}));
        EXPECT_EQ(dev.mouse.pointerOn, nullptr);
        NextRun();
    }
}

// With the mouse still, every delivered arrow key moves the pointer 1, 2, 3, then 4 pixels; 7
// updates without a move bring the step back to 1, 6 do not.
TEST_F(ScreenTest, ArrowKeysStepThePointerFasterAndSlowAgainAfterSevenStillTicks) {
    struct Case {
        int restUpdates;
        int lastStep;
    };
    for (const Case c : {Case{6, 4}, Case{7, 1}}) {
        const int lastKey = 7 + c.restUpdates;
        CountedDialog dialog(lastKey);
        MouseAt(1, 100, 100);
        for (int n = 2; n <= 6; ++n) KeyAt(n, KEY_RIGHT);
        KeyAt(lastKey, KEY_RIGHT);
        std::vector<int> xs;
        for (int n = 3; n <= 7; ++n)
            BeforeUpdate(n, [&] { xs.push_back(dialog.PointerPosition().x); });
        dialog.Run();
        EXPECT_EQ(xs, (std::vector<int>{101, 103, 106, 110, 114}));
        EXPECT_EQ(dialog.PointerPosition().x, 114 + c.lastStep) << c.restUpdates;
        NextRun();
    }
}

TEST_F(ScreenTest, TheJoystickStepsThePointerOnEveryTickButNeverOutOfTheBounds) {
    CountedDialog dialog(8);
    MouseAt(1, 630, 478);
    BeforeUpdate(2, [this] {
        dev.joystick.pointing.insert({0, StickDirection::Right});
        dev.joystick.pointing.insert({0, StickDirection::Down});
    });
    std::vector<Point> seen;
    for (int n = 3; n <= 8; ++n) BeforeUpdate(n, [&] { seen.push_back(dialog.PointerPosition()); });
    dialog.Run();
    // 631,479 fits; 633,481 does not, so neither coordinate moves from there on.
    EXPECT_EQ(seen.front(), Point(631, 479));
    EXPECT_EQ(seen.back(), Point(631, 479));
}

TEST_F(ScreenTest, AnArrowKeyUsedByTheFocusedControlDoesNotMoveThePointer) {
    LoggingDialog dialog;
    ProbeControl keys(dialog, true);
    dialog.AddEntry(gui::ControlEntry(&keys, 0, Rect(0, 0, 639, 479)));
    MouseAt(1, 100, 100);
    BeforeUpdate(2, [&] { dialog.SetFocus(0); });
    KeyAt(2, KEY_RIGHT);
    CloseAt(3, dialog);
    dialog.Run();
    EXPECT_EQ(dialog.PointerPosition(), Point(100, 100));
}

TEST_F(ScreenTest, TheMouseMovesThePointerAndResetsTheStep) {
    CountedDialog dialog(3);
    MouseAt(1, 300, 200);
    MouseAt(2, 310, 205);
    dialog.Run();
    EXPECT_EQ(dialog.PointerPosition(), Point(310, 205));
}

namespace {
// Notes the screen showing at each of its updates, and runs another screen in its first.
class WatchingDialog : public CountedDialog {
  public:
    WatchingDialog(int closeAfter, std::vector<gui::Screen*>& seen, gui::Screen* opens)
        : CountedDialog(closeAfter), seen_(seen), opens_(opens) {}
    void Poll() override {
        seen_.push_back(gui::Screen::Showing());
        if (updates == 1 && opens_) opens_->Run();
        CountedDialog::Poll();
    }

  private:
    std::vector<gui::Screen*>& seen_;
    gui::Screen* opens_;
};
}  // namespace

// What the player sees is the innermost screen running: a dialog, one opened over it, then the
// first again; none once both have closed.
TEST_F(ScreenTest, TheScreenShowingIsTheInnermostRunning) {
    std::vector<gui::Screen*> seen;
    WatchingDialog inner(2, seen, nullptr);
    WatchingDialog outer(2, seen, &inner);
    outer.Run();
    EXPECT_EQ(seen, (std::vector<gui::Screen*>{&outer, &inner, &inner, &outer}));
    EXPECT_EQ(gui::Screen::Showing(), nullptr);
}
