// Play through the scripted keyboard on small hand-built levels.

#include <allegro.h>
#include <gtest/gtest.h>

#include "base/Random.h"
#include "base/Timing.h"
#include "play/ActionQueue.h"
#include "play/GameTick.h"
#include "support/PlayFixture.h"
#include "world/Adventure.h"
#include "world/LevelMap.h"
#include "world/LiveMonsters.h"
#include "world/LiveWorld.h"
#include "world/Player.h"

namespace {
// Gives the object in play at `cell`; a cell without one fails the test and names the cell.
const Object& ObjectAt(const Point& cell) {
    const int32_t i = LiveObjectAt(cell, CellQuery::InPlay);
    EXPECT_GE(i, 0) << cell.x << "," << cell.y;
    return LiveObjects[size_t(i)];
}
}  // namespace

class WalkTest : public PlayTest {};

// '#' is a wall: one tick of right leaves the player in place and at rest, but turned to the
// right.
TEST_F(WalkTest, AWallStopsThePlayerAtTheCellCorner) {
    Build({"S#", "R."});
    ASSERT_TRUE(Start());
    Hold(KEY_RIGHT, 1);
    EXPECT_EQ(ThePlayer.position, Point(0, 0));
    EXPECT_EQ(ThePlayer.velocity, Point(0, 0));
    EXPECT_EQ(ThePlayer.facing, kFacingRight);
}

TEST_F(WalkTest, TheLevelClockKillsByFire) {
    // A time limit of 1 runs out on the 60th tick: 59 ticks leave the player alive, and the next
    // ends the clock with a death by fire.
    Build({"S.", "R."}).timeLimit = 1;
    ASSERT_TRUE(Start());
    Tick(59);
    EXPECT_EQ(ThePlayer.dying, 0);
    Tick(1);
    EXPECT_EQ(ThePlayer.timeLeft, 0);
    EXPECT_EQ(ThePlayer.dying, 1);
    EXPECT_EQ(ThePlayer.fireDeath, 1);
    Tick(2);  // the second tick of the death sounds the fire, then the death
    ASSERT_EQ(sounds.Count(kSoundBoom), 1);
    EXPECT_EQ(sounds.Count(kSoundDie), 1);
    EXPECT_EQ(sounds.played.back().pan, kCentrePan);
}

TEST_F(WalkTest, BoilingSulphurHaltsOnceThenKills) {
    // '~' is boiling sulphur: the first step toward it halts the player at its edge and sets
    // haltedAtDeadlyCell, and walking on kills with the death sound of floor type 1.
    Build({"S~", "R."});
    ASSERT_TRUE(Start());
    Hold(KEY_RIGHT, 1);
    EXPECT_EQ(ThePlayer.position, Point(0, 0));
    EXPECT_EQ(ThePlayer.haltedAtDeadlyCell, 1);
    Hold(KEY_RIGHT, 6);
    EXPECT_EQ(ThePlayer.dying, 1);
    EXPECT_EQ(sounds.Count(FloorTypes[1].deathSound), 1);
}

TEST_F(WalkTest, CollectingTheQuotaAnnouncesItAndCountsTheDrum) {
    // 'o' is sulphur; with a quota of 1 the one drum both scores and fills it, and its sound and
    // the quota announcement come in the two ticks after the pickup.
    Build({"So.", "R.."}).sulphurNeeded = 1;
    ASSERT_TRUE(Start());
    Hold(KEY_RIGHT, 8);
    EXPECT_EQ(ThePlayer.sulphur, 1);
    EXPECT_EQ(ThePlayer.score, 1);
    EXPECT_EQ(LiveObjectAt(Point(1, 0), CellQuery::InPlay), -1);
    Tick(2);
    EXPECT_EQ(sounds.Count(kSoundCollectTreasure), 1);
    EXPECT_EQ(sounds.Count(kSoundAllSulphurRetrieved), 1);
    for (const PlayedSound& s : sounds.played) EXPECT_EQ(s.pan, kCentrePan);
}

