// Explode, Slide, Visibility, Map, Display and the comment line, run in a small level in play.

#include <gtest/gtest.h>

#include <algorithm>

#include "base/Timing.h"
#include "levelscript/instructions/CommentDisplayMap.h"
#include "levelscript/instructions/SlideVisibility.h"
#include "play/ActionQueue.h"
#include "play/GameTick.h"
#include "script/core/Script.h"
#include "script/core/ScriptTimeBudget.h"
#include "support/CaseName.h"
#include "support/ScriptWorldFixture.h"
#include "world/Adventure.h"
#include "system/MessageLine.h"
#include "world/LiveWorld.h"
#include "world/Player.h"

namespace {

// Fixture for running single lines in the small level, with lookups by name into the live object
// and monster lists; C2_1, for one, sits at cell 2,1, as the Slide test checks.
class LevelEffects : public ScriptWorldTest {
  protected:
    Object& Obj(const std::string& name) { return *LiveObject(ObjectNamed(name)); }
    Monster& Mon(const std::string& name) { return *LiveMonster(MonsterNamed(name)); }
    // True only when the named object appears exactly once among the objects listed for
    // destruction, so a blast that lists it twice fails the check.
    bool Doomed(const std::string& name) const {
        return std::count(gTick.objectsToDestroy.begin(), gTick.objectsToDestroy.end(),
                          ObjectNamed(name)) == 1;
    }
};

// ---- Explode ----

struct BlastCase {
    // One Explode line and what running it should leave; a failing line queues nothing and lists
    // nothing, so its last three fields are zero.
    std::string line;
    std::string failure;  // "" when the line succeeds
    int32_t ticks;        // of the queued explosion
    size_t objects;       // listed for destruction
    size_t monsters;
};

class ExplodeRun : public LevelEffects, public ::testing::WithParamInterface<BlastCase> {};

TEST_P(ExplodeRun, ChecksThenQueuesAndListsWhatTheBlastTakes) {
    const BlastCase& c = GetParam();
    const ScriptResult r = Run(c.line);
    EXPECT_EQ(r.message, c.failure);
    // A successful line queues exactly one action, a failing one none, whatever the failure.
    EXPECT_EQ(ActionQueue.size(), c.failure.empty() ? 1u : 0u);
    if (!ActionQueue.empty()) {
        // The queued ticks are the line's time scaled by three fifths, as the cases show: For 50
        // gives 30, For 10 gives 6 and For 500 gives 300.
        EXPECT_EQ(ActionQueue.front().explosionTicks, c.ticks);
    }
    EXPECT_EQ(gTick.objectsToDestroy.size(), c.objects);
    EXPECT_EQ(gTick.monstersToDestroy.size(), c.monsters);
}

// The level spans 1,1 to 10,6 and the time must lie in 10 to 500; the failing cases stand one past
// each end, and a corner at column 0 or 11 is refused with both ranges in the message. A one-cell
// blast at 7,4 takes a monster but no object, and a Surface-only blast lists nothing.
INSTANTIATE_TEST_SUITE_P(
    Lines, ExplodeRun,
    ::testing::Values(
        // Every object but the player start and the robot; both monsters.
        BlastCase{"Explode 1,1 To 10,6 Objects Monsters For 50", "", 30, 4, 2},
        BlastCase{"Explode 1,1 To 10,6 For 10", "", 6, 0, 0},
        BlastCase{"Explode 1,1 To 10,6 Objects For 500", "", 300, 4, 0},
        BlastCase{"Explode 1,1 To 10,6 Objects For 9",
                  "Explode: Time was out of range 10-500 (was 9)", 0, 0, 0},
        BlastCase{"Explode 1,1 To 10,6 Objects For 501",
                  "Explode: Time was out of range 10-500 (was 501)", 0, 0, 0},
        BlastCase{"Explode 0,1 To 3,3 Objects For 50",
                  "Explode: Range (0,1)-(3,3) included an area outside the level bounds "
                  "(1,1)-(10,6)",
                  0, 0, 0},
        BlastCase{"Explode 1,1 To 11,6 Objects For 50",
                  "Explode: Range (1,1)-(11,6) included an area outside the level bounds "
                  "(1,1)-(10,6)",
                  0, 0, 0},
        BlastCase{"Explode 3,2 To 3,2 Monsters For 50", "", 30, 0, 0},
        BlastCase{"Explode 7,4 To 7,4 Monsters Objects For 50", "", 30, 0, 1},
        BlastCase{"Explode 6,5 To 9,5 Surface For 50", "", 30, 0, 0}),
    testing_support::CaseName());

TEST_F(LevelEffects, ReversedCornersBlastTheRectangleBetweenThem) {
    ASSERT_EQ(Run("Explode 10,6 To 6,5 Objects For 50").status, 0);
    ASSERT_EQ(ActionQueue.size(), 1u);
    // The corners are put in order and made 0-based: columns 10 and 6 become 5 to 9, rows 6 and 5
    // become 4 to 5, which hold C5_4 and o8_4.
    EXPECT_EQ(ActionQueue.front().area, Rect(5, 4, 9, 5));
    EXPECT_TRUE(Doomed("C5_4"));
    EXPECT_TRUE(Doomed("o8_4"));
}

TEST_F(LevelEffects, ExplodeSparesThePlayerStartTheRobotAndWhatThePlayerCarries) {
    ThePlayer.pockets.Take(ObjectNamed("k7_1"));
    Obj("C2_1").visible = 0;  // hidden on the map: taken
    ASSERT_EQ(Run("Explode 1,1 To 10,6 Objects For 50").status, 0);
    ASSERT_EQ(Run("Explode 1,1 To 5,6 Objects For 50").status, 0);  // twice: listed once
    // Three objects: the pocketed k7_1, the player start and the robot are not listed, and the
    // second, overlapping blast adds nothing.
    EXPECT_EQ(gTick.objectsToDestroy.size(), 3u);
    EXPECT_TRUE(Doomed("C2_1"));
    EXPECT_TRUE(Doomed("C5_4"));
    EXPECT_TRUE(Doomed("o8_4"));
    // The tick destroys what was listed; the spared objects are still found by name afterwards.
    Tick();
    EXPECT_GE(ObjectNamed("S0_0"), 0);
    EXPECT_GE(ObjectNamed("R3_2"), 0);
    EXPECT_GE(ObjectNamed("k7_1"), 0);
}

TEST_F(LevelEffects, ExplodeTakesShownMonstersThatReachIntoTheArea) {
    Mon("M1").pixelPosition = Point(5 * 48 - 47, 3 * 48);  // one pixel into column 5
    Mon("M2").visible = 0;
    // A monster reaching even one pixel into the blast's columns is taken, though most of it lies
    // outside.
    ASSERT_EQ(Run("Explode 5,1 To 5,6 Monsters For 50").status, 0);
    EXPECT_EQ(gTick.monstersToDestroy, std::vector<int32_t>{MonsterNamed("M1")});
    ASSERT_EQ(Run("Explode 1,6 To 3,6 Monsters For 50").status, 0);  // the hidden one stays
    EXPECT_EQ(gTick.monstersToDestroy.size(), 1u);
}

TEST_F(LevelEffects, ExplodeClearsSurfacesAndKillsThePlayerStandingInIt) {
    // Surfaces set on 0-based cells 4,0 and 5,0, the 1-based cells 5,1 and 6,1, so the one-cell
    // blast at 5,1 clears only the first.
    LiveMap.At(4, 0).surface = 1;
    LiveMap.At(5, 0).surface = 1;
    ASSERT_EQ(Run("Explode 5,1 To 5,1 Surface For 50").status, 0);
    EXPECT_EQ(LiveMap.At(4, 0).surface, 0);
    EXPECT_EQ(LiveMap.At(5, 0).surface, 1);
    EXPECT_EQ(ThePlayer.dying, 0);
    ThePlayer.position = Point(30, 0);  // its centre is in column 2
    // A Player blast kills only when the player's centre lies inside the area: the blast on column
    // 1 misses, the one on column 2 sets dying.
    ASSERT_EQ(Run("Explode 1,1 To 1,1 Player For 50").status, 0);
    EXPECT_EQ(ThePlayer.dying, 0);
    ASSERT_EQ(Run("Explode 2,1 To 2,1 Player For 50").status, 0);
    EXPECT_EQ(ThePlayer.dying, 1);
}

// ---- Slide ----

struct SlideCase {
    std::string line;
    // The expected message, empty when the slide is queued.
    std::string failure;
};

class SlideRun : public LevelEffects, public ::testing::WithParamInterface<SlideCase> {};

TEST_P(SlideRun, ChecksInItsOrderAndQueuesNothingOnFailure) {
    // Hide k7_1 and mark o8_4 thrown before each case so their own refusals can be reached.
    Obj("k7_1").visible = 0;
    Obj("o8_4").thrown = 1;
    const SlideCase& c = GetParam();
    EXPECT_EQ(Run(c.line).message, c.failure);
    EXPECT_EQ(ActionQueue.size(), c.failure.empty() ? 1u : 0u);
}

// Destination messages are 1-based: C2_1 at cell 2,1 moved by -3,0 gives 2+1-3=0 and 1+1=2, hence
// "was 0,2"; C5_4 moved by 5,0 gives 11,5. A step of 0,0 is reported as blocked by another object,
// and an unknown name fails with the lookup's message, without the Slide prefix.
INSTANTIATE_TEST_SUITE_P(
    Lines, SlideRun,
    ::testing::Values(
        SlideCase{"Slide C2_1 By -1,0 For 50", ""},
        SlideCase{"Slide R3_2 By 1,0 For 50", "Slide: Cannot slide object of type Control Robot"},
        SlideCase{"Slide S0_0 By 1,0 For 50", "Slide: Cannot slide object of type Player Start"},
        SlideCase{"Slide k7_1 By 1,0 For 50", "Slide: Cannot slide an object which is invisible"},
        SlideCase{"Slide o8_4 By 1,0 For 50",
                  "Slide: Cannot slide an object which is being thrown"},
        SlideCase{"Slide C2_1 By -1,0 For 9", "Slide: Time was out of range 10-500 (was 9)"},
        SlideCase{"Slide C2_1 By -3,0 For 50",
                  "Slide: Object destination must be on map (was 0,2)"},
        SlideCase{"Slide C5_4 By 5,0 For 50",
                  "Slide: Object destination must be on map (was 11,5)"},
        SlideCase{"Slide C2_1 By -2,-1 For 50", "Slide: Cannot slide onto same tile as player"},
        SlideCase{"Slide C2_1 By 1,1 For 50", "Slide: Destination is blocked by another object"},
        SlideCase{"Slide C2_1 By 0,0 For 50", "Slide: Destination is blocked by another object"},
        SlideCase{"Slide Nobody By 0,0 For 50", "Object \"Nobody\" not found"}),
    testing_support::CaseName());

TEST_F(LevelEffects, SlideQueuesTheStepAndTheTicks) {
    // Keywords are matched in any case.
    ASSERT_EQ(Run("slide C2_1 by -1,0 for 50").status, 0);
    ASSERT_EQ(ActionQueue.size(), 1u);
    const Action& a = ActionQueue.front();
    EXPECT_EQ(a.Kind(), ActionKind::ObjectSlide);
    EXPECT_EQ(a.object, ObjectNamed("C2_1"));
    EXPECT_EQ(a.slideOffset, Point(-1, 0));
    // For 50 becomes 30 ticks, the same scaling as Explode.
    EXPECT_EQ(a.objectSlideTicks, 30);
    EXPECT_EQ(Obj("C2_1").cell, Point(2, 1));  // the motion moves it, later
}

TEST_F(LevelEffects, ACarriedObjectDoesNotSlide) {
    ThePlayer.pockets.Take(ObjectNamed("k7_1"));
    // A carried object gets its own refusal, distinct from the invisible one in the table above.
    EXPECT_EQ(Run("Slide k7_1 By 1,0 For 50").message,
              "Slide: Cannot slide an object which is held by the player");
}

// ---- Visibility ----

TEST_F(LevelEffects, VisibilityChangesAtOnceOrQueuesAWipe) {
    struct Case {
        std::string line;
        // Set on the object before the line runs.
        uint8_t visibleBefore;
        std::string failure;
        // Expected after the run; a queued wipe leaves it unchanged for now.
        uint8_t visibleAfter;
        int queuedAppear;  // -1: nothing queued
    };
    // Toggle follows the current state: a wipe from shown queues a disappearing wipe (appear 0)
    // and from hidden an appearing one. The robot may be hidden though it cannot slide; the player
    // start is refused.
    const Case cases[] = {
        {"Visibility Of C2_1 Hide Immediate", 1, "", 0, -1},
        {"Visibility Of C2_1 Show Immediate", 0, "", 1, -1},
        {"Visibility Of C2_1 Toggle Immediate", 0, "", 1, -1},
        {"Visibility Of C2_1 Toggle Immediate", 1, "", 0, -1},
        {"Visibility Of C2_1 Toggle Wipe Left For 20", 1, "", 1, 0},
        {"Visibility Of C2_1 Toggle Wipe Down For 20", 0, "", 0, 1},
        {"Visibility Of C2_1 Show Wipe Up For 501", 0,
         "Visibility Wipe: Time was out of range 10-500 (was 501)", 0, -1},
        // Already so: the time is not even evaluated.
        {"Visibility Of C2_1 Hide Wipe Up For 501", 0, "", 0, -1},
        {"Visibility Of R3_2 Hide Immediate", 1, "", 0, -1},
        {"Visibility Of S0_0 Show Immediate", 0,
         "Visibility: Cannot change visibility of object of type Player Start", 0, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        // Each case starts from an empty queue, so a wipe queued by an earlier case is not
        // counted.
        ClearActionQueue();
        // The name follows the 14 characters of "Visibility Of ", and every name here has four.
        const std::string name = c.line.substr(14, 4);
        Obj(name).visible = c.visibleBefore;
        EXPECT_EQ(Run(c.line).message, c.failure);
        EXPECT_EQ(Obj(name).visible, c.visibleAfter);
        ASSERT_EQ(ActionQueue.size(), c.queuedAppear < 0 ? 0u : 1u);
        if (c.queuedAppear >= 0) {
            EXPECT_EQ(ActionQueue.front().appear, c.queuedAppear);
            // For 20 gives 12 ticks, the three-fifths scaling again.
            EXPECT_EQ(ActionQueue.front().wipeTicks, 12);
        }
    }
}

TEST_F(LevelEffects, VisibilityRefusesCarriedAndFlyingObjects) {
    ThePlayer.pockets.Take(ObjectNamed("k7_1"));
    EXPECT_EQ(Run("Visibility Of k7_1 Show Immediate").message,
              "Visibility: Cannot change visibility of object which is held by the player");
    Obj("C2_1").thrown = 1;
    EXPECT_EQ(Run("Visibility Of C2_1 Hide Immediate").message,
              "Visibility: Cannot change visibility of object being thrown");
}

TEST_F(LevelEffects, AStoredVisibilityOutOfRangeIsRefusedWhenRun) {
    // Each pair puts one stored field out of range after a good parse: a change of 3 or -1, or a
    // transition of 5.
    for (const auto& [change, transition] : {std::pair{3, 0}, std::pair{0, 5}, std::pair{-1, 0}}) {
        ObjectVisibility v;
        ASSERT_EQ(v.Parse("Visibility Of C2_1 Hide Immediate", 0).status, 0);
        v.visibilityType = change;
        v.transition = transition;
        // The text form falls back to a fixed error string instead of a line.
        EXPECT_EQ(v.ToText(), "!!!!ObjectVisibility error");
        EXPECT_EQ(v.Execute(ScriptContext()).message,
                  "Visibility: Unknown visibility change or transition");
        // Execute refuses before touching the object or the queue: C2_1 stays shown and nothing is
        // queued.
        EXPECT_EQ(Obj("C2_1").visible, 1);
        EXPECT_TRUE(ActionQueue.empty());
    }
}

// ---- Map, Display, comments ----

class CountingScreens : public PlayScreens {
  public:
    // Counts openings instead of showing the map screen.
    void Map() override { ++maps; }
    int maps = 0;
};

TEST_F(LevelEffects, MapShowOpensTheMapOnceATickWhateverTheFlag) {
    CountingScreens counting;
    // Play uses the counting screens only while this scope lasts.
    ScopedPlayScreens inUse(counting);
    ThePlayer.mapEnabled = 0;
    // Zeroed so that the check below shows opening the map sets the script's start tick to the
    // current tick.
    gScriptBudget.scriptStartTick = 0;
    TickCounter = 77;
    EXPECT_EQ(Run("Map Show").status, 0);
    EXPECT_EQ(Run("Map Show").status, 0);
    // The second Map Show in the same tick does not open the map again.
    EXPECT_EQ(counting.maps, 1);
    EXPECT_EQ(gScriptBudget.scriptStartTick, 77);  // the time on the map is not the script's
    EXPECT_EQ(ThePlayer.mapEnabled, 0);
    TickCounter = 0;
    // A new tick lets Map Show open the map once more.
    Tick();
    EXPECT_EQ(Run("Map Show").status, 0);
    EXPECT_EQ(counting.maps, 2);
}

TEST_F(LevelEffects, MapSwitchesThePlayersPermission) {
    ThePlayer.mapEnabled = 0;
    // Enable and Disable set the flag whatever it was; each Toggle flips it.
    Run("Map Enable");
    EXPECT_EQ(ThePlayer.mapEnabled, 1);
    Run("Map Toggle");
    EXPECT_EQ(ThePlayer.mapEnabled, 0);
    Run("Map Toggle");
    EXPECT_EQ(ThePlayer.mapEnabled, 1);
    Run("Map Disable");
    EXPECT_EQ(ThePlayer.mapEnabled, 0);
}

TEST_F(LevelEffects, MapRevealAndHideMarkTheCellsOfTheArea) {
    auto explored = [] {
        int n = 0;
        for (int32_t y = 0; y < 6; ++y)
            for (int32_t x = 0; x < 10; ++x) n += LiveMap.At(x, y).explored;
        return n;
    };
    // Hide over the whole level leaves every one of the 60 cells unexplored.
    ASSERT_EQ(Run("Map Hide 1,1 To 10,6").status, 0);
    EXPECT_EQ(explored(), 0);
    ASSERT_EQ(Run("Map Reveal 2,2 To 4,3").status, 0);
    // Reveal 2,2 To 4,3 marks three columns by two rows, 6 cells.
    EXPECT_EQ(explored(), 6);
    // 0-based cell 3,2 is 1-based 4,3, inside the revealed area.
    EXPECT_EQ(LiveMap.At(3, 2).explored, 1);
    ASSERT_EQ(Run("Map Reveal 5,5 To 1,1").status, 0);  // the wrong way about: nothing
    EXPECT_EQ(explored(), 6);
    // An area past the bounds fails with the same message shape as Explode and marks nothing.
    EXPECT_EQ(Run("Map Reveal 0,1 To 5,5").message,
              "Map: Range (0,1)-(5,5) included an area outside the level bounds (1,1)-(10,6)");
    EXPECT_EQ(explored(), 6);
}

TEST_F(LevelEffects, AStoredMapModeOutOfRangePrintsItsFallBackAndDoesNothing) {
    Map map;
    // A mode that no Map line parses to.
    map.mode = 9;
    EXPECT_EQ(map.ToText(), "!!!ERROR!!!");
    const Player before = ThePlayer;
    // Execute still returns success and changes nothing, checked against the copy of the player
    // taken before.
    EXPECT_EQ(map.Execute(ScriptContext()).status, 0);
    EXPECT_EQ(ThePlayer.mapEnabled, before.mapEnabled);
}

TEST_F(LevelEffects, DisplayReplacesTheMessageLine) {
    ScriptErrorMessage = "old";
    ASSERT_EQ(Run("Display \"Hello\"").status, 0);
    EXPECT_EQ(ScriptErrorMessage, "Hello");
    // An empty string clears the line rather than leaving the old text.
    ASSERT_EQ(Run("Display \"\"").status, 0);
    EXPECT_EQ(ScriptErrorMessage, "");
    EXPECT_EQ(Run("Display Left$(\"abc\",-1)").status, 1);  // a failure leaves the line alone
    EXPECT_EQ(ScriptErrorMessage, "");
}

TEST_F(LevelEffects, ACommentChangesNothing) {
    // Leading spaces and mixed case are accepted, and the line has no effect on the queue.
    EXPECT_EQ(Run("  #  Mixed CASE  ").status, 0);
    EXPECT_TRUE(ActionQueue.empty());
}

// In a script the comment lines are passed over wherever they stand, in either branch of an
// If, and still count when a later line names its number.
TEST_F(LevelEffects, CommentLinesInAScriptArePassedOverAndCounted) {
    Script script;
    ASSERT_EQ(script
                  .ParseText("# one\n# two\nIf False\n# false branch\nGV(1)=9\nElse\n"
                             "# true branch\nGV(2)=Add(GV(2),7)\nEnd If\n# last",
                             0)
                  .status,
              0);
    // GV(1) and GV(2) start at 1 and 2; only the Else branch runs, so GV(1) stays 1 and GV(2)
    // becomes 2+7=9.
    ScriptNumberVariables[0] = 1;
    ScriptNumberVariables[1] = 2;
    EXPECT_EQ(script.Run(ScriptContext()).status, 0);
    EXPECT_EQ(ScriptNumberVariables[0], 1);
    EXPECT_EQ(ScriptNumberVariables[1], 9);

    Script failing;
    ASSERT_EQ(failing.ParseText("# one\n\n# three\nGV(1)=Div(1,0)", 0).status, 0);
    EXPECT_EQ(failing.Run(ScriptContext()).message, "Division by zero\nat line 4");
}

}  // namespace
