/*
 * Checks the type tables that InitTypeTables builds: their sizes, unique names, that every
 * animation frame is a valid tile, that tile pictures and sounds agree with their catalogues,
 * lookups by exact name, animation timing and the flags each object kind must carry. The fixture
 * builds the tables before each test and clears them after, so a test that edits a table cannot
 * affect the next one. Only the range checks run without the tables.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "world/TypeTables.h"

namespace {

class TypeTablesTest : public ::testing::Test {
  protected:
    void SetUp() override { InitTypeTables(); }
    void TearDown() override { ClearTypeTables(); }
};

// Collecting names into a set drops duplicates, so a set smaller than its table means two rows
// share a name.
template <class Table>
std::set<std::string> Names(const Table& table) {
    std::set<std::string> names;
    for (const auto& r : table) names.insert(r.name);
    return names;
}

// Every row needs at least one tick per frame and has frames exactly when it is drawn, and each
// frame must index a tile below kTileCount.
template <class Table>
void ExpectFramesAreTiles(const Table& table) {
    for (const auto& r : table) {
        EXPECT_GE(r.ticksPerFrame, 1) << r.name;
        EXPECT_EQ(r.frames.empty(), r.notDrawn != 0) << r.name;
        for (int32_t f : r.frames) {
            EXPECT_GE(f, 0) << r.name;
            EXPECT_LT(f, kTileCount) << r.name;
        }
    }
}

}  // namespace

TEST_F(TypeTablesTest, TablesHaveTheirSizesAndUniqueNames) {
    EXPECT_EQ(FloorTypes.size(), 12u);
    EXPECT_EQ(SurfaceTypes.size(), 15u);
    EXPECT_EQ(ObjectTypes.size(), 34u);
    EXPECT_EQ(MonsterTypes.size(), 5u);
    EXPECT_EQ(TileGraphicNames.size(), 75u);
    EXPECT_EQ(SoundNames.size(), 31u);
    EXPECT_EQ(Names(FloorTypes).size(), FloorTypes.size());
    EXPECT_EQ(Names(SurfaceTypes).size(), SurfaceTypes.size());
    EXPECT_EQ(Names(ObjectTypes).size(), ObjectTypes.size());
    EXPECT_EQ(Names(MonsterTypes).size(), MonsterTypes.size());
    EXPECT_EQ(Names(TileGraphicNames).size(), TileGraphicNames.size());
    EXPECT_EQ(Names(SoundNames).size(), SoundNames.size());
}

TEST_F(TypeTablesTest, BuildingTwiceGivesTheSameTables) {
    // Both the edited row and the extra rows must vanish, showing that InitTypeTables rebuilds the
    // tables from scratch rather than adding to what is there.
    ObjectTypes[3].name = "changed";
    ObjectTypes.resize(40);
    InitTypeTables();
    EXPECT_EQ(ObjectTypes.size(), 34u);
    EXPECT_EQ(ObjectTypes[3].name, "Remote Control 1");
}

TEST_F(TypeTablesTest, EveryFrameIsATileAndOnlyTheNoneTypesAreNotDrawn) {
    ExpectFramesAreTiles(FloorTypes);
    ExpectFramesAreTiles(SurfaceTypes);
    ExpectFramesAreTiles(ObjectTypes);
    ExpectFramesAreTiles(MonsterTypes);
    EXPECT_TRUE(FloorTypes[0].notDrawn && SurfaceTypes[0].notDrawn && ObjectTypes[0].notDrawn &&
                MonsterTypes[0].notDrawn);
}

// Each picture takes an even entry and the odd entry after it, so entry + 1 must stay inside the
// tile set, and the number of distinct entries must equal kTileCount.
TEST_F(TypeTablesTest, TilePicturesFillTheTileSetEntriesOncePerPair) {
    std::set<int32_t> entries;
    for (const auto& t : TileGraphicNames) {
        EXPECT_EQ(t.entry % 2, 0) << t.name << ": its palette follows the picture";
        EXPECT_GE(t.entry, 0) << t.name;
        EXPECT_LT(t.entry + 1, kTileSetEntryCount) << t.name;
        entries.insert(t.entry);
    }
    EXPECT_EQ(entries.size(), size_t(kTileCount));
}

TEST_F(TypeTablesTest, CataloguesMatchTheTables) {
    ASSERT_EQ(TileCatalogue().size(), TileGraphicNames.size());
    ASSERT_EQ(SoundCatalogue().size(), SoundNames.size());
    // The catalogues list the same names in the same order as the tables.
    for (size_t i = 0; i < TileGraphicNames.size(); ++i) {
        EXPECT_EQ(TileGraphicNames[i].name, TileCatalogue()[i].name);
        EXPECT_EQ(TileGraphicNames[i].entry, TileCatalogue()[i].entry);
    }
    for (size_t i = 0; i < SoundNames.size(); ++i) {
        // A sound's sample number is its position in the table.
        EXPECT_EQ(SoundNames[i].sample, int32_t(i));
        EXPECT_EQ(SoundNames[i].name, SoundCatalogue()[i]);
    }
}

TEST_F(TypeTablesTest, SoundNamesAreAlphabeticalIgnoringCase) {
    auto lower = [](std::string s) {
        for (auto& c : s) c = char(tolower(static_cast<unsigned char>(c)));
        return s;
    };
    // The names must be strictly increasing after lowering case, so two names that differ only in
    // case would also fail.
    for (size_t i = 1; i < SoundNames.size(); ++i)
        EXPECT_LT(lower(SoundNames[i - 1].name), lower(SoundNames[i].name));
    // With the table sorted, DVDLoadMotor falls at position 12, and its sample number follows its
    // position.
    EXPECT_EQ(SoundNames[12].name, "DVDLoadMotor");
    EXPECT_EQ(SoundNames[12].sample, 12);
}

// Lookups compare the whole name exactly: a different case, a trailing space or a longer name
// gives -1, as does the empty string.
TEST_F(TypeTablesTest, LookUpsByExactName) {
    struct Case {
        int (*find)(std::string_view);
        const char* name;
        int index;
    };
    const Case cases[] = {
        {FindFloorType, "Grid 3 (Hole)", 11},
        {FindFloorType, "grid", -1},
        {FindSurfaceType, "Carnivorous Plant", 14},
        {FindSurfaceType, "Door", 13},
        {FindObjectType, "Control Robot", 2},
        {FindObjectType, "Crate", 25},
        {FindObjectType, "Pipe", -1},
        {FindObjectType, "Crate ", -1},
        {FindMonsterType, "Monster D", 4},
        {FindMonsterType, "Monster D (Static)", -1},
        {FindTileGraphic, "Wall 3, 4", 35},
        {FindSound, "VCRLoadMotor", 30},
        {FindSound, "", -1},
    };
    for (const auto& c : cases) EXPECT_EQ(c.find(c.name), c.index) << c.name;
}

TEST_F(TypeTablesTest, NoneTypesBlockAndKillNothing) {
    EXPECT_FALSE(FloorTypes[0].blocksPlayer || FloorTypes[0].blocksMonsters ||
                 FloorTypes[0].deadly);
    EXPECT_FALSE(SurfaceTypes[0].blocksPlayer || SurfaceTypes[0].blocksMonsters ||
                 SurfaceTypes[0].deadly);
    EXPECT_EQ(FloorTypes[0].footstepVolume, 100);
}

TEST_F(TypeTablesTest, FloorsAndSurfacesCarryTheirSounds) {
    EXPECT_EQ(FloorTypes[1].footstepSound1, 7);
    EXPECT_EQ(FloorTypes[1].footstepSound2, 7);
    EXPECT_EQ(FloorTypes[1].footstepVolume, 255);
    EXPECT_EQ(FloorTypes[8].deathSound, 25);
    EXPECT_EQ(FloorTypes[8].deathSoundFrequency, 1050);
    EXPECT_EQ(FloorTypes[10].footstepFrequency, 850);
    EXPECT_EQ(SurfaceTypes[14].deathSoundFrequency, 750);
    EXPECT_TRUE(SurfaceTypes[14].deadly && !SurfaceTypes[14].blocksPlayer);
    // Any floor that does not kill must have no death sound.
    for (const auto& f : FloorTypes)
        if (!f.deadly) {
            EXPECT_EQ(f.deathSound, 0) << f.name;
        }
}

TEST_F(TypeTablesTest, AnimationCyclesFollowTheirTicksPerFrame) {
    const SurfaceType& wall3 = SurfaceTypes[3];
    // Wall 3's frames 32 to 35 cycle every 195 ticks: the first frame holds ticks 0 to 59, tick 60
    // shows 33, 194 is still the last frame 35, and 195 wraps back to 32.
    EXPECT_EQ(wall3.CycleTicks(), 195);
    for (int t = 0; t < 60; ++t) EXPECT_EQ(wall3.FrameAt(t), 32) << t;
    EXPECT_EQ(wall3.FrameAt(60), 33);
    EXPECT_EQ(wall3.FrameAt(195), 32);
    EXPECT_EQ(wall3.FrameAt(194), 35);
    EXPECT_EQ(SurfaceTypes[4].CycleTicks(), 280);
    EXPECT_EQ(MonsterTypes[4].FrameAt(10), 10);
    EXPECT_EQ(MonsterTypes[4].FrameAt(20), 11);
    // A type that is not drawn gives -1 rather than a frame.
    EXPECT_EQ(SurfaceTypes[0].FrameAt(5), -1);
}

TEST_F(TypeTablesTest, ObjectFlagsByKind) {
    const ObjectType& start = ObjectTypes[kObjectPlayerStart];
    EXPECT_FALSE(start.usesScripts || start.inPlay || start.pickUp || start.walkOverCollect ||
                 start.blocksPlayer || start.blocksMonsters || start.deadly ||
                 start.animationOffset || start.notDrawn);
    // Across every object type, walk-over collection marks exactly the sulphur drums, and pick-up
    // plus scripts mark exactly the pocket items. Drums never block the player, while pocket items
    // block both player and monsters, and a death sound goes with deadliness both ways.
    for (int i = 0; i < kObjectTypeCount; ++i) {
        const ObjectType& o = ObjectTypes[i];
        const bool drum = i >= kObjectFirstSulphurDrum && i <= kObjectLastSulphurDrum;
        const bool pocket = i >= kObjectFirstPocketItem && i <= kObjectLastPocketItem;
        EXPECT_EQ(o.walkOverCollect != 0, drum) << o.name;
        EXPECT_EQ(o.pickUp != 0, pocket) << o.name;
        EXPECT_EQ(o.usesScripts != 0, pocket) << o.name;
        if (drum) {
            EXPECT_FALSE(o.blocksPlayer) << o.name;
        }
        if (pocket) {
            EXPECT_TRUE(o.blocksPlayer && o.blocksMonsters) << o.name;
        }
        EXPECT_EQ(o.deathSound != 0, o.deadly != 0) << o.name;
    }
    // Every pipe type shows the display name Pipe, whatever its table name.
    for (int i = kObjectFirstPipe; i <= kObjectLastPipe; ++i)
        EXPECT_EQ(ObjectTypes[i].displayName, "Pipe");
    EXPECT_EQ(ObjectTypes[30].deathSound, 26);
    EXPECT_EQ(ObjectTypes[0].displayName, "None");
    EXPECT_TRUE(ObjectTypes[0].inPlay);
}

// This is a plain TEST without the fixture, since the range checks use only the type counts and
// hold before InitTypeTables; each bound is the table size, so floors run from 0 to 11.
TEST(TypeNumbers, RangeChecksNeedNoTables) {
    EXPECT_TRUE(IsFloorType(11));
    EXPECT_FALSE(IsFloorType(12));
    EXPECT_FALSE(IsSurfaceType(-1));
    EXPECT_TRUE(IsObjectType(33));
    EXPECT_FALSE(IsObjectType(34));
    EXPECT_FALSE(IsMonsterType(5));
    EXPECT_TRUE(IsSound(30));
    EXPECT_FALSE(IsSound(31));
}