TEST_F(WalkTest, PipesCarryThePlayerThroughOnlyAlongTheirAxis) {
    // '-' is a pipe across: walked into from the side it takes the player on to x 96 or beyond,
    // two cells on; the second level puts the same pipe below the start, where walking down into
    // it is refused.
    Build({"S-..", "R..."});
    ASSERT_TRUE(Start());
    Hold(KEY_RIGHT, 8);
    EXPECT_EQ(ThePlayer.inPipe, 1);
    Tick(12);  // the pipe carries on without keys
    EXPECT_EQ(ThePlayer.inPipe, 0);
    EXPECT_GE(ThePlayer.position.x, 96);

    Build({"S.", "-.", "R."});
    ASSERT_TRUE(Start());
    Hold(KEY_DOWN, 5);
    EXPECT_EQ(ThePlayer.position, Point(0, 0));
}

TEST_F(WalkTest, FivePassesThroughOnePipeCellKill) {
    // The pipes close a ring of eight cells through (2,1); set going by ten ticks of right, the
    // player laps it until the fifth pass down that cell kills.
    Build({"S-+-+", "..|.|", "R.+-+"});
    ASSERT_TRUE(Start());
    Hold(KEY_RIGHT, 10);
    // Bounded at 1000 ticks so a player that never dies still ends the test.
    int ticks = 0;
    while (!ThePlayer.dying && ticks < 1000) {
        Tick();
        ++ticks;
    }
    EXPECT_EQ(ThePlayer.dying, 1);
    EXPECT_EQ(LiveMap.At(2, 1).pipePassesDown, 5);
    EXPECT_GT(ticks, 3 * 8 * 48 / 7);  // more than three whole laps first
}

class CrateTest : public PlayTest {};

// Each row starts with the crate next to the player; a pushes count of -1 keeps the strength
// through both pushes, 1 spends it on one, and without strength, or against a wall, an object or
// sulphur, the crate stays in column 1. In every case the player ends in the cell before the
// crate, at 48 pixels a cell.
TEST_F(CrateTest, PushesNeedStrengthAndRoom) {
    struct Case {
        const char* row;
        uint8_t strong;
        int32_t pushes;
        int32_t crateColumn;  // where the crate ends
        uint8_t strongAfter;
    };
    const Case cases[] = {
        {"SC..", 0, -1, 1, 0}, {"SC..", 1, -1, 3, 1}, {"SC..", 1, 1, 2, 0},
        {"SC#.", 1, -1, 1, 1}, {"SCk.", 1, -1, 1, 1}, {"SC~.", 1, -1, 1, 1},
    };
    for (const Case& c : cases) {
        Build({c.row, "R..."});
        ASSERT_TRUE(Start());
        ThePlayer.strong = c.strong;
        ThePlayer.cratePushes = c.pushes;
        Hold(KEY_RIGHT, 100);
        const int32_t crate = ObjectNamed("C1_0");
        EXPECT_EQ(LiveObjects[size_t(crate)].cell, Point(c.crateColumn, 0)) << c.row;
        EXPECT_EQ(ThePlayer.strong, c.strongAfter) << c.row;
        EXPECT_EQ(ThePlayer.position.x, (c.crateColumn - 1) * 48) << c.row;
    }
}

// A push queues two actions; the tick after plays the push sound, for the 19 ticks after that the
// level clock stands and the crate is still in cell 1, and the next tick puts it in cell 2 and
// empties the queue.
TEST_F(CrateTest, APushPlaysItsSoundAndHoldsTheGameWhileTheCrateSlides) {
    Build({"SC.", "R.."});
    ASSERT_TRUE(Start());
    ThePlayer.strong = 1;
    Press(KEY_RIGHT);
    ASSERT_EQ(ActionQueue.size(), 2u);
    Tick();
    EXPECT_EQ(sounds.Count(kSoundCratePush), 1);
    const int32_t clock = ThePlayer.tickCount;
    Tick(19);
    EXPECT_EQ(ThePlayer.tickCount, clock);  // the world stands while the crate slides
    EXPECT_EQ(ObjectAt(Point(1, 0)).type, kObjectCrate);
    Tick();
    EXPECT_EQ(ObjectAt(Point(2, 0)).type, kObjectCrate);
    EXPECT_TRUE(ActionQueue.empty());
}

