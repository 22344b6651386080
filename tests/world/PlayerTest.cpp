/*
 * Exercises the player: snapping a pixel position to 48-pixel cells, when a velocity change is
 * accepted on open ground and in pipes, which picture is drawn, what Reset clears and keeps, and
 * the exact bytes of the inventory and player records. The fixture tests build small maps to check
 * taking and dropping pocket items against the live object list, and how pipe travel turns at
 * junctions and ends. Records are built field by field with Bytes, so each test pins both the
 * layout and the field order.
 */
#include <gtest/gtest.h>

#include "play/PipeTravel.h"
#include "support/Bytes.h"
#include "support/PlayFixture.h"
#include "world/LiveObjects.h"
#include "world/Player.h"

using testing_support::Bytes;
using testing_support::LoadFromBytes;
using testing_support::SaveToBytes;

// Each axis rounds to the nearest multiple of 48, with half a cell going up: 71 is under 1.5 cells
// so it gives 48, while 72 is exactly 1.5 cells so it gives 96; likewise 23 gives 0 and 24 gives
// 48.
TEST(Player, SnappedPositionRoundsHalfACellUp) {
    struct Case {
        Point position, snapped;
    };
    const Case cases[] = {
        {{71, 72}, {48, 96}}, {{0, 0}, {0, 0}}, {{23, 24}, {0, 48}}, {{96, 47}, {96, 48}}};
    for (const Case& c : cases) {
        Player p;
        p.position = c.position;
        EXPECT_EQ(p.SnappedPosition(), c.snapped) << c.position.x << "," << c.position.y;
    }
}

TEST(Player, VelocityChangesOnlyNearACorner) {
    Player p;
    // At x = 53 the player is 5 pixels past the cell edge at 48, too far to turn, so the change is
    // refused and nothing moves.
    p.position = Point(53, 0);
    p.velocity = Point(5, 0);
    p.SetVelocity(Point(0, 5));
    EXPECT_EQ(p.velocity, Point(5, 0));
    EXPECT_EQ(p.position, Point(53, 0));

    // At 4 pixels past the edge the turn is taken: the position snaps back to 48, and the new
    // velocity also sets the facing.
    p.position = Point(52, 0);
    p.SetVelocity(Point(0, 5));
    EXPECT_EQ(p.position, Point(48, 0));
    EXPECT_EQ(p.velocity, Point(0, 5));
    EXPECT_EQ(p.facing, kFacingDown);
    EXPECT_EQ(p.standing, 0);
    // A zero velocity keeps the last facing and marks the player as standing.
    p.SetVelocity(Point(0, 0));
    EXPECT_EQ(p.facing, kFacingDown);
    EXPECT_EQ(p.standing, 1);
}

// With inPipe set, the first SetVelocity in a cell is kept and later ones are ignored until
// pipeTurnTaken is cleared.
TEST(Player, InPipesOnlyTheFirstChangePerCellCounts) {
    Player p;
    p.inPipe = 1;
    p.position = Point(96, 0);
    p.SetVelocity(Point(7, 0));
    // Refused, because the first change in this cell already used the turn.
    p.SetVelocity(Point(0, 7));
    EXPECT_EQ(p.velocity, Point(7, 0));
    p.pipeTurnTaken = 0;  // the player update clears it in each new cell
    p.SetVelocity(Point(0, 7));
    EXPECT_EQ(p.velocity, Point(0, 7));
}

TEST(Player, PicturesFollowTheWalkAndTheSpinOfDeath) {
    Player p;
    // While dying, the picture comes from deathTicks rather than the facing; sampling every 3
    // ticks gives the four pictures of one turn.
    p.dying = 1;
    std::vector<int32_t> spin;
    for (p.deathTicks = 0; p.deathTicks < 12; p.deathTicks += 3) spin.push_back(p.CurrentImage());
    EXPECT_EQ(spin, (std::vector<int32_t>{8, 0, 12, 4}));
    p.dying = 0;
    p.facing = kFacingLeft;
    // Standing still and facing left gives picture 0.
    EXPECT_EQ(p.CurrentImage(), 0);
    p.velocity = Point(5, 0);
    p.tickCount = 12;  // the fourth picture of walking right
    EXPECT_EQ(p.CurrentImage(), 7);
    p.velocity = Point(0, -5);
    p.tickCount = 28;
    EXPECT_EQ(p.CurrentImage(), 8);
}

