// Monsters in the game tick: they move, and the dying go even when hidden.

#include <gtest/gtest.h>

#include "support/PlayFixture.h"
#include "world/LiveMonsters.h"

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

}  // namespace
