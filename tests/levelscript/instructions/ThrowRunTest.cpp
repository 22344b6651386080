// Throw run: everything is checked before the object changes; then the object is on the start
// cell in flight, out of the pocket, with its hit options, distance and velocity.

#include <gtest/gtest.h>

#include "levelscript/instructions/Throw.h"
#include "support/ScriptWorldFixture.h"
#include "world/LiveWorld.h"
#include "world/Player.h"

namespace {

// Crate() looks C2_1 up by name on each call, so every check reads the live object; the crate
// starts on cell (2,1).
class ThrowRun : public ScriptWorldTest {
  protected:
    Object& Crate() { return *LiveObject(ObjectNamed("C2_1")); }
};

TEST_F(ThrowRun, ARefusedThrowLeavesTheObjectAsItWas) {
    struct Case {
        std::string line;
        std::string failure;
    };
    // The From cells 0,1 and 3,7 lie off the map, and the distance and speed limits are checked
    // with values on both sides.
    const Case cases[] = {
        {"Throw C2_1 North From 3,4 For 0 Speed 2", "Throw: Distance must be >=1 (was 0)"},
        {"Throw C2_1 North From 3,4 For -4 Speed 2", "Throw: Distance must be >=1 (was -4)"},
        {"Throw C2_1 North From 3,4 For 2 Speed 9", "Throw: Speed must be from 1 to 8 (was 9)"},
        {"Throw C2_1 North From 3,4 For 2 Speed 0", "Throw: Speed must be from 1 to 8 (was 0)"},
        {"Throw C2_1 North From 0,1 For 2 Speed 1", "Throw: 'From' block must be on level map"},
        {"Throw C2_1 North From 3,7 For 2 Speed 1", "Throw: 'From' block must be on level map"},
        {"Throw Nobody North From 3,4 For 2 Speed 1", "Object \"Nobody\" not found"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        EXPECT_EQ(Run(c.line).message, c.failure);
        // Every refusal comes before the object is touched, so it stays unthrown on its old cell.
        EXPECT_EQ(Crate().thrown, 0);
        EXPECT_EQ(Crate().cell, Point(2, 1));
    }
    // An object already in flight is refused, and the distance set on it is left unchanged.
    Crate().thrown = 1;
    Crate().throwDistance = 77;
    EXPECT_EQ(Run("Throw C2_1 North From 3,4 For 2 Speed 1").message,
              "Throw: Object is already being thrown");
    EXPECT_EQ(Crate().throwDistance, 77);
}

TEST_F(ThrowRun, AThrowPutsTheObjectInFlightFromTheStartCell) {
    Crate().visible = 0;
    // From 5,2 is cell (4,1). For 5 becomes 5 × 48 = 240 pixels, and Speed 2 becomes a step of 3
    // pixels pointing south.
    ASSERT_EQ(Run("Throw C2_1 South From 5,2 For 5 Speed 2 HitMonsters HitFloor").status, 0);
    const Object& o = Crate();
    EXPECT_EQ(o.cell, Point(4, 1));
    EXPECT_EQ(LiveObjectAt(Point(2, 1), CellQuery::Any), -1);  // left its old cell
    // A hidden crate is shown once it is thrown.
    EXPECT_EQ(o.visible, 1);
    EXPECT_EQ(o.thrown, 1);
    EXPECT_EQ(o.throwDistance, 240);
    EXPECT_EQ(o.throwOffset, 0);
    EXPECT_EQ(o.throwVelocity, Point(0, 3));
    EXPECT_EQ(o.hitMonsters, 1);
    EXPECT_EQ(o.hitFloor, 1);
    // Hit options not named on the line stay 0.
    EXPECT_EQ(o.hitObjects, 0);
    EXPECT_EQ(o.hitSurface, 0);
}

TEST_F(ThrowRun, TheSpeedGivesPixelsPerTick) {
    // Pixels per tick for speeds 1 to 8, one entry per speed.
    const int32_t expected[] = {1, 3, 4, 6, 8, 9, 11, 12};
    for (int32_t speed = 1; speed <= 8; ++speed) {
        // Reset each round, since an object that is already being thrown is refused.
        Crate().thrown = 0;
        ASSERT_EQ(Run("Throw C2_1 East From 3,2 For 1 Speed " + std::to_string(speed)).status, 0);
        EXPECT_EQ(Crate().throwVelocity, Point(expected[speed - 1], 0)) << speed;
    }
}

TEST_F(ThrowRun, RelativeDirectionsFollowTheWayThePlayerFaces) {
    struct Case {
        int32_t facing;
        std::string way;
        Point velocity;
    };
    // Left, Right, Forward and Backward turn with the player's facing. Facing right, Left is north
    // and Forward is east; facing down, Left is east. Compass names ignore the facing.
    const Case cases[] = {
        {kFacingRight, "Left", {0, -3}},   {kFacingRight, "Right", {0, 3}},
        {kFacingRight, "Forward", {3, 0}}, {kFacingRight, "Backward", {-3, 0}},
        {kFacingDown, "Left", {3, 0}},     {kFacingUp, "North", {0, -3}},
        {kFacingLeft, "North", {0, -3}},   {kFacingLeft, "West", {-3, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.way);
        ThePlayer.facing = c.facing;
        Crate().thrown = 0;
        ASSERT_EQ(Run("Throw C2_1 " + c.way + " From 3,2 For 1 Speed 2").status, 0);
        EXPECT_EQ(Crate().throwVelocity, c.velocity);
    }
}

TEST_F(ThrowRun, ACarriedObjectLeavesItsPocket) {
    const int32_t spanner = ObjectNamed("k7_1");
    // The spanner starts in a pocket. A Forward throw while facing right from 2,1 puts it on cell
    // (1,0), out of the pocket and no longer carried.
    ThePlayer.pockets.Take(spanner);
    ThePlayer.facing = kFacingRight;
    ASSERT_EQ(Run("Throw k7_1 Forward From 2,1 For 2 Speed 1").status, 0);
    EXPECT_EQ(ThePlayer.pockets.PocketOf(spanner), -1);
    EXPECT_EQ(LiveObject(spanner)->carried, 0);
    EXPECT_EQ(LiveObject(spanner)->visible, 1);
    EXPECT_EQ(LiveObject(spanner)->cell, Point(1, 0));
}

TEST_F(ThrowRun, ThrowingThePlayerStartKeepsItHidden) {
    const int32_t start = ObjectNamed("S0_0");
    LiveObject(start)->visible = 0;
    // Unlike the crate, the player start S0_0 stays hidden while it is thrown.
    ASSERT_EQ(Run("Throw S0_0 East From 2,1 For 1 Speed 1").status, 0);
    EXPECT_EQ(LiveObject(start)->visible, 0);
    EXPECT_EQ(LiveObject(start)->thrown, 1);
}

TEST_F(ThrowRun, OnlyAnObjectsOwnScriptMarksTheThrowAsMade) {
    // A run with no owner marks nothing. When the line runs as the spanner's own script, the
    // spanner is marked, not the thrown crate.
    ASSERT_EQ(Run("Throw C2_1 East From 3,2 For 1 Speed 1").status, 0);
    EXPECT_EQ(Crate().throwStarted, 0);
    const int32_t spanner = ObjectNamed("k7_1");
    Crate().thrown = 0;
    ASSERT_EQ(RunForObject("Throw C2_1 East From 3,2 For 1 Speed 1", spanner).status, 0);
    EXPECT_EQ(LiveObject(spanner)->throwStarted, 1);
}

// A direction only a damaged record holds is refused before the object changes.
TEST_F(ThrowRun, AStoredUnknownDirectionLeavesTheObjectAlone) {
    Throw t;
    ASSERT_EQ(t.Parse("Throw C2_1 East From 5,5 For 1 Speed 1", 0).status, 0);
    t.direction = 9;
    // Printing still works and shows the marker in the direction's place, and running refuses
    // before the crate moves.
    EXPECT_EQ(t.ToText(), "Throw C2_1 !!!ERROR!!! From 5,5 For 1 Speed 1");
    EXPECT_EQ(t.Execute(ScriptContext()).message, "Throw: !!!INTERNAL ERROR!!! Unknown direction");
    EXPECT_EQ(Crate().thrown, 0);
    EXPECT_EQ(Crate().cell, Point(2, 1));
}

TEST_F(ThrowRun, AHugeDistanceWrapsWithoutFault) {
    // 44739243 × 48 = 2147483664, which is past the int32 maximum, so the distance is stored
    // wrapped to -2147483632 and the run still succeeds.
    ASSERT_EQ(Run("Throw C2_1 East From 3,2 For 44739243 Speed 1").status, 0);
    EXPECT_EQ(Crate().throwDistance, int32_t(uint32_t(44739243) * 48u));
}

}  // namespace
