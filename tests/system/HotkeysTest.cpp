/*
 * Drives HandleHotkeys once per simulated update, with keys held through the loop fixture's
 * scripted devices. It then checks three things: what each call returns, the bitmaps written under
 * the fixture's Screenshots folder, and the globals left behind (ScreenshotNumber,
 * ScriptErrorMessage, HotkeyLockTicks and the gDisplayModes flags). A true return marks an update
 * that must switch the mode or reset graphics. F9 only ever writes files and a message and returns
 * false.
 */
#include "system/Hotkeys.h"

#include <allegro.h>

#include <filesystem>
#include <fstream>
#include <vector>

#include "support/LoopFixture.h"
#include "system/DisplayModes.h"
#include "system/DisplayPages.h"
#include "system/MessageLine.h"

using HotkeysTest = LoopTest;

// The first call switches. The held key is then locked for the next sixty calls (2 to 61), so the
// repeats come at 62 and 123, each 61 apart, and 130 calls are enough to see exactly three
// switches.
TEST_F(HotkeysTest, F10HeldSwitchesOnceThenAgainAfterSixtyUpdates) {
    dev.keyboard.Press(KEY_F10);
    std::vector<int> switches;
    for (int update = 1; update <= 130; ++update)
        if (HandleHotkeys()) switches.push_back(update);
    EXPECT_EQ(switches, (std::vector<int>{1, 62, 123}));
}

TEST_F(HotkeysTest, F9HeldSavesAScreenshotEveryUpdateNumberedFromOne) {
    OpenDisplay();
    clear_to_color(TheDisplay->Shown(), makecol(255, 0, 0));
    dev.keyboard.Press(KEY_F9);
    // Saving a picture never asks the loop for a graphics reset, so every call still returns
    // false.
    for (int update = 0; update < 3; ++update) EXPECT_FALSE(HandleHotkeys());
    for (const char* name : {"1.bmp", "2.bmp", "3.bmp"})
        EXPECT_TRUE(std::filesystem::exists(folder / "Screenshots" / name)) << name;
    EXPECT_FALSE(std::filesystem::exists(folder / "Screenshots" / "4.bmp"));
    // The message line keeps only the newest save, so after three calls it names 3.bmp.
    EXPECT_EQ(ScriptErrorMessage, "Screenshot saved to \"Screenshots/3.bmp\"");

    PALETTE palette;
    BITMAP* saved = load_bitmap((folder / "Screenshots" / "1.bmp").c_str(), palette);
    ASSERT_NE(saved, nullptr);
    // The picture has the displayed page's width.
    EXPECT_EQ(saved->w, 640);
    // The expected red is built in the saved file's own colour depth, because the bitmap read back
    // need not have the screen's depth.
    EXPECT_EQ(getpixel(saved, 5, 5), makecol_depth(bitmap_color_depth(saved), 255, 0, 0));
    destroy_bitmap(saved);
}

