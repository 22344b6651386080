/*
 * Checks the message layout on plain text, then the message and yes/no dialogs drawn with the
 * game's graphics datafile. LayOutMessage is tested on its own with given font heights. The dialog
 * tests load the datafile in SetUp, skip when it is missing, and drive each dialog through
 * scheduled clicks and keys, reading back answers, help requests and pixels.
 */
#include "gui/MessageDialogs.h"

#include <allegro.h>

#include <cstdlib>

#include "content/DataFiles.h"
#include "content/GameDatafiles.h"
#include "gui/Picture.h"
#include "screens/ScreenLayout.h"
#include "support/GuiFixture.h"
#include "system/DialogPatterns.h"

using gui::MessageLine;

// The lines of a message, with the large font 20 high and the normal one 10.
TEST(MessageLayoutTest, LinesStartAt130AndStarredLinesAreLarge) {
    struct Case {
        const char* text;
        std::vector<MessageLine> lines;
    };
    // Each line starts below the one before by that line's height: A at 130 takes 10, large B at
    // 140 takes 20, so C starts at 160. A lone "*" stays text, and an empty line still takes 10.
    const Case cases[] = {
        {"One line", {{"One line", false, 130}}},
        {"A\n*B\nC", {{"A", false, 130}, {"B", true, 140}, {"C", false, 160}}},
        {"*\nx", {{"*", false, 130}, {"x", false, 140}}},
        {"a\n\nb", {{"a", false, 130}, {"", false, 140}, {"b", false, 150}}},
    };
    for (const Case& c : cases) {
        const auto lines = gui::LayOutMessage(c.text, 20, 10);
        EXPECT_TRUE(lines == c.lines) << c.text;
    }
}

namespace {
// The dialogs with the game's own screen graphics.
class MessageDialogTest : public GuiTest {
  protected:
    void SetUp() override {
        GuiTest::SetUp();
        // Without KORVASTE_HOME, the datafile is looked for under the relative directory "game".
        const char* home = std::getenv("KORVASTE_HOME");
        const DatafileInfo& info = Datafile(GameDatafile::Graphics);
        set_color_depth(8);
        // The password is set only around the load, at depth 8, and depth 16 is restored
        // afterwards for the tests' bitmaps.
        packfile_password(info.password);
        GraphicsDatafile =
            load_datafile((std::string(home ? home : "game") + "/" + info.fileName).c_str());
        packfile_password(nullptr);
        set_color_depth(16);
        FillGreyPalettes();
        // The skip comes after the depth is restored; TearDown still runs and handles the null
        // datafile.
        if (GraphicsDatafile == nullptr) GTEST_SKIP() << "kvdemo.dat is not built";
    }
    void TearDown() override {
        if (GraphicsDatafile != nullptr) unload_datafile(GraphicsDatafile);
        // The global is cleared so later code sees no datafile.
        GraphicsDatafile = nullptr;
        GuiTest::TearDown();
    }
};
}  // namespace

TEST_F(MessageDialogTest, EitherOkClosesTheMessageAndEnterOnOkToo) {
    struct Case {
        Point at;
        bool enter;
    };
    // OK at 300,370 and the button at 620,10 are both clicked, and Enter is pressed with the
    // pointer resting on OK.
    for (const Case& c :
         {Case{{300, 370}, false}, Case{{620, 10}, false}, Case{{300, 370}, true}}) {
        gui::MessageDialog message("Title", "Text");
        const int start = dev.retrace.waits;
        if (c.enter) {
            MouseAt(1, c.at.x, c.at.y);
            KeyAt(3, KEY_ENTER, 13);
        } else {
            ClickAt(1, c.at.x, c.at.y);
        }
        // The forced close at update 40 only ends a run the press failed to end, so fewer than 10
        // waits means the press itself closed it.
        BeforeUpdate(40, [&] { message.RequestClose(); });
        message.RunPlain();
        EXPECT_LT(dev.retrace.waits - start, 10) << c.at.x;
        NextRun();
        dev.retrace.scheduled.clear();
    }
}

TEST_F(MessageDialogTest, HelpOpensOverTheMessageWhichStaysOpen) {
    gui::MessageDialog message("Title", "Text");
    ClickAt(1, 620, 40);
    int updates = 0;
    BeforeUpdate(6, [&] {
        updates = 6;
        message.RequestClose();
    });
    message.RunPlain();
    // The help click asks for help with an empty key, and the message keeps running until update 6
    // closes it.
    EXPECT_EQ(help.keys, std::vector<std::string>{""});
    EXPECT_EQ(updates, 6);
}

TEST_F(MessageDialogTest, TheMessageDrawsItsTitleAndTextOverItsPicture) {
    gui::MessageDialog message("Title", "Line one\n*Large line");
    BITMAP* page = create_bitmap(640, 480);
    message.DrawFrameOn(page);
    // The bare picture is built from the same entry, with its palette in the following entry, for
    // the pixel-by-pixel comparison.
    BITMAP* picture = gui::MakeScreenBitmap(gui::GraphicsBitmap(GraphicsEntry::Message),
                                            gui::GraphicsPalette(GraphicsEntry::Message + 1))
                          .release();
    int titleDiffers = 0, textDiffers = 0, elsewhere = 0;
    for (int y = 0; y < 480; ++y) {
        for (int x = 100; x < 540; ++x) {
            const bool differs = getpixel(page, x, y) != getpixel(picture, x, y);
            // The title band is y 64 to 99 and the text band is 130 to 169, covering the normal
            // line at 130 and the large one at 140; 201 to 339 must match the picture exactly.
            if (y >= 64 && y < 100)
                titleDiffers += differs;
            else if (y >= 130 && y < 170)
                textDiffers += differs;
            else if (y > 200 && y < 340)
                elsewhere += differs;
        }
    }
    destroy_bitmap(picture);
    destroy_bitmap(page);
    EXPECT_GT(titleDiffers, 20);
    EXPECT_GT(textDiffers, 20);
    EXPECT_EQ(elsewhere, 0);
}

TEST_F(MessageDialogTest, YesNoAnswersAndCloseMeansNo) {
    struct Case {
        Point at;
        int answer;
    };
    gui::YesNoDialog question(gui::GraphicsBitmap(GraphicsEntry::FileQuestion),
                              gui::GraphicsPalette(GraphicsEntry::FileQuestion + 1));
    // The left button answers 1 and the right one 2, and the button at 620,10 also gives 2.
    for (const Case& c : {Case{{200, 360}, 1}, Case{{400, 360}, 2}, Case{{620, 10}, 2}}) {
        ClickAt(1, c.at.x, c.at.y);
        question.Run();
        EXPECT_EQ(question.GetAnswer(), c.answer) << c.at.x;
        NextRun();
        dev.retrace.scheduled.clear();
    }
    // A second run starts without an answer.
    BeforeUpdate(2, [&] { question.RequestClose(); });
    int before = -1;
    // Reading at update 1, before the close at 2, shows the answer reset to 0 at the start of the
    // run.
    BeforeUpdate(1, [&] { before = question.GetAnswer(); });
    question.Run();
    EXPECT_EQ(before, 0);
}