// 'D' is a door: walking into it does nothing until it is queued for destruction and destroyed, as
// a script would ask, after which the player walks two cells on to x 96.
TEST_F(CrateTest, DoorsBlockUntilTheyAreGone) {
    Build({"SD.", "R.."});
    ASSERT_TRUE(Start());
    Hold(KEY_RIGHT, 5);
    EXPECT_EQ(ThePlayer.position, Point(0, 0));
    gTick.objectsToDestroy.push_back(ObjectNamed("D1_0"));  // what a script that opens it asks
    DestroyQueuedObjects();
    Hold(KEY_RIGHT, 30);
    Tick(30);
    EXPECT_EQ(ThePlayer.position.x, 96);
}

class PocketPlayTest : public PlayTest {
  protected:
    // The player in the middle of a plus of things to pick up, facing `key`'s way.
    void Face(int key) {
        Hold(key, 1);
        // Lets kKeyRepeatTicks pass before the next key, the same wait that follows each press in
        // these tests.
        Tick(kKeyRepeatTicks);
    }
};

TEST_F(PocketPlayTest, ThreePocketsFillAndAFourthThingStays) {
    // The player stands at (1,1) with spanners on all four sides and the robot at (2,2); facing
    // left, up, right and down in turn fills the three pockets in that order, and the fourth
    // spanner, below, stays uncarried with only three bleeps sounded.
    Build({".k.", "kSk", ".kR"});
    ASSERT_TRUE(Start());
    const int keys[] = {KEY_LEFT, KEY_UP, KEY_RIGHT, KEY_DOWN};
    for (int key : keys) {
        Face(key);
        Press(KEY_P);
        Tick(kKeyRepeatTicks);
    }
    EXPECT_EQ(
        ThePlayer.pockets.slots,
        (std::array<int32_t, 3>{ObjectNamed("k0_1"), ObjectNamed("k1_0"), ObjectNamed("k2_1")}));
    EXPECT_EQ(ObjectAt(Point(1, 2)).carried, 0);
    EXPECT_EQ(sounds.Count(kSoundBleepShort), 3);
}

TEST_F(PocketPlayTest, TheRobotWantsTheQuotaAndCutsTheClock) {
    // With the robot beside the player, asking for it without the quota only gives a message; with
    // the drum counted it starts the escape, cuts timeLeft from 300 to 10, keeps the robot's cell
    // and sounds its two sounds on the next tick.
    Build({"SR", ".."}).sulphurNeeded = 1;
    ASSERT_TRUE(Start());
    ThePlayer.timeLeft = 300;
    Face(KEY_RIGHT);
    Press(KEY_P);
    EXPECT_EQ(ScriptErrorMessage, "Sorry, you haven't collected enough sulphur.");
    EXPECT_EQ(ThePlayer.escaping, 0);
    Tick(kKeyRepeatTicks);
    ThePlayer.sulphur = 1;
    Press(KEY_P);
    EXPECT_EQ(ThePlayer.escaping, 1);
    EXPECT_EQ(ThePlayer.timeLeft, 10);
    EXPECT_EQ(ThePlayer.robotCell, Point(1, 0));
    Tick();
    EXPECT_EQ(sounds.Count(kSoundMetalSweep), 1);
    EXPECT_EQ(sounds.Count(kSoundControlRobotCollected), 1);
}

TEST_F(PocketPlayTest, DroppingPutsTheThingInFrontAndTheRobotStays) {
    // With the spanner held, a drop toward the robot below keeps it in the pocket; facing right
    // again walks the player into the spanner's empty cell, so the drop puts it one cell on, at
    // (2,0), with a sound at frequency 900 in the centre.
    Build({"Sk.", "R.#"});
    ASSERT_TRUE(Start());
    Face(KEY_RIGHT);
    Press(KEY_P);
    Tick(kKeyRepeatTicks);
    const int32_t spanner = ObjectNamed("k1_0");
    ASSERT_EQ(ThePlayer.pockets.Slot(0), spanner);

    Face(KEY_DOWN);  // the robot is in the way: nothing to drop onto
    Press(KEY_D);
    Tick(kKeyRepeatTicks);
    EXPECT_EQ(ThePlayer.pockets.Slot(0), spanner);

    Face(KEY_RIGHT);  // walks into the spanner's old cell and faces on
    ASSERT_EQ(ThePlayer.position, Point(48, 0));
    Press(KEY_D);
    EXPECT_EQ(ThePlayer.pockets.Slot(0), -1);
    EXPECT_EQ(LiveObjectAt(Point(2, 0), CellQuery::InPlay), spanner);
    Tick();
    EXPECT_EQ(sounds.played.back().frequency, 900);
    EXPECT_EQ(sounds.played.back().pan, kCentrePan);

    Tick(kKeyRepeatTicks);
    // Putting the robot in a pocket and selecting it makes the drop give the orders message.
    ThePlayer.pockets.Slot(1) = ObjectNamed("R0_1");
    ThePlayer.pockets.selected = 1;
    Press(KEY_D);
    EXPECT_EQ(ScriptErrorMessage,
              "Dropping the control robot would be a direct violation of your orders!");
}

