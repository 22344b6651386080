/*
 * Tests the slider's geometry, paging, dragging and reports on a horizontal track, then the rules
 * shared by controls, shown with a check box: reports need a listener, an entry and no mute, and a
 * check box toggles on release and draws raised or sunken. Make registers the slider with a hit
 * rect 8 pixels wider than its track, sets the range, page and value in that order, and clears the
 * log so each test sees only its own reports.
 */
#include "gui/Slider.h"

#include <allegro.h>

#include "support/GuiFixture.h"
#include "gui/Button.h"

using gui::ControlEntry;
using gui::Slider;

namespace {
class SliderTest : public GuiTest {
  protected:
    // A horizontal slider whose track is `track` pixels long (hit width track + 8, 20 high).
    Slider& Make(int track, int minimum, int maximum, int page, int value) {
        // The track runs from x 104 to 100 + track + 3, 4 pixels in at each end, which is where
        // the thumbs below are measured from.
        dialog.AddEntry(ControlEntry(&slider, 0, Rect(100, 100, 100 + track + 7, 119)));
        slider.SetRange(minimum, maximum);
        slider.SetPage(page);
        // The value is set last so that it is limited by the range and page just set.
        slider.SetValue(value);
        dialog.log.clear();
        return slider;
    }
    LoggingDialog dialog;
    Slider slider{&dialog, &dialog};
};
}  // namespace

TEST_F(SliderTest, APressBeforeOrAfterTheThumbPagesWithinTheLimits) {
    struct Case {
        int value;
        int x;  // where the press falls
        int after;
    };
    const Case cases[] = {
        {99, 207, 100},  // after the thumb: up to the last position
        {100, 207, 100},
        {0, 95, 0},     // before the thumb (the track starts at 104): stays at the minimum
        {50, 104, 49},  // the thumb at 50 lies at 154
    };
    Make(100, 0, 100, 1, 0);
    for (const Case& c : cases) {
        // A press off the thumb pages without starting a drag.
        slider.SetValue(c.value);
        slider.LeftPress(Point(c.x, 110));
        EXPECT_FALSE(slider.Dragging());
        slider.LeftRelease(Point(c.x, 110));
        EXPECT_EQ(slider.Value(), c.after) << c.value << " @" << c.x;
    }
    // With a page of 1, the last position equals the maximum, 100.
    EXPECT_EQ(slider.LastPosition(), 100);
}

TEST_F(SliderTest, TheThumbTakesItsShareOfTheTrack) {
    struct Case {
        int track, minimum, maximum, page, value;
        Rect thumb;
    };
    const Case cases[] = {
        {100, 0, 9, 1, 3, Rect(134, 104, 143, 115)},   // 10 px long, 30 px along
        {100, 0, 9, 20, 0, Rect(104, 104, 203, 115)},  // a page beyond the range fills it
        {100, 5, 2, 1, 0, Rect(104, 104, 203, 115)},   // maximum below minimum: range 1
    };
    for (const Case& c : cases) {
        Make(c.track, c.minimum, c.maximum, c.page, c.value);
        EXPECT_EQ(slider.ThumbRect(), c.thumb) << c.value;
    }
}

TEST_F(SliderTest, AMaximumBelowTheMinimumKeepsTheValueAtTheMinimum) {
    Make(100, 5, 2, 1, 9);
    // A maximum below the minimum counts as a range of 1, and a value of 9 falls back to the
    // minimum, 5.
    EXPECT_EQ(slider.Range(), 1);
    EXPECT_EQ(slider.Value(), 5);
}

TEST_F(SliderTest, DraggingStopsAtBothEndsAndReleasesOnceTheButtonIsUp) {
    Make(100, 0, 9, 1, 3);
    // The thumb for value 3 spans x 134 to 143, so 138 grips it 4 pixels in.
    slider.LeftPress(Point(138, 110));  // on the thumb
    ASSERT_TRUE(slider.Dragging());
    slider.MouseMove(Point(158, 110), gui::kLeftActive);  // 20 px on: 5
    const int moved = slider.Value();
    slider.MouseMove(Point(400, 110), gui::kLeftActive);
    const int pastEnd = slider.Value();
    slider.MouseMove(Point(0, 110), gui::kLeftActive);
    const int beforeStart = slider.Value();
    // Moving with no button held ends the drag and reports Released with the value at that point.
    slider.MouseMove(Point(0, 110), 0);  // a release the slider did not see
    EXPECT_EQ(moved, 4);                 // (50 - 4) x 9 / 100 = 4
    EXPECT_EQ(pastEnd, 9);
    EXPECT_EQ(beforeStart, 0);
    EXPECT_FALSE(slider.Dragging());
    EXPECT_EQ(dialog.log.back(), "Released 0 0");
}

TEST_F(SliderTest, APageLargerThanTheRangeMakesEveryPressOnTheTrackADrag) {
    // A page of 50 against 10 values makes the thumb fill the track, so every press lands on it.
    Make(100, 0, 9, 50, 0);
    slider.LeftPress(Point(200, 110));
    EXPECT_TRUE(slider.Dragging());
}

