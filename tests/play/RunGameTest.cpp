// Whole levels through RunGame, driven by the scripted devices: every frame waits one retrace
// and lets one tick pass.

#include <allegro.h>
#include <gtest/gtest.h>

#include "base/Timing.h"
#include "play/GameTick.h"
#include "play/RunGame.h"
#include "settings/Profile.h"
#include "support/PlayFixture.h"
#include "system/DisplayModes.h"
#include "world/Adventure.h"
#include "world/LiveWorld.h"
#include "world/Player.h"

class RunGameTest : public PlayTest {
  protected:
    // Ends a run that went wrong instead of hanging the test.
    void Watchdog(int waits) {
        dev.At(waits, [] { gTick.timeLimitOverruns = kMaxTimeLimitOverruns + 1; });
    }
};

TEST_F(RunGameTest, QuotaThenRobotThenEscapeWinsTheLevel) {
    Level& level = Build({"So.R......"});
    level.sulphurNeeded = 1;
    level.escapeDistance = 4;
    CurrentLevels[1] = std::make_unique<Level>();
    CurrentLevels[1]->password = "VALVE";
    dev.Hold(KEY_RIGHT, 1, 40);  // over the drum, up to the robot
    dev.At(45, [this] { dev.keyboard.Press(KEY_P); });
    dev.At(47, [this] { dev.keyboard.Release(KEY_P); });
    dev.Hold(KEY_LEFT, 50, 100);    // back to the start: three cells away is not enough...
    dev.Hold(KEY_RIGHT, 110, 200);  // ...so on past the robot to the far end
    Watchdog(3000);
    const GameResult result = RunGame();
    EXPECT_EQ(result.end, GameEnd::Completed);
    EXPECT_EQ(result.level, 0);
    EXPECT_EQ(result.score, 101);
    EXPECT_EQ(CurrentLevelIndex, kLevelsPerAdventure);
    EXPECT_EQ(ThePlayer.sulphur, 1);
    EXPECT_EQ(ThePlayer.score, 101);
    EXPECT_EQ(ThePlayer.lives, 3);
    EXPECT_EQ(sounds.Count(kSoundPlatformClear), 1);
    EXPECT_FALSE(gDisplayModes.inGame);
    EXPECT_TRUE(screens.titles.empty());
    // The next level is open for this player from now on.
    EXPECT_EQ(CurrentProfile.AccessFor(TheLevelSet.name).levelPasswords[1], "VALVE");
}

TEST_F(RunGameTest, TheClockTakesEveryLifeAndEndsTheGame) {
    Build({"S.R"}).timeLimit = 1;
    Watchdog(3000);
    EXPECT_EQ(RunGame().end, GameEnd::GameOver);
    EXPECT_EQ(ThePlayer.lives, -1);
    EXPECT_EQ(CurrentLevelIndex, 0);
    EXPECT_EQ(sounds.Count(kSoundBoom), 4);
    // Three deaths of 180 ticks and the last of 240, each after at most a second of play.
    EXPECT_GE(dev.retrace.waits, 3 * 180 + 240);
    EXPECT_LT(dev.retrace.waits, 4 * 60 + 3 * 180 + 240 + 20);
}

TEST_F(RunGameTest, ALostLifeStartsAgainOnTheStartCell) {
    Build({"S..R"});
    dev.Hold(KEY_RIGHT, 1, 12);
    dev.At(15, [this] { dev.keyboard.Press(KEY_ESC); });
    dev.At(16, [this] { dev.keyboard.Release(KEY_ESC); });
    dev.At(300, [] {
        EXPECT_EQ(ThePlayer.position, Point(0, 0));
        EXPECT_EQ(ThePlayer.lives, 2);
        EXPECT_EQ(ThePlayer.dying, 0);
        gTick.timeLimitOverruns = kMaxTimeLimitOverruns + 1;
    });
    RunGame();
    EXPECT_EQ(screens.titles, (std::vector<std::string>{kTimeLimitsTitle}));
}

TEST_F(RunGameTest, TicksPendingBeforeTheGameAreNotPlayed) {
    Build({"S..R"});
    TickCounter = 20;  // as an earlier game or a slow level start can leave them
    int32_t ticksBeforeTheFirstFrame = -1;
    dev.At(1, [&] { ticksBeforeTheFirstFrame = gTick.levelTickCount; });
    Watchdog(10);
    RunGame();
    EXPECT_EQ(ticksBeforeTheFirstFrame, 0);
}

TEST_F(RunGameTest, SixOverrunsEndTheLevelAndFiveDoNot) {
    Build({"S.R"});
    dev.At(10, [] { gTick.timeLimitOverruns = 5; });
    dev.At(100, [] {
        EXPECT_EQ(gTick.timeLimitOverruns, 5);
        gTick.timeLimitOverruns = 6;
    });
    EXPECT_EQ(RunGame().end, GameEnd::TimeLimits);
    EXPECT_EQ(dev.retrace.waits, 101);  // the frame after the last tick
    EXPECT_EQ(screens.titles, (std::vector<std::string>{kTimeLimitsTitle}));
}

