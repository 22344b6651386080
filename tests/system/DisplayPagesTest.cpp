/*
 * Checks the two ways frames reach the scripted screen: a back buffer copied at Flip after a
 * retrace wait, or video pages shown in turn by the driver.
 */
#include "system/DisplayPages.h"

#include <allegro.h>

#include "support/LoopFixture.h"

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
    // Drawing to the page leaves the screen untouched until Flip.
    EXPECT_NE(getpixel(screen, 10, 10), makecol(0, 255, 0));
    pages.Flip();
    // Flip waits for exactly one retrace before copying.
    EXPECT_EQ(dev.retrace.waits, waits + 1);
    EXPECT_EQ(getpixel(screen, 10, 10), makecol(0, 255, 0));
    EXPECT_EQ(pages.Shown(), screen);
    BITMAP* first = pages.Page();
    pages.Flip();
    EXPECT_EQ(pages.Page(), first);  // every frame on the same bitmap
}

TEST_F(DisplayPagesTest, NotOkWithoutAScreen) {
    // A default-built DisplayPages has no screen; Acquire and Flip still return and Page stays
    // null.
    DisplayPages pages;
    EXPECT_FALSE(pages.Ok());
    pages.Acquire();
    pages.Flip();  // harmless
    EXPECT_EQ(pages.Page(), nullptr);
}

TEST_F(DisplayPagesTest, TripleBufferingShowsThePagesInTurn) {
    dev.display.tripleBuffering = true;
    OpenDisplay();
    DisplayPages& pages = *TheDisplay;
    ASSERT_FALSE(pages.BackBufferMode());
    BITMAP* screen = dev.display.Screen();
    EXPECT_EQ(dev.display.shown, std::vector<BITMAP*>{screen});  // starts the page cycle
    EXPECT_EQ(pages.Shown(), screen);
    std::vector<BITMAP*> drawn;
    // Four frames over three pages: the fourth page is the first again.
    for (int frame = 0; frame < 4; ++frame) {
        drawn.push_back(pages.Page());
        pages.Acquire();
        pages.Flip();
        EXPECT_EQ(pages.Shown(), drawn.back());
    }
    EXPECT_NE(drawn[0], drawn[1]);
    EXPECT_NE(drawn[1], drawn[2]);
    EXPECT_NE(drawn[0], drawn[2]);
    EXPECT_EQ(drawn[3], drawn[0]);
    EXPECT_EQ(dev.display.shown,
              (std::vector<BITMAP*>{screen, drawn[0], drawn[1], drawn[2], drawn[0]}));
    EXPECT_EQ(dev.retrace.waits, 0);  // the driver waits, not the game
}

TEST_F(DisplayPagesTest, MissingVideoPageFallsBackToABackBuffer) {
    dev.display.tripleBuffering = true;
    // Triple buffering cycles three video pages; with only two, the display uses a back buffer
    // instead.
    dev.display.videoPages = 2;
    OpenDisplay();
    EXPECT_TRUE(TheDisplay->Ok());
    EXPECT_TRUE(TheDisplay->BackBufferMode());
    EXPECT_EQ(TheDisplay->Shown(), dev.display.Screen());
}