// Reset(cell) places the player at the cell times 48, so (2,3) gives (96,144). It restores score,
// lives, crate pushes and empty pockets, but leaves mapEnabled and robotCell as scripts set them.
TEST(Player, ResetKeepsTheScriptSwitches) {
    Player p;
    p.mapEnabled = 1;
    p.robotCell = Point(4, 4);
    p.score = 50;
    p.lives = 0;
    p.cratePushes = 2;
    p.pockets.slots = {1, 2, 3};
    p.Reset(Point(2, 3));
    EXPECT_EQ(p.position, Point(96, 144));
    EXPECT_EQ(p.score, 0);
    EXPECT_EQ(p.lives, 3);
    EXPECT_EQ(p.cratePushes, -1);
    EXPECT_EQ(p.pockets.slots, (std::array<int32_t, 3>{-1, -1, -1}));
    EXPECT_EQ(p.mapEnabled, 1);
    EXPECT_EQ(p.robotCell, Point(4, 4));
}

TEST(Player, InventoryRecordBytes) {
    CarriedObjects pockets;
    pockets.slots = {4, -1, 7};
    pockets.selected = 2;
    // The layout is the tag, an I16 version, the selected slot, then the three slots, with -1 for
    // an empty one.
    const std::string golden = Bytes().Tag("Inve").I16(0).I32(2).I32(4).I32(-1).I32(7);
    EXPECT_EQ(SaveToBytes(pockets), golden);
    CarriedObjects loaded;
    ASSERT_TRUE(LoadFromBytes(loaded, golden));
    EXPECT_EQ(loaded.slots, pockets.slots);
    EXPECT_EQ(loaded.selected, 2);
    // A version 1 inventory record is rejected.
    EXPECT_FALSE(LoadFromBytes(loaded, Bytes().Tag("Inve").I16(1).I32(0).I32(-1).I32(-1).I32(-1)));
    // A selected slot of 3 lies outside the three pockets and is rejected.
    EXPECT_FALSE(LoadFromBytes(loaded, Bytes().Tag("Inve").I16(0).I32(3).I32(-1).I32(-1).I32(-1)));
}

namespace {
// A version-0 player record with every field distinct where it can be.
Bytes PlayerBytes(int16_t version) {
    // The version is written as given, so one body serves as version 0, as the start of version 1
    // and as the unknown version 2.
    Bytes b;
    b.Tag("KVPy").I16(version);
    b.U8(1).U8(0).I32(7).U8(0).U8(1).I32(42).I32(99).U8(1);
    b.Tag("Inve").I16(0).I32(1).I32(5).I32(6).I32(-1);
    b.I32(2).I32(300).I32(3).U8(1).I32(17).I32(96).I32(144).I32(5).I32(6);
    b.U8(1).I32(9).I32(0).I32(0).U8(0).U8(1).U8(0).U8(0).U8(0).I32(0).I32(0).U8(1);
    return b;
}
}  // namespace

