// What help sees of the world: the level view loaded with the main tile set outside play and
// with the tile set of the level in play during it, the pictures of the types, and the names of
// the sounds.
#include <allegro.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

#include "graphics/LevelGraphics.h"
#include "platform/OwnedBitmap.h"
#include "screens/HelpWorldView.h"
#include "system/DisplayModes.h"
#include "world/Adventure.h"
#include "world/Level.h"
#include "world/TypeTables.h"

namespace {

// previous_ is captured when the fixture is built, before SetUp changes the working folder to
// KORVASTE_HOME or "game". TearDown returns to it.
class HelpWorldViewTest : public ::testing::Test {
  protected:
    void SetUp() override {
        const char* home = std::getenv("KORVASTE_HOME");
        std::filesystem::current_path(home ? home : "game");
        InitTypeTables();
    }
    // TearDown resets every global this fixture touches, so the next test starts outside play,
    // with no level and no graphics.
    void TearDown() override {
        world.FreeGraphics();
        ResetLevelGraphics();
        ClearTypeTables();
        gDisplayModes.inGame = false;
        CurrentLevels[0].reset();
        std::filesystem::current_path(previous_);
    }
    GameHelpWorld world;

  private:
    std::filesystem::path previous_ = std::filesystem::current_path();
};

TEST_F(HelpWorldViewTest, OutsidePlayTheMainTileSetAndTheCharacterAreLoadedUntilFreed) {
    world.LoadGraphics();
    ASSERT_NE(world.TileSetData(), nullptr);
    EXPECT_NE(world.CharacterData(), nullptr);
    EXPECT_EQ(TheLevelGraphics.Tiles()->HueShift(), 0);
    EXPECT_TRUE(world.HasType(help::CellPicture::Object, kObjectCrate));
    // The type count and -1 are outside the range; the last floor index is inside it.
    EXPECT_FALSE(world.HasType(help::CellPicture::Object, kObjectTypeCount));
    EXPECT_TRUE(world.HasType(help::CellPicture::Floor, kFloorTypeCount - 1));
    EXPECT_FALSE(world.HasType(help::CellPicture::Surface, -1));
    EXPECT_EQ(world.CellSize(help::CellPicture::Floor), 48);
    EXPECT_EQ(world.CellSize(help::CellPicture::Object), 48);
    world.FreeGraphics();
    EXPECT_EQ(world.TileSetData(), nullptr);
    // Once freed, no type reports a picture.
    EXPECT_FALSE(world.HasType(help::CellPicture::Object, kObjectCrate));
}

TEST_F(HelpWorldViewTest, DuringPlayTheLevelsTileSetIsLoadedWithItsColours) {
    auto level = std::make_unique<Level>();
    level->colourScheme = 120;
    CurrentLevels[0] = std::move(level);
    CurrentLevelIndex = 0;
    gDisplayModes.inGame = true;
    world.LoadGraphics();
    ASSERT_NE(TheLevelGraphics.Tiles(), nullptr);
    // During play the tile set takes its hue shift from the level's colour scheme, here 120.
    EXPECT_EQ(TheLevelGraphics.Tiles()->HueShift(), 120);
}

TEST_F(HelpWorldViewTest, AnUnmaskedObjectHasABlackCellBehindIt) {
    world.LoadGraphics();
    // 16-bit page filled with 0xFFFF, so any pixel the draw touches stands out.
    OwnedBitmap page(create_bitmap_ex(16, 100, 60));
    clear_to_color(page.get(), 0xFFFF);
    // The last argument false draws unmasked. Every one of the 48×48 pixels from (2,2) must
    // change, so transparent parts come out black rather than showing the white page.
    world.DrawCell(help::CellPicture::Object, kObjectCrate, page.get(), 2, 2, false);
    int drawn = 0;
    for (int y = 2; y < 50; ++y)
        for (int x = 2; x < 50; ++x) drawn += getpixel(page.get(), x, y) != 0xFFFF;
    EXPECT_EQ(drawn, 48 * 48);
    // A pixel beyond the 48-pixel cell is left untouched.
    EXPECT_EQ(getpixel(page.get(), 60, 30), 0xFFFF);
}

TEST_F(HelpWorldViewTest, NamesTheSoundsOfTheTables) {
    // The boundary checked is that sound 30 exists and sound 31 does not.
    EXPECT_TRUE(world.HasSound(30));
    EXPECT_FALSE(world.HasSound(31));
    EXPECT_EQ(world.SoundName(12), "DVDLoadMotor");
}

}  // namespace