TEST_F(PocketPlayTest, ThrowingNeedsAThrowAndNeverTheRobot) {
    // A pocketed spanner without a throw script can't be thrown; given a failing one, the error
    // names the object and the script; and the robot in the first pocket is refused with its own
    // message.
    Build({"Sk..", "R..."});
    ASSERT_TRUE(Start());
    Face(KEY_RIGHT);
    Press(KEY_P);
    Tick(kKeyRepeatTicks);
    Press(KEY_T);
    EXPECT_EQ(ScriptErrorMessage, "You can't throw it.");
    Tick(kKeyRepeatTicks);

    const int32_t spanner = ObjectNamed("k1_0");
    LiveObjects[size_t(spanner)].throwKeyScript = FailingScript();
    Press(KEY_T);
    EXPECT_EQ(ScriptErrorMessage, "No matching \"End If\"\nat line 1\nin \"k1_0\" ThrowKey script");
    Tick(kKeyRepeatTicks);

    ThePlayer.pockets.Slot(0) = ObjectNamed("R0_1");
    dev.keyboard.Press(KEY_T);
    Tick(kKeyRepeatTicks + 1);  // held: the message comes once every 20 ticks
    EXPECT_EQ(ScriptErrorMessage,
              "Throwing the control robot away would be a direct violation of your orders!");
}

TEST_F(PocketPlayTest, PocketKeysSelectAndClick) {
    // Z makes pocket 2 the selected one and X then makes it 0, wrapping from the last pocket to
    // the first; the number key 2 picks pocket 1. Each pick clicks, the third heard on the tick
    // after it.
    Build({"S.", "R."});
    ASSERT_TRUE(Start());
    Press(KEY_Z);
    EXPECT_EQ(ThePlayer.pockets.selected, 2);
    Tick(kKeyRepeatTicks);
    Press(KEY_X);
    EXPECT_EQ(ThePlayer.pockets.selected, 0);
    Tick(kKeyRepeatTicks);
    Press(KEY_2);
    EXPECT_EQ(ThePlayer.pockets.selected, 1);
    Tick();
    EXPECT_EQ(sounds.Count(kSoundTick), 3);
}

// The world's tick carries on a slide and a flight that nothing else drives.
class WorldMotionTest : public PlayTest {};

TEST_F(WorldMotionTest, TheTickFinishesASlideAndAFlight) {
    // The crate sits below the spanner; both motions are set by hand, so only the world's tick can
    // finish them.
    Build({"Sk...", "RC..."});
    ASSERT_TRUE(Start());
    const int32_t spanner = LiveObjectAt(Point(1, 0), CellQuery::InPlay);
    const int32_t crate = LiveObjectAt(Point(1, 1), CellQuery::InPlay);
    ASSERT_GE(spanner, 0);
    ASSERT_GE(crate, 0);
    Object& sliding = LiveObjects[size_t(crate)];
    sliding.slideTicks = 3;
    sliding.slideOffset = Point(1, 0);
    Object& flying = LiveObjects[size_t(spanner)];
    flying.thrown = 1;  // two cells to the right at 8 pixels a tick: 12 ticks
    flying.throwVelocity = Point(8, 0);
    flying.throwDistance = 2 * 48;

    // A slide of 3 ticks keeps the crate in its cell for two ticks and moves it one cell right on
    // the third.
    Tick(2);
    EXPECT_EQ(LiveObjects[size_t(crate)].cell, Point(1, 1));
    Tick();
    EXPECT_EQ(LiveObjects[size_t(crate)].slideTicks, 0);
    EXPECT_EQ(ObjectAt(Point(2, 1)).type, kObjectCrate);
    // Eight more ticks leave the flight in the air at 11 ticks; the 12th lands the spanner two
    // cells on, at (3,0).
    Tick(8);
    EXPECT_EQ(LiveObjects[size_t(spanner)].thrown, 1);
    Tick();
    EXPECT_EQ(LiveObjects[size_t(spanner)].thrown, 0);
    EXPECT_EQ(LiveObjects[size_t(spanner)].cell, Point(3, 0));
}

