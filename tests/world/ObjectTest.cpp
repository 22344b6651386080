/*
 * Tests the Object record: golden bytes at version 1 and loading at versions 0, 2 and negative. It
 * also tests pixel position arithmetic, NameHash, and the live object helpers for unique names,
 * look-ups by name and by cell, the cell table and the add limits. Sample and SampleVersion0Fields
 * describe the same object in memory and as stored. LiveObjectsTest::Place builds the cell and
 * name tables from LiveObjects, so each look-up test starts in step; tests that move or unname an
 * object update the tables themselves. The last test saves objects with one field out of range and
 * expects the load to refuse them.
 */
#include <gtest/gtest.h>

#include "support/Bytes.h"
#include "support/WorldTestData.h"
#include "world/LiveObjects.h"
#include "world/LiveTables.h"

using testing_support::Bytes;
using testing_support::Hex;
using testing_support::LoadFromBytes;
using testing_support::SaveToBytes;
using world_test::EmptyScript;
using world_test::MakeObject;
using world_test::WorldTest;

namespace {

// Every field gets a distinct non-default value so the golden bytes show each one in its place.
Object Sample() {
    Object o = MakeObject(25, Point(4, 5), "Crate");
    o.carried = 1;
    o.visible = 0;
    o.slideTick = 2;
    o.slideOffset = Point(-1, 0);
    o.slideTicks = 9;
    o.numberVariables = {1, 2, 3, 4, 5, 6, 7, 8};
    o.stringVariables = {"a", "b"};
    o.wipePercent = 40;
    o.wipeDirection = 3;
    o.animationOffset = 77;
    o.thrown = 1;
    o.throwVelocity = Point(0, -6);
    o.hitTile = Point(1, 2);
    o.hitObject = 3;
    o.hitMonster = 4;
    o.hitFloor = 1;
    o.hitObjects = 0;
    o.hitSurface = 1;
    o.hitMonsters = 0;
    o.throwOffset = 30;
    o.throwDistance = 96;
    o.throwStarted = 1;
    return o;
}

// Fields 1-19 of the sample, as stored.
Bytes SampleVersion0Fields() {
    const std::string s = EmptyScript();
    Bytes b;
    // Carried 1, cell (4,5), visible 0, type 25, the name and four empty scripts.
    b.U8(1).I32(4).I32(5).U8(0).I32(25).Str("Crate").Raw(s).Raw(s).Raw(s).Raw(s);
    // Slide tick 2, slide offset (-1,0) and slide ticks 9.
    b.I32(2).I32(-1).I32(0).I32(9);
    for (int i = 1; i <= 8; ++i) b.I32(i);
    // Two string variables, wipe percent 40, wipe direction 3 and animation offset 77.
    b.Str("a").Str("b").I32(40).I32(3).I32(77);
    return b;
}

}  // namespace

TEST(Object, GoldenBytesOfVersion1) {
    const std::string s = EmptyScript();
    // Version 1 appends two more scripts, then thrown, throw velocity (0,-6), hit tile (1,2), hit
    // object 3, hit monster 4, the four hit flags, throw offset 30, throw distance 96 and throw
    // started.
    const std::string expected = Bytes()
                                     .Tag("Obje")
                                     .I16(1)
                                     .Raw(SampleVersion0Fields())
                                     .Raw(s)
                                     .Raw(s)
                                     .U8(1)
                                     .I32(0)
                                     .I32(-6)
                                     .I32(1)
                                     .I32(2)
                                     .I32(3)
                                     .I32(4)
                                     .U8(1)
                                     .U8(0)
                                     .U8(1)
                                     .U8(0)
                                     .I32(30)
                                     .I32(96)
                                     .U8(1);
    EXPECT_EQ(Hex(SaveToBytes(Sample())), Hex(expected));
    Object back;
    ASSERT_TRUE(LoadFromBytes(back, expected));
    EXPECT_EQ(Hex(SaveToBytes(back)), Hex(expected));
    world_test::ExpectEveryPrefixFails<Object>(expected);
}

