/*
 * Tests the Teleport instruction in three ways: a parse table run through ExpectKindParse, runs in
 * a small started level, and the bytes of its saved record. The run fixture starts a five-by-three
 * level and empties the action queue, so a test sees only what Teleport queues. Each run case
 * first puts the player back with PlacePlayer, then checks the message, the pixel position and the
 * queue. A Jump moves the position at once, while a Slide leaves the position alone and queues one
 * PlayerSlide action.
 */
#include <gtest/gtest.h>

#include "InstructionCases.h"
#include "PlayerWorld.h"
#include "play/ActionQueue.h"
#include "support/CaseName.h"
#include "world/LevelMap.h"
#include "world/LiveWorld.h"
#include "world/Player.h"
#include "world/TypeTables.h"

using testing_support::Bytes;

namespace {

// Instruction kind number handed to the parse and load helpers.
constexpr int32_t kTeleport = 3;
constexpr const char* kKey = "scrinteleport";

class TeleportParse : public ::testing::TestWithParam<KindParseCase> {};

TEST_P(TeleportParse, ReadsMotionReferenceLocationAndTime) {
    ExpectKindParse(GetParam());
}

// A failure reports the column where the missing word was due, e.g. 9, just after 'Teleport ',
// when the motion is missing. A Jump takes no time, so in the Jump case 'for 100' is left unread
// from column 21.
INSTANTIATE_TEST_SUITE_P(
    Lines, TeleportParse,
    ::testing::Values(
        KindParseCase{kTeleport,
                      {"teleport jump to 5,5", 0, 0, 20, "", kKey, "Teleport Jump To 5,5"}},
        KindParseCase{
            kTeleport,
            {"TELEPORT SLIDE BY 2 , 1 FOR 50", 0, 0, 30, "", kKey, "Teleport Slide By 2,1 For 50"}},
        KindParseCase{kTeleport,
                      {"Teleport To 5,5", 0, 1, 9, "Missing 'Slide' or 'Jump'", kKey, ""}},
        KindParseCase{kTeleport,
                      {"Teleport Slide 5,5 For 100", 0, 1, 15, "Missing 'By' or 'To'", kKey, ""}},
        KindParseCase{kTeleport, {"Teleport Slide To 5,5", 0, 1, 21, "Missing 'For'", kKey, ""}},
        KindParseCase{kTeleport,
                      {"Teleport Jump To 5,5 For 100", 0, 0, 21, "", kKey, "Teleport Jump To 5,5",
                       "for 100"}},
        KindParseCase{kTeleport, {"Teleport Jump To 5", 0, 1, 18, "Missing ,", kKey, ""}},
        KindParseCase{
            kTeleport,
            {"Teleport Slide To 1,2 For", 0, 1, 25, "Expected function or number", kKey, ""}},
        KindParseCase{kTeleport, {"Teleprompt Jump To 1,1", 0, 1, 0, "Not Teleport", kKey, ""}}),
    testing_support::CaseName());

class TeleportRun : public PlayerWorldTest {
  protected:
    void SetUp() override {
        PlayerWorldTest::SetUp();
        // Script cells are 1-based: the wall '#' is 4,1, the '~' floor is 2,2 and the object k2_1
        // is 3,2. The map spans 1,1 to 5,3.
        StartWorld({"S..#.", ".~k.C", "....R"});
        // Emptied so that the queue checks count only the actions a Teleport line adds.
        ClearActionQueue();
        FloorTypes[1].blocksPlayer = 1;  // no floor blocks the player in the game's table
    }
};

TEST_F(TeleportRun, ChecksComeInTheirOrderAndTheFirstFailureMovesNothing) {
    LiveMap.At(3, 0).floor = 1;  // a wall on a blocking floor: the surface is named
    const struct {
        const char* line;
        const char* message;
        Point position;
    } cases[] = {
        {"Teleport Jump By 1,1", "Teleport: Player is already at destination", {0, 0}},
        {"Teleport Jump To 1,1", "Teleport: Player is already at destination", {0, 0}},
        {"Teleport Jump By 2,1", "", {48, 0}},
        {"Teleport Jump By 1,2", "", {0, 48}},
        {"Teleport Jump By 1,0", "Teleport: Destination must be on map (was 1,0)", {0, 0}},
        {"Teleport Jump To 0,0", "Teleport: Destination must be on map (was 0,0)", {0, 0}},
        {"Teleport Jump To 6,1", "Teleport: Destination must be on map (was 6,1)", {0, 0}},
        {"Teleport Jump To 4,1", "Teleport: Cannot teleport onto Wall 1 surface", {0, 0}},
        {"Teleport Jump To 2,2", "Teleport: Cannot teleport onto Boiling Sulphur floor", {0, 0}},
        {"Teleport Jump To 3,2", "Teleport: Cannot teleport onto a visible object", {0, 0}},
        {"Teleport Slide To 9,9 For 9",
         "Teleport Slide: Time was out of range 10-500 (was 9)",
         {0, 0}},
        {"Teleport Slide By 1,1 For 501",
         "Teleport Slide: Time was out of range 10-500 (was 501)",
         {0, 0}},
        {"Teleport Jump To Div(1,0),1", "Division by zero", {0, 0}},
        {"Teleport Jump To 4,3", "", {144, 96}},
    };
    // From 1,1, By x,y adds x-1 and y-1, so By 1,1 stays put, By 2,1 reaches pixel (48,0), and By
    // 1,0 gives 1,0, which is off the map. A Slide's time is checked before its destination, since
    // 'To 9,9 For 9' reports the time.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        PlacePlayer(Point(0, 0));
        EXPECT_EQ(RunLine(c.line).message, c.message);
        EXPECT_EQ(ThePlayer.position, c.position);
        // No case here queues anything, because a Jump moves at once and a refused line stops
        // first.
        EXPECT_TRUE(ActionQueue.empty());
    }
}

