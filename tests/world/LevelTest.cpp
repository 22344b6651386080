/*
 * Checks the level record against hand-built bytes and checks its loader against bad input.
 * SmallLevelBytes and SmallLevel describe the same one-cell level, once as stored and once in
 * memory, so saving one must give the other. Other tests load copies of those bytes altered at
 * offsets counted field by field, or save a filled level and load it back. Failing loads are read
 * through LoadReport so the exact problem text can be checked. ExpectEveryPrefixFails requires
 * every truncated save to be refused.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "support/Bytes.h"
#include "support/WorldTestData.h"
#include "world/Level.h"

using testing_support::Bytes;
using testing_support::Hex;
using testing_support::LoadFromBytes;
using testing_support::SaveToBytes;
using world_test::EmptyScript;
using world_test::MakeMonster;
using world_test::MakeObject;

namespace {

// A level of one cell with no objects, monsters or script entries, as stored.
std::string SmallLevelBytes(int16_t version) {
    const std::string s = EmptyScript();
    Bytes b;
    // Header: tag, version, tile set, name and password, then edit code 42. The next line holds
    // sulphur needed, escape distance and time limit.
    b.Tag("KVLv").I16(version).Str("Tiles").Str("First").Str("pw").I32(42);
    b.I32(3).I32(5).I32(120);
    // The map is 1 by 1 with one cell record: two one-byte tile values, the enter and exit
    // scripts, a zero byte and animation offset 8, matching what SmallLevel sets.
    b.Tag("LMap").I16(0).I32(1).I32(1).Tag("Bloc").I16(0).U8(2).U8(1).Raw(s + s).U8(0).I32(8);
    // Zero objects and zero monsters, then a monster script table with no entries followed by four
    // empty scripts.
    b.I32(0).I32(0).Tag("MSTa").I16(0).I32(0).Raw(s + s + s + s);
    // The colour scheme is stored only from version 1 on, so version 0 bytes end four bytes
    // sooner.
    if (version >= 1) b.I32(90);
    return b;
}

// The in-memory twin of SmallLevelBytes(1). The cell is reset to a fresh MapCell so that only
// surface and animation offset differ from a default cell, and colour scheme 90 matches the
// trailing I32(90).
Level SmallLevel() {
    Level l;
    l.tileSetName = "Tiles";
    l.name = "First";
    l.password = "pw";
    l.editCode = 42;
    l.sulphurNeeded = 3;
    l.escapeDistance = 5;
    l.timeLimit = 120;
    l.colourScheme = 90;
    l.map.Resize(1, 1);
    l.map.At(0, 0) = MapCell();
    l.map.At(0, 0).surface = 1;
    l.map.At(0, 0).animationOffset = 8;
    return l;
}

}  // namespace

TEST(Level, Defaults) {
    const Level l;
    EXPECT_EQ(l.name, "Untitled");
    EXPECT_EQ(l.tileSetName, "MainTileSet");
    EXPECT_EQ(l.escapeDistance, 8);
    EXPECT_EQ(l.timeLimit, 250);
    EXPECT_EQ(l.map.Bounds(), Rect(0, 0, 15, 15));
    EXPECT_EQ(l.map.At(15, 15).floor, 2);
    // The corner cells share one animation offset, so a new level fills its cells with one value
    // rather than drawing one per cell.
    EXPECT_EQ(l.map.At(0, 0).animationOffset, l.map.At(15, 15).animationOffset);
}

TEST(Level, GoldenBytesOfVersion1) {
    EXPECT_EQ(Hex(SaveToBytes(SmallLevel())), Hex(SmallLevelBytes(1)));
}

TEST(Level, Version0HasNoColourScheme) {
    Level l;
    // Preset to a nonzero value to show that a version 0 load sets the colour scheme to 0 rather
    // than leaving what was there.
    l.colourScheme = 200;
    ASSERT_TRUE(LoadFromBytes(l, SmallLevelBytes(0)));
    EXPECT_EQ(l.colourScheme, 0);
    EXPECT_EQ(l.name, "First");
    EXPECT_EQ(l.map.Size(), Point(1, 1));
    // The version sits at offset 4, after the four-byte tag. Rewriting it to 2 gives an unknown
    // version, which must fail.
    EXPECT_FALSE(LoadFromBytes(l, SmallLevelBytes(1).replace(4, 2, Bytes().I16(2))));
}

TEST(Level, RoundTripWithObjectsAndMonsters) {
    Level l = SmallLevel();
    // Grown to 4 by 3 so that the object at (3,2) lies on the map.
    l.map.Resize(4, 3);
    l.objects = {MakeObject(1, Point(0, 0), "Start"), MakeObject(2, Point(3, 2), "Robot")};
    l.monsters = {MakeMonster(Point(1, 1), "Bee")};
    l.monsterScripts.entries.emplace_back("Empty");
    const std::string bytes = SaveToBytes(l);
    Level back;
    ASSERT_TRUE(LoadFromBytes(back, bytes));
    // Saving what was loaded must reproduce the bytes exactly, so no field is lost or altered on
    // the way through.
    EXPECT_EQ(Hex(SaveToBytes(back)), Hex(bytes));
    ASSERT_EQ(back.objects.size(), 2u);
    EXPECT_EQ(back.objects[1].name, "Robot");
    world_test::ExpectEveryPrefixFails<Level>(bytes);
}

TEST(Level, CountsThatTheFileCannotHoldFail) {
    std::string bytes = SmallLevelBytes(1);
    // Walking back from the end: the four-byte colour scheme, four empty scripts of ten bytes
    // each, the script table's tag, version and count (10), and the monster count. That lands on
    // the object count.
    const size_t objectCount = bytes.size() - 4 - 4 * 10 - 10 - 4 - 4;
    // A negative count, a count with no records behind it, and the largest int32 must each make
    // the load fail.
    for (int32_t count : {-1, 2, 0x7FFFFFFF}) {
        std::string bad = bytes;
        bad.replace(objectCount, 4, Bytes().I32(count));
        Level l;
        EXPECT_FALSE(LoadFromBytes(l, bad)) << count;
    }
}

TEST(Level, ScriptsNestedAtEveryDepthRoundTrip) {
    // Parses text into a Script and asserts status 0, so each input below is known to parse.
    auto script = [](const char* text) {
        Script s;
        EXPECT_EQ(s.ParseText(text, 0).status, 0) << text;
        return s;
    };
    Level l = SmallLevel();
    // Scripts go in a map cell, on an object, in a monster script entry and on the level, so every
    // nesting depth that stores scripts is covered.
    l.map.At(0, 0).enterScript = script("Stop");
    l.map.At(0, 0).exitScript = script("\nEnd If");
    Object o = MakeObject(2, Point(0, 0), "Robot");
    o.useScript = script("Else\nStop");
    o.throwHitScript = script("Stop\n");
    l.objects = {o};
    MonsterScriptEntry entry("Patrol");
    entry.destroyScript = script("Stop");
    l.monsterScripts.entries = {entry};
    l.lifeScript = script("\n\nStop");
    const std::string bytes = SaveToBytes(l);
    Level back;
    ASSERT_TRUE(LoadFromBytes(back, bytes));
    // ToText ends the text with one newline: "Stop" comes back as "Stop\n", while "Stop\n" and
    // leading blank lines come back unchanged.
    EXPECT_EQ(back.map.At(0, 0).enterScript.ToText(), "Stop\n");
    EXPECT_EQ(back.map.At(0, 0).exitScript.ToText(), "\nEnd If\n");
    EXPECT_EQ(back.objects[0].useScript.ToText(), "Else\nStop\n");
    EXPECT_EQ(back.objects[0].throwHitScript.ToText(), "Stop\n");
    EXPECT_EQ(back.monsterScripts.entries[0].destroyScript.ToText(), "Stop\n");
    EXPECT_EQ(back.lifeScript.ToText(), "\n\nStop\n");
    EXPECT_EQ(Hex(SaveToBytes(back)), Hex(bytes));
    world_test::ExpectEveryPrefixFails<Level>(bytes);
}

namespace {

// The small level with `objects` objects and `monsters` monsters stored as skipped records
// (negative version: six bytes on disk each, a whole default record in memory).
std::string LevelWithSkippedRecords(int32_t objects, int32_t monsters) {
    const std::string s = EmptyScript();
    Bytes b;
    b.Tag("KVLv").I16(1).Str("Tiles").Str("First").Str("pw").I32(42);
    b.I32(3).I32(5).I32(120);
    b.Tag("LMap").I16(0).I32(1).I32(1).Tag("Bloc").I16(0).U8(2).U8(1).Raw(s + s).U8(0).I32(8);
    b.I32(objects);
    for (int32_t i = 0; i < objects; ++i) b.Tag("Obje").I16(-1);
    b.I32(monsters);
    for (int32_t i = 0; i < monsters; ++i) b.Tag("Mnst").I16(-1);
    // The monster script table and colour scheme 90, as in SmallLevelBytes(1).
    b.Tag("MSTa").I16(0).I32(0).Raw(s + s + s + s).I32(90);
    return b;
}

}  // namespace

// Level start copies a level into live lists whose room is reserved once and must never grow:
// a stored level holds at most that many objects and monsters, and one over says so.
TEST(Level, ObjectsAndMonstersAreLimitedByTheLiveListsRoom) {
    const struct {
        int32_t objects, monsters;
        const char* problem;  // "" when the level loads
    } cases[] = {
        {1550, 150, ""},
        {1551, 0, "more than 1550 objects in a level"},
        {0, 151, "more than 150 monsters in a level"},
    };
    for (const auto& c : cases) {
        // The report is attached to the stream before loading, so Problem() can give the text of
        // what stopped the load.
        std::istringstream in(LevelWithSkippedRecords(c.objects, c.monsters), std::ios::binary);
        LoadReport report(in);
        Level l;
        // Load must return true exactly when no problem text is expected.
        EXPECT_EQ(l.Load(in), std::string(c.problem).empty()) << c.objects << " " << c.monsters;
        EXPECT_EQ(report.Problem(), c.problem);
    }
}

// Names and texts have their limits too, and values that feed arithmetic their ranges.
TEST(Level, NamesTextsAndValuesOutOfRangeFail) {
    const std::string good = SmallLevelBytes(1);
    const size_t nameAt = 6 + 6;  // after the tag, the version and "Tiles\0"
    // Each case splices a name over "First". The nameAt + 5 skips its five characters and keeps
    // its terminator, so 999 characters load and 1000 fail at the text limit.
    const struct {
        const char* what;
        std::string bytes;
        const char* problem;
    } cases[] = {
        {"a name of 999", good.substr(0, nameAt) + std::string(999, 'n') + good.substr(nameAt + 5),
         ""},
        {"a name of 1000",
         good.substr(0, nameAt) + std::string(1000, 'n') + good.substr(nameAt + 5),
         "a text longer than 999 characters"},
    };
    for (const auto& c : cases) {
        std::istringstream in(c.bytes, std::ios::binary);
        LoadReport report(in);
        Level l;
        EXPECT_EQ(l.Load(in), std::string(c.problem).empty()) << c.what;
        EXPECT_EQ(report.Problem(), c.problem) << c.what;
    }
    // Both a negative limit and one past kMaxTimeLimit must fail.
    for (int32_t limit : {-1, Level::kMaxTimeLimit + 1}) {
        std::string bad = good;
        // Past tag and version (6), "Tiles\0" (6), "First\0" (6), "pw\0" (3), then the edit code,
        // sulphur needed and escape distance, reaching the time limit.
        bad.replace(6 + 6 + 6 + 3 + 4 + 4 + 4, 4, Bytes().I32(limit));  // the time limit
        Level l;
        EXPECT_FALSE(LoadFromBytes(l, bad)) << limit;
    }
}