TEST(Object, Version0LeavesTheThrowFieldsButClearsFlight) {
    Object o = Sample();
    // Loading over the full Sample shows what a version 0 record touches. Thrown is cleared, while
    // throw distance and hit tile keep the values Sample gave them.
    ASSERT_TRUE(LoadFromBytes(o, Bytes().Tag("Obje").I16(0).Raw(SampleVersion0Fields())));
    EXPECT_EQ(o.thrown, 0);
    EXPECT_EQ(o.throwDistance, 96) << "kept from before";
    EXPECT_EQ(o.hitTile, Point(1, 2));
    EXPECT_EQ(o.name, "Crate");
    EXPECT_EQ(o.slideOffset, Point(-1, 0));
}

TEST(Object, RecordCases) {
    Bytes badType;
    // Carried 0, cell (0,0), visible 1, then type 34. The record fails at the type, so nothing
    // needs to follow it.
    badType.Tag("Obje").I16(0).U8(0).I32(0).I32(0).U8(1).I32(34);
    // A record of version -3 with nothing after it still loads, as the level's skipped objects
    // rely on; version 2 is unknown and fails.
    const struct {
        const char* what;
        std::string bytes;
        bool loads;
    } cases[] = {
        {"type 34", badType, false},
        {"version 2", Bytes().Tag("Obje").I16(2).Raw(SampleVersion0Fields()), false},
        {"negative version", Bytes().Tag("Obje").I16(-3), true},
    };
    for (const auto& c : cases) {
        Object o;
        EXPECT_EQ(LoadFromBytes(o, c.bytes), c.loads) << c.what;
    }
}

TEST(Object, PixelPosition) {
    const Point size(48, 48);
    Object o = MakeObject(25, Point(2, 3));
    // With no slide or throw the position is the cell times the tile size: (2,3) by 48 gives
    // (96,144).
    EXPECT_EQ(o.PixelPosition(size), Point(96, 144));
    o.slideOffset = Point(1, 0);
    o.slideTicks = 10;
    o.slideTick = 5;
    // Half-way through a ten-tick slide one cell to the right adds 48 * 5 / 10 = 24 to x.
    EXPECT_EQ(o.PixelPosition(size), Point(96 + 24, 144));
    o.slideOffset = Point(0, -1);
    o.slideTick = 3;
    // Three ticks of ten upward give -48 * 3 / 10 = -14.4, kept as -14.
    EXPECT_EQ(o.PixelPosition(size), Point(96, 144 - 14)) << "truncated toward zero";
    // Zero slide ticks turn the slide off. The throw offset 30 is then applied along the direction
    // the x velocity points, here left, giving 96 - 30.
    o.slideTicks = 0;
    o.thrown = 1;
    o.throwVelocity = Point(-9, 0);
    o.throwOffset = 30;
    EXPECT_EQ(o.PixelPosition(size), Point(96 - 30, 144));
}

TEST(NameHash, SumsSignedBytes) {
    // 'A' and 'B' are 65 and 66.
    EXPECT_EQ(NameHash("AB"), 131);
    EXPECT_EQ(NameHash(""), 0);
    EXPECT_EQ(NameHash("\xff\x01"), 0) << "-1 + 1";
    EXPECT_EQ(NameHash("\x80"), 128);
}

class LiveObjectsTest : public WorldTest {
  protected:
    // Resizes the map and resets the cell index to the new size. Then each object is entered into
    // the cell and name tables in list order, so both tables start in step with LiveObjects.
    void Place(std::vector<Object> objects, Point mapSize = Point(8, 8)) {
        LiveMap.Resize(mapSize);
        LiveObjects = std::move(objects);
        gLiveTables.objectCellIndex.Reset(mapSize);
        for (size_t i = 0; i < LiveObjects.size(); ++i) {
            AddObjectToCell(int32_t(i), LiveObjects);
            AddObjectName(int32_t(i), LiveObjects);
        }
    }
};

