/*
 * Tests the Monster record at every stored version and the monster script table, then the live
 * monster helpers: script look-up by name, the cell query, the name index and the add limit.
 * Sample and SampleBytes give one monster in memory and as stored, and field offsets into those
 * bytes follow the same layout. LiveMonstersTest runs on WorldTest and clears ScriptErrorMessage
 * after each test, because FindMonsterScript writes its report there.
 */
#include <gtest/gtest.h>

#include "support/Bytes.h"
#include "support/WorldTestData.h"
#include "world/LiveMonsters.h"
#include "world/LiveTables.h"

using testing_support::Bytes;
using testing_support::Hex;
using testing_support::LoadFromBytes;
using testing_support::SaveToBytes;
using world_test::EmptyScript;
using world_test::MakeMonster;
using world_test::WorldTest;

// Set by FindMonsterScript when a name is missing from the table; tests read it and then clear it.
extern std::string ScriptErrorMessage;

namespace {

// Every field gets a distinct non-default value so the golden bytes show each one in its place.
Monster Sample() {
    Monster m = MakeMonster(Point(3, 2), "Bee");
    m.moveTicks = 11;
    m.turnPause = 12;
    m.dyingTicks = 13;
    m.pattern = 4;
    m.pixelPosition = Point(100, 101);
    m.decisionCell = Point(-1, -1);
    m.nextDirection = Point(0, 1);
    m.hitObject = 7;
    m.scriptIndex = 2;
    m.scriptName = "Patrol";
    m.priorities = {3, 2, 1, 0};
    m.speed = 150;
    m.type = 4;
    m.velocity = Point(0, -1);
    m.visible = 0;
    m.animationOffset = 99;
    m.decisionPosition = Point(5, 6);
    m.resumeVelocity = Point(-1, 0);
    m.unblock = 1;
    return m;
}

// The sample's stored fields for `version`: 1-14, the two ignored values of versions 0-2,
// 15-23, then what the version added.
std::string SampleBytes(int16_t version) {
    Bytes b;
    b.Tag("Mnst").I16(version).I32(11).I32(12).I32(13).I32(3).I32(2).Str("Bee").I32(4);
    b.I32(100).I32(101).I32(-1).I32(-1).I32(0).I32(1).I32(7);
    // Versions 0 to 2 hold two values after the hit object that loading ignores; version 3 no
    // longer stores them.
    if (version <= 2) b.I32(-5).I32(-6);
    b.I32(2).Str("Patrol").I32(3).I32(2).I32(1).I32(0).I32(150).I32(4).I32(0).I32(-1).U8(0);
    b.I32(99);
    // Decision position is stored from version 1, resume velocity from version 2 and the unblock
    // byte from version 4; version 3 adds nothing here.
    if (version >= 1) b.I32(5).I32(6);
    if (version >= 2) b.I32(-1).I32(0);
    if (version >= 4) b.U8(1);
    return b;
}

}  // namespace

TEST(Monster, GoldenBytesOfVersion4) {
    EXPECT_EQ(Hex(SaveToBytes(Sample())), Hex(SampleBytes(4)));
    world_test::ExpectEveryPrefixFails<Monster>(SampleBytes(4));
}

TEST(Monster, EveryVersionLoads) {
    // A field absent from an older version loads as a fixed value: decision position becomes
    // (-100,-100) before version 1, and resume velocity becomes (0,-1) before version 2.
    const struct {
        int16_t version;
        Point decisionPosition;
        Point resumeVelocity;
        uint8_t unblock;
    } cases[] = {
        {0, Point(-100, -100), Point(0, -1), 0}, {1, Point(5, 6), Point(0, -1), 0},
        {2, Point(5, 6), Point(-1, 0), 0},       {3, Point(5, 6), Point(-1, 0), 0},
        {4, Point(5, 6), Point(-1, 0), 1},
    };
    for (const auto& c : cases) {
        Monster m;
        // Preset to 1 to show that versions before 4 set unblock to 0 instead of keeping it.
        m.unblock = 1;
        ASSERT_TRUE(LoadFromBytes(m, SampleBytes(c.version))) << c.version;
        EXPECT_EQ(m.decisionPosition, c.decisionPosition) << c.version;
        EXPECT_EQ(m.resumeVelocity, c.resumeVelocity) << c.version;
        EXPECT_EQ(m.unblock, c.unblock) << c.version;
        EXPECT_EQ(m.scriptName, "Patrol") << c.version;
        EXPECT_EQ(m.animationOffset, 99) << c.version;
    }
    Monster m;
    // Offset 4 is the version after the tag; version 5 is unknown and must fail.
    EXPECT_FALSE(LoadFromBytes(m, SampleBytes(4).replace(4, 2, Bytes().I16(5))));
}

