#include "gui/Dialog.h"

#include <allegro.h>

#include <memory>

#include "support/GuiFixture.h"
#include "gui/Button.h"
#include "gui/Edit.h"
#include "system/DisplayPages.h"

using gui::Button;
using gui::ControlEntry;

namespace {
// Two probes overlapping at (50, 50): 0 covers (0,0)-(99,99), 1 covers (40,40)-(199,199).
class RoutingTest : public GuiTest {
  protected:
    void SetUp() override {
        GuiTest::SetUp();
        dialog.AddEntry(ControlEntry(&first, 0, Rect(0, 0, 99, 99), "First"));
        dialog.AddEntry(ControlEntry(&second, 1, Rect(40, 40, 199, 199)));
    }
    LoggingDialog dialog;
    ProbeControl first{dialog};
    ProbeControl second{dialog};
};
}  // namespace

TEST_F(RoutingTest, TheEarlierOfTwoOverlappingEntriesGetsHoverAndPress) {
    ClickAt(1, 50, 50);
    CloseAt(3, dialog);
    dialog.Run();
    // Presses and releases come before the move of the same update.
    EXPECT_EQ(dialog.Joined(), "L+ 2, M 2 b1, L- 3");
}

TEST_F(RoutingTest, APressHeldOffTheControlKeepsTheHoverAndTheReleaseGoesToIt) {
    MouseAt(1, 150, 150);
    MouseAt(2, 150, 150, 1);
    MouseAt(3, 300, 300, 1);
    int hoverWhileHeld = -2;
    BeforeUpdate(4, [&] { hoverWhileHeld = dialog.Hover(); });
    MouseAt(4, 300, 300, 0);
    CloseAt(5, dialog);
    dialog.Run();
    EXPECT_EQ(hoverWhileHeld, 1);
    EXPECT_EQ(dialog.Hover(), -1);
    EXPECT_EQ(dialog.Joined(), "L+ 2, M 2 b1, L- 4, M 4 b0");
}

TEST_F(RoutingTest, APressOnEmptySpaceTellsNoControlAndDropsTheFocus) {
    gui::Edit edit(&dialog, &dialog, 10);
    dialog.AddEntry(ControlEntry(&edit, 2, Rect(300, 300, 400, 320)));
    MouseAt(1, 350, 310);
    MouseAt(2, 350, 310, 1);
    MouseAt(3, 500, 400, 0);
    int focusAfterClick = -2;
    BeforeUpdate(4, [&] { focusAfterClick = dialog.Focus(); });
    MouseAt(4, 500, 400, 1);
    MouseAt(5, 500, 400, 0);
    CloseAt(5, dialog);
    dialog.Run();
    EXPECT_EQ(focusAfterClick, 2);
    EXPECT_EQ(dialog.Focus(), -1);
    EXPECT_FALSE(edit.Focused());
    // Only the edit's own click (its caret) was reported; the probes heard nothing.
    EXPECT_EQ(ProbeControl::Clicks(dialog), "Caret 2 0");
}

// Enter is a left click and Space a right click at the pointer: the press in the update that
// read the key, the release in the next, as with the mouse.
TEST_F(RoutingTest, EnterClicksAndSpaceRightClicksAtThePointer) {
    MouseAt(1, 10, 10);
    KeyAt(3, KEY_ENTER, 13);
    KeyAt(6, KEY_SPACE, ' ');
    CloseAt(8, dialog);
    dialog.Run();
    EXPECT_EQ(ProbeControl::Clicks(dialog), "L+ 3, L- 4, R+ 6, R- 7");
}

TEST_F(RoutingTest, ADisabledEntryIsPassedOverAndTheOneBelowGetsThePress) {
    ProbeControl third(dialog);
    dialog.AddEntry(ControlEntry(&third, 2, Rect(0, 0, 639, 479)));
    dialog.EnableControl(0, false);
    dialog.EnableControl(1, false);
    ClickAt(1, 50, 50);
    CloseAt(3, dialog);
    dialog.Run();
    EXPECT_EQ(ProbeControl::Clicks(dialog), "L+ 2, L- 3");
    EXPECT_EQ(dialog.Hover(), 2);
}

// A freshly made dialog discards keys until an update without one, and ignores the joystick's
// buttons until the stick is entirely at rest; a second run of the same dialog does neither.
TEST_F(RoutingTest, TheFirstRunSwallowsAKeyHeldOverAndIgnoresAHeldJoystick) {
    MouseAt(1, 10, 10);
    BeforeUpdate(1, [this] {
        dev.keyboard.Press(KEY_ENTER, 13);
        dev.joystick.down.insert({0, 0});
    });
    KeyAt(2, KEY_ENTER, 13);  // auto-repeat of the held key
    BeforeUpdate(4, [this] { dev.joystick.down.clear(); });
    BeforeUpdate(6, [this] { dev.joystick.down.insert({0, 0}); });
    BeforeUpdate(7, [this] { dev.joystick.down.clear(); });
    CloseAt(8, dialog);
    dialog.Run();
    EXPECT_EQ(dialog.keysSeen[0], 0);
    EXPECT_EQ(dialog.keysSeen[1], 0);
    EXPECT_EQ(ProbeControl::Clicks(dialog), "L+ 6, L- 7");

    // Run again: the key counts at once.
    dialog.log.clear();
    dialog.updates = 0;
    NextRun();
    KeyAt(1, KEY_ENTER, 13);
    CloseAt(3, dialog);
    dialog.Run();
    EXPECT_EQ(ProbeControl::Clicks(dialog), "L+ 1, L- 2");
}