// Asked to end, play stops at the next tick, with no other life after this one, also when the
// player is dying with lives left.
TEST_F(RunGameTest, AskedToEndPlayStopsWithNoLifeAfterThisOne) {
    const struct {
        const char* what;
        int escAt;  // Esc pressed at this wait (0: never)
        int32_t wantLives;
    } cases[] = {
        {"walking", 0, 3},
        {"dying", 15, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ScriptedDevices d;
        Build({"S..R"});
        d.Hold(KEY_RIGHT, 1, 12);
        if (c.escAt > 0) d.Hold(KEY_ESC, c.escAt, c.escAt + 1);
        d.At(40, [&d] { d.quit.requested = true; });
        d.At(1000, [] { gTick.timeLimitOverruns = kMaxTimeLimitOverruns + 1; });  // a watchdog
        EXPECT_EQ(RunGame().end, GameEnd::Quit);
        // The frame after the closing tick, and one wait for each key left in the buffer.
        EXPECT_LE(d.retrace.waits, 43);
        EXPECT_EQ(ThePlayer.lives, c.wantLives);
        EXPECT_NE(ThePlayer.position, Point(0, 0));  // no life started again on the start cell
    }
}

TEST_F(RunGameTest, ALevelWithoutARobotIsNotPlayed) {
    Build({"S.."});
    EXPECT_EQ(RunGame().end, GameEnd::NotStarted);
    EXPECT_EQ(screens.titles, (std::vector<std::string>{"Cannot Play Level"}));
    EXPECT_EQ(dev.retrace.waits, 0);
}

TEST_F(RunGameTest, ADyingPlayerDoesNotAlsoEscape) {
    Build({"S.......M", "R........"}).escapeDistance = 2;
    ASSERT_TRUE(StartLevelForPlay());
    ThePlayer.escaping = 1;
    ThePlayer.robotCell = Point(0, 1);
    ThePlayer.position = Point(364, 0);  // far enough, and touching the monster
    ThePlayer.timeLeft = 1;
    ThePlayer.tickCount = 59;  // the clock ends in this tick
    Tick();
    EXPECT_EQ(ThePlayer.timeLeft, 0);
    EXPECT_EQ(ThePlayer.dying, 1);
    EXPECT_EQ(gTick.levelCompleted, 0);
}

TEST_F(RunGameTest, EscapeDistanceIsMeasuredInAStraightLineFromTheSnappedPosition) {
    struct Case {
        Point position;
        uint8_t completed;
    };
    const Case cases[] = {
        {{0, 0}, 0},            // on the robot's cell: the fire
        {{383, 0}, 1},          // snaps to 8 cells: far enough
        {{7 * 48, 0}, 0},       // 7 cells
        {{6 * 48, 5 * 48}, 0},  // 7.8 cells: 374 pixels
    };
    for (const Case& c : cases) {
        Level& level = Build({"SR........", ".........."});
        level.escapeDistance = 8;
        level.map.Resize(10, 10);
        ASSERT_TRUE(StartLevelForPlay());
        ThePlayer.escaping = 1;
        ThePlayer.robotCell = Point(0, 0);
        ThePlayer.position = c.position;
        ThePlayer.timeLeft = 0;
        Tick();
        EXPECT_EQ(gTick.levelCompleted, c.completed) << c.position.x << "," << c.position.y;
        EXPECT_EQ(ThePlayer.fireDeath, 1 - c.completed);
    }
}

// After a death the robot lies again where it was collected, and it is what the player finds
// there: whatever was pushed or dropped onto that cell meanwhile gives way, or the level could
// no longer be won.
TEST_F(RunGameTest, TheReturnedRobotCanBeCollectedAgain) {
    const struct {
        const char* what;
        const char* row;
        const char* onRobotCell;
    } cases[] = {
        {"a dropped spanner", "SRk.", "k2_0"},
        {"a pushed crate", "SRC.", "C2_0"},
        {"nothing", "SR..", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Build({c.row});
        ASSERT_TRUE(StartLevelForPlay());
        const int32_t robot = ObjectNamed("R1_0");
        ThePlayer.pockets.Take(robot);
        ThePlayer.escaping = 1;
        ThePlayer.robotCell = Point(1, 0);
        const int32_t other = c.onRobotCell ? ObjectNamed(c.onRobotCell) : -1;
        if (other >= 0) MoveLiveObject(other, Point(1, 0));

        ReturnRobot();
        EXPECT_EQ(ThePlayer.escaping, 0);
        EXPECT_EQ(ThePlayer.pockets.PocketOf(robot), -1);
        EXPECT_EQ(LiveObjects[size_t(robot)].visible, 1);
        EXPECT_EQ(LiveObjects[size_t(robot)].cell, Point(1, 0));
        EXPECT_EQ(LiveObjectAt(Point(1, 0), CellQuery::InPlay), robot);
        if (other >= 0) {
            EXPECT_EQ(LiveObjects[size_t(other)].visible, 0);
        }

        // Facing the robot, the player takes it again.
        ThePlayer.position = Point(0, 0);
        ThePlayer.facing = kFacingRight;
        ThePlayer.sulphur = 1;
        gTick.keyRepeatDelay = 0;  // the last case's pick-up is not in the way
        Press(KEY_P);
        EXPECT_GE(ThePlayer.pockets.PocketOf(robot), 0);
    }
}
