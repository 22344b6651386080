/*
 * Checks the map records byte for byte. A cell is "Bloc", version 0, floor and surface bytes, two
 * empty scripts, the explored byte and a 32-bit animation offset; pipe counters are never stored.
 * A map is "LMap", version 0, 32-bit width and height, then the cells in order 0,0 then 1,0 for a
 * 2 by 1 map. Loading refuses out-of-range types, negative sizes, more cells than bytes and newer
 * versions. It accepts a cell record of version -1 as a skipped cell. Resizing, filling and
 * clearing are checked on the in-memory map.
 */
#include <gtest/gtest.h>

#include "support/Bytes.h"
#include "support/WorldTestData.h"
#include "world/LevelMap.h"

using testing_support::Bytes;
using testing_support::Hex;
using testing_support::LoadFromBytes;
using testing_support::SaveToBytes;
using world_test::EmptyScript;

namespace {

// Builds the exact bytes a cell with these values saves as, to compare and to load.
std::string CellBytes(uint8_t floor, uint8_t surface, uint8_t explored, int32_t offset) {
    return Bytes()
        .Tag("Bloc")
        .I16(0)
        .U8(floor)
        .U8(surface)
        .Raw(EmptyScript())
        .Raw(EmptyScript())
        .U8(explored)
        .I32(offset);
}

}  // namespace

TEST(MapCell, GoldenBytes) {
    MapCell c;
    c.floor = 11;
    c.surface = 14;
    c.explored = 1;
    c.animationOffset = -7;
    c.pipePassesUp = 3;  // not stored
    EXPECT_EQ(Hex(SaveToBytes(c)), Hex(CellBytes(11, 14, 1, -7)));
    MapCell back;
    ASSERT_TRUE(LoadFromBytes(back, CellBytes(11, 14, 1, -7)));
    EXPECT_EQ(back.floor, 11);
    EXPECT_EQ(back.surface, 14);
    EXPECT_EQ(back.explored, 1);
    EXPECT_EQ(back.animationOffset, -7);
}

TEST(MapCell, TypeNumbersOutOfRangeFail) {
    MapCell c;
    // Floors run 0 to 11 and surfaces 0 to 14; one past either fails.
    EXPECT_FALSE(LoadFromBytes(c, CellBytes(12, 0, 0, 0))) << "floor 12";
    EXPECT_FALSE(LoadFromBytes(c, CellBytes(0, 15, 0, 0))) << "surface 15";
    EXPECT_FALSE(LoadFromBytes(c, CellBytes(255, 255, 0, 0)));
    EXPECT_TRUE(LoadFromBytes(c, CellBytes(0, 0, 0, 0)));
}

TEST(LevelMap, ResizeKeepsCellsInsideBothSizes) {
    LevelMap map;
    map.Resize(16, 16);
    map.At(15, 9).surface = 5;
    map.At(3, 12).surface = 6;
    map.At(15, 9).pipePassesLeft = 2;
    // Growing to width 20 while cutting the height to 10 keeps 15,9 and its pipe counter, and
    // drops 3,12.
    map.Resize(20, 10);
    EXPECT_EQ(map.Size(), Point(20, 10));
    // Bounds is inclusive, so its far corner is the last cell, 19,9.
    EXPECT_EQ(map.Bounds(), Rect(0, 0, 19, 9));
    EXPECT_EQ(map.At(15, 9).surface, 5);
    EXPECT_EQ(map.At(15, 9).pipePassesLeft, 2);
    for (int x = 16; x < 20; ++x) {
        EXPECT_EQ(map.At(x, 4).floor, MapCell::kDefaultFloor);
        // New cells get the default floor and share one animation offset along each row.
        EXPECT_EQ(map.At(x, 4).animationOffset, map.At(16, 4).animationOffset) << "one per row";
    }
    // A zero width empties the whole map whatever the height.
    map.Resize(0, 7);
    EXPECT_EQ(map.Size(), Point(0, 0));
    EXPECT_FALSE(map.Contains(Point(0, 0)));
}

TEST(LevelMap, FillAndClear) {
    LevelMap map;
    map.Resize(3, 2);
    MapCell prototype;
    prototype.surface = 1;
    prototype.explored = 1;
    prototype.pipePassesDown = 4;
    map.Fill(prototype);
    EXPECT_EQ(map.At(2, 1).surface, 1);
    // Each clear resets only its own field; the surface stays.
    map.ClearExplored();
    map.ClearPipeCounters();
    EXPECT_EQ(map.At(2, 1).explored, 0);
    EXPECT_EQ(map.At(2, 1).pipePassesDown, 0);
    EXPECT_EQ(map.At(2, 1).surface, 1);
}

TEST(LevelMap, GoldenBytesAndRoundTrip) {
    LevelMap map;
    map.Resize(2, 1);
    map.At(0, 0) = MapCell();
    map.At(0, 0).animationOffset = 1;
    map.At(1, 0) = MapCell();
    map.At(1, 0).surface = 13;
    map.At(1, 0).animationOffset = 2;
    map.At(1, 0).pipePassesRight = 4;
    // A default cell's floor is saved as 2, and only the surface and the offset differ between the
    // two cells.
    const std::string expected = Bytes().Tag("LMap").I16(0).I32(2).I32(1).Raw(
        CellBytes(2, 0, 0, 1) + CellBytes(2, 13, 0, 2));
    EXPECT_EQ(Hex(SaveToBytes(map)), Hex(expected));
    LevelMap back;
    ASSERT_TRUE(LoadFromBytes(back, expected));
    EXPECT_EQ(back.Size(), Point(2, 1));
    EXPECT_EQ(back.At(1, 0).surface, 13);
    // The pipe counter is not in the file, so it comes back as 0.
    EXPECT_EQ(back.At(1, 0).pipePassesRight, 0);
    // Cutting the record at any length must make the load fail.
    world_test::ExpectEveryPrefixFails<LevelMap>(expected);
}

TEST(LevelMap, SizesFromTheFile) {
    const struct {
        const char* what;
        std::string bytes;
        bool loads;
    } cases[] = {
        {"negative width", Bytes().Tag("LMap").I16(0).I32(-1).I32(1), false},
        {"negative height", Bytes().Tag("LMap").I16(0).I32(1).I32(-1), false},
        {"more cells than bytes", Bytes().Tag("LMap").I16(0).I32(60000).I32(60000), false},
        {"empty", Bytes().Tag("LMap").I16(0).I32(0).I32(5), true},
        {"a skipped cell", Bytes().Tag("LMap").I16(0).I32(1).I32(1).Tag("Bloc").I16(-1), true},
        {"newer version", Bytes().Tag("LMap").I16(1).I32(0).I32(0), false},
    };
    for (const auto& c : cases) {
        LevelMap map;
        EXPECT_EQ(LoadFromBytes(map, c.bytes), c.loads) << c.what;
    }
}
