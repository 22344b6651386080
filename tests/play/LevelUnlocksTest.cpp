// Which levels a player may choose: the first always, the others once the player's record for
// the adventure holds their passwords, which finishing the level before or typing the password
// puts there.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "play/LevelUnlocks.h"
#include "settings/Profile.h"
#include "world/Adventure.h"

namespace {
// Each test gets a new adventure whose four levels carry the passwords below and an empty profile,
// and TearDown frees the adventure again; `access` starts empty, so with a bare record only level
// 0 is open.
class LevelUnlocksTest : public ::testing::Test {
  protected:
    void SetUp() override {
        NewAdventure();
        // Four words, one per level, indexed by the loop up to kLevelsPerAdventure.
        const char* passwords[] = {"GATE", "VALVE", "BUBBLE", "ROBOT"};
        for (int i = 0; i < kLevelsPerAdventure; ++i)
            CurrentLevels[size_t(i)]->password = passwords[i];
        // Reset so adventure records from an earlier test do not carry over; the last test counts
        // the profile's adventures.
        CurrentProfile = Profile();
    }
    void TearDown() override { FreeAdventure(); }
    AdventureAccess access;
};

// `stored` is the record's password slot for each level; `open` is what LevelUnlocked must answer
// for that level.
struct OpenCase {
    const char* name;
    std::array<std::string, 4> stored;
    std::array<bool, 4> open;
};

TEST_F(LevelUnlocksTest, ALevelIsOpenWhenTheRecordHoldsItsPassword) {
    // Level 0 is open even with an empty record, the comparison ignores case ("bubble" opens level
    // 2), and a word in another level's slot opens nothing ("ROBOT" in slot 1, "GATE" in slot 2).
    const OpenCase cases[] = {
        {"new record", {"", "", "", ""}, {true, false, false, false}},
        {"second found", {"", "VALVE", "", ""}, {true, true, false, false}},
        {"any case", {"", "", "bubble", ""}, {true, false, true, false}},
        {"another level's word", {"", "ROBOT", "GATE", ""}, {true, false, false, false}},
        {"all", {"GATE", "VALVE", "BUBBLE", "ROBOT"}, {true, true, true, true}},
    };
    for (const OpenCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The whole record is replaced, so no case sees another case's passwords.
        access.levelPasswords = c.stored;
        for (int level = 0; level < kLevelsPerAdventure; ++level)
            EXPECT_EQ(LevelUnlocked(access, level), c.open[size_t(level)]) << level;
    }
}

// Level 2 with no password is open with an empty record, index 4 lies past the four levels and is
// closed, and a freed level is closed.
TEST_F(LevelUnlocksTest, ALevelWithoutAPasswordCannotBeLocked) {
    CurrentLevels[2]->password.clear();
    EXPECT_TRUE(LevelUnlocked(access, 2));
    EXPECT_FALSE(LevelUnlocked(access, 4));
    FreeLevel(3);
    EXPECT_FALSE(LevelUnlocked(access, 3));
}

struct TypedCase {
    const char* typed;
    int level;
};

// Spaces around the word are dropped and case is ignored; the result is the level opened, or -1
// for a longer word, an empty one or blanks.
TEST_F(LevelUnlocksTest, ATypedPasswordOpensItsLevelAndIsKept) {
    const TypedCase cases[] = {
        {"VALVE", 1},   {"robot", 3}, {"  Bubble ", 2}, {"GATE", 0},
        {"VALVES", -1}, {"", -1},     {"  ", -1},
    };
    for (const TypedCase& c : cases) {
        SCOPED_TRACE(c.typed);
        // A new record for each case, so only that case's word can be stored.
        AdventureAccess record;
        EXPECT_EQ(UnlockByPassword(record, c.typed), c.level);
        for (int level = 0; level < kLevelsPerAdventure; ++level) {
            // What is kept is the level's own spelling ("BUBBLE" for "  Bubble "), and with -1
            // every slot stays empty.
            const std::string kept = level == c.level ? CurrentLevels[size_t(level)]->password : "";
            EXPECT_EQ(record.levelPasswords[size_t(level)], kept);
        }
    }
}

TEST_F(LevelUnlocksTest, FinishingALevelOpensTheNext) {
    // Finishing level 0 stores level 1's password, which opens level 1 and only that.
    RecordLevelCompleted(access, 0);
    EXPECT_TRUE(LevelUnlocked(access, 1));
    EXPECT_FALSE(LevelUnlocked(access, 2));
    RecordLevelCompleted(access, 3);  // the last level opens nothing
    // Finishing the last level does not wrap round to level 0's slot.
    EXPECT_EQ(access.levelPasswords[0], "");
}

// The profile's record is found by adventure name regardless of case, so both spellings reach one
// record; finishing level 1 stores "BUBBLE", level 2's password.
TEST_F(LevelUnlocksTest, TheCurrentRecordIsTheProfilesForTheLoadedAdventure) {
    TheLevelSet.name = "Duzadazu";
    RecordLevelCompleted(CurrentAccess(), 1);
    TheLevelSet.name = "DUZADAZU";
    EXPECT_EQ(CurrentAccess().levelPasswords[2], "BUBBLE");
    EXPECT_EQ(CurrentProfile.adventures.size(), 1u);
}
}  // namespace