// A stored pattern or priority outside the known ones is kept (movement gives it a meaning); a
// monster type that doesn't exist fails the record.
TEST(Monster, UnknownPatternsAndPrioritiesLoadButUnknownTypesFail) {
    // Offsets in the version 4 record: pattern after the name, then priorities and type later.
    const std::string good = SampleBytes(4);
    // Tag and version (6), five int32 values (20) and "Bee\0" (4) come before the pattern.
    const size_t pattern = 6 + 20 + 4;
    // Past the pattern (4), seven int32 values from pixel position through hit object (28), the
    // script index (4) and "Patrol\0" (7).
    const size_t priorities = pattern + 4 + 28 + 4 + 7;
    // Past the four priorities (16) and the speed (4).
    const size_t type = priorities + 16 + 4;
    const struct {
        const char* what;
        size_t offset;
        int32_t value;
        bool loads;
    } cases[] = {
        {"pattern 6", pattern, 6, true},     {"pattern -3", pattern, -3, true},
        {"priority 4", priorities, 4, true}, {"priority -1", priorities, -1, true},
        {"type 5", type, 5, false},          {"type -1", type, -1, false},
    };
    for (const auto& c : cases) {
        std::string bytes = good;
        bytes.replace(c.offset, 4, Bytes().I32(c.value));
        Monster m;
        ASSERT_EQ(LoadFromBytes(m, bytes), c.loads) << c.what;
        if (!c.loads) continue;
        // Pattern cases read back the pattern, and priority cases read back the first priority.
        const int32_t kept = c.offset == pattern ? m.pattern : m.priorities[0];
        EXPECT_EQ(kept, c.value) << c.what;
        // Saving again must give the altered bytes, so the unknown value was kept exactly.
        EXPECT_EQ(Hex(SaveToBytes(m)), Hex(bytes)) << c.what;
    }
}

TEST(MonsterScriptTable, GoldenBytesAndCount) {
    MonsterScriptTable t;
    t.entries.emplace_back("Empty");
    const std::string s = EmptyScript();
    const std::string expected =
        Bytes().Tag("MSTa").I16(0).I32(1).Tag("MSEn").I16(0).Str("Empty").Raw(s + s + s + s);
    EXPECT_EQ(Hex(SaveToBytes(t)), Hex(expected));
    MonsterScriptTable back;
    // Three stale entries beforehand show that loading replaces the list instead of appending to
    // it.
    back.entries.resize(3);
    ASSERT_TRUE(LoadFromBytes(back, expected));
    ASSERT_EQ(back.entries.size(), 1u);
    EXPECT_EQ(back.entries[0].name, "Empty");
    // A count of zero loads and leaves the table empty.
    ASSERT_TRUE(LoadFromBytes(back, Bytes().Tag("MSTa").I16(0).I32(0)));
    EXPECT_TRUE(back.entries.empty());
    // A count of a million with no entries behind it must fail.
    EXPECT_FALSE(LoadFromBytes(back, Bytes().Tag("MSTa").I16(0).I32(1000000)));
    world_test::ExpectEveryPrefixFails<MonsterScriptTable>(expected);
    EXPECT_EQ(MonsterScriptEntry().name, "Unnamed");
}

class LiveMonstersTest : public WorldTest {
  protected:
    void TearDown() override {
        // Cleared so that a report from one test cannot show up in the next.
        ScriptErrorMessage.clear();
        WorldTest::TearDown();
    }
};