TEST_F(LiveObjectsTest, UniqueNames) {
    Place({MakeObject(25, Point(0, 0), "Crate"), MakeObject(25, Point(1, 0), "Crate_2")});
    // Crate and Crate_2 are taken, giving Crate_3. Door is free and kept. A prefix goes in front
    // of the object's name.
    EXPECT_EQ(UniqueObjectName("", MakeObject(25, Point(), "Crate"), LiveObjects), "Crate_3");
    EXPECT_EQ(UniqueObjectName("", MakeObject(27, Point(), "Door"), LiveObjects), "Door");
    EXPECT_EQ(UniqueObjectName("My", MakeObject(27, Point(), "Crate"), LiveObjects), "MyCrate");
}

TEST_F(LiveObjectsTest, ByNameThroughTheBucketsOrTheList) {
    // "AB" and "BA" share a bucket.
    Place({MakeObject(3, Point(0, 0), "BA"), MakeObject(4, Point(1, 0), "AB"),
           MakeObject(5, Point(2, 0), "AB")});
    // Both searches find the first "AB" at 1. "BA" shares its bucket because the hash only sums
    // bytes, and the match is case-sensitive, so "ab" finds nothing.
    EXPECT_EQ(ObjectByName("AB", LiveObjects, Search::Indexed), 1);
    EXPECT_EQ(ObjectByName("AB", LiveObjects, Search::InListOrder), 1);
    EXPECT_EQ(ObjectByName("ab", LiveObjects, Search::Indexed), -1);
    RemoveObjectName(1, LiveObjects);
    // With index 1's name gone from the buckets, the indexed search reaches the other "AB" at 2.
    // The unchanged list still gives 1.
    EXPECT_EQ(ObjectByName("AB", LiveObjects, Search::Indexed), 2);
    EXPECT_EQ(ObjectByName("AB", LiveObjects, Search::InListOrder), 1);
}

TEST_F(LiveObjectsTest, AtCellDuringPlayFindsOnlyWhatTakesPart) {
    Object held = MakeObject(8, Point(2, 2));
    held.carried = 1;
    Object flying = MakeObject(9, Point(3, 3));
    flying.thrown = 1;
    Object hidden = MakeObject(10, Point(4, 4));
    hidden.visible = 0;
    Place({MakeObject(1, Point(1, 1)), held, flying, hidden, MakeObject(25, Point(5, 5))});
    const struct {
        Point cell;
        int32_t outsidePlay, inPlayIndexed, inPlayListed;
    } cases[] = {
        {Point(1, 1), 0, -1, -1},  // the player start
        {Point(2, 2), 1, -1, 1},   // held: only the indexed look-up tests carried
        {Point(3, 3), 2, -1, -1}, {Point(4, 4), 3, -1, -1},
        {Point(5, 5), 4, 4, 4},   {Point(9, 9), -1, -1, -1},  // off the map
    };
    // Any finds every object on the map with both searches. InPlay skips the player start, thrown
    // and hidden objects, and skips carried ones only in the indexed search.
    for (const auto& c : cases) {
        constexpr auto kAny = CellQuery::Any;
        constexpr auto kInPlay = CellQuery::InPlay;
        EXPECT_EQ(ObjectAtCell(c.cell, LiveObjects, Search::Indexed, kAny), c.outsidePlay)
            << c.cell.x;
        EXPECT_EQ(ObjectAtCell(c.cell, LiveObjects, Search::InListOrder, kAny), c.outsidePlay)
            << c.cell.x;
        EXPECT_EQ(ObjectAtCell(c.cell, LiveObjects, Search::Indexed, kInPlay), c.inPlayIndexed)
            << c.cell.x;
        EXPECT_EQ(ObjectAtCell(c.cell, LiveObjects, Search::InListOrder, kInPlay), c.inPlayListed)
            << c.cell.x;
    }
}

