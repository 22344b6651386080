// Help names the sounds of its sound links as the type tables do.
#include <gtest/gtest.h>

#include "screens/HelpWorldView.h"
#include "world/TypeTables.h"

TEST(HelpWorldViewTest, NamesTheSoundsOfTheTables) {
    InitTypeTables();
    GameHelpWorld world;
    EXPECT_TRUE(world.HasSound(0));
    EXPECT_TRUE(world.HasSound(30));
    EXPECT_FALSE(world.HasSound(31));
    EXPECT_FALSE(world.HasSound(-1));
    EXPECT_EQ(world.SoundName(12), "DVDLoadMotor");
    EXPECT_FALSE(world.HasType(help::CellPicture::Object, 1));  // until the level view joins
    ClearTypeTables();
}
