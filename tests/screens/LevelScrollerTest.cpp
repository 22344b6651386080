// The level scroller of the in-game map: where its bars and view go, the range its bars get from
// the map, presses on a bar against presses on the view, the rectangles it reports, and the
// scrolling of a press dragged against an edge.
#include <gtest/gtest.h>

#include <sstream>

#include "ScreensFixture.h"
#include "graphics/LevelGraphics.h"
#include "gui/Dialog.h"
#include "gui/Slider.h"
#include "screens/LevelScroller.h"
#include "world/LevelMap.h"

namespace {
// Prints as "(left,top)-(right,bottom)". Text below builds on it, so the tests compare rectangles
// as strings and a failed check shows both corners.
void PrintRect(const Rect& r, std::ostream* os) {
    *os << "(" << r.Left() << "," << r.Top() << ")-(" << r.Right() << "," << r.Bottom() << ")";
}
// Comparing through this text lets a failure print the rectangle, and an empty selection reads as
// "(0,0)-(-1,-1)".
std::string Text(const Rect& r) {
    std::ostringstream s;
    PrintRect(r, &s);
    return s.str();
}
std::string Text(const Point& p) {
    std::ostringstream s;
    s << '(' << p.x << ',' << p.y << ')';
    return s.str();
}

// Writes each listener call as one line of text, keeping only the call and its cell and dropping
// the screen point, so a test checks the order and the cells of the calls with one comparison.
// ScrollOnLeftDrag answers with `scrolls`, which is true unless a test turns it off.
class Recorder : public LevelScrollerListener {
  public:
    void SelectionMade(gui::Dialog&, gui::ControlEntry&, const Rect& cells) override {
        log.push_back("selection " + Text(cells));
    }
    void LeftPressCell(gui::Dialog&, gui::ControlEntry&, const Point& cell, const Point&) override {
        log.push_back("left press " + Text(cell));
    }
    void LeftDragCell(gui::Dialog&, gui::ControlEntry&, const Point& cell, const Point&) override {
        log.push_back("left drag " + Text(cell));
    }
    void RightPressCell(gui::Dialog&, gui::ControlEntry&, const Point& cell,
                        const Point&) override {
        log.push_back("right press " + Text(cell));
    }
    bool ScrollOnLeftDrag(gui::Dialog&, gui::ControlEntry&) override { return scrolls; }
    std::vector<std::string> log;
    bool scrolls = true;
};

// A whole-screen dialog that owns the scroller and hands it the listener; SetUp gives the scroller
// its entry and rectangle.
class Host : public gui::Dialog {
  public:
    explicit Host(LevelScrollerListener* listener)
        : Dialog(nullptr, nullptr, nullptr, nullptr, {}, Rect(0, 0, 639, 479), ""),
          scroller(this, listener) {}
    LevelScroller scroller;
};

// The map's settings: (32,64)-(607,399), 32-pixel bars, a map of 20 x 12 cells at 16 pixels.
class ScrollerTest : public ScreensTest {
  protected:
    // Layout uses the entry's rectangle and the bar sizes, so both are set first. SyncScrollBars
    // comes after it because the bars' page is the width and height of the view that Layout finds:
    // 571 - 36 + 1 = 536 across.
    void SetUp() override {
        ScreensTest::SetUp();
        if (IsSkipped()) return;
        LiveMap.Resize(20, 12);
        TheLevelGraphics.LoadScaledTileSet("MainTileSet", Point(16, 16), 0);
        host.AddEntry(gui::ControlEntry(&host.scroller, 0, Rect(32, 64, 607, 399)));
        s().horizontalBarHeight = s().verticalBarWidth = 32;
        s().mode = ScrollerMode::Cell;
        TheLevelGraphics.viewCentre = Point(160, 96);
        s().Layout();
        s().SyncScrollBars();
    }
    LevelScroller& s() { return host.scroller; }
    // The middle of a cell on the screen.
    Point On(int x, int y) const {
        // Cell (3,3) is map pixel (56,56); MapToScreen turns it into a screen point through the
        // current view.
        return TheLevelGraphics.MapToScreen(Point(x * 16 + 8, y * 16 + 8)).point;
    }
    Recorder listener;
    Host host{&listener};
};

struct LayoutCase {
    Rect hit;
    int barHeight, barWidth;
    Rect view, horizontal, vertical;
};

// The bars take their sizes off the bottom and right of the rectangle and share the corner lines,
// and the view sits 4 pixels inside what is left. For the first case, the horizontal bar's top is
// 399 - 32 = 367 and the view's bottom is 367 - 4 = 363.
TEST_F(ScrollerTest, LaysOutBarsAndViewFromItsRectangle) {
    const LayoutCase cases[] = {
        {Rect(32, 64, 607, 399), 32, 32, Rect(36, 68, 571, 363), Rect(32, 367, 575, 399),
         Rect(575, 64, 607, 367)},
        {Rect(0, 0, 199, 99), 20, 20, Rect(4, 4, 175, 75), Rect(0, 79, 179, 99),
         Rect(179, 0, 199, 79)},
        {Rect(10, 20, 309, 219), 10, 40, Rect(14, 24, 265, 205), Rect(10, 209, 269, 219),
         Rect(269, 20, 309, 209)},
    };
    for (const LayoutCase& c : cases) {
        host.EntryAt(0).hit = c.hit;
        s().horizontalBarHeight = c.barHeight;
        s().verticalBarWidth = c.barWidth;
        s().Layout();
        SCOPED_TRACE(Text(c.hit));
        EXPECT_EQ(Text(TheLevelGraphics.ViewRect()), Text(c.view));
        EXPECT_EQ(Text(s().BarEntry(LevelScroller::kHorizontalBar).hit), Text(c.horizontal));
        EXPECT_EQ(Text(s().BarEntry(LevelScroller::kVerticalBar).hit), Text(c.vertical));
    }
}

// The map is 20 x 12 cells of 16 pixels, so 320 x 192 pixels.
TEST_F(ScrollerTest, BarsRunFromTheMapsFirstPixelToOnePastItsLast) {
    const gui::Slider& across = s().Bar(LevelScroller::kHorizontalBar).Bar();
    EXPECT_EQ(across.Minimum(), 0);
    // The maximum is the last map pixel plus a page: 319 + 536 = 855. The last position is 855 -
    // 536 + 1 = 320. The value is the view centre's x.
    EXPECT_EQ(across.Maximum(), 855);
    EXPECT_EQ(across.Page(), 536);
    EXPECT_EQ(across.LastPosition(), 320);
    EXPECT_EQ(across.Value(), 160);
    const gui::Slider& down = s().Bar(LevelScroller::kVerticalBar).Bar();
    EXPECT_EQ(down.Maximum(), 191 + 296);
    EXPECT_EQ(down.Page(), 296);
    EXPECT_EQ(down.Value(), 96);
}

// (560,383) lies inside the horizontal bar, which spans rows 367 to 399, so the bar takes the
// press and the view takes nothing.
TEST_F(ScrollerTest, APressOnABarScrollsThroughTheBarAndHoldsNothing) {
    const Point before = TheLevelGraphics.viewCentre;
    s().LeftPress(Point(560, 383));  // the horizontal bar's track right of its thumb
    s().LeftRelease(Point(560, 383));
    EXPECT_FALSE(s().LeftHeld());
    EXPECT_TRUE(listener.log.empty());
    EXPECT_GT(TheLevelGraphics.viewCentre.x, before.x);
    EXPECT_EQ(TheLevelGraphics.viewCentre.x, s().Bar(LevelScroller::kHorizontalBar).Bar().Value());
}

// (573,365) is past the view's right edge 571 and bottom edge 363 but short of both bars, which
// start at 575 and 367. The centre far past the map clamps the cell to the map's last cell,
// (19,11).
TEST_F(ScrollerTest, APressOnTheMarginCountsForTheViewLimitedToTheMap) {
    TheLevelGraphics.viewCentre = Point(2000, 2000);
    TheLevelGraphics.UpdateViewport();
    s().LeftPress(Point(573, 365));  // between the view and both bars
    EXPECT_TRUE(s().LeftHeld());
    ASSERT_EQ(listener.log.size(), 1u);
    EXPECT_EQ(listener.log[0], "left press (19,11)");
}

TEST_F(ScrollerTest, InCellModeARightPressDuringALeftPressSendsNothing) {
    s().LeftPress(On(3, 3));
    s().RightPress(On(4, 4));
    EXPECT_FALSE(s().RightHeld());
    EXPECT_EQ(listener.log, (std::vector<std::string>{"left press (3,3)"}));
}

// During the drag the selection keeps its corners in press order. Only the rectangle that is
// reported on release is sorted.
TEST_F(ScrollerTest, ARectangleIsReportedWithItsCornersOrdered) {
    s().mode = ScrollerMode::Rectangle;
    s().LeftPress(On(5, 7));
    s().MouseMove(On(2, 3), gui::kLeftActive);
    EXPECT_EQ(Text(s().Selection()), "(5,7)-(2,3)");
    s().LeftRelease(On(2, 3));
    EXPECT_FALSE(s().Dragging());
    EXPECT_EQ(listener.log, (std::vector<std::string>{"selection (2,3)-(5,7)"}));
}

// Abandoning still calls the listener, with an empty rectangle.
TEST_F(ScrollerTest, ARightPressAbandonsTheRectangle) {
    s().mode = ScrollerMode::Rectangle;
    s().LeftPress(On(5, 7));
    s().RightPress(On(5, 7));
    EXPECT_FALSE(s().LeftHeld());
    EXPECT_FALSE(s().Dragging());
    EXPECT_EQ(listener.log, (std::vector<std::string>{"selection (0,0)-(-1,-1)"}));
}

struct EdgeCase {
    const char* name;
    Point pointer;
    Point step;
};

// One move against an edge scrolls one 16-pixel cell. Points just inside the view's edges count as
// edge points (39 against the left edge at 36, 568 against the right edge at 571), and so do
// points outside the rectangle. A point at the corner scrolls both ways.
TEST_F(ScrollerTest, APressDraggedAgainstAnEdgeScrolls16PixelsPerMove) {
    const EdgeCase cases[] = {
        {"left band", Point(39, 200), Point(-16, 0)},
        {"right band", Point(568, 200), Point(16, 0)},
        {"above the view", Point(300, 20), Point(0, -16)},
        {"beyond the corner", Point(620, 420), Point(16, 16)},
        {"inside", Point(300, 200), Point(0, 0)},
    };
    for (const EdgeCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case presses afresh in the middle of the view and releases at the end, so the next
        // case does not start with a held press.
        s().LeftPress(Point(300, 200));
        const Point before = TheLevelGraphics.viewCentre;
        s().MouseMove(c.pointer, gui::kLeftActive);
        EXPECT_EQ(Text(TheLevelGraphics.viewCentre - before), Text(c.step));
        s().LeftRelease(c.pointer);
    }
}

// The centre starts at 320, the bar's last position. Three moves at the right edge add 3 * 16 =
// 48, which gives 368, while the bar stays at 320.
TEST_F(ScrollerTest, EdgeScrollingGoesPastTheMapWhileTheBarsStayAtTheirEnds) {
    TheLevelGraphics.viewCentre = Point(320, 96);
    TheLevelGraphics.UpdateViewport();
    s().LeftPress(Point(300, 200));
    for (int i = 0; i < 3; ++i) s().MouseMove(Point(600 + i, 200), gui::kLeftActive);
    EXPECT_EQ(TheLevelGraphics.viewCentre.x, 368);
    EXPECT_EQ(s().Bar(LevelScroller::kHorizontalBar).Bar().Value(), 320);
}

TEST_F(ScrollerTest, AListenerMayStopTheEdgeScrollingOfLeftDrags) {
    listener.scrolls = false;
    s().LeftPress(Point(300, 200));
    const Point before = TheLevelGraphics.viewCentre;
    s().MouseMove(Point(39, 200), gui::kLeftActive);
    EXPECT_EQ(TheLevelGraphics.viewCentre, before);
    // The second move goes to a different x than the first one.
    s().muted = true;  // a query that can't be asked lets the drag scroll
    s().MouseMove(Point(38, 200), gui::kLeftActive);
    EXPECT_EQ(TheLevelGraphics.viewCentre.x, before.x - 16);
}
}  // namespace