class DestroyTest : public PlayTest {};

TEST_F(DestroyTest, DestroyedObjectsLeavePocketsAndQueuedActionsInStep) {
    // Object 2 is listed twice but goes once; the objects after it move down one, and pockets and
    // queued actions follow: the pocket with 2 empties, 4 becomes 3, the slide of 2 is dropped,
    // the wipe of 4 now names 3 and the slide of 3 now names 2.
    Build({"Skkkk", "R...."});
    ASSERT_TRUE(Start());
    // Objects: 0 start, 1 spanner k1_0, 2 k2_0, 3 k3_0, 4 k4_0, 5 robot.
    ASSERT_EQ(ObjectNamed("k2_0"), 2);
    ThePlayer.pockets.Take(2);
    ThePlayer.pockets.Take(4);
    ThePlayer.pockets.Take(1);
    ActionQueue.push_back(Action::ObjectSlide(2, Point(0, 1), 5));
    ActionQueue.push_back(Action::Wipe(4, false, 1, 4));
    ActionQueue.push_back(Action::ObjectSlide(3, Point(0, 1), 5));
    gTick.objectsToDestroy = {2, 2};
    DestroyQueuedObjects();

    EXPECT_EQ(LiveObjects.size(), 5u);
    EXPECT_EQ(ThePlayer.pockets.slots, (std::array<int32_t, 3>{-1, ObjectNamed("k4_0"), 1}));
    EXPECT_EQ(ObjectNamed("k4_0"), 3);
    ASSERT_EQ(ActionQueue.size(), 2u);
    EXPECT_EQ(ActionQueue[0].wipeObject, 3);
    EXPECT_EQ(ActionQueue[1].object, 2);
    // Cell lookups still find the renumbered objects in their cells.
    EXPECT_EQ(LiveObjectAt(Point(3, 0), CellQuery::InPlay), ObjectNamed("k3_0"));
    EXPECT_EQ(LiveObjectAt(Point(0, 1), CellQuery::InPlay), ObjectNamed("R0_1"));
}

TEST_F(DestroyTest, MonstersGoOnceEachHighestFirstWithTheirDestroyScripts) {
    // Destroying indices 3 and 1, each listed twice, removes each once and leaves M1 and M3,
    // renumbered for lookup; M2 runs the failing destroy script of entry 0, and its message is the
    // one left.
    Level& level = Build({"S.....", "R.MMMM"});
    level.monsterScripts.entries[0].destroyScript = FailingScript();
    ASSERT_TRUE(Start());
    gTick.monstersToDestroy = {3, 1, 3, 1};
    DestroyQueuedMonsters();
    ASSERT_EQ(LiveMonsters.size(), 2u);
    EXPECT_EQ(LiveMonsters[0].name, "M1");
    EXPECT_EQ(LiveMonsters[1].name, "M3");
    EXPECT_EQ(MonsterByName("M3", LiveMonsters, Search::Indexed), 1);
    EXPECT_EQ(MonsterByName("M2", LiveMonsters, Search::Indexed), -1);
    // The lower index ran last.
    EXPECT_EQ(ScriptErrorMessage, "No matching \"End If\"\nat line 1\nin \"M2\" Destroy script");
}

TEST_F(DestroyTest, AMonsterDeadForSixteenTicksIsRemoved) {
    Build({"S....M", "R....."});
    ASSERT_TRUE(Start());
    // A dying count of 16 is reached, so the next tick removes the monster.
    LiveMonsters[0].dyingTicks = 16;
    Tick();
    EXPECT_TRUE(LiveMonsters.empty());
}