// k2_1 stands on 3,2. When it is hidden, carried or thrown it no longer blocks, and the Jump lands
// on pixel (96,48).
TEST_F(TeleportRun, ObjectsOutOfPlayDoNotBlock) {
    Object& spanner = *LiveObject(Named("k2_1"));
    const struct { uint8_t visible, carried, thrown; } cases[] = {{0, 0, 0}, {1, 1, 0}, {1, 0, 1}};
    for (const auto& c : cases) {
        spanner.visible = c.visible;
        spanner.carried = c.carried;
        spanner.thrown = c.thrown;
        PlacePlayer(Point(0, 0));
        EXPECT_EQ(RunLine("Teleport Jump To 3,2").status, 0);
        EXPECT_EQ(ThePlayer.position, Point(96, 48));
    }
}

TEST_F(TeleportRun, ASlideIsQueuedFromTheSnappedCellWithItsTicks) {
    // Ticks are the time times 3/5: 15 gives 9, and 500 gives 300.
    const struct { int32_t time, ticks; } durations[] = {{10, 6}, {15, 9}, {150, 90}, {500, 300}};
    for (const auto& d : durations) {
        ClearActionQueue();
        ThePlayer.position = Point(30, 0);  // nearer the second cell: it counts as on it
        ASSERT_EQ(RunLine("Teleport Slide By 2,3 For " + std::to_string(d.time)).status, 0);
        ASSERT_EQ(ActionQueue.size(), 1u);
        const Action& a = ActionQueue.front();
        EXPECT_EQ(a.Kind(), ActionKind::PlayerSlide);
        EXPECT_EQ(a.slideFrom, Point(48, 0));
        // By 2,3 adds 1 and 2 cells to the snapped cell (1,0), giving (2,2), which is pixel
        // (96,96).
        EXPECT_EQ(a.slideTo, Point(96, 96));
        EXPECT_EQ(a.slideTicks, d.ticks);
        EXPECT_EQ(ThePlayer.position, Point(30, 0));
    }
    // Both lines check against the unchanged position: two slides are queued.
    ClearActionQueue();
    PlacePlayer(Point(0, 0));
    ASSERT_EQ(ScriptOf("Teleport Slide To 2,3 For 10\nTeleport Slide To 2,3 For 10")
                  .Run(ScriptContext())
                  .status,
              0);
    EXPECT_EQ(ActionQueue.size(), 2u);
    PlacePlayer(Point(1, 0));
    // From x = 2, adding 2147483647-1 passes the int32 maximum and wraps to -2147483648, which the
    // map check refuses.
    EXPECT_EQ(RunLine("Teleport Jump By 2147483647,1").message,
              "Teleport: Destination must be on map (was -2147483648,1)");
}

// The record is the Tele tag, a 16-bit 0, the motion (Slide 1, Jump 0) and the reference (To 1, By
// 0), followed by the time and then the x and y functions. In the time's place, a Jump writes a
// bare Func header with two zero fields.
TEST(TeleportRecords, ModesComeBeforeTheTimeAndTheLocation) {
    EXPECT_EQ(InstructionRecord("Teleport Slide To 10,4 For 150"),
              std::string(Bytes().Tag("Tele").I16(0).I32(1).I32(1)) + FunctionRecord("150") +
                  FunctionRecord("10") + FunctionRecord("4"));
    EXPECT_EQ(InstructionRecord("Teleport Jump By 3,1"),
              std::string(Bytes().Tag("Tele").I16(0).I32(0).I32(0).Tag("Func").I16(0).I32(0)) +
                  FunctionRecord("3") + FunctionRecord("1"));
    // A 16-bit field of 1 after the tag is refused, while -1 loads with nothing after it.
    EXPECT_FALSE(LoadInstruction(kTeleport, Bytes().Tag("Tele").I16(1).I32(0).I32(0)));
    EXPECT_TRUE(LoadInstruction(kTeleport, Bytes().Tag("Tele").I16(-1)));
}

}  // namespace
