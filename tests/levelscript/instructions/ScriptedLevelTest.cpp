// A whole level whose scripts create, move, re-pattern and destroy monsters, throw an object
// that strikes one, and blow a wall out of the player's way, played headless through RunGame
// with the scripted devices until it is won.

#include <allegro.h>
#include <gtest/gtest.h>

#include "play/GameTick.h"
#include "play/RunGame.h"
#include "support/PlayFixture.h"
#include "system/MessageLine.h"
#include "world/Adventure.h"
#include "world/LiveWorld.h"
#include "world/Player.h"

namespace {

// The boss in the lower corridor starts it all when the level starts.
const char* kBossCreate =
    "Create Monster \"Guard\" Bump(1) Type \"Monster A\" At 11,3 West BackForth Speed 100% "
    "Script \"Empty\"\n"
    "Move Monster Guard To 10,3\n"
    "Monster Pattern Guard Special \"FLRB\"\n"
    "Create Monster \"Extra\" Type \"Monster B\" At 12,3 West BackForth Speed 50% Script "
    "\"Empty\"\n"
    "Destroy Monster Extra Animate\n"
    "Explode 4,1 To 4,1 Surface For 20\n"
    "Throw k0_2 East From 2,3 For 10 Speed 8 HitMonsters\n"
    "Destroy Monster This Animate";

class ScriptedLevelTest : public PlayTest {};

TEST_F(ScriptedLevelTest, ScriptsClearTheWayAndTheLevelIsWon) {
    Level& level = Build({
        "So.#R.......",
        "############",
        "k..........M",
        "############",
    });
    level.sulphurNeeded = 1;
    level.escapeDistance = 4;
    MonsterScriptEntry boss("Boss");
    ASSERT_EQ(boss.createScript.Edit()
                  .ParseText(kBossCreate, FlagsForScript(ScriptSlot::MonsterCreate))
                  .status,
              0);
    level.monsterScripts.entries.push_back(boss);
    level.monsters.front().scriptName = "Boss";
    for (Object& o : level.objects) {
        if (o.name != "k0_2") continue;
        ASSERT_EQ(o.throwHitScript.Edit()
                      .ParseText("Destroy Monster Hit", FlagsForScript(ScriptSlot::ObjectThrowHit))
                      .status,
                  0);
    }

    int checks = 0;
    dev.At(3, [&checks] {
        ++checks;
        // Created, moved and re-patterned; the wall is gone; the blast still plays.
        const int32_t guard = MonsterByName("Guard", LiveMonsters, Search::InListOrder);
        ASSERT_GE(guard, 0);
        EXPECT_EQ(LiveMonster(guard)->pixelPosition, Point(9 * 48, 2 * 48));
        EXPECT_EQ(LiveMonster(guard)->pattern, 4);
        EXPECT_EQ(LiveMonster(guard)->priorities, (std::array<int32_t, 4>{0, 2, 3, 1}));
        EXPECT_EQ(ScriptStringVariables[0], "Guard");
        EXPECT_EQ(LiveMap.At(3, 0).surface, 0);
        EXPECT_EQ(LiveObject(ObjectByName("k0_2", LiveObjects, Search::InListOrder))->thrown, 1);
    });
    dev.At(60, [&checks] {
        ++checks;
        // The thrown spanner struck the guard; the two others died by their animation.
        EXPECT_EQ(MonsterByName("Guard", LiveMonsters, Search::InListOrder), -1);
        EXPECT_TRUE(LiveMonsters.empty());
        EXPECT_EQ(LiveObject(ObjectByName("k0_2", LiveObjects, Search::InListOrder))->thrown, 0);
        EXPECT_EQ(ScriptErrorMessage, "");
    });
    dev.Hold(KEY_RIGHT, 1, 60);  // over the drum, through the blown wall, up to the robot
    dev.At(65, [this] { dev.keyboard.Press(KEY_P); });
    dev.At(67, [this] { dev.keyboard.Release(KEY_P); });
    dev.Hold(KEY_RIGHT, 70, 200);  // away to the far end
    dev.At(3000, [] { gTick.timeLimitOverruns = kMaxTimeLimitOverruns + 1; });  // a watchdog
    RunGame();
    EXPECT_EQ(checks, 2);
    EXPECT_GT(dev.retrace.waits, 200);
    EXPECT_EQ(CurrentLevelIndex, kLevelsPerAdventure);
    EXPECT_EQ(ThePlayer.sulphur, 1);
    EXPECT_EQ(ThePlayer.lives, 3);
    EXPECT_TRUE(screens.titles.empty());
}

}  // namespace