TEST_F(DestroyTest, MoreThanAHundredMonstersAreCut) {
    // The map grows to 20 by 9 so 101 monsters fit at columns 5 to 19 and rows 2 to 8; play keeps
    // only the first 100, N0 to N99, and says so.
    Level& level = Build({"S...................", "R..................."});
    level.map.Resize(20, 9);
    for (int i = 0; i < 101; ++i) {
        Monster m;
        m.type = 1;
        m.cell = Point(5 + i % 15, 2 + i / 15);
        m.name = std::string("N").append(std::to_string(i));
        level.monsters.push_back(m);
    }
    ASSERT_TRUE(Start());
    Tick();
    EXPECT_EQ(LiveMonsters.size(), 100u);
    EXPECT_EQ(LiveMonsters.back().name, "N99");
    EXPECT_EQ(MonsterByName("N100", LiveMonsters, Search::Indexed), -1);
    EXPECT_EQ(ScriptErrorMessage, "Too many monsters.");
}

TEST_F(DestroyTest, AMonsterTouchingThePlayerKills) {
    Build({"S.M", "R.."});
    ASSERT_TRUE(Start());
    // Two cells away, the monster leaves the player alive.
    Tick();
    EXPECT_EQ(ThePlayer.dying, 0);
    LiveMonsters[0].pixelPosition = Point(36, 0);  // 12 pixels of overlap, 4 after the insets
    Tick();
    EXPECT_EQ(ThePlayer.dying, 1);
    EXPECT_EQ(sounds.Count(kSoundDie), 1);
}

class TickFlowTest : public PlayTest {};

// The pause toggles only on a fresh press of F8: holding it or letting it go changes nothing, and
// the tick that pauses still runs while the one that resumes does not.
TEST_F(TickFlowTest, ThePauseKeyLatches) {
    Build({"S.", "R."});
    ASSERT_TRUE(Start());
    dev.keyboard.Press(KEY_F8);
    Tick();  // pauses, and this tick still runs
    EXPECT_EQ(gTick.paused, 1);
    EXPECT_EQ(ThePlayer.tickCount, 1);
    Tick(5);  // still held: nothing toggles, nothing moves
    dev.keyboard.Release(KEY_F8);
    Tick(5);
    EXPECT_EQ(gTick.paused, 1);
    EXPECT_EQ(ThePlayer.tickCount, 1);
    dev.keyboard.Press(KEY_F8);
    Tick();  // resumes; this tick stands still
    EXPECT_EQ(gTick.paused, 0);
    EXPECT_EQ(ThePlayer.tickCount, 1);
    Tick();  // held from before: no new pause
    EXPECT_EQ(gTick.paused, 0);
    EXPECT_EQ(ThePlayer.tickCount, 2);
}

TEST_F(TickFlowTest, AHeldScreenKeyOpensItsScreenOncePerPress) {
    struct Row {
        int key;
        // A reference to the recorder's count, so each row reads the count as it stands after the
        // ticks.
        const int& opened;
    };
    const Row rows[] = {{KEY_F1, screens.helps}, {KEY_F2, screens.options}, {KEY_M, screens.maps}};
    Build({"S.", "R."});
    ASSERT_TRUE(Start());
    // Enabled so the M row can open the map.
    ThePlayer.mapEnabled = 1;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.key);
        const int clicks = sounds.Count(kSoundTick);
        dev.keyboard.Press(row.key);
        // Thirty ticks with the key held open the screen only once.
        Tick(30);
        EXPECT_EQ(row.opened, 1);
        dev.keyboard.Release(row.key);
        Tick();
        Press(row.key);
        EXPECT_EQ(row.opened, 2);
        Tick();  // the click queued in a tick plays in the next
        EXPECT_EQ(sounds.Count(kSoundTick) - clicks, 2);
    }
}