TEST_F(LiveMonstersTest, AMissingScriptEntryIsReportedOnceAndTheFirstUsed) {
    LiveMonsterScriptTable.entries = {MonsterScriptEntry("Empty"), MonsterScriptEntry("Patrol")};
    Monster m = MakeMonster(Point(), "M");
    m.scriptName = "Guard";
    // A name not in the table falls back to entry 0 and is reported; the repeat call below returns
    // 0 without a new message.
    EXPECT_EQ(FindMonsterScript(m), 0);
    EXPECT_EQ(ScriptErrorMessage, "Monster \"M\" couldn't find script \"Guard\" in table");
    ScriptErrorMessage.clear();
    EXPECT_EQ(FindMonsterScript(m), 0);
    EXPECT_EQ(ScriptErrorMessage, "");

    m.scriptName = "Patrol";
    m.scriptIndex = -1;
    // With the index reset to -1 the name is looked up afresh and found at 1.
    EXPECT_EQ(FindMonsterScript(m), 1);
    m.scriptIndex = 9;  // a stale index never reaches past the table
    EXPECT_EQ(FindMonsterScript(m), 0);

    LiveMonsterScriptTable.entries.clear();
    m.scriptIndex = -1;
    // With an empty table there is nothing to fall back to, so the result is -1 and the index
    // stays -1.
    EXPECT_EQ(FindMonsterScript(m), -1);
    EXPECT_EQ(m.scriptIndex, -1);
}

TEST_F(LiveMonstersTest, AtCellByPixelsDuringPlayAndByCellOutside) {
    Monster shown = MakeMonster(Point(0, 0));
    shown.pixelPosition = Point(100, 100);
    Monster hidden = MakeMonster(Point(2, 2));
    hidden.visible = 0;
    hidden.pixelPosition = Point(96, 96);
    LiveMonsters = {hidden, shown};
    // In play the visible monster at pixel (100,100) is found in each of the four cells from (2,2)
    // to (3,3) and not in columns 1 or 4. The hidden one standing at (2,2) is passed over.
    for (Point cell : {Point(2, 2), Point(3, 2), Point(2, 3), Point(3, 3)})
        EXPECT_EQ(MonsterAtCell(cell, LiveMonsters, CellQuery::InPlay), 1)
            << cell.x << "," << cell.y;
    EXPECT_EQ(MonsterAtCell(Point(1, 2), LiveMonsters, CellQuery::InPlay), -1);
    EXPECT_EQ(MonsterAtCell(Point(4, 2), LiveMonsters, CellQuery::InPlay), -1);
    // Any goes by stored cells and ignores visibility, so it finds the hidden monster at (2,2) and
    // the visible one at its cell (0,0).
    EXPECT_EQ(MonsterAtCell(Point(2, 2), LiveMonsters, CellQuery::Any), 0);
    EXPECT_EQ(MonsterAtCell(Point(0, 0), LiveMonsters, CellQuery::Any), 1);
}

TEST_F(LiveMonstersTest, NamesAndLimit) {
    LiveMonsters = {MakeMonster(Point(), "Bee"), MakeMonster(Point(), "Bee_2")};
    for (int32_t i = 0; i < 2; ++i) AddMonsterName(i, LiveMonsters);
    // Bee and Bee_2 are taken, so the first free number is 3.
    EXPECT_EQ(UniqueMonsterName("", MakeMonster(Point(), "Bee"), LiveMonsters), "Bee_3");
    EXPECT_EQ(MonsterByName("Bee_2", LiveMonsters, Search::Indexed), 1);
    RemoveMonsterName(1, LiveMonsters);
    EXPECT_EQ(MonsterByName("Bee_2", LiveMonsters, Search::Indexed), -1);
    // RemoveMonsterName drops the name only from the index. The list still holds Bee_2, so a
    // search in list order still finds it.
    EXPECT_EQ(MonsterByName("Bee_2", LiveMonsters, Search::InListOrder), 1);
    // 99 monsters leave room for one more; 100 do not.
    EXPECT_TRUE(CanAddMonster(Monster(), std::vector<Monster>(99)));
    EXPECT_FALSE(CanAddMonster(Monster(), std::vector<Monster>(100)));
}
