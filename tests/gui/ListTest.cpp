/*
 * Exercises the list control, the scroll bar and the list combined with its bars through a
 * LoggingDialog that records each notification as text, and checks drawing by reading pixels back.
 * Each fixture registers its control as entry 0 before use and clears the log after setting it up,
 * so the assertions see only the calls under test. The geometry follows 8-pixel cells that start 4
 * pixels inside the hit rect, which RowY and the layout cases rely on.
 */
#include "gui/List.h"

#include <allegro.h>

#include "support/GuiFixture.h"
#include "gui/ListScroll.h"
#include "gui/ScrollBar.h"

using gui::ControlEntry;
using gui::List;

namespace {
// The labels are distinct, and each is 5 characters long for a single digit, which sets the
// horizontal range in the ListScroll tests.
std::vector<std::string> Rows(int n) {
    std::vector<std::string> rows;
    for (int i = 0; i < n; ++i) rows.push_back("row " + std::to_string(i));
    return rows;
}

// The indices of the selected items run together, so rows 2 and 4 read "24"; an empty string means
// nothing is selected.
std::string SelectedRows(const List& list) {
    std::string s;
    for (size_t i = 0; i < list.Items().size(); ++i) {
        if (list.Items()[i].selected) s += std::to_string(i);
    }
    return s;
}

class ListTest : public GuiTest {
  protected:
    // A list of 10 visible rows of 8-pixel cells (text from y 4 to 83).
    List& Make(int items) {
        // The control is registered before SetItems, which may itself report a selection, so the
        // log is cleared only afterwards.
        dialog.AddEntry(ControlEntry(&list, 0, Rect(0, 0, 207, 87)));
        list.SetItems(Rows(items));
        dialog.log.clear();
        return list;
    }
    // This is the middle of a row's cell: text starts at y 4, so row 2 is at 4 + 16 + 3 = 23.
    int RowY(int row) const { return 4 + row * 8 + 3; }
    LoggingDialog dialog;
    List list{&dialog, &dialog};
};
}  // namespace

TEST_F(ListTest, ScrollToBringsARowIntoViewAboutTheMiddle) {
    struct Case {
        int from, row, top;
    };
    // A row already among the ten shown keeps the top (5 from 0, 45 from 40). Any other row is
    // placed five rows down the view: 50 gives 45, 12 gives 7 and 95 gives 90.
    const Case cases[] = {{0, 5, 0},   {0, 0, 0},    {0, 95, 90},
                          {0, 50, 45}, {40, 45, 40}, {40, 12, 7}};
    Make(100);
    for (const Case& c : cases) {
        list.SetScroll(Point(3, c.from));
        list.ScrollTo(c.row);
        // The horizontal scroll of 3 is left as it was.
        EXPECT_EQ(list.GetScroll(), Point(3, c.top)) << c.row;
    }
}

TEST_F(ListTest, APressSelectsTheRowUnderItOrTheLastOne) {
    Make(5);
    list.LeftPress(Point(10, RowY(2)));
    // Row 8 lies below the last of 5 rows, so row 4 is selected.
    list.LeftPress(Point(10, RowY(8)));
    EXPECT_EQ(dialog.Joined(), "Selected 0 2, Selected 0 4");
    EXPECT_EQ(clicks.played.back().frequency, 500);
}

TEST_F(ListTest, APressOnAnEmptyListOnlyClicks) {
    Make(0);
    // With no rows, the press plays its click but selects and reports nothing.
    list.LeftPress(Point(10, RowY(0)));
    EXPECT_TRUE(dialog.log.empty());
    EXPECT_EQ(clicks.played.size(), 1u);
}

TEST_F(ListTest, NewItemsClearTheSelection) {
    Make(5);
    list.Select(3);
    list.SetItems(Rows(2));
    // Select reports row 3; new items report -1, meaning no row is selected.
    EXPECT_EQ(dialog.Joined(), "Selected 0 3, Selected 0 -1");
    EXPECT_EQ(SelectedRows(list), "");
}

TEST_F(ListTest, ShiftAndCtrlChooseSetsOfRowsInMultiSelectMode) {
    struct Case {
        int shift, ctrl;
        int row;
        const char* after;
    };
    // Row 2 is selected (and the anchor) before each press.
    const Case cases[] = {
        {KEY_LSHIFT, 0, 5, "2345"},         // 3, 4 and 5 toggle
        {KEY_LSHIFT, 0, 0, "012"},          // 0 and 1 toggle
        {KEY_LSHIFT, 0, 2, "2"},            // on the anchor: a plain click
        {KEY_LSHIFT, KEY_LCONTROL, 2, ""},  // on the anchor with Ctrl: a Ctrl-click
        {0, KEY_RCONTROL, 4, "24"},        {0, 0, 4, "4"},
    };
    Make(8);
    list.SetMultiSelect(true);
    for (const Case& c : cases) {
        // Each case starts with a plain click on row 2, which makes row 2 the only selected row
        // and the anchor.
        list.LeftPress(Point(10, RowY(2)));
        dev.keyboard.ReleaseAll();
        if (c.shift) dev.keyboard.Press(c.shift);
        if (c.ctrl) dev.keyboard.Press(c.ctrl);
        list.LeftPress(Point(10, RowY(c.row)));
        dev.keyboard.ReleaseAll();
        EXPECT_EQ(SelectedRows(list), c.after) << c.row;
        // Selected() follows the last pressed row even when a Ctrl-click has unselected it, as in
        // the anchor case with Ctrl.
        EXPECT_EQ(list.Selected(), c.row);
    }
    EXPECT_EQ(dialog.log.back(), "SelectionChanged 0");
}

