#include <gtest/gtest.h>

#include <vector>

#include "InstructionCases.h"
#include "PlayerWorld.h"
#include "play/ActionQueue.h"
#include "support/CaseName.h"
#include "system/MessageLine.h"
#include "world/Adventure.h"
#include "world/LiveWorld.h"
#include "world/Player.h"

using testing_support::Bytes;

namespace {

// Instruction kind numbers as passed to KindParseCase and LoadInstruction for Drop, Obtain and
// Change Object.
enum : int32_t { kObtain = 16, kDrop = 17, kChangeType = 22 };

// Each case pairs a kind with a line, its flags, the expected status and stop position, the
// message, a topic name, the text the parsed node writes back and any text left over.
class ObjectParse : public ::testing::TestWithParam<KindParseCase> {};

TEST_P(ObjectParse, ReadsTheObjectAndWhatFollows) {
    ExpectKindParse(GetParam());
}

// The cases show that the keyword match needs no word boundary: "Obtains" parses as Obtain of "s".
// "Drop Crate1 Player Facing now" stops at 26 and leaves "now" unread. A Change Monster line gives
// status 1 at position 0 for the Change Object kind.
INSTANTIATE_TEST_SUITE_P(
    Lines, ObjectParse,
    ::testing::Values(
        KindParseCase{kDrop,
                      {"Drop Crate1 At 3,4", 0, 0, 18, "", "scrindrop", "Drop Crate1 At 3,4"}},
        KindParseCase{
            kDrop,
            {"drop Crate1 player north", 0, 0, 24, "", "scrindrop", "Drop Crate1 Player North"}},
        KindParseCase{kDrop,
                      {"Drop Crate1 Player Facing now", 0, 0, 26, "", "scrindrop",
                       "Drop Crate1 Player Facing", "now"}},
        KindParseCase{kDrop, {"Drop Crate1", 0, 1, 11, "Unknown drop placement", "scrindrop", ""}},
        KindParseCase{
            kDrop,
            {"Drop Crate1 Player Up", 0, 1, 19, "Unknown player direction", "scrindrop", ""}},
        KindParseCase{kDrop, {"Drop Crate1 At 3 4", 0, 1, 17, "Missing ,", "scrindrop", ""}},
        KindParseCase{
            kDrop, {"Dropped Crate1 At 1,1", 0, 1, 8, "Unknown drop placement", "scrindrop", ""}},
        KindParseCase{kObtain, {"Obtain Key", 0, 0, 10, "", "scrinobtain", "Obtain Key"}},
        KindParseCase{kObtain, {"Obtain", 0, 1, 6, "Not Identifier", "scrobject", ""}},
        KindParseCase{kObtain, {"Obtains", 0, 0, 7, "", "scrinobtain", "Obtain s"}},
        KindParseCase{kChangeType,
                      {"Change Object Crate1 Into \"Crate\"", 0, 0, 33, "", "scrinchangeo",
                       "Change Object Crate1 Into \"Crate\""}},
        KindParseCase{
            kChangeType,
            {"Change Monster M1 Into \"Crate\"", 0, 1, 0, "Not ChangeType", "scrinchangeo", ""}},
        KindParseCase{
            kChangeType,
            {"Change Object Crate1 To \"Crate\"", 0, 1, 21, "Missing 'into'", "scrinchangeo", ""}}),
    testing_support::CaseName());

// The map rows are strings of one letter per cell. Objects are named by letter and zero-based
// column_row, so "k2_0" is the spanner at cell (2,0) and "R4_1" is the robot at (4,1).
class ObjectRun : public PlayerWorldTest {
  protected:
    void SetUp() override {
        PlayerWorldTest::SetUp();
        StartWorld({"S.k.C", "..o.R", "....."});
        ClearActionQueue();
        // The player stands on cell (0,0) facing right, so "Player Facing" and "Player East" both
        // aim at cell (1,0).
        PlacePlayer(Point(0, 0), kFacingRight);
        spanner = Named("k2_0");
        crate = Named("C4_0");
        drum = Named("o2_1");
        robot = Named("R4_1");
    }
    // Looks the object up on each call instead of keeping a reference.
    static Object& Live(int32_t index) { return *LiveObject(index); }