TEST(Player, PlayerRecordVersionsAndOrder) {
    Player v0;
    ASSERT_TRUE(LoadFromBytes(v0, PlayerBytes(0)));
    EXPECT_EQ(v0.autocontrols, 1);
    EXPECT_EQ(v0.deathTicks, 7);
    EXPECT_EQ(v0.fireDeath, 1);
    EXPECT_EQ(v0.score, 42);
    EXPECT_EQ(v0.timeLeft, 99);
    EXPECT_EQ(v0.pockets.slots, (std::array<int32_t, 3>{5, 6, -1}));
    EXPECT_EQ(v0.lives, 2);
    EXPECT_EQ(v0.facing, 3);
    EXPECT_EQ(v0.position, Point(96, 144));
    EXPECT_EQ(v0.robotCell, Point(5, 6));
    EXPECT_EQ(v0.sulphur, 9);
    EXPECT_EQ(v0.strong, 1);
    EXPECT_EQ(v0.sulphurAnnounced, 1);
    EXPECT_EQ(v0.cratePushes, -1);  // an old record pushes without limit
    EXPECT_EQ(v0.standing, 1);

    // Version 1 appends one I32, the crate push limit, after the version-0 fields.
    const std::string v1 = Bytes(PlayerBytes(1)).I32(4);
    Player loaded;
    ASSERT_TRUE(LoadFromBytes(loaded, v1));
    EXPECT_EQ(loaded.cratePushes, 4);
    // Saving writes the current version, so a loaded version-1 record saves back to exactly the
    // same bytes.
    EXPECT_EQ(SaveToBytes(loaded), v1);
    // Every truncated prefix, including the empty string, must fail to load.
    for (size_t len = 0; len < v1.size(); ++len) {
        Player p;
        EXPECT_FALSE(LoadFromBytes(p, v1.substr(0, len))) << len;
    }
    Player p;
    // A version newer than the reader knows is refused.
    EXPECT_FALSE(LoadFromBytes(p, PlayerBytes(2)));
}

class PocketTest : public PlayTest {};

TEST_F(PocketTest, TakeFillsTheFirstEmptyPocketAndSelectsIt) {
    Build({"Skkkk", "R...."});
    ASSERT_TRUE(Start());
    CarriedObjects& pockets = ThePlayer.pockets;
    // Slots 0 and 1 are taken, so Take(3) must land in slot 2.
    pockets.slots = {1, 2, -1};
    ASSERT_TRUE(pockets.Take(3));
    EXPECT_EQ(pockets.selected, 2);
    EXPECT_EQ(pockets.Slot(2), 3);
    EXPECT_TRUE(CarriedObjects::IsCarried(3));
    // A taken object is marked carried and hidden from the map.
    EXPECT_EQ(LiveObjects[3].visible, 0);

    const auto before = pockets.slots;
    // With no empty slot Take fails, and neither the pockets nor object 4 change.
    EXPECT_FALSE(pockets.Take(4));
    EXPECT_EQ(pockets.slots, before);
    EXPECT_EQ(LiveObjects[4].carried, 0);
    EXPECT_EQ(LiveObjects[4].visible, 1);

    // Dropping empties the slot and shows the object again.
    pockets.DropSlot(2);
    EXPECT_EQ(pockets.Slot(2), -1);
    EXPECT_FALSE(CarriedObjects::IsCarried(3));
    EXPECT_EQ(LiveObjects[3].visible, 1);
}

TEST_F(PocketTest, PipeTurnsAtJunctionsAndBouncesAtEnds) {
    Build({"S.|..", "R-+-#", "..|..", "..-#."});
    ASSERT_TRUE(Start());
    // Arriving at the junction (2,1) moving right: up is a vertical pipe, so it turns up.
    EXPECT_EQ(PipeTurn(Point(2, 1), Point(1, 0)), Point(0, -1));
    // Moving up into the junction: left and right are horizontal pipes; left comes first.
    EXPECT_EQ(PipeTurn(Point(2, 1), Point(0, -1)), Point(-1, 0));
    // A horizontal pipe before a wall sends the traveller back.
    EXPECT_EQ(PipeTurn(Point(2, 3), Point(1, 0)), Point(-1, 0));
    // From (3,1) moving right, the next cell (4,1) is a stop, so the traveller turns back.
    EXPECT_EQ(PipeTurn(Point(3, 1), Point(1, 0)), Point(-1, 0));
    EXPECT_EQ(PipeKind(Point(0, 2)), kPipeOpen);
    EXPECT_EQ(PipeKind(Point(4, 1)), kPipeStop);
    // Cells outside the map count as stops.
    EXPECT_EQ(PipeKind(Point(-1, 0)), kPipeStop);
    EXPECT_TRUE(IsPipeCell(Point(1, 1)));
}