TEST_F(ListTest, LeavingMultiSelectKeepsTheFirstSelectedRow) {
    Make(30);
    list.SetMultiSelect(true);
    list.Select(25);
    dialog.log.clear();
    list.SetMultiSelect(false);
    EXPECT_EQ(SelectedRows(list), "25");
    // Row 25 is brought into view five rows down, so the top is 20.
    EXPECT_EQ(list.GetScroll(), Point(0, 20));
    EXPECT_EQ(dialog.Joined(), "Selected 0 25");
}

TEST(ListMarkerTest, DepthMarkersTurnBluerWithEachLevel) {
    EXPECT_EQ(gui::DepthColour(1), gui::Rgb565(31, 63, 31));
    // From level 1 to level 3, red falls by 6 and green by 12, while blue stays at 31.
    EXPECT_EQ(gui::DepthColour(3), gui::Rgb565(25, 51, 31));
    // The marker byte itself is not shown, but marker 3 indents by two cells, so the shown length
    // is 2 + 3 = 5.
    EXPECT_EQ(List::ShownLength(std::string("\x03") + "abc"), 5);
    EXPECT_EQ(List::ShownLength("abc"), 3);
}

TEST_F(ListTest, ADepthMarkedRowIsIndentedAndSelectedRowsInverted) {
    dialog.AddEntry(ControlEntry(&list, 0, Rect(0, 0, 207, 87)));
    list.SetItems({std::string("\x03") + "X", "Y"});
    list.Select(1);
    BITMAP* page = create_bitmap(640, 480);
    clear_bitmap(page);
    list.Draw(page);
    // Marker 3: two spaces, then the X in its colour; the selected row is inverted all along.
    auto inked = [&](int left, int right, int top, int colour) {
        for (int y = top; y < top + 8; ++y) {
            for (int x = left; x <= right; ++x) {
                if (getpixel(page, x, y) == colour) return true;
            }
        }
        return false;
    };
    // Columns 4 to 19 are the two indent cells, which stay blank; the third cell, 20 to 27, holds
    // the X.
    EXPECT_FALSE(inked(4, 19, 4, gui::DepthColour(3)));
    EXPECT_TRUE(inked(20, 27, 4, gui::DepthColour(3)));
    // Row 1 spans y 12 to 19; white at x 200, right of any text, shows the selection filled across
    // the row.
    EXPECT_EQ(getpixel(page, 200, 12), gui::kWhite);
    destroy_bitmap(page);
}

namespace {
class ScrollBarTest : public GuiTest {
  protected:
    void SetUp() override {
        GuiTest::SetUp();
        // The bar is 200 pixels across and 25 high, set to range 0 to 10 with the value at its
        // maximum.
        dialog.AddEntry(ControlEntry(&bar, 0, Rect(100, 100, 299, 124)));
        bar.Bar().SetRange(0, 10);
        bar.Bar().SetValue(10);
        dialog.log.clear();
    }
    LoggingDialog dialog;
    gui::ScrollBar bar{&dialog, &dialog};
};
}  // namespace

TEST_F(ScrollBarTest, ItsPartsAreLaidOutAlongTheSlider) {
    bar.Layout();
    // Each arrow is a 25-pixel square at one end, and the slider takes the 150 pixels between
    // them.
    EXPECT_EQ(bar.Part(gui::ScrollBar::kDecrease).hit, Rect(100, 100, 124, 124));
    EXPECT_EQ(bar.Part(gui::ScrollBar::kIncrease).hit, Rect(275, 100, 299, 124));
    EXPECT_EQ(bar.Part(gui::ScrollBar::kSlider).hit, Rect(125, 100, 274, 124));
    bar.Bar().SetHorizontal(false);
    dialog.EntryAt(0).hit = Rect(100, 100, 124, 299);
    bar.Layout();
    EXPECT_EQ(bar.Part(gui::ScrollBar::kDecrease).hit, Rect(100, 100, 124, 124));
    EXPECT_EQ(bar.Part(gui::ScrollBar::kIncrease).hit, Rect(100, 275, 124, 299));
    EXPECT_EQ(bar.Part(gui::ScrollBar::kSlider).hit, Rect(100, 125, 124, 274));
}