    int32_t spanner = -1, crate = -1, drum = -1, robot = -1;
};

// Text coordinates are one-based: "At 3,3" lands on cell (2,2).
TEST_F(ObjectRun, DropPutsTheObjectOnItsCell) {
    const struct {
        const char* line;
        Point cell;
    } cases[] = {
        {"Drop k2_0 At 3,3", {2, 2}},
        {"Drop k2_0 Player Facing", {1, 0}},
        {"Drop k2_0 Player South", {0, 1}},
        {"Drop k2_0 Player East", {1, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        ASSERT_EQ(RunLine(c.line).message, "");
        EXPECT_EQ(Live(spanner).cell, c.cell);
        // The object must also be found on that cell by the in-play cell query, not only have its
        // cell field set.
        EXPECT_EQ(LiveObjectAt(c.cell, CellQuery::InPlay), spanner);
        // At 3,1 is cell (2,0), the spanner's start, so every case begins from the same place.
        ASSERT_EQ(RunLine("Drop k2_0 At 3,1").status, 0);  // back home
    }
}

// Tile numbers in the messages are one-based. "Player West" from cell (0,0) targets (-1,0), shown
// as 0,1. Dropping onto the player's cell at 1,1 is refused both for a collectable spanner and for
// a blocking crate. At 3,1 is the visible spanner's own cell and counts as blocked by another
// object.
TEST_F(ObjectRun, DropRefusalsLeaveEverythingAsItWas) {
    const struct {
        const char* line;
        const char* message;
    } cases[] = {
        {"Drop k2_0 Player West", "Drop: Cannot drop outside of map (tile 0,1)"},
        {"Drop k2_0 Player North", "Drop: Cannot drop outside of map (tile 1,0)"},
        {"Drop k2_0 At 6,2", "Drop: Cannot drop outside of map (tile 6,2)"},
        {"Drop k2_0 At 1,1",
         "Drop: Cannot drop collectable or blocking object onto same tile as player"},
        {"Drop C4_0 At 1,1",
         "Drop: Cannot drop collectable or blocking object onto same tile as player"},
        {"Drop k2_0 At 3,1", "Drop: Destination is blocked by another object"},
        {"Drop k2_0 At 5,1", "Drop: Destination is blocked by another object"},
        {"Drop Nothing At 2,2", "Object \"Nothing\" not found"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        EXPECT_EQ(RunLine(c.line).message, c.message);
        // A refusal must leave both the spanner and the crate on their start cells.
        EXPECT_EQ(Live(spanner).cell, Point(2, 0));
        EXPECT_EQ(Live(crate).cell, Point(4, 0));
    }
}

// Dropping makes a hidden or pocketed object visible, clears its carried flag and frees its pocket
// slot. A thrown object stops being thrown. The player start moves to 2,3, which is cell (1,2),
// but stays hidden.
TEST_F(ObjectRun, DropShowsHiddenAndHeldObjectsButNotThePlayerStart) {
    Live(spanner).visible = 0;
    ASSERT_EQ(RunLine("Drop k2_0 At 3,1").status, 0);  // hidden: its own cell is free
    EXPECT_EQ(Live(spanner).visible, 1);

    ASSERT_EQ(RunLine("Obtain k2_0").status, 0);
    ASSERT_EQ(ThePlayer.pockets.Slot(0), spanner);
    ASSERT_EQ(RunLine("Drop k2_0 Player South").status, 0);
    EXPECT_EQ(ThePlayer.pockets.Slot(0), -1);
    EXPECT_EQ(Live(spanner).carried, 0);
    EXPECT_EQ(Live(spanner).visible, 1);

    Live(crate).thrown = 1;  // in flight: dropping ends the flight
    ASSERT_EQ(RunLine("Drop C4_0 At 4,3").status, 0);
    EXPECT_EQ(Live(crate).thrown, 0);

    const int32_t start = Named("S0_0");
    Live(start).visible = 0;
    ASSERT_EQ(RunLine("Drop S0_0 At 2,3").status, 0);
    EXPECT_EQ(Live(start).cell, Point(1, 2));
    EXPECT_EQ(Live(start).visible, 0);
}

// The stored placement value 9 matches no known placement. The node still loads, writes an error
// marker as text and refuses to run, so the spanner stays at (2,0).
TEST_F(ObjectRun, ADamagedPlacementIsRefused) {
    const auto node = LoadInstruction(kDrop, std::string(Bytes().Tag("Drop").I16(0).I32(9)) +
                                                 ObjectOperandRecord("k2_0") + FunctionRecord("1") +
                                                 FunctionRecord("1"));
    ASSERT_TRUE(node);
    EXPECT_EQ(node->ToText(), "Drop k2_0 !!!!error");
    EXPECT_EQ(node->Execute(ScriptContext()).message, "Drop: Unknown drop placement (was 9)");
    EXPECT_EQ(Live(spanner).cell, Point(2, 0));
}

// A drum raises the sulphur count instead of taking a pocket slot, leaves the score at 5, and
// becomes carried and hidden. A spanner that is in flight goes into pocket slot 0 and is no longer
// thrown. Neither obtain queues an action.
TEST_F(ObjectRun, ObtainCountsDrumsAndPocketsTheRest) {
    ThePlayer.score = 5;
    ASSERT_EQ(RunLine("Obtain o2_1").status, 0);
    EXPECT_EQ(ThePlayer.sulphur, 1);
    EXPECT_EQ(ThePlayer.score, 5);
    EXPECT_EQ(ThePlayer.pockets.Slot(0), -1);
    EXPECT_EQ(Live(drum).carried, 1);
    EXPECT_EQ(Live(drum).visible, 0);
    EXPECT_EQ(RunLine("Obtain o2_1").message, "Obtain: Player is already holding object");
    EXPECT_EQ(RunLine("Obtain C4_0").message,
              "Obtain: Cannot use Obtain for objects of type Crate");

    Live(spanner).thrown = 1;  // caught in flight: it lands in the pocket
    ASSERT_EQ(RunLine("Obtain k2_0").status, 0);
    EXPECT_EQ(ThePlayer.pockets.Slot(0), spanner);
    EXPECT_EQ(Live(spanner).thrown, 0);
    EXPECT_EQ(Live(spanner).visible, 0);
    EXPECT_TRUE(ActionQueue.empty());
}

// Taking the robot starts the escape and runs the global robot script, whose Score 7 shows up in
// the score. One sound action is queued. The time left drops to 10 only when it was above that:
// 250 becomes 10, while 5 stays 5. The robot's cell is recorded.
TEST_F(ObjectRun, ObtainingTheRobotStartsTheEscape) {
    const struct { int32_t timeBefore, timeAfter; } cases[] = {{250, 10}, {5, 5}};
    for (const auto& c : cases) {
        ThePlayer.pockets.Clear();
        Live(robot).carried = 0;
        ThePlayer.escaping = 0;
        ThePlayer.timeLeft = c.timeBefore;
        ClearActionQueue();
        GlobalRobotScript = ScriptOf("Score 7");
        ThePlayer.score = 0;
        // Set as if inside nested calls. Obtain must hand back the same depth after running the
        // robot script.
        CallNestingDepth = 4;  // as inside calls
        ASSERT_EQ(RunLine("Obtain R4_1").status, 0);
        EXPECT_EQ(CallNestingDepth, 4);
        EXPECT_EQ(ThePlayer.escaping, 1);
        EXPECT_EQ(ThePlayer.timeLeft, c.timeAfter);
        EXPECT_EQ(ThePlayer.robotCell, Point(4, 1));
        EXPECT_EQ(ThePlayer.score, 7);
        ASSERT_EQ(ActionQueue.size(), 1u);
        const Action& a = ActionQueue.front();
        EXPECT_EQ(a.Kind(), ActionKind::Sound);
        EXPECT_EQ(a.sample, 9);
        EXPECT_EQ(a.pan, 0);
        EXPECT_EQ(a.volume, 100);
        EXPECT_EQ(a.frequency, 1000);
    }
    // The depth is a global, so it is reset to zero for the tests that follow.
    CallNestingDepth = 0;
}

// With all three slots taken, obtaining the robot is refused and nothing starts. A failing robot
// script only fills ScriptErrorMessage: the Obtain still succeeds and the escape begins.
TEST_F(ObjectRun, TheRobotNeedsAPocketAndItsScriptsFailureIsOnlyShown) {
    ThePlayer.pockets.slots = {crate, crate, crate};
    EXPECT_EQ(RunLine("Obtain R4_1").message, "Obtain: No space in inventory");
    EXPECT_EQ(ThePlayer.escaping, 0);
    EXPECT_TRUE(ActionQueue.empty());

    ThePlayer.pockets.Clear();
    GlobalRobotScript = ScriptOf("Else");
    EXPECT_EQ(RunLine("Obtain R4_1").status, 0);
    EXPECT_EQ(ScriptErrorMessage, "No matching \"End If\"\nat line 1\nin Global Robot script");
    EXPECT_EQ(ThePlayer.escaping, 1);
}

// The spanner is obtained first so that the held-object rules apply to it. Type names must match
// exactly: "crate" fails where "Crate" exists. A string expression such as Left$("Magnet",6) also
// names a type.
TEST_F(ObjectRun, ChangeTypeFindsTheTypeByItsExactName) {
    ASSERT_EQ(RunLine("Obtain k2_0").status, 0);
    const struct {
        const char* line;
        const char* message;
    } cases[] = {
        {"Change Object C4_0 Into \"crate\"", "Change Object...Into: Unknown type \"crate\""},
        {"Change Object C4_0 Into \"Player Start\"",
         "Change Object...Into: Can't change type from Crate to Player Start"},
        {"Change Object R4_1 Into \"Crate\"",
         "Change Object...Into: Can't change type from Control Robot to Crate"},
        {"Change Object k2_0 Into \"Crate\"",
         "Change Object...Into: Can't change type of held object from Spanner to unholdable "
         "type Crate"},
        {"Change Object k2_0 Into \"Control Robot\"",
         "Change Object...Into: Can't change type from Spanner to Control Robot"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        EXPECT_EQ(RunLine(c.line).message, c.message);
    }
    EXPECT_EQ(Live(crate).type, kObjectCrate);
    ASSERT_EQ(RunLine("Change Object C4_0 Into \"Spanner\"").status, 0);
    EXPECT_EQ(Live(crate).type, 8);
    ASSERT_EQ(RunLine("Change Object k2_0 Into Left$(\"Magnet\",6)").status, 0);
    EXPECT_EQ(Live(spanner).type, 10);
}

// The loop adds kMaxSulphurDrums - 1 drums, cycling over three drum types. Together with the map's
// drum o2_1 that reaches the limit. A crate may then not become a drum, but one drum may become
// another because the count stays the same.
TEST_F(ObjectRun, ChangeTypeKeepsTheDrumLimit) {
    for (int i = 1; i < int(kMaxSulphurDrums); ++i) {
        Object extra;
        extra.type = kObjectFirstSulphurDrum + i % 3;
        extra.cell = Point(0, 2);
        ASSERT_GE(AppendLiveObject(extra), 0);
    }
    EXPECT_EQ(RunLine("Change Object C4_0 Into \"Sulphur Drum 2\"").message,
              "Change Object...Into: Cannot make another object of type \"Sulphur Drum 2\"");
    EXPECT_EQ(Live(crate).type, kObjectCrate);
    // A drum may become another drum: the count stays.
    ASSERT_EQ(RunLine("Change Object o2_1 Into \"Sulphur Drum 3\"").status, 0);
    EXPECT_EQ(Live(drum).type, 20);
    std::vector<int32_t> extras;
    // The map made objects 0 to 4, so every index from 5 upward is one of the added drums.
    // Removing them frees room under the limit again.
    for (size_t i = 5; i < LiveObjects.size(); ++i) extras.push_back(int32_t(i));
    RemoveLiveObjects(extras, {});
    ASSERT_EQ(RunLine("Change Object C4_0 Into \"Sulphur Drum 2\"").status, 0);
}

// In each record the object operand comes after the fields that follow it in the text. Change
// Object stores its type string first, while Drop stores the placement before the object and then
// the two coordinates.
TEST(ObjectRecords, FieldsInTheirStoredOrder) {
    EXPECT_EQ(InstructionRecord("Change Object Crate1 Into \"Crate\""),
              std::string(Bytes().Tag("ChTz").I16(0)) + StringRecord("\"Crate\"") +
                  ObjectOperandRecord("Crate1"));
    EXPECT_EQ(InstructionRecord("Drop Crate1 At 3,4"),
              std::string(Bytes().Tag("Drop").I16(0).I32(5)) + ObjectOperandRecord("Crate1") +
                  FunctionRecord("3") + FunctionRecord("4"));
    EXPECT_EQ(InstructionRecord("Obtain Key"),
              std::string(Bytes().Tag("Obta").I16(0)) + ObjectOperandRecord("Key"));
    // A Drop record at version 1 fails to load, while a ChTz record at version -1 loads with only
    // the tag and version present.
    EXPECT_FALSE(LoadInstruction(kDrop, Bytes().Tag("Drop").I16(1).I32(0)));
    EXPECT_TRUE(LoadInstruction(kChangeType, Bytes().Tag("ChTz").I16(-1)));
}

}  // namespace
