// The level select screen on the shipped adventure: which levels it opens, what a click on each
// button gives, the password field with its Try button, and where it paints the badge and the
// level names.
#include <allegro.h>
#include <gtest/gtest.h>

#include "ScreensFixture.h"
#include "play/GameTickState.h"
#include "play/LevelUnlocks.h"
#include "screens/LevelSelectDialog.h"
#include "screens/ScreenLayout.h"
#include "settings/Profile.h"
#include "support/ScratchFolder.h"
#include "system/GameSpeed.h"
#include "world/Adventure.h"
#include "world/Player.h"

namespace {
class LevelSelectTest : public ScreensTest {
  protected:
    // A click on the centre of entry `id` in updates n to n + 2, and a guard that closes the
    // screen should the click not.
    void ClickOn(LevelSelectDialog& d, int id, int n = 3) {
        // The guard fires 60 updates after the click. It closes the screen if a run is still going
        // and sets `guarded`, so a click that opens nothing ends the test instead of leaving the
        // screen waiting.
        ClickAt(n, d.EntryAt(id).hit.Centre());
        running = &d;
        BeforeUpdate(n + 60, [this] {
            if (running == nullptr) return;
            guarded = true;
            running->RequestClose();
        });
    }
    // Runs the screen that ClickOn set up.
    int32_t Run(LevelSelectDialog& d) {
        const int32_t result = d.Run();
        // Once no screen is running, a guard that fires later does nothing.
        running = nullptr;
        return result;
    }
    // Records what the screen tells instead of showing a message.
    void Listen(LevelSelectDialog& d) {
        // Only titles are kept. The message text is left to
        // AFinishedLevelIsToldWithTheNextOnesPassword.
        d.tell = [this](const std::string& title, const std::string&) { told.push_back(title); };
    }
    // The rectangle of the pixels that differ between two frames (empty: (0,0)-(-1,-1)).
    static Rect Difference(BITMAP* a, BITMAP* b) {
        // Left and top start past the bitmap and right and bottom start at -1, so the first
        // differing pixel sets all four edges through min and max. With no difference, right stays
        // below left, and the tests check this with Left <= Right.
        Rect r(a->w, a->h, -1, -1);
        for (int y = 0; y < a->h; ++y)
            for (int x = 0; x < a->w; ++x) {
                if (getpixel(a, x, y) == getpixel(b, x, y)) continue;
                r = Rect(std::min(r.Left(), x), std::min(r.Top(), y), std::max(r.Right(), x),
                         std::max(r.Bottom(), y));
            }
        return r;
    }
    LevelSelectDialog* running = nullptr;
    bool guarded = false;
    std::vector<std::string> told;
};

TEST_F(LevelSelectTest, LevelOneIsOpenAndTheOthersAsTheProfileSays) {
    CurrentAccess().levelPasswords[2] = "BUBBLE";
    LevelSelectDialog d;
    // Index 2 is level 3, opened by its stored password. Level 1 is always open and levels 2 and 4
    // have no stored password.
    const bool expected[] = {true, false, true, false};
    for (int level = 0; level < 4; ++level) EXPECT_EQ(d.EntryAt(level).enabled, expected[level]);
}

struct ClickCase {
    const char* name;
    int entry;
    int32_t result;
    int32_t index;  // CurrentLevelIndex afterwards; it starts at 1, a level no case opens
};

TEST_F(LevelSelectTest, EachButtonGivesItsResult) {
    CurrentAccess().levelPasswords[2] = "BUBBLE";
    CurrentAccess().levelPasswords[3] = "ROBOT";
    const ClickCase cases[] = {
        {"level 1", kLevelButton1, LevelSelectDialog::kPlay, 0},
        {"level 3, opened", 2, LevelSelectDialog::kPlay, 2},
        {"level 4, opened", kLevelButton4, LevelSelectDialog::kPlay, 3},
        {"close", kLevelClose, LevelSelectDialog::kBackToMenu, 1},
    };
    for (const ClickCase& c : cases) {
        SCOPED_TRACE(c.name);
        // It is reset for each case to a level no case chooses, so any change of level shows.
        CurrentLevelIndex = 1;
        LevelSelectDialog d;
        // The click is timed from the waits already done, so later cases in the loop click a few
        // updates ahead instead of at an update that has already passed.
        ClickOn(d, c.entry, dev.retrace.waits + 3);
        EXPECT_EQ(Run(d), c.result);
        EXPECT_EQ(CurrentLevelIndex, c.index);
        EXPECT_FALSE(guarded);
    }
}

// The chosen level is played, and the game runs at its normal speed again afterwards, whatever
// speed the level's scripts set.
TEST_F(LevelSelectTest, AChosenLevelIsPlayedAndTheSpeedComesBack) {
    // ChooseLevelAndPlay builds its own screen, so the button is found through the layout. The
    // speed is changed during play, and then Shift+Esc is pressed and let go two updates later.
    const Point at = AreaOf(ScreenId::LevelSelect, kLevelButton1).Area().Centre();
    ClickAt(3, at);
    BeforeUpdate(40, [] { SetGameSpeed(120); });
    BeforeUpdate(50, [this] {
        dev.keyboard.Press(KEY_LSHIFT);
        dev.keyboard.Press(KEY_ESC);
    });
    BeforeUpdate(52, [this] { dev.keyboard.ReleaseAll(); });
    BeforeUpdate(3000, [] { gTick.timeLimitOverruns = kMaxTimeLimitOverruns + 1; });  // a watchdog
    EXPECT_TRUE(ChooseLevelAndPlay());
    EXPECT_EQ(ThePlayer.lives, -1);
    EXPECT_EQ(TicksPerSecond, kNormalGameSpeed);
    // The watchdog pushes the overruns past the maximum, so staying at or under it shows the run
    // ended before update 3000.
    EXPECT_LE(gTick.timeLimitOverruns, kMaxTimeLimitOverruns);
}

TEST_F(LevelSelectTest, AFinishedLevelIsToldWithTheNextOnesPassword) {
    struct Case {
        const char* what;
        int level;
        int32_t score;
        const char* title;
        const char* text;
    };
    const Case cases[] = {
        {"first", 0, 140, "Level 1 Complete",
         "*Refinery Gate\n\nYour score: 140\n\nLevel 2, \"Pipeworks\", is now open.\n"
         "Its password is VALVE."},
        {"next has no password", 1, 0, "Level 2 Complete",
         "*Pipeworks\n\nYour score: 0\n\nLevel 3, \"Sulphur Lake\", is now open."},
        {"last", 3, 517, "Level 4 Complete",
         "*Control Deck\n\nYour score: 517\n\nThat was the last level: you have finished\n"
         "the adventure \"Duzadazu\"."},
    };
    // With level 3's password cleared, the notice for level 2 names level 3 without a password
    // line.
    CurrentLevels[2]->password = "";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const CompletionNotice notice = LevelCompletedNotice(c.level, c.score);
        EXPECT_EQ(notice.title, c.title);
        EXPECT_EQ(notice.text, c.text);
    }
}

