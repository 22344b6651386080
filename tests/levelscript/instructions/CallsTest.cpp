/*
 * Tests the four Call instructions: how each line parses, how it runs in a small live world, and
 * the bytes it stores. Parse cases go through ExpectKindParse, and the run tests use the
 * PlayerWorldTest world built in CallRun. The run tests check the limit of ten nested calls, that
 * Stop ends only the called script, and that This names the script's owner. They also check that a
 * failure adds where the called script lives, and that a call which cannot start leaves
 * CallNestingDepth as it was. After every run the tests expect CallNestingDepth back at the value
 * it had before.
 */
#include <gtest/gtest.h>

#include <string>

#include "InstructionCases.h"
#include "PlayerWorld.h"
#include "support/CaseName.h"
#include "system/MessageLine.h"
#include "world/Adventure.h"
#include "world/LevelMap.h"
#include "world/LiveWorld.h"
#include "world/Player.h"

using testing_support::Bytes;

namespace {

// Kind codes that ExpectKindParse and LoadInstruction take to choose which Call instruction to
// read.
enum : int32_t { kCallTile = 30, kCallObject = 31, kCallMonster = 32, kCallGlobal = 33 };

class CallParse : public ::testing::TestWithParam<KindParseCase> {};

TEST_P(CallParse, ReadsTheOperandsAndTheScriptWord) {
    ExpectKindParse(GetParam());
}

// In each case, the number after the status is the offset where reading stopped. "Call Tile 3 4
// Enter" fails at 12, on the 4 where a comma was wanted. "Call Tile 3,4 Entered" stops at 19,
// after Enter, and leaves "ed" over. Lowercase and run-together keywords parse and print in the
// canonical form shown. "Throw" alone is not an object script word, but ThrowHit is.
INSTANTIATE_TEST_SUITE_P(
    Lines, CallParse,
    ::testing::Values(
        KindParseCase{
            kCallTile,
            {"call tile 3 , 4 exit", 0, 0, 20, "", "scrincalltile", "Call Tile 3,4 Exit"}},
        KindParseCase{kCallTile,
                      {"CALLTILE 3,4 ENTER", 0, 0, 18, "", "scrincalltile", "Call Tile 3,4 Enter"}},
        KindParseCase{kCallTile,
                      {"Call Tile 3 4 Enter", 0, 1, 12, "Missing ,", "scrincalltile", ""}},
        KindParseCase{
            kCallTile,
            {"Call Tile 3,4 Entered", 0, 0, 19, "", "scrincalltile", "Call Tile 3,4 Enter", "ed"}},
        KindParseCase{kCallTile,
                      {"Call Tile 3,4", 0, 1, 13, "Unknown tile script type", "scrincalltile", ""}},
        KindParseCase{kCallTile,
                      {"Call Til 3,4 Enter", 0, 1, 0, "Not CallTile", "scrincalltile", ""}},
        KindParseCase{
            kCallGlobal,
            {"Call Globals Move", 0, 1, 11, "Unknown global script type", "scrincallglobal", ""}},
        KindParseCase{
            kCallGlobal,
            {"call global treasure", 0, 0, 20, "", "scrincallglobal", "Call Global Treasure"}},
        KindParseCase{
            kCallObject,
            {"Call Object Use", 0, 1, 15, "Unknown object script type", "scrincallobject", ""}},
        KindParseCase{kCallObject,
                      {"Call Object Key ThrowHit", 0, 0, 24, "", "scrincallobject",
                       "Call Object Key ThrowHit"}},
        KindParseCase{kCallObject,
                      {"Call Object Key Throw", 0, 1, 16, "Unknown object script type",
                       "scrincallobject", ""}},
        KindParseCase{kCallObject,
                      {"Call Object 5 Use", 0, 1, 12, "Not Identifier", "scrobject", ""}},
        KindParseCase{
            kCallMonster,
            {"call monster Guard hit", 0, 0, 22, "", "scrincallmonster", "Call Monster Guard Hit"}},
        KindParseCase{kCallMonster,
                      {"Call Monster Guard Walk", 0, 1, 19, "Unknown monster script type",
                       "scrincallmonster", ""}}),
    testing_support::CaseName());

// The two rows place the objects and monster that the tests address as k2_0, C4_0 and M1, and set
// the map bounds used by the off-map cases.
class CallRun : public PlayerWorldTest {
  protected:
    void SetUp() override {
        PlayerWorldTest::SetUp();
        StartWorld({"S.k.C", "..M.R"});
    }
};

TEST_F(CallRun, TenCallsNestAndTheEleventhIsRefused) {
    GlobalMoveScript = ScriptOf("Call Global Move");
    const ScriptResult r = GlobalMoveScript.Run(ScriptContext());
    std::string expected = "Call: Too many nested Call instructions";
    for (int i = 0; i < 10; ++i) expected += "\nat line 1 in global Move script, called";
    expected += "\nat line 1";
    EXPECT_EQ(r.message, expected);
    EXPECT_EQ(CallNestingDepth, 0);
}

// Each call scores 1 and stops before Score 100, so two calls give 2. The caller then goes on to
// Score 10, for 12 in all, which shows that Stop did not end the caller.
TEST_F(CallRun, AStopEndsOnlyTheCalledScript) {
    GlobalTreasureScript = ScriptOf("Score 1\nStop\nScore 100");
    ThePlayer.score = 0;
    const ScriptResult r =
        ScriptOf("Call Global Treasure\nCall Global Treasure\nScore 10").Run(ScriptContext());
    EXPECT_EQ(r.status, 0) << r.message;
    EXPECT_EQ(ThePlayer.score, 12);
    EXPECT_EQ(CallNestingDepth, 0);
}

// "Obtain This" in k2_0's Use script pockets k2_0 itself. M1's Move script then reaches its own
// Destroy script through This, and the Score 5 proves it ran.
TEST_F(CallRun, TheCalledScriptRunsForItsOwner) {
    const int32_t spanner = Named("k2_0");
    LiveObject(spanner)->useScript = ScriptOf("Obtain This", ObjectScriptFlag);
    ASSERT_EQ(RunLine("Call Object k2_0 Use").status, 0);
    EXPECT_EQ(ThePlayer.pockets.Slot(0), spanner);
    // A monster's script names its own monster as This.
    LiveMonsterScriptTable.entries[0].moveScript =
        ScriptOf("Call Monster This Destroy", MonsterScriptFlag);
    LiveMonsterScriptTable.entries[0].destroyScript = ScriptOf("Score 5");
    ThePlayer.score = 0;
    ASSERT_EQ(RunLine("Call Monster M1 Move").status, 0);
    EXPECT_EQ(ThePlayer.score, 5);
    EXPECT_EQ(CallNestingDepth, 0);
}

TEST_F(CallRun, FailuresSayWhereTheCalledScriptLives) {
    const int32_t spanner = Named("k2_0");
    LiveObject(spanner)->clockScript = ScriptOf("Score 1\nGet Sulphur -1");
    LiveMap.At(2, 1).enterScript = ScriptOf("Get Sulphur -5");
    LiveMonsterScriptTable.entries[0].hitScript = ScriptOf("Score 1\nScore 2\nStop\nElse");
    LiveMonsterScriptTable.entries[0].destroyScript = ScriptOf("Else");
    GlobalLifeScript = ScriptOf("Else");
    const std::string negative = "Get Sulphur: Player now has negative sulphur (";
    const struct {
        const char* line;
        std::string message;
    } cases[] = {
        {"Call Tile 3,2 Enter", negative + "-5)\nat line 1 in tile 3,2 Enter script, called"},
        {"Call Object k2_0 Clock", negative + "-1)\nat line 2 in object k2_0 Clock script, called"},
        {"Call Monster M1 Destroy",
         "No matching \"End If\"\nat line 1 in monster \"M1\" Destroy script, called"},
        {"Call Global Life", "No matching \"End If\"\nat line 1 in global Life script, called"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        // Each case starts from zero sulphur, which is what the amounts in the expected messages
        // assume.
        ThePlayer.sulphur = 0;
        const ScriptResult r = RunLine(c.line);
        EXPECT_EQ(r.status, 1);
        EXPECT_EQ(r.message, c.message);
        EXPECT_EQ(r.number, 0);
        EXPECT_EQ(CallNestingDepth, 0);
    }
    EXPECT_EQ(RunLine("Call Monster M1 Hit").status, 0);  // stopped before its Else
}

// Each line here is refused before the called script starts. Column 0 and column 6 both fall off
// the five-column map. The depth is preset to 3 to show that a refused call neither raises nor
// resets it.
TEST_F(CallRun, NothingRunsWhenTheCallCannotStart) {
    LiveMonster(0)->scriptName = "Guard";
    const struct {
        const char* line;
        const char* message;
    } cases[] = {
        {"Call Tile 0,3 Enter", "Call Tile: Location not on map (0,3)"},
        {"Call Tile 6,1 Exit", "Call Tile: Location not on map (6,1)"},
        {"Call Object C4_0 Use", "Call Object: Object C4_0 does not use scripts"},
        {"Call Object Key Use", "Object \"Key\" not found"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        CallNestingDepth = 3;
        const ScriptResult r = RunLine(c.line);
        EXPECT_EQ(r.message, c.message);
        EXPECT_EQ(CallNestingDepth, 3);
    }
    // With no entries at all the monster's call runs nothing and succeeds; the miss is told on
    // the message line.
    LiveMonster(0)->scriptName = "Empty";
    // With the table emptied, the monster's script name has nothing to match. The call still
    // returns success and leaves only the message-line text.
    LiveMonsterScriptTable.entries.clear();
    ScriptErrorMessage.clear();
    EXPECT_EQ(RunLine("Call Monster M1 Hit").status, 0);
    EXPECT_EQ(ScriptErrorMessage, "Monster \"M1\" couldn't find script \"Empty\" in table");
    EXPECT_EQ(CallNestingDepth, 3);
    // At depth 10, even a line whose object does not exist reports the nesting limit, so depth is
    // checked before the object is looked up.
    CallNestingDepth = 10;
    EXPECT_EQ(RunLine("Call Object Key Use").message, "Call: Too many nested Call instructions");
    // Puts back zero, the depth every other test expects after a run.
    CallNestingDepth = 0;
}

// The stored script word 9 lies outside the global table. It prints as an error, yet it runs
// nothing: the failing Else in Move would otherwise have made the status 1.
TEST_F(CallRun, AStoredScriptWordOutsideTheTableRunsNothing) {
    GlobalMoveScript = ScriptOf("Else");
    const auto global = LoadInstruction(kCallGlobal, Bytes().Tag("CaGl").I16(0).I32(9));
    ASSERT_TRUE(global);
    EXPECT_EQ(global->ToText(), "Call Global!!ERROR!!");
    EXPECT_EQ(global->Execute(ScriptContext()).status, 0);
}

// A record holds a tag, a 16-bit 0 and the 32-bit script word, followed by the operand records.
// For example, Exit is stored as 1 and ThrowKey as 4. A 16-bit field of 1 is refused, while -1
// with no word loads and reads back as Move.
TEST(CallRecords, TheScriptWordIsStoredFirst) {
    EXPECT_EQ(
        InstructionRecord("Call Tile 3,4 Exit"),
        std::string(Bytes().Tag("CaTi").I16(0).I32(1)) + FunctionRecord("3") + FunctionRecord("4"));
    EXPECT_EQ(InstructionRecord("Call Object Key ThrowKey"),
              std::string(Bytes().Tag("CaOb").I16(0).I32(4)) + ObjectOperandRecord("Key"));
    EXPECT_EQ(InstructionRecord("Call Monster Guard Create"),
              std::string(Bytes().Tag("CaMo").I16(0).I32(2)) + MonsterOperandRecord("Guard"));
    EXPECT_EQ(InstructionRecord("Call Global Robot"),
              std::string(Bytes().Tag("CaGl").I16(0).I32(2)));
    EXPECT_FALSE(LoadInstruction(kCallGlobal, Bytes().Tag("CaGl").I16(1).I32(0)));
    const auto old = LoadInstruction(kCallGlobal, Bytes().Tag("CaGl").I16(-1));
    ASSERT_TRUE(old);
    EXPECT_EQ(old->ToText(), "Call Global Move");
}

}  // namespace
