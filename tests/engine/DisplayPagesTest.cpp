/*
 * Exercises DisplayPages on the LoopTest fixture, whose dev devices stand in for the display and
 * count retrace waits. In back-buffer mode the frame is drawn off-screen on Page(), and Flip waits
 * once for the retrace, then copies it to the screen.
 */
#include "engine/DisplayPages.h"

#include "LoopFixture.h"

using DisplayPagesTest = LoopTest;

TEST_F(DisplayPagesTest, BackBufferIsCopiedToTheScreenAtTheRetrace) {
    OpenDisplay();
    DisplayPages& pages = *TheDisplay;
    ASSERT_TRUE(pages.BackBufferMode());
    BITMAP* screen = dev.display.Screen();
    EXPECT_NE(pages.Page(), screen);
    EXPECT_EQ(pages.Shown(), screen);

    const int waits = dev.retrace.waits;
    pages.Acquire();
    clear_to_color(pages.Page(), makecol(0, 255, 0));
    // Until Flip, drawing on the page leaves the screen unchanged.
    EXPECT_NE(getpixel(screen, 10, 10), makecol(0, 255, 0));
    pages.Flip();
    EXPECT_EQ(dev.retrace.waits, waits + 1);
    EXPECT_EQ(getpixel(screen, 10, 10), makecol(0, 255, 0));
    EXPECT_EQ(pages.Shown(), screen);
    BITMAP* first = pages.Page();
    pages.Flip();
    EXPECT_EQ(pages.Page(), first);  // every frame on the same bitmap
}

// A DisplayPages that was never opened is not Ok, and Acquire and Flip on it still return
// normally.
TEST_F(DisplayPagesTest, NotOkWithoutAScreen) {
    DisplayPages pages;
    EXPECT_FALSE(pages.Ok());
    pages.Acquire();
    pages.Flip();  // harmless
    EXPECT_EQ(pages.Page(), nullptr);
}
