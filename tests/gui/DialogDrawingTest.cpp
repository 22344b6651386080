#include <allegro.h>

#include "gui/Button.h"
#include "support/GuiFixture.h"
#include "system/DisplayPages.h"

using gui::ControlEntry;

namespace {
// A dialog on a white page, so that dimming, frames and tooltips show.
class WhiteDialog : public LoggingDialog {
  public:
    void PaintBack(BITMAP* page) override { clear_to_color(page, gui::kWhite); }
};

class DialogDrawingTest : public GuiTest {
  protected:
    int Pixel(int x, int y) const { return getpixel(TheDisplay->Page(), x, y); }
    WhiteDialog dialog;
};
}  // namespace

TEST_F(DialogDrawingTest, TheTooltipShowsAfterThirtyOneStillUpdatesAndAOnePixelMoveHidesIt) {
    ProbeControl probe(dialog);
    dialog.AddEntry(ControlEntry(&probe, 0, Rect(0, 0, 99, 99), "Tip"));
    MouseAt(1, 50, 50);  // the pointer gets there at the end of update 1; update 2 sees the move
    // What the frame before update n shows is the state after update n - 1.
    std::vector<bool> shown;
    auto look = [&] {
        shown.push_back(Pixel(61, 61) == gui::kWhite && Pixel(60, 60) == gui::kBlack);
    };
    BeforeUpdate(33, look);  // 31 still updates: 3..32 are 30 of them
    BeforeUpdate(34, look);
    MouseAt(34, 51, 50);
    BeforeUpdate(36, look);
    CloseAt(36, dialog);
    dialog.Run();
    EXPECT_EQ(shown, (std::vector<bool>{false, true, false}));
}

TEST(TooltipBoxTest, SitsBelowRightOfThePointerAndComesBackOntoTheScreenClearOfIt) {
    struct Case {
        Point pointer;
        Rect box;
    };
    const Case cases[] = {
        {Point(100, 100), Rect(110, 110, 154, 130)},  // 40 wide, two lines of 8
        {Point(585, 100), Rect(595, 110, 639, 130)},  // just fits
        {Point(600, 100), Rect(595, 116, 639, 136)},  // ends at 639, below the pointer's picture
        {Point(100, 449), Rect(110, 459, 154, 479)},  // just fits
        {Point(100, 460), Rect(110, 439, 154, 459)},  // above the pointer
        {Point(600, 460), Rect(595, 439, 639, 459)},  // pulled left, then no room below
        {Point(625, 470), Rect(595, 449, 639, 469)},
    };
    const auto overlap = [](const Rect& a, const Rect& b) {
        return a.Left() <= b.Right() && b.Left() <= a.Right() && a.Top() <= b.Bottom() &&
               b.Top() <= a.Bottom();
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.pointer.x) + "," + std::to_string(c.pointer.y));
        const Rect box = gui::TooltipBox(c.pointer, 40, 2, 8);
        EXPECT_EQ(box, c.box);
        const Rect pointer(c.pointer, Point(gui::kPointerSize, gui::kPointerSize));
        const bool moved = box.topLeft != Point(c.pointer.x + 10, c.pointer.y + 10);
        if (moved) {
            EXPECT_FALSE(overlap(pointer, box));
        }
    }
    // Too tall for the room above the pointer, a box ends at the foot of the screen.
    EXPECT_EQ(gui::TooltipBox(Point(100, 300), 40, 40, 8), Rect(110, 155, 154, 479));
}

TEST(TooltipBoxTest, LinesAreCutAtEachNewLineWithoutAnEmptyLastOne) {
    EXPECT_EQ(gui::TooltipLines("a\nbc\n"), (std::vector<std::string>{"a", "bc"}));
    EXPECT_EQ(gui::TooltipLines("a\n\nb"), (std::vector<std::string>{"a", "", "b"}));
    EXPECT_TRUE(gui::TooltipLines("").empty());
}

TEST_F(DialogDrawingTest, DisabledEntriesAreDimmedWithTheChequerAndGetNoHoverFrame) {
    gui::Button button(&dialog, &dialog);
    dialog.AddEntry(ControlEntry(&button, 0, Rect(10, 10, 49, 49)));
    dialog.EnableControl(0, false);
    MouseAt(1, 20, 20);
    std::vector<int> pixels;
    BeforeUpdate(4, [&] { pixels = {Pixel(10, 10), Pixel(11, 10), Pixel(11, 11), Pixel(9, 9)}; });
    CloseAt(4, dialog);
    dialog.Run();
    EXPECT_EQ(dialog.Hover(), -1);
    EXPECT_EQ(pixels, (std::vector<int>{gui::kBlack, gui::kWhite, gui::kBlack, gui::kWhite}));
}

TEST_F(DialogDrawingTest, HoverAndFocusAreFramedTwicePixelsDeep) {
    ProbeControl probe(dialog);
    dialog.AddEntry(ControlEntry(&probe, 0, Rect(10, 10, 49, 49)));
    MouseAt(1, 20, 20);
    std::vector<int> hover, focus;
    BeforeUpdate(4, [&] {
        hover = {Pixel(10, 10), Pixel(11, 11), Pixel(12, 12)};
        dialog.SetFocus(0);
    });
    BeforeUpdate(5, [&] { focus = {Pixel(10, 10), Pixel(11, 11), Pixel(12, 12)}; });
    CloseAt(5, dialog);
    dialog.Run();
    EXPECT_EQ(hover, (std::vector<int>{gui::kHoverColour, gui::kHoverColour, gui::kWhite}));
    // The focus frame is drawn last, over the hover frame.
    EXPECT_EQ(focus, (std::vector<int>{gui::kFocusColour, gui::kFocusColour, gui::kWhite}));
}

TEST_F(DialogDrawingTest, AHeldButtonInvertsItsArea) {
    gui::Button button(&dialog, &dialog);
    dialog.AddEntry(ControlEntry(&button, 0, Rect(10, 10, 49, 49)));
    MouseAt(1, 30, 30);
    MouseAt(2, 30, 30, 1);
    int held = -1;
    BeforeUpdate(3, [&] { held = Pixel(30, 30); });
    MouseAt(3, 30, 30, 0);
    int released = -1;
    BeforeUpdate(4, [&] { released = Pixel(30, 30); });
    CloseAt(4, dialog);
    dialog.Run();
    EXPECT_EQ(held, gui::kBlack);
    EXPECT_EQ(released, gui::kWhite);
    EXPECT_EQ(dialog.Joined(), "Pressed 0, Released 0");
}