// Pictures of earlier runs stay: F9 numbers on from the highest "<n>.bmp" in the folder, gaps
// and other names notwithstanding, and holding it still saves one picture per update.
TEST_F(HotkeysTest, F9NumbersOnFromThePicturesAlreadyThere) {
    // next is the number the first save must get. Only names of plain decimal digits followed by
    // lower-case ".bmp" count, so signs, letters, other extensions and "3.BMP" leave 1. Leading
    // zeros are read away, so "0041.bmp" gives 42. Numbers past 2147483647, the largest int32, are
    // ignored, even with only ten digits.
    const struct {
        std::vector<const char*> present;
        int32_t next;
    } cases[] = {
        {{}, 1},
        {{"1.bmp", "2.bmp", "3.bmp"}, 4},
        {{"2.bmp", "9.bmp", "4.bmp"}, 10},  // gaps are not filled
        {{"notes.txt", "x7.bmp", "7x.bmp", "-8.bmp", "+9.bmp", ".bmp", "12.png", "3.BMP"}, 1},
        {{"0041.bmp", "5.bmp"}, 42},
        {{"99999999999.bmp", "6.bmp"}, 7},  // beyond any number the game writes
        // Ten digits, as long as the largest number, yet past it.
        {{"2147483648.bmp", "6.bmp"}, 7},
        {{"9999999999.bmp", "6.bmp"}, 7},
    };
    OpenDisplay();
    const auto shots = folder / "Screenshots";
    for (const auto& c : cases) {
        // Each case starts from an empty folder holding only its own names.
        std::filesystem::remove_all(shots);
        std::filesystem::create_directory(shots);
        // Text content, far smaller than any real picture, lets the loop at the end prove that no
        // earlier file was overwritten.
        for (const char* name : c.present) std::ofstream(shots / name) << "an earlier picture";
        // With the counter at 0, the first number must come from the folder alone and not from
        // what the previous case left.
        ScreenshotNumber = 0;
        dev.keyboard.Press(KEY_F9);
        EXPECT_FALSE(HandleHotkeys());
        EXPECT_FALSE(HandleHotkeys());
        dev.keyboard.Release(KEY_F9);
        const std::string first = std::to_string(c.next) + ".bmp";
        const std::string second = std::to_string(c.next + 1) + ".bmp";
        // A 640 by 480 picture has 307200 pixels, so any bitmap of at least one byte per pixel
        // exceeds 300000 bytes, while an earlier text file never does.
        EXPECT_GT(std::filesystem::file_size(shots / first), 300000u) << first;
        EXPECT_GT(std::filesystem::file_size(shots / second), 300000u) << second;
        // The counter holds the number of the last picture saved.
        EXPECT_EQ(ScreenshotNumber, c.next + 1);
        EXPECT_EQ(ScriptErrorMessage, "Screenshot saved to \"Screenshots/" + second + "\"");
        for (const char* name : c.present) {
            std::ifstream in(shots / name);
            EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "an earlier picture")
                << name;
        }
    }
}

// A folder whose highest number is the largest there is has no room above it: nothing is saved.
TEST_F(HotkeysTest, NoScreenshotAboveTheLargestNumber) {
    OpenDisplay();
    std::filesystem::create_directory(folder / "Screenshots");
    // 2147483647 is the largest int32, so no next name exists.
    std::ofstream(folder / "Screenshots" / "2147483647.bmp") << "the last";
    dev.keyboard.Press(KEY_F9);
    EXPECT_FALSE(HandleHotkeys());
    // Neither the counter nor the message moves when nothing is saved.
    EXPECT_EQ(ScreenshotNumber, 0);
    EXPECT_EQ(ScriptErrorMessage, "");
}

TEST_F(HotkeysTest, ScreenshotIsSkippedWhenTheFolderCantBeMade) {
    OpenDisplay();
    // A plain file named Screenshots stands where the folder must be created.
    std::ofstream(folder / "Screenshots") << "a file in the way";
    dev.keyboard.Press(KEY_F9);
    EXPECT_FALSE(HandleHotkeys());
    EXPECT_EQ(ScreenshotNumber, 0);
    EXPECT_EQ(ScriptErrorMessage, "");
}

TEST_F(HotkeysTest, DisplaySwitchLosingVideoMemoryAsksForABitmapRebuildOnly) {
    struct Case {
        bool losesMemory;
        bool wantReset;
        bool wantPending;
    };
    // Each case gives the expected return value and the expected pending flag after the first
    // call.
    for (const Case c : {Case{true, true, true}, Case{false, false, false}}) {
        dev.display.losesVideoMemory = c.losesMemory;
        // The fixture's display calls DisplaySwitchIn, as the platform would when the game regains
        // the display.
        dev.display.SetSwitchInCallback(DisplaySwitchIn);
        dev.display.SwitchIn();
        EXPECT_EQ(HandleHotkeys(), c.wantReset);
        EXPECT_EQ(gDisplayModes.graphicsResetPending, c.wantPending);
        // The switched-in flag is consumed by the first call whichever way the memory went.
        EXPECT_FALSE(gDisplayModes.displaySwitchedIn);
        // The next update clears the pending rebuild.
        EXPECT_FALSE(HandleHotkeys());
        EXPECT_FALSE(gDisplayModes.graphicsResetPending);
    }
}

TEST_F(HotkeysTest, LockHoldsOffF9Too) {
    OpenDisplay();
    // A lock of two calls holds off any hotkey, not just F10.
    HotkeyLockTicks = 2;
    dev.keyboard.Press(KEY_F9);
    HandleHotkeys();
    HandleHotkeys();
    EXPECT_EQ(ScreenshotNumber, 0);
    HandleHotkeys();
    // The third call, with the lock run out, takes the first picture.
    EXPECT_EQ(ScreenshotNumber, 1);
}