TEST_F(LevelSelectTest, ALockedLevelCannotBeChosen) {
    // Level 2 has no stored password, so its button stays shut. The click does nothing, the guard
    // closes the screen, and the index keeps its 3.
    CurrentLevelIndex = 3;
    LevelSelectDialog d;
    ClickOn(d, 1);
    Run(d);
    EXPECT_TRUE(guarded);
    EXPECT_EQ(CurrentLevelIndex, 3);
}

struct PasswordCase {
    const char* typed;
    const char* told;
    int opened;  // the level the password opens, -1 none
};

TEST_F(LevelSelectTest, ATypedPasswordOpensItsLevelForThisPlayer) {
    const PasswordCase cases[] = {
        {"valve", kPasswordAcceptedTitle, 1},
        {" ROBOT", kPasswordAcceptedTitle, 3},
        {"sesame", kPasswordUnknownTitle, -1},
    };
    for (const PasswordCase& c : cases) {
        SCOPED_TRACE(c.typed);
        // A fresh profile for each case keeps a level opened by an earlier case from counting.
        CurrentProfile = Profile();
        told.clear();
        LevelSelectDialog d;
        Listen(d);
        // The cases show that lower case and a leading space still match a level's password.
        d.PasswordField().SetText(c.typed);
        ClickOn(d, kLevelTry, dev.retrace.waits + 3);
        Run(d);
        EXPECT_EQ(told, (std::vector<std::string>{c.told}));
        for (int level = 1; level < 4; ++level) {
            EXPECT_EQ(d.EntryAt(level).enabled, level == c.opened) << level;
            EXPECT_EQ(CurrentAccess().levelPasswords[size_t(level)].empty(), level != c.opened);
        }
        // The field is emptied after Try, whether or not the password was known.
        EXPECT_EQ(d.PasswordField().GetLine(0), "");
    }
}