TEST_F(TickFlowTest, ClockScriptsRunInSixSlices) {
    Build({"Skk.", "R..."});  // objects: start, k1_0, k2_0, robot
    ASSERT_TRUE(Start());
    for (Object& o : LiveObjects) o.clockScript = FailingScript();
    std::vector<std::string> named;
    for (int s = 0; s < 6; ++s) {
        ScriptErrorMessage.clear();
        Tick();
        // The four characters after the opening quote name the object whose clock script failed
        // this tick, or nothing if none did.
        const size_t at = ScriptErrorMessage.find("in \"");
        named.push_back(at == std::string::npos ? "" : ScriptErrorMessage.substr(at + 4, 4));
    }
    // Slices of 4: {}, {0}, {1}, {}, {2}, {3}; the start runs no scripts.
    EXPECT_EQ(named, (std::vector<std::string>{"", "", "k1_0", "", "k2_0", "R0_1"}));
}

TEST_F(TickFlowTest, EscGivesUpALifeOrAllOfThem) {
    // Esc alone kills the player with a squish, leaving 3 lives; with shift held it takes every
    // life; and during a running explosion it empties the queue and still kills.
    Build({"S.", "R."});
    ASSERT_TRUE(Start());
    Press(KEY_ESC);
    EXPECT_EQ(ThePlayer.dying, 1);
    EXPECT_EQ(ThePlayer.lives, 3);
    EXPECT_EQ(sounds.Count(kSoundSquish), 1);

    ASSERT_TRUE(Start());
    Tick(kKeyRepeatTicks);
    dev.keyboard.Press(KEY_LSHIFT);
    Press(KEY_ESC);
    EXPECT_EQ(ThePlayer.lives, 0);

    ASSERT_TRUE(Start());
    dev.keyboard.ReleaseAll();
    ActionQueue.push_back(Action::Explosion(Rect(0, 0, 0, 0), 30));
    Tick(3);
    Press(KEY_ESC);
    EXPECT_TRUE(ActionQueue.empty());
    EXPECT_EQ(ThePlayer.dying, 1);
    EXPECT_EQ(ThePlayer.lives, 0);
}

TEST_F(TickFlowTest, ABacklogIsCutAndASlowTickCounts) {
    Build({"S.", "R."});
    ASSERT_TRUE(Start());
    // A backlog of 7 timer ticks is cut to 1 after a tick, while one of 6 is left as it is.
    TickCounter = 7;
    Tick();
    EXPECT_EQ(TickCounter.load(), 1);
    TickCounter = 6;
    Tick();
    EXPECT_EQ(TickCounter.load(), 6);

    // A screen that takes 301 timer ticks is not held against the logic...
    struct SlowHelp : RecordingScreens {
        void Help() override { TickCounter += 301; }
    } slow;
    ScopedPlayScreens slowInUse(slow);
    TickCounter = 0;
    Press(KEY_F1);
    Tick(kKeyRepeatTicks);  // the click plays
    EXPECT_EQ(gTick.timeLimitOverruns, 0);
    // ...but logic that does is.
    struct SlowSounds : SoundRecorder {
        void Play(int32_t, int32_t, int32_t, int32_t) override { TickCounter += 301; }
    } slowSounds;
    ScopedSounds slowSoundsInUse(slowSounds);
    TickCounter = 0;
    // Esc plays a sound within the logic, and the 301 ticks it spends count one overrun, with its
    // message.
    Press(KEY_ESC);
    EXPECT_EQ(gTick.timeLimitOverruns, 1);
    EXPECT_EQ(ScriptErrorMessage, "Game logic exceeded the allowed time limit");
}

TEST_F(WalkTest, CellScriptsRunOnEnteringAndTheFirstErrorIsShown) {
    // Crossing from (0,0) to (1,0) runs the first cell's exit script and the second's enter
    // script; both fail, and the first failure is the one shown, naming the cell as 1,1.
    Build({"S..", "R.."});
    ASSERT_TRUE(Start());
    LiveMap.At(0, 0).exitScript = FailingScript();
    LiveMap.At(1, 0).enterScript = FailingScript();
    Hold(KEY_RIGHT, 5);  // the middle of the player crosses into the next cell
    EXPECT_EQ(ScriptErrorMessage, "No matching \"End If\"\nat line 1\nin 1,1 Exit script");
    ScriptErrorMessage.clear();
    Hold(KEY_RIGHT, 10);  // on into the last cell: no script of its way fails
    EXPECT_EQ(ScriptErrorMessage, "");

    Build({"So.", "R.."});
    ASSERT_TRUE(Start());
    // The global treasure script runs when the sulphur is picked up, and its failure is shown.
    GlobalTreasureScript = FailingScript();
    Hold(KEY_RIGHT, 5);
    EXPECT_EQ(ScriptErrorMessage, "No matching \"End If\"\nat line 1\nin Global Treasure script");
}

