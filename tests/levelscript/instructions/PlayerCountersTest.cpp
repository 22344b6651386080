/*
 * Checks the counter instructions Time, Get Sulphur, Score, Kill Player and Game Speed in three
 * ways: how each line is read from text, what a run does to the player's counters or the tick
 * rate, and the stored record. Run tests share one PlayerWorldTest world, so each case sets the
 * value it checks before its line. Record tests compare InstructionRecord with bytes built by
 * Bytes, and give LoadInstruction headers of other versions to see which it takes.
 */
#include <gtest/gtest.h>

#include <climits>
#include <functional>

#include "InstructionCases.h"
#include "PlayerWorld.h"
#include "base/Timing.h"
#include "support/CaseName.h"
#include "world/Player.h"

using testing_support::Bytes;

namespace {

// Instruction codes that ExpectKindParse and LoadInstruction take to pick the instruction kind.
enum : int32_t { kGameSpeed = 5, kTime = 7, kKillPlayer = 8, kTreasure = 15, kScore = 36 };

class CounterParse : public ::testing::TestWithParam<KindParseCase> {};

// Each case gives the line and a status that is 1 exactly when a message comes with it. It also
// gives how far reading got and the text written back, with any words left unread: "KillPlayer
// now" stops at 11, just past "KillPlayer ", writes "Kill Player" and leaves "now".
TEST_P(CounterParse, ReadsItsKeywordsAndOperand) {
    ExpectKindParse(GetParam());
}

// Spacing and case are not kept: "Game Speed 100 %" and "time by -10" are written back as "Game
// Speed 100%" and "Time By -10". A wrong first word such as "Health" or "Kill Monster" fails at 0.
INSTANTIATE_TEST_SUITE_P(
    Lines, CounterParse,
    ::testing::Values(
        KindParseCase{kTime, {"Time To 60", 0, 0, 10, "", "scrintime", "Time To 60"}},
        KindParseCase{kTime, {"time by -10", 0, 0, 11, "", "scrintime", "Time By -10"}},
        KindParseCase{kTime, {"Time 60", 0, 1, 5, "Missing 'to' or 'by'", "scrintime", ""}},
        KindParseCase{kTime, {"Timer To 1", 0, 1, 4, "Missing 'to' or 'by'", "scrintime", ""}},
        KindParseCase{kTime, {"Health To 1", 0, 1, 0, "Not Time/Health", "scrintime", ""}},
        KindParseCase{kKillPlayer, {"Kill Player", 0, 0, 11, "", "scrinkillplayer", "Kill Player"}},
        KindParseCase{kKillPlayer,
                      {"kill player fire", 0, 0, 16, "", "scrinkillplayer", "Kill Player Fire"}},
        KindParseCase{kKillPlayer,
                      {"KillPlayer now", 0, 0, 11, "", "scrinkillplayer", "Kill Player", "now"}},
        KindParseCase{kKillPlayer, {"Kill", 0, 1, 0, "Not KillPlayer", "scrinkillplayer", ""}},
        KindParseCase{kKillPlayer,
                      {"Kill Monster", 0, 1, 0, "Not KillPlayer", "scrinkillplayer", ""}},
        KindParseCase{kTreasure,
                      {"Get Sulphur 2", 0, 0, 13, "", "scringetsulphur", "Get Sulphur 2"}},
        KindParseCase{
            kTreasure,
            {"Get Sulphur", 0, 1, 11, "Expected function or number", "scringetsulphur", ""}},
        KindParseCase{kTreasure,
                      {"Get Treasure 1", 0, 1, 0, "Not Treasure", "scringetsulphur", ""}},
        KindParseCase{kScore, {"Score -50", 0, 0, 9, "", "scrinscore", "Score -50"}},
        KindParseCase{kScore, {"Scored", 0, 1, 5, "Expected function or number", "scrinscore", ""}},
        KindParseCase{kGameSpeed,
                      {"Game Speed 100%", 0, 0, 15, "", "scringamespeed", "Game Speed 100%"}},
        KindParseCase{kGameSpeed,
                      {"Game Speed 100 %", 0, 0, 16, "", "scringamespeed", "Game Speed 100%"}},
        KindParseCase{
            kGameSpeed,
            {"GameSpeed 100% later", 0, 0, 15, "", "scringamespeed", "Game Speed 100%", "later"}},
        KindParseCase{kGameSpeed,
                      {"game speed by 50%", 0, 0, 17, "", "scringamespeed", "Game Speed By 50%"}},
        KindParseCase{kGameSpeed, {"Game Speed 100", 0, 1, 14, "Missing %", "scringamespeed", ""}},
        KindParseCase{kGameSpeed,
                      {"Game Pace 1%", 0, 1, 0, "Not GameSpeed", "scringamespeed", ""}}),
    testing_support::CaseName());

class CounterRun : public PlayerWorldTest {
  protected:
    // The base fixture is set up before StartWorld builds the one-row map these lines run in.
    void SetUp() override {
        PlayerWorldTest::SetUp();
        StartWorld({"S..R"});
    }
};

TEST_F(CounterRun, CountersChangeAndWrapAtThirtyTwoBits) {
    struct Case {
        int32_t* counter;
        int32_t before;
        std::string line;
        int32_t after;
        std::string message;
    };
    const Case cases[] = {
        {&ThePlayer.timeLeft, 100, "Time To 60", 60, ""},
        {&ThePlayer.timeLeft, 100, "Time By -10", 90, ""},
        {&ThePlayer.timeLeft, INT_MAX, "Time By 1", INT_MIN, ""},
        {&ThePlayer.sulphur, 1, "Get Sulphur 2", 3, ""},
        {&ThePlayer.sulphur, 2, "Get Sulphur -3", -1,
         "Get Sulphur: Player now has negative sulphur (-1)\nat line 1"},
        {&ThePlayer.sulphur, INT_MAX, "Get Sulphur 1", INT_MIN,
         "Get Sulphur: Player now has negative sulphur (-2147483648)\nat line 1"},
        {&ThePlayer.score, 10, "Score -50", -40, ""},
        {&ThePlayer.score, INT_MIN, "Score -1", INT_MAX, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        *c.counter = c.before;
        // Run as a script, so that the line number is that of the interpreter.
        const ScriptResult r = ScriptOf(c.line).Run(ScriptContext());
        EXPECT_EQ(r.message, c.message);
        EXPECT_EQ(*c.counter, c.after);
    }
}

TEST_F(CounterRun, KillPlayerMarksTheDeathAndItsKind) {
    ASSERT_EQ(RunLine("Kill Player").status, 0);
    // Plain Kill Player marks the player dying without the fire kind; the second line adds the
    // fire flag.
    EXPECT_EQ(ThePlayer.dying, 1);
    EXPECT_EQ(ThePlayer.fireDeath, 0);
    ASSERT_EQ(RunLine("Kill Player Fire").status, 0);
    EXPECT_EQ(ThePlayer.fireDeath, 1);
}

TEST_F(CounterRun, GameSpeedTakesPercentagesOfTheNormalOrTheCurrentRate) {
    // The range is checked on the new tick count as a whole percentage of 60: 201% of 60 truncates
    // to 120, which is 200% and passes, while 202% gives 121, which is 201% and is refused. By
    // scales the current rate taken the same way, so 59 ticks is 98%, and 100% of that gives 58.
    // Likewise 30 ticks by 50% is 25%. The largest percentages wrap in 32 bits, and the message
    // shows the wrapped figure.
    const struct {
        int32_t ticksBefore;
        const char* line;
        int32_t ticksAfter;
        const char* message;
    } cases[] = {
        {60, "Game Speed 100%", 60, ""},
        {60, "Game Speed 50%", 30, ""},
        {60, "Game Speed 200%", 120, ""},
        {60, "Game Speed 201%", 120, ""},
        {60, "Game Speed 202%", 60, "Game Speed: Speed out of range 50%-200% (was 201%)"},
        {60, "Game Speed 49%", 60, "Game Speed: Speed out of range 50%-200% (was 48%)"},
        {60, "Game Speed -50%", 60, "Game Speed: Speed out of range 50%-200% (was -50%)"},
        {60, "Game Speed By 50%", 30, ""},
        {30, "Game Speed By 50%", 30, "Game Speed: Speed out of range 50%-200% (was 25%)"},
        {59, "Game Speed By 100%", 58, ""},
        {60, "Game Speed 2147483647%", 60, "Game Speed: Speed out of range 50%-200% (was 0%)"},
        {120, "Game Speed By 2147483647%", 120,
         "Game Speed: Speed out of range 50%-200% (was -1%)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        // Set for each case, since an accepted line leaves its new rate behind.
        TicksPerSecond = c.ticksBefore;
        EXPECT_EQ(RunLine(c.line).message, c.message);
        EXPECT_EQ(TicksPerSecond, c.ticksAfter);
    }
}

TEST(CounterRecords, FieldsInTheirStoredOrder) {
    // Time By stores its mode as 1 while Game Speed By stores 0. Each operand follows the header
    // as its own function record.
    EXPECT_EQ(InstructionRecord("Time By 5"),
              std::string(Bytes().Tag("Time").I16(0).I32(1)) + FunctionRecord("5"));
    EXPECT_EQ(InstructionRecord("Game Speed By 5%"),
              std::string(Bytes().Tag("GaSp").I16(0).I32(0)) + FunctionRecord("5"));
    EXPECT_EQ(InstructionRecord("Kill Player Fire"), std::string(Bytes().Tag("KiPl").I16(0).U8(1)));
    // A kill record reads its byte at any version up to 0.
    const auto old = LoadInstruction(kKillPlayer, Bytes().Tag("KiPl").I16(-1).U8(1));
    ASSERT_TRUE(old);
    EXPECT_EQ(old->ToText(), "Kill Player Fire");
    // At version -1 the kill record still needs its byte: a header alone fails to load.
    EXPECT_FALSE(LoadInstruction(kKillPlayer, Bytes().Tag("KiPl").I16(-1)));
    // A Score header of version -1 loads, while version 1 is refused.
    EXPECT_TRUE(LoadInstruction(kScore, Bytes().Tag("Scor").I16(-1)));
    EXPECT_FALSE(LoadInstruction(kScore, Bytes().Tag("Scor").I16(1)));
}

}  // namespace