TEST_F(LevelSelectTest, SavedPositionsAreExplainedNotLoaded) {
    LevelSelectDialog d;
    Listen(d);
    ClickOn(d, kLevelSavedGame);
    Run(d);
    EXPECT_EQ(told, (std::vector<std::string>{kSavedGameTitle}));
}

// A file that is not an adventure would leave no levels to choose: the one loaded before stays,
// be it the adventure of the start or one loaded on this screen.
TEST_F(LevelSelectTest, AnAdventureThatFailsToLoadLeavesTheOneBefore) {
    // The loaded adventure is renamed and saved to a scratch file, which gives a second adventure
    // that loads, while `missing` is never written.
    const std::string firstLevel = CurrentLevels[0]->name;
    testing_support::ScratchFolder dir;
    const std::string other = dir.File("Kettle.kvls");
    TheLevelSet.name = "Kettle Hall";
    CurrentLevels[0]->name = "Boiler Room";
    ASSERT_TRUE(SaveAdventure(other));
    const std::string missing = dir.File("missing.kvls");
    struct Case {
        const char* what;
        std::vector<std::string> chosen;  // one per click on the adventure button
        std::string adventure;
        std::string level1;
    };
    const Case cases[] = {
        {"the start's", {missing}, kDefaultAdventure, firstLevel},
        {"one loaded here", {other, missing}, "Kettle Hall", "Boiler Room"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Reloading the start's file before each case undoes the renaming and any adventure loaded
        // by the case before.
        ASSERT_TRUE(LoadAdventure(LoadedAdventurePath));
        told.clear();
        LevelSelectDialog d;
        Listen(d);
        size_t next = 0;
        d.chooseAdventure = [&] { return std::optional<std::string>(c.chosen.at(next++)); };
        for (size_t click = 0; click < c.chosen.size(); ++click)
            ClickOn(d, kLevelAdventure, dev.retrace.waits + 3 + 6 * int(click));
        Run(d);
        EXPECT_EQ(next, c.chosen.size());
        EXPECT_EQ(told, (std::vector<std::string>{kAdventureFailedTitle}));
        ASSERT_NE(CurrentLevels[0], nullptr);
        EXPECT_EQ(CurrentLevels[0]->name, c.level1);
        EXPECT_EQ(TheLevelSet.name, c.adventure);
    }
}

TEST_F(LevelSelectTest, TheBadgeShowsOnlyWhenTheAdventureAsksForIt) {
    LevelSelectDialog d;
    BITMAP* without = create_bitmap(640, 480);
    TheLevelSet.levelSelectPicture = 0;
    // The frame is drawn once without the badge and once with it, and the badge must fall inside
    // (275,50)-(364,74).
    d.DrawFrameOn(without);
    TheLevelSet.levelSelectPicture = 1;
    d.DrawFrameOn(page);
    const Rect changed = Difference(without, page);
    destroy_bitmap(without);
    EXPECT_GE(changed.Left(), 275);
    EXPECT_GE(changed.Top(), 50);
    EXPECT_LE(changed.Right(), 364);
    EXPECT_LE(changed.Bottom(), 74);
    EXPECT_LE(changed.Left(), changed.Right());  // something was drawn
}

TEST_F(LevelSelectTest, LevelNamesAreCentredOnTheirButtons) {
    // Level 4 is opened here, as well as level 1.
    CurrentAccess().levelPasswords[3] = "ROBOT";
    LevelSelectDialog d;
    BITMAP* without = create_bitmap(640, 480);
    for (int level = 0; level < 4; ++level) {
        SCOPED_TRACE(level);
        const std::string name = CurrentLevels[size_t(level)]->name;
        // Blanking one name and drawing again leaves the name's own pixels as the only difference
        // between the two frames.
        CurrentLevels[size_t(level)]->name = "";
        d.DrawFrameOn(without);
        CurrentLevels[size_t(level)]->name = name;
        d.DrawFrameOn(page);
        const Rect changed = Difference(without, page);
        const Rect button = d.EntryAt(level).hit;
        ASSERT_LE(changed.Left(), changed.Right());
        // The text's middle must be within 3 pixels of the button's centre, and its top 2 to 8
        // pixels below the button's top.
        EXPECT_NEAR((changed.Left() + changed.Right()) / 2, button.Centre().x, 3);
        EXPECT_GE(changed.Top(), button.Top() + 2);
        EXPECT_LE(changed.Top(), button.Top() + 8);
    }
    destroy_bitmap(without);
}
}  // namespace
