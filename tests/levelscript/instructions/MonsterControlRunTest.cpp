// Destroy Object, Destroy Monster, Unblock, Move Monster and the monster settings, run in a
// small level in play.

#include <gtest/gtest.h>

#include "levelscript/instructions/DestroyUnblock.h"
#include "levelscript/instructions/MonsterSettings.h"
#include "levelscript/instructions/MoveMonster.h"
#include "play/GameTick.h"
#include "play/MonsterMovement.h"
#include "support/ScriptWorldFixture.h"
#include "world/LiveWorld.h"
#include "world/Player.h"

namespace {

class MonsterControl : public ScriptWorldTest {
  protected:
    void SetUp() override {
        ScriptWorldTest::SetUp();
        m1 = MonsterNamed("M1");
    }
    ::Monster& M1() { return *LiveMonster(m1); }
    int32_t m1 = -1;
};

// ---- Destroy and Unblock ----

TEST_F(MonsterControl, DestroyObjectQueuesOnceAndTheObjectStaysUntilTheTickEnds) {
    const int32_t spanner = ObjectNamed("k7_1");
    ThePlayer.pockets.Take(spanner);
    ASSERT_EQ(Run("Destroy Object k7_1").status, 0);
    ASSERT_EQ(Run("Destroy Object k7_1").status, 0);
    EXPECT_EQ(gTick.objectsToDestroy, std::vector<int32_t>{spanner});
    EXPECT_EQ(ObjectNamed("k7_1"), spanner);
    DestroyQueuedObjects();  // the end of the tick
    EXPECT_EQ(ObjectNamed("k7_1"), -1);
    EXPECT_EQ(ThePlayer.pockets.PocketOf(spanner), -1);
}

TEST_F(MonsterControl, DestroyObjectRefusesThePlayerStartAndTheRobot) {
    EXPECT_EQ(Run("Destroy Object S0_0").message,
              "Destroy Object: Cannot destroy object of type \"Player Start\"");
    EXPECT_EQ(Run("Destroy Object R3_2").message,
              "Destroy Object: Cannot destroy object of type \"Control Robot\"");
    EXPECT_TRUE(gTick.objectsToDestroy.empty());
}

TEST_F(MonsterControl, DestroyMonsterQueuesOrStartsTheDyingOnce) {
    ASSERT_EQ(Run("Destroy Monster M1 Animate").status, 0);
    EXPECT_EQ(M1().dyingTicks, 1);
    M1().dyingTicks = 5;
    ASSERT_EQ(Run("Destroy Monster M1 Animate").status, 0);
    EXPECT_EQ(M1().dyingTicks, 5);  // not started again
    EXPECT_TRUE(gTick.monstersToDestroy.empty());
    ASSERT_EQ(Run("Destroy Monster M1").status, 0);
    ASSERT_EQ(Run("Destroy Monster M1").status, 0);
    EXPECT_EQ(gTick.monstersToDestroy, std::vector<int32_t>{m1});
}

// A dying monster finishes dying whether it is shown or not.
TEST_F(MonsterControl, AHiddenMonsterAnimatedToDeathFinishesDying) {
    M1().visible = 0;
    ASSERT_EQ(Run("Destroy Monster M1 Animate").status, 0);
    Tick(20);
    EXPECT_EQ(MonsterNamed("M1"), -1);
}

TEST_F(MonsterControl, AMonsterHiddenWhileDyingFinishesDying) {
    ASSERT_EQ(Run("Destroy Monster M1 Animate").status, 0);
    Tick(3);
    ASSERT_EQ(Run("Monster Visibility M1 Off").status, 0);
    Tick(20);
    EXPECT_EQ(MonsterNamed("M1"), -1);
    EXPECT_GE(MonsterNamed("M2"), 0);
}

TEST_F(MonsterControl, UnblockLetsTheMonsterPassTheObjectThatStoppedIt) {
    MoveLiveObject(ObjectNamed("C5_4"), Point(7, 3));  // right in front of M1
    MonsterScriptEntry hitter("Hitter");
    ASSERT_EQ(hitter.hitScript.Edit().ParseText("Unblock", FlagsForScript(ScriptSlot::MonsterHit)).status,
              0);
    LiveMonsterScriptTable.entries.push_back(hitter);
    EXPECT_TRUE(MonsterIsBlocked(m1, Point(6, 3), Point(1, 0), HitScript::Run));
    M1().scriptName = "Hitter";
    M1().scriptIndex = -1;
    EXPECT_FALSE(MonsterIsBlocked(m1, Point(6, 3), Point(1, 0), HitScript::Run));
    Unblock unblock;
    EXPECT_EQ(unblock.Execute(ScriptContext()).message, "Unblock: Not a Monster Hit script");
}

// ---- Move Monster ----

TEST_F(MonsterControl, TheDirectionFormSchedulesTheNextStep) {
    struct Case {
        std::string way;
        Point velocity;
        Point scheduled;
    };
    const Case cases[] = {
        {"Left", {1, 0}, {0, -1}},     {"Left", {0, -1}, {-1, 0}},    {"Right", {1, 0}, {0, 1}},
        {"Backward", {0, 1}, {0, -1}}, {"Forward", {-1, 0}, {-1, 0}}, {"North", {0, 0}, {0, -1}},
        {"West", {1, 0}, {-1, 0}},     {"Null", {1, 0}, {0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.way);
        M1().velocity = c.velocity;
        M1().nextDirection = Point(5, 5);
        ASSERT_EQ(RunForMonster("Move Monster " + c.way, m1).status, 0);
        EXPECT_EQ(M1().nextDirection, c.scheduled);
        EXPECT_EQ(M1().velocity, c.velocity);
    }
}

TEST_F(MonsterControl, TheDirectionFormFailsWithoutAWayToGo) {
    M1().velocity = Point(0, 0);
    M1().nextDirection = Point(5, 5);
    EXPECT_EQ(RunForMonster("Move Monster Forward", m1).message,
              "Move Monster: Can't use this direction when monster is static");
    EXPECT_EQ(M1().nextDirection, Point(5, 5));
    // Only a stored script that never passed the parse runs it without a monster.
    EXPECT_EQ(Run("Move Monster North", MoveHitCreateFlag).message,
              "Move Monster: No monster runs this script");
}

TEST_F(MonsterControl, ThePositionFormPutsTheMonsterOnACellToDecideAfresh) {
    M1().velocity = Point(1, 0);
    ASSERT_EQ(Run("Move Monster M1 To 3,4").status, 0);
    EXPECT_EQ(M1().pixelPosition, Point(96, 144));
    EXPECT_EQ(M1().velocity, Point(1, 0));
    EXPECT_EQ(M1().decisionCell, Point(-1, -1));
    EXPECT_EQ(M1().decisionPosition, Point(-1, -1));
    M1().pixelPosition = Point(100, 50);
    ASSERT_EQ(Run("Move Monster M1 By 1,0").status, 0);
    EXPECT_EQ(M1().pixelPosition, Point(144, 48));
    EXPECT_EQ(Run("Move Monster M1 To 0,1").message,
              "Move Monster: Destination must be on map (was 0,1)");
    EXPECT_EQ(Run("Move Monster M1 By 0,5").message,
              "Move Monster: Destination must be on map (was 4,7)");
    EXPECT_EQ(M1().pixelPosition, Point(144, 48));
}

// Put back on a cell whose way ahead it had decided before a wall rose there, the monster
// decides again instead of walking into the wall.
TEST_F(MonsterControl, AMovedMonsterDecidesAfreshFromItsNewCell) {
    Tick(2);  // M1 walks east from (6,3): its next cell (7,3) is decided free
    LiveMap.At(7, 3).surface = 1;
    ASSERT_EQ(Run("Move Monster M1 To 7,4").status, 0);
    for (int i = 0; i < 40; ++i) {
        Tick();
        const Rect square(M1().pixelPosition, Point(48, 48));
        ASSERT_FALSE(square.Contains(Point(7 * 48, 3 * 48 + 24))) << "tick " << i;
    }
}

TEST_F(MonsterControl, AStoredUnknownDirectionIsRefused) {
    MoveMonster move;
    move.direction = 11;
    EXPECT_EQ(move.ToText(), "Move Monster !!!ERROR!!!");
    EXPECT_EQ(move.Execute(ScriptContext()).message,
              "Move Monster: Internal error: unknown direction");
}

// ---- monster settings ----

TEST_F(MonsterControl, MonsterPatternSetsThePatternAndReadsThePriorities) {
    struct Case {
        std::string letters;
        std::string failure;
        std::array<int32_t, 4> slots;
    };
    const Case cases[] = {
        {"fblr", "", {0, 1, 2, 3}},
        {"RFLB", "", {3, 0, 2, 1}},
        {"LLRRX", "", {2, 2, 3, 3}},
        {"FLB", "Monster Pattern: Priority string too short", {1, 1, 1, 1}},
        {"FXBR", "Monster Pattern: Unknown priority 'X'", {0, 1, 1, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.letters);
        M1().pattern = 0;
        M1().priorities = {1, 1, 1, 1};
        EXPECT_EQ(Run("Monster Pattern M1 Special \"" + c.letters + "\"").message, c.failure);
        EXPECT_EQ(M1().pattern, 4);
        EXPECT_EQ(M1().priorities, c.slots);
    }
    ASSERT_EQ(Run("Monster Pattern M1 FollowEdges").status, 0);
    EXPECT_EQ(M1().pattern, 3);
    EXPECT_EQ(M1().priorities, (std::array<int32_t, 4>{0, 1, 1, 1}));
}

TEST_F(MonsterControl, AStoredUnknownPatternChangesNothing) {
    SetMonsterPattern setting;
    ASSERT_EQ(setting.Parse("Monster Pattern M1 Scripted", 0).status, 0);
    setting.pattern = 9;
    EXPECT_EQ(setting.ToText(), "Monster Pattern M1 !!!ERROR!!!");
    M1().pattern = 2;
    EXPECT_EQ(setting.Execute(ScriptContext()).message,
              "Monster Pattern: Internal error: unknown pattern");
    EXPECT_EQ(M1().pattern, 2);
}

TEST_F(MonsterControl, TheOtherSettingsCheckThenChangeOneField) {
    struct Case {
        std::string line;
        std::string failure;
    };
    const Case cases[] = {
        {"Monster Speed M1 25%", ""},
        {"Monster Speed M1 200%", ""},
        {"Monster Speed M1 24%", "Monster Speed: Speed out of range 25%-200% (was 24%)"},
        {"Monster Speed M1 -5%", "Monster Speed: Speed out of range 25%-200% (was -5%)"},
        {"Change Monster M1 Into \"monster a\"",
         "Change Monster...Into: Unknown type \"monster a\""},
        {"Monster Script M1 To \"empty\"",
         "Monster Script: Couldn't find script table entry \"empty\""},
        {"Monster Speed Ghost 100%", "Monster \"Ghost\" not found"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        M1().speed = 100;
        EXPECT_EQ(Run(c.line).message, c.failure);
    }
    EXPECT_EQ(M1().speed, 100);
    ASSERT_EQ(Run("Monster Speed M1 200%").status, 0);
    EXPECT_EQ(M1().speed, 200);
    ASSERT_EQ(Run("Change Monster M1 Into \"No Monster\"").status, 0);
    EXPECT_EQ(M1().type, 0);
    M1().scriptIndex = 0;
    ASSERT_EQ(Run("Monster Script M1 To \"Empty\"").status, 0);
    EXPECT_EQ(M1().scriptIndex, -1);
    EXPECT_EQ(M1().speed, 200);  // nothing else changed
}

TEST_F(MonsterControl, MonsterVisibilityShowsHidesAndToggles) {
    ASSERT_EQ(Run("Monster Visibility M1 Off").status, 0);
    EXPECT_EQ(M1().visible, 0);
    ASSERT_EQ(Run("Monster Visibility M1 Toggle").status, 0);
    EXPECT_EQ(M1().visible, 1);
    ASSERT_EQ(Run("Monster Visibility M1 Toggle").status, 0);
    ASSERT_EQ(Run("Monster Visibility M1 Toggle").status, 0);
    EXPECT_EQ(M1().visible, 1);
    ASSERT_EQ(Run("Monster Visibility M1 On").status, 0);
    EXPECT_EQ(M1().visible, 1);
}

}  // namespace