TEST_F(ScrollBarTest, AnArrowAtTheEndKeepsTheValueButStillReports) {
    bar.LeftPress(Point(290, 110));
    bar.LeftRelease(Point(290, 110));
    // At the maximum, the increase arrow cannot move the value, yet it still logs both Changed and
    // Released.
    EXPECT_EQ(dialog.Joined(), "PositionChanged 0 10, PositionReleased 0 10");
    dialog.log.clear();
    bar.LeftPress(Point(110, 110));
    bar.LeftRelease(Point(110, 110));
    // The decrease arrow moves the value down one.
    EXPECT_EQ(dialog.Joined(), "PositionChanged 0 9, PositionReleased 0 9");
}

namespace {
class ListScrollTest : public GuiTest {
  protected:
    gui::ListScroll& Make(const Rect& hit, int items) {
        dialog.AddEntry(ControlEntry(&scroll, 0, hit));
        scroll.Items().SetItems(Rows(items));
        return scroll;
    }
    LoggingDialog dialog;
    gui::ListScroll scroll{&dialog, &dialog};
};
}  // namespace

// The screens draw 32-pixel and 16-pixel bars; the layout follows the thickness it is given.
TEST_F(ListScrollTest, ThePartsAreLaidOutFromTheBarThicknesses) {
    struct Case {
        int vertical, horizontal;
        Rect list, hbar, vbar;
    };
    const Case cases[] = {
        {25, 25, Rect(14, 24, 581, 291), Rect(10, 295, 585, 320), Rect(585, 20, 610, 295)},
        {32, 32, Rect(14, 24, 574, 284), Rect(10, 288, 578, 320), Rect(578, 20, 610, 288)},
        {16, 16, Rect(14, 24, 590, 300), Rect(10, 304, 594, 320), Rect(594, 20, 610, 304)},
    };
    Make(Rect(10, 20, 610, 320), 3);
    for (const Case& c : cases) {
        scroll.SetBarThickness(c.vertical, c.horizontal);
        scroll.Layout();
        EXPECT_EQ(scroll.Part(gui::ListScroll::kList).hit, c.list) << c.vertical;
        EXPECT_EQ(scroll.Part(gui::ListScroll::kHorizontal).hit, c.hbar) << c.vertical;
        EXPECT_EQ(scroll.Part(gui::ListScroll::kVertical).hit, c.vbar) << c.vertical;
    }
}

TEST_F(ListScrollTest, TheFirstDrawStartsAtTheTopWithTheSelectionInView) {
    Make(Rect(0, 0, 300, 120), 100);  // rows: (120 - 29 - 4 - 8 + 1) / 8 = 10
    scroll.Items().SetScroll(Point(4, 70));
    scroll.Items().Select(40);
    BITMAP* page = create_bitmap(640, 480);
    scroll.Draw(page);
    // The first draw resets the column to 0 and puts row 40 five rows down the view, at 35, with
    // the vertical bar following.
    EXPECT_EQ(scroll.Items().GetScroll(), Point(0, 35));
    EXPECT_EQ(scroll.VerticalBar().Bar().Value(), 35);
    scroll.Items().SetScroll(Point(0, 0));
    scroll.Draw(page);  // only the first draw does that
    EXPECT_EQ(scroll.Items().GetScroll(), Point(0, 0));
    destroy_bitmap(page);
}

TEST_F(ListScrollTest, AFewItemsGiveAThumbThatFillsTheTrack) {
    Make(Rect(0, 0, 300, 120), 4);
    scroll.Refresh();
    gui::Slider& vertical = scroll.VerticalBar().Bar();
    // Four items give a maximum of 3, one position per item, and because all of them fit, the
    // thumb fills the track.
    EXPECT_EQ(vertical.Maximum(), 3);
    EXPECT_EQ(vertical.ThumbRect().Size().y, vertical.TrackLength());
    // Horizontally the range runs to the longest row's length (5): 6 values for 33 columns.
    EXPECT_EQ(scroll.HorizontalBar().Bar().Maximum(), 5);
}

// Refresh sets the bars quietly: a value the bar must limit does not come back as a scroll.
TEST_F(ListScrollTest, RefreshingTheBarsDoesNotScrollTheList) {
    Make(Rect(0, 0, 300, 120), 4);
    // A scroll of 9 columns and 2 rows exceeds what four short rows allow, yet Refresh leaves it
    // as it is.
    scroll.Items().SetScroll(Point(9, 2));
    scroll.Refresh();
    EXPECT_EQ(scroll.Items().GetScroll(), Point(9, 2));
}

TEST_F(ListScrollTest, MovingABarScrollsTheListAndSelectionsArePassedOn) {
    Make(Rect(0, 0, 300, 120), 100);
    scroll.Refresh();
    scroll.VerticalBar().Bar().SetValue(30);
    EXPECT_EQ(scroll.Items().GetScroll(), Point(0, 30));
    dialog.log.clear();
    // With the top at row 30, y 8 falls in the first shown row, and the selection is reported as
    // entry 0.
    scroll.LeftPress(Point(20, 8));
    EXPECT_EQ(dialog.Joined(), "Selected 0 30");
}