namespace {
// A tick state with every member away from its start value.
GameTickState Worn() {
    // Each member is set away from what a new GameTickState holds, so any start that puts one back
    // shows in the comparison.
    GameTickState s;
    s.levelTickCount = 7;
    s.levelCompleted = 1;
    s.keyRepeatDelay = 3;
    s.paused = 1;
    s.pauseKeyHeld = 1;
    s.playerMoveKeyState = 2;
    s.controlsReversedFlag = 1;
    s.mapShownThisTick = 1;
    s.screenKeysHeld = 5;
    s.timeLimitOverruns = 4;
    s.objectsToDestroy = {2};
    s.monstersToDestroy = {1, 3};
    return s;
}
}  // namespace

// What lasts a level, a life or a game: each start puts back its own members and keeps the rest.
TEST(GameTickStateTest, EachStartPutsBackWhatLastsThatLong) {
    using Change = void (*)(GameTickState&);
    // Each case runs one start on a worn state and compares it with the worn state changed by
    // hand: a level puts back the level clock, completion, move key state and reversed controls; a
    // life only the reversed controls; a game the repeat delay, overruns, pause and screen keys.
    // The map flag and both destroy lists come back only with Reset.
    struct Case {
        const char* what;
        void (GameTickState::*start)();
        Change expected;
    };
    const Case cases[] = {
        {"level", &GameTickState::StartLevel,
         [](GameTickState& s) {
             s.levelTickCount = s.playerMoveKeyState = s.controlsReversedFlag = 0;
             s.levelCompleted = 0;
         }},
        {"life", &GameTickState::StartLife, [](GameTickState& s) { s.controlsReversedFlag = 0; }},
        {"game", &GameTickState::StartGame,
         [](GameTickState& s) {
             s.keyRepeatDelay = s.timeLimitOverruns = 0;
             s.paused = s.pauseKeyHeld = s.screenKeysHeld = 0;
         }},
        {"reset", &GameTickState::Reset, [](GameTickState& s) { s = GameTickState(); }},
    };
    for (const Case& c : cases) {
        GameTickState state = Worn();
        (state.*c.start)();
        GameTickState expected = Worn();
        c.expected(expected);
        EXPECT_TRUE(state == expected) << c.what;
    }
}

TEST(GameTickStateTest, TheOneResetAlsoEndsTheBudgetAndClearsTheMessage) {
    // The worn state must differ from a new one for the reset to show.
    gTick = Worn();
    ASSERT_FALSE(gTick == GameTickState());
    StartScriptTimeBudget();
    SetScriptStepBudget(10);
    ScriptErrorMessage = "left over";
    // One call puts back the tick state, ends the script time and step budgets and empties the
    // error message.
    ResetGameTickGlobals();
    EXPECT_TRUE(gTick == GameTickState());
    EXPECT_FALSE(LogicTimeExceeded());
    EXPECT_EQ(gScriptBudget.logicTimeLimitOn, 0);
    EXPECT_EQ(gScriptBudget.stepBudgetOn, false);
    EXPECT_EQ(ScriptErrorMessage, "");
}

// Asking for the played level outside any level answers an empty level, made without taking
// numbers from the random sequence: what a level draws never depends on what ran before it.
TEST(PlayedLevelTest, OutsideALevelItIsEmptyAndLeavesTheRandomSequenceAlone) {
    // The level index is global, so it is kept and put back after the check.
    const int32_t index = CurrentLevelIndex;
    CurrentLevelIndex = -1;
    SeedRandom(5);
    EXPECT_TRUE(PlayedLevel().monsters.empty());
    // Seeded with 5, the state is still 5: no number was drawn.
    EXPECT_EQ(RandomState(), 5u);
    CurrentLevelIndex = index;
}