TEST_F(LiveObjectsTest, CellTableFollowsMovesAndIgnoresCellsOffTheMap) {
    Place({MakeObject(25, Point(1, 1)), MakeObject(25, Point(20, -3))});
    // The cell table follows a move only when the object is removed before its cell changes and
    // added back afterwards.
    RemoveObjectFromCell(0, LiveObjects);
    LiveObjects[0].cell = Point(2, 1);
    AddObjectToCell(0, LiveObjects);
    EXPECT_EQ(ObjectAtCell(Point(1, 1), LiveObjects, Search::Indexed, CellQuery::Any), -1);
    EXPECT_EQ(ObjectAtCell(Point(2, 1), LiveObjects, Search::Indexed, CellQuery::Any), 0);
    RemoveObjectFromCell(1, LiveObjects);  // off the map: nothing happens
    // The off-map object was never entered in the cell table, but a search in list order reads
    // stored cells and still finds it.
    EXPECT_EQ(ObjectAtCell(Point(20, -3), LiveObjects, Search::InListOrder, CellQuery::Any), 1);
}

TEST_F(LiveObjectsTest, Limits) {
    auto filled = [](size_t n, int32_t type) {
        return std::vector<Object>(n, MakeObject(type, Point()));
    };
    // 1499 objects leave room for one more; 1500 do not.
    EXPECT_TRUE(CanAddObject(MakeObject(25, Point()), filled(1499, 25)));
    EXPECT_FALSE(CanAddObject(MakeObject(25, Point()), filled(1500, 25)));
    // Types 1 and 2 each allow only one object, yet one of each may coexist.
    EXPECT_FALSE(CanAddObject(MakeObject(1, Point()), filled(1, 1)));
    EXPECT_FALSE(CanAddObject(MakeObject(2, Point()), filled(1, 2)));
    EXPECT_TRUE(CanAddObject(MakeObject(2, Point()), filled(1, 1)));
    EXPECT_TRUE(CanAddObject(MakeObject(18, Point()), filled(499, 20)));
    // 500 objects of type 18 block a type 19 but still leave room for a type 25.
    EXPECT_FALSE(CanAddObject(MakeObject(19, Point()), filled(500, 18)));
    EXPECT_TRUE(CanAddObject(MakeObject(25, Point()), filled(500, 18)));
}

// Positions, slides and flights feed the drawing and flight arithmetic: a stored value beyond
// the game's coordinates fails the object instead of overflowing later.
TEST(Object, ValuesThatFeedArithmeticAreRangeChecked) {
    // One past the largest coordinate; each field below is stored as +far and then as -far.
    const int32_t far = record_limits::kMaxCoordinate + 1;
    // Wipe percent has its own range, so its setter stores 101 or -1 instead of the far value.
    const struct {
        const char* what;
        void (*set)(Object&, int32_t);
    } fields[] = {
        {"cell", [](Object& o, int32_t v) { o.cell = Point(v, 0); }},
        {"slide offset", [](Object& o, int32_t v) { o.slideOffset = Point(0, v); }},
        {"slide ticks", [](Object& o, int32_t v) { o.slideTicks = v; }},
        {"throw velocity", [](Object& o, int32_t v) { o.throwVelocity = Point(v, 0); }},
        {"throw distance", [](Object& o, int32_t v) { o.throwDistance = v; }},
        {"wipe percent", [](Object& o, int32_t v) { o.wipePercent = v > 0 ? 101 : -1; }},
    };
    for (const auto& f : fields) {
        for (int32_t v : {far, -far}) {
            // Every other field keeps its default, so only the one set out of range can make the
            // load fail.
            Object o;
            f.set(o, v);
            Object back;
            EXPECT_FALSE(LoadFromBytes(back, SaveToBytes(o))) << f.what << " " << v;
        }
    }
    Object edge;
    // Exactly the largest coordinate, positive and negative, must still load.
    edge.cell = Point(record_limits::kMaxCoordinate, -record_limits::kMaxCoordinate);
    Object back;
    EXPECT_TRUE(LoadFromBytes(back, SaveToBytes(edge)));
}