// A slider 8 pixels or less across has no track: pressing and dragging it is harmless.
TEST_F(SliderTest, ASliderWithoutATrackCannotBeDraggedAndDividesByNothing) {
    for (int track : {0, -3}) {
        LoggingDialog d;
        Slider s(&d, &d);
        // Track 0 gives a rect 8 wide and track -3 one 5 wide; neither leaves room past the
        // 4-pixel ends.
        d.AddEntry(ControlEntry(&s, 0, Rect(100, 100, 100 + track + 7, 119)));
        s.SetRange(0, 10);
        s.SetValue(4);
        s.LeftPress(Point(104, 110));
        s.MouseMove(Point(150, 110), gui::kLeftActive);
        s.MouseMove(Point(50, 110), gui::kLeftActive);
        // The value stays 4 through the press and both drags, and Draw runs without failing.
        EXPECT_EQ(s.Value(), 4) << track;
        BITMAP* page = create_bitmap(640, 480);
        s.Draw(page);
        destroy_bitmap(page);
    }
}

TEST_F(SliderTest, EveryReleaseReportsAndClicksHigherThanThePress) {
    Make(100, 0, 9, 1, 3);
    slider.LeftPress(Point(300, 110));
    slider.LeftRelease(Point(300, 110));
    // A press at x 300, past the thumb, pages from 3 to 4.
    EXPECT_EQ(dialog.Joined(), "Changed 0 4, Released 0 4");
    ASSERT_EQ(clicks.played.size(), 2u);
    // The press clicks at 750 and the release at 1250.
    EXPECT_EQ(clicks.played[0].frequency, 750);
    EXPECT_EQ(clicks.played[1].frequency, 1250);
}

TEST_F(SliderTest, SettingAValueReportsItEvenWhenUnchanged) {
    Make(100, 0, 9, 1, 3);
    slider.SetValue(3);
    // 42 is limited to the maximum, 9, and still reported.
    slider.SetValue(42);
    EXPECT_EQ(dialog.Joined(), "Changed 0 3, Changed 0 9");
}

// Notifications need a listener, an entry and no mute; the control's own state changes anyway.
TEST_F(GuiTest, AControlWithoutListenerOrEntryOrMutedChangesButTellsNobody) {
    enum Setup { kNoListener, kNoEntry, kMuted };
    for (Setup setup : {kNoListener, kNoEntry, kMuted}) {
        LoggingDialog dialog;
        // The kNoListener case passes no listener, the kNoEntry case registers no entry, and the
        // kMuted case sets muted.
        gui::CheckBox box(&dialog, setup == kNoListener ? nullptr : &dialog);
        if (setup != kNoEntry) dialog.AddEntry(ControlEntry(&box, 0, Rect(0, 0, 9, 9)));
        box.muted = setup == kMuted;
        box.LeftPress(Point(1, 1));
        box.LeftRelease(Point(1, 1));
        EXPECT_EQ(box.State(), 1) << setup;
        EXPECT_TRUE(dialog.log.empty()) << setup;
    }
}

TEST_F(GuiTest, ACheckBoxTogglesOnReleaseAndReportsEverySetState) {
    LoggingDialog dialog;
    gui::CheckBox box(&dialog, &dialog);
    dialog.AddEntry(ControlEntry(&box, 0, Rect(0, 0, 9, 9)));
    // A release with no press before it neither toggles nor reports.
    box.LeftRelease(Point(1, 1));  // no press: nothing
    box.LeftPress(Point(1, 1));
    box.LeftRelease(Point(1, 1));
    // Setting the state to 1 when it is already 1 still reports Changed.
    box.SetState(1);
    EXPECT_EQ(dialog.Joined(), "Pressed 0, Changed 0 1, Changed 0 1");
}

TEST_F(GuiTest, ACheckBoxIsRaisedWhenOffAndSunkenWhenOn) {
    LoggingDialog dialog;
    gui::CheckBox box(&dialog, nullptr);
    dialog.AddEntry(ControlEntry(&box, 0, Rect(10, 10, 29, 29)));
    BITMAP* page = create_bitmap(64, 64);
    // An odd background colour makes sure the white and black edges read below come from the box.
    clear_to_color(page, 0x1234);
    box.Draw(page);
    const int offTop = getpixel(page, 15, 12), offBottom = getpixel(page, 15, 27);
    box.SetState(1);
    box.Draw(page);
    const int onTop = getpixel(page, 15, 12), onBottom = getpixel(page, 15, 27);
    destroy_bitmap(page);
    EXPECT_EQ(offTop, gui::kWhite);
    EXPECT_EQ(offBottom, gui::kBlack);
    EXPECT_EQ(onTop, gui::kBlack);
    EXPECT_EQ(onBottom, gui::kWhite);
}
