// Monsters in the game tick: they move, and the dying go even when hidden.

#include <gtest/gtest.h>

#include "play/GameTick.h"
#include "support/PlayFixture.h"
#include "support/ScriptHook.h"
#include "world/LiveWorld.h"
#include "world/Player.h"

namespace {

class MonsterTick : public PlayTest {};

TEST_F(MonsterTick, ShownMonstersMoveEachTick) {
    Build({"S.M...", "R....."});
    ASSERT_TRUE(Start());
    LiveMonsters[0].pattern = 0;
    const Point start = LiveMonsters[0].pixelPosition;
    Tick(3);
    EXPECT_EQ(LiveMonsters[0].pixelPosition, start + Point(15, 0));
    LiveMonsters[0].visible = 0;
    Tick(3);
    EXPECT_EQ(LiveMonsters[0].pixelPosition, start + Point(15, 0));
}

TEST_F(MonsterTick, AMonsterHiddenWhileDyingStillFinishesDying) {
    Build({"S....M", "R....M"});
    ASSERT_TRUE(Start());
    LiveMonsters[0].dyingTicks = 1;
    LiveMonsters[0].visible = 0;
    LiveMonsters[1].visible = 0;  // hidden, not dying: stays
    Tick(14);
    ASSERT_EQ(LiveMonsters.size(), 2u);
    EXPECT_EQ(LiveMonsters[0].dyingTicks, 15);
    Tick(1);
    ASSERT_EQ(LiveMonsters.size(), 1u);
    EXPECT_EQ(LiveMonsters[0].name, "M2");
}

// The contact test takes the player where it is at each monster's turn: the first monster's
// Move script puts the player onto the second monster, which then kills.
TEST_F(MonsterTick, ContactUsesWhereThePlayerIsNow) {
    Level& level = Build({"S.....", "R....M", "......", ".....M"});
    level.monsterScripts.entries[0].moveScript = HookScript([](const ScriptContext& c) {
        if (c.monsterIndex == 0) ThePlayer.position = LiveMonsters[1].pixelPosition;
    });
    ASSERT_TRUE(Start());
    LiveMonsters[0].pattern = int32_t(MonsterPattern::Scripted);
    LiveMonsters[1].pattern = 0;
    Tick();
    EXPECT_EQ(ThePlayer.dying, 1);
}

// A Destroy script that makes a monster: once the pass is over, every monster is found by its
// name under its own index, the newcomer included.
TEST_F(MonsterTick, MonstersMadeByADestroyScriptKeepTheirNames) {
    Level& level = Build({"S.....", "R.MMMM"});
    level.monsterScripts.entries[0].destroyScript = HookScript([](const ScriptContext& c) {
        Monster born = LiveMonsters[size_t(c.monsterIndex)];
        born.name = "Child" + std::to_string(c.monsterIndex);
        AppendLiveMonster(born);
    });
    ASSERT_TRUE(Start());
    gTick.monstersToDestroy = {1, 3};
    DestroyQueuedMonsters();
    ASSERT_EQ(LiveMonsters.size(), 4u);
    for (size_t i = 0; i < LiveMonsters.size(); ++i)
        EXPECT_EQ(MonsterByName(LiveMonsters[i].name, LiveMonsters, Search::Indexed), int32_t(i))
            << LiveMonsters[i].name;
    EXPECT_EQ(MonsterByName("Child3", LiveMonsters, Search::Indexed), 2);
    EXPECT_EQ(MonsterByName("Child1", LiveMonsters, Search::Indexed), 3);
}

}  // namespace
