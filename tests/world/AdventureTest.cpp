/*
 * Exercises the adventure's storage and the start of play. The LevelSet header record grows with
 * its version. Version 0 holds tag, version and name. Version 1 adds a 256-entry palette and a 640
 * by 480 8-bit title picture. Version 2 adds one level-select byte. Whole adventures are saved and
 * loaded through the container file, and a failed load must leave no level behind. Paths are
 * checked for staying in the levelset folder. StartLevel copies a stored level into the live
 * lists, live map and script variables, reports a level it cannot play through LevelStartHooks,
 * and hands the start cell to Prepare.
 */
#include <allegro.h>
#include <gtest/gtest.h>

#include <sstream>
#include <vector>

#include "base/ReplaceFile.h"
#include "base/records/FileContainer.h"
#include "platform/RegularFile.h"
#include "support/Bytes.h"
#include "support/ScratchFolder.h"
#include "support/WorldTestData.h"
#include "world/Adventure.h"
#include "world/LiveWorld.h"

using container_format::kMaxContainerBytes;
using testing_support::Bytes;
using testing_support::LoadFromBytes;
using testing_support::SaveToBytes;
using testing_support::ScratchFolder;
using world_test::MakeMonster;
using world_test::MakeObject;
using world_test::WorldTest;

namespace {

// Builds a header at the given version. At version 2 it is 4 tag bytes, 2 version bytes, 6 bytes
// of "Named\0", 768 palette bytes, 307200 picture bytes and the flag byte, 307981 bytes in all.
std::string HeaderBytes(int16_t version) {
    Bytes b;
    b.Tag("KVLS").I16(version).Str("Named");
    if (version >= 1) {
        // Red runs 0 to 63 over and over and never passes 63, the largest component accepted, so
        // entry 63 has red 63.
        for (int i = 0; i < 256; ++i) b.U8(uint8_t(i % 64)).U8(1).U8(2);
        std::string picture(640 * 480, '\0');
        // One marked pixel, at row 2 and column 5, shows that the picture is read row by row at
        // 640 bytes a row.
        picture[640 * 2 + 5] = 9;
        b.Raw(picture);
    }
    if (version >= 2) b.U8(1);
    return b;
}

// The plain content of an adventure whose levels are NewAdventure's.
std::string PlainAdventure() {
    // The plain content is the header followed by each level's record back to back. It is the form
    // the container wraps.
    NewAdventure();
    TheLevelSet.name = "Plain";
    std::ostringstream out(std::ios::binary);
    EXPECT_TRUE(TheLevelSet.Save(out));
    for (const auto& level : CurrentLevels) EXPECT_TRUE(level->Save(out));
    return out.str();
}

class AdventureTest : public WorldTest {
  protected:
    ScratchFolder dir;
};

// Keeps the arguments of the last calls. startCell starts at -1,-1 so a Prepare that never came
// can be seen.
class RecordingHooks : public LevelStartHooks {
  public:
    void CannotPlay(const std::string& t, const std::string& text) override {
        title = t;
        message = text;
    }
    void Prepare(const Level& level, const Point& start, const Point& size) override {
        prepared = &level;
        startCell = start;
        cellSize = size;
    }
    std::string title, message;
    const Level* prepared = nullptr;
    Point startCell{-1, -1}, cellSize;
};

}  // namespace

TEST_F(AdventureTest, HeaderVersions) {
    const struct {
        int16_t version;
        bool picture;
        uint8_t flag;
    } cases[] = {{0, false, 0}, {1, true, 0}, {2, true, 1}};
    for (const auto& c : cases) {
        LevelSet header;
        // Set beforehand so that versions 0 and 1, which store no flag, must reset it to 0.
        header.levelSelectPicture = 1;
        ASSERT_TRUE(LoadFromBytes(header, HeaderBytes(c.version))) << c.version;
        EXPECT_EQ(header.version, c.version);
        EXPECT_EQ(header.name, "Named");
        EXPECT_EQ(header.titlePicture != nullptr, c.picture) << c.version;
        EXPECT_EQ(header.levelSelectPicture, c.flag) << c.version;
        if (c.picture) {
            EXPECT_EQ(bitmap_color_depth(header.titlePicture.get()), 8);
            EXPECT_EQ(header.titlePicture->line[2][5], 9);
            EXPECT_EQ(header.titlePalette[63].r, 63);
        }
    }
    LevelSet header;
    // A negative version is accepted with nothing after it. A whole adventure with such a header
    // still fails to load further down.
    EXPECT_TRUE(LoadFromBytes(header, Bytes().Tag("KVLS").I16(-1)));
    EXPECT_EQ(header.version, -1);
    // Bytes 4 and 5 are the version, and version 3 is newer than any the loader reads.
    EXPECT_FALSE(LoadFromBytes(header, HeaderBytes(2).replace(4, 2, Bytes().I16(3))));
    world_test::ExpectEveryPrefixFails<LevelSet>(HeaderBytes(2), 6007);
}

// Palette components index the library's 64-entry colour tables: a larger one is refused.
TEST_F(AdventureTest, APaletteComponentAbove63Fails) {
    const size_t firstEntry = 6 + 6;  // after the tag, the version and "Named\0"
    for (size_t component = 0; component < 3; ++component) {
        std::string bad = HeaderBytes(2);
        // 64 is one past the largest component. Entry 200's three components lie at 12 + 600 to 12
        // + 602.
        bad[firstEntry + 3 * 200 + component] = char(64);
        LevelSet header;
        EXPECT_FALSE(LoadFromBytes(header, bad)) << component;
    }
}

TEST_F(AdventureTest, HeaderSavesAtVersion2) {
    LevelSet header;
    ASSERT_TRUE(LoadFromBytes(header, HeaderBytes(2)));
    // Saving always writes version 2, so a version-2 header comes back byte for byte.
    EXPECT_EQ(SaveToBytes(header), HeaderBytes(2));
    header.Reset();
    EXPECT_EQ(header.name, "Untitled");
    EXPECT_EQ(header.titlePicture, nullptr);
    LevelSet back;
    // After Reset there is no picture, yet the saved header still loads.
    ASSERT_TRUE(LoadFromBytes(back, SaveToBytes(header))) << "no picture saves as a blank one";
}

TEST_F(AdventureTest, NewAdventureHasFourDefaultLevels) {
    NewAdventure();
    for (const auto& level : CurrentLevels) {
        ASSERT_NE(level, nullptr);
        ASSERT_EQ(level->monsterScripts.entries.size(), 1u);
        EXPECT_EQ(level->monsterScripts.entries[0].name, "Empty");
    }
    // Freeing releases every level and leaves each slot null.
    FreeAdventure();
    for (const auto& level : CurrentLevels) EXPECT_EQ(level, nullptr);
}

// An adventure over one of the game's limits fails, and the reason names the limit; a damaged
// file says so.
TEST_F(AdventureTest, AFailedLoadSaysWhy) {
    NewAdventure();
    // One object over the capacity. Saving does not refuse it; only loading does.
    CurrentLevels[2]->objects.resize(kObjectCapacity + 1);
    const std::string path = dir.File("Big.kvls");
    ASSERT_TRUE(SaveAdventure(path));
    std::string problem;
    EXPECT_FALSE(LoadAdventure(path, &problem));
    EXPECT_EQ(problem, "more than 1550 objects in a level");
    // A missing file gets the same reason as a damaged one.
    EXPECT_FALSE(LoadAdventure(dir.File("missing.kvls"), &problem));
    EXPECT_EQ(problem, "the file is missing or damaged");
}

TEST_F(AdventureTest, SaveAndLoadThroughTheContainer) {
    NewAdventure();
    TheLevelSet.name = "Trip";
    CurrentLevels[2]->name = "Third";
    CurrentLevels[2]->objects.push_back(MakeObject(18, Point(4, 4), "Drum"));
    const std::string path = dir.File("Trip.kvls");
    ASSERT_TRUE(SaveAdventure(path));
    FreeAdventure();
    ASSERT_TRUE(LoadAdventure(path));
    EXPECT_EQ(TheLevelSet.name, "Trip");
    ASSERT_NE(CurrentLevels[2], nullptr);
    EXPECT_EQ(CurrentLevels[2]->name, "Third");
    EXPECT_EQ(CurrentLevels[2]->objects.at(0).name, "Drum");
    // Saving what was loaded gives the same plain content.
    std::string first, second;
    // The container is unpacked to plain files so the two saves are compared by content rather
    // than by their packed bytes.
    ASSERT_TRUE(LoadContainerFile(path, dir.File("one")));
    ASSERT_TRUE(SaveAdventure(dir.File("again.kvls")));
    ASSERT_TRUE(LoadContainerFile(dir.File("again.kvls"), dir.File("two")));
    ASSERT_TRUE(ReadWholeFile(dir.File("one"), first, kMaxContainerBytes));
    ASSERT_TRUE(ReadWholeFile(dir.File("two"), second, kMaxContainerBytes));
    EXPECT_EQ(first, second);
}

TEST_F(AdventureTest, AFailedLoadLeavesNoLevel) {
    std::string plain = PlainAdventure();
    const size_t levelSize = SaveToBytes(*CurrentLevels[0]).size();
    // The four default levels are the same size, so two level lengths back from the end is where
    // the third level starts. Overwriting its first six bytes spoils its tag and version.
    const size_t third = plain.size() - 2 * levelSize;
    const struct {
        const char* what;
        std::string plain;
    } cases[] = {
        {"third level damaged", plain.substr(0, third) + "XXXXXX" + plain.substr(third + 6)},
        {"negative header version", Bytes().Tag("KVLS").I16(-1).Raw(plain.substr(6))},
        {"cut short", plain.substr(0, plain.size() - 1)},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(WriteWholeFile(dir.File("plain"), c.plain));
        ASSERT_TRUE(SaveContainerFile(dir.File("plain"), dir.File("bad.kvls")));
        // A fresh adventure before each load shows that a failed load also frees the levels that
        // were there and resets the header, so its name is back to "Untitled".
        NewAdventure();
        EXPECT_FALSE(LoadAdventure(dir.File("bad.kvls"))) << c.what;
        for (const auto& level : CurrentLevels) EXPECT_EQ(level, nullptr) << c.what;
        EXPECT_EQ(TheLevelSet.name, "Untitled") << c.what;
    }
    EXPECT_FALSE(LoadAdventure(dir.File("missing.kvls")));
}

TEST_F(AdventureTest, TruncationFailsCleanlyAtAnyLength) {
    const std::string plain = PlainAdventure();
    // A stride through the header's picture and the levels (every length of a level record is
    // tried by the level's own test), and every length around the record boundaries.
    const size_t levelSize = SaveToBytes(*CurrentLevels[0]).size();
    std::vector<size_t> cuts;
    // A stride of 4999 bytes from length 0 cuts through the header's picture and the levels.
    for (size_t len = 0; len < plain.size(); len += 4999) cuts.push_back(len);
    for (size_t level = 0; level < 4; ++level)
        for (size_t d = 0; d < 12; ++d) cuts.push_back(plain.size() - level * levelSize - 1 - d);
    for (size_t len : cuts) {
        std::istringstream in(plain.substr(0, len), std::ios::binary);
        EXPECT_FALSE(LoadAdventureRecords(in)) << len;
        // Even a cut after some levels have been read leaves the first level slot empty.
        EXPECT_EQ(CurrentLevels[0], nullptr) << len;
    }
    std::istringstream whole(plain, std::ios::binary);
    EXPECT_TRUE(LoadAdventureRecords(whole));
}

TEST_F(AdventureTest, AdventurePathsStayInTheirFolder) {
    EXPECT_EQ(AdventurePath("Duzadazu"), "levelset/Duzadazu.kvls");
    // A name that would climb out of the folder, or an empty name, gives an empty path.
    EXPECT_EQ(AdventurePath("../x"), "");
    EXPECT_EQ(AdventurePath(""), "");
}

class StartLevelTest : public WorldTest {
  protected:
    // Builds a new adventure each time, so each case gets its own fresh first level.
    Level& First() {
        NewAdventure();
        return *CurrentLevels[0];
    }
    RecordingHooks hooks;
};

TEST_F(StartLevelTest, ALevelNeedsAStartAndARobot) {
    const struct {
        std::vector<int32_t> types;
        const char* message;
    } cases[] = {
        {{}, kNoPlayerStart},
        {{2, 25}, kNoPlayerStart},
        {{1, 25}, kNoControlRobot},
        {{2, 1}, ""},
    };
    for (const auto& c : cases) {
        Level& level = First();
        for (int32_t t : c.types) level.objects.push_back(MakeObject(t, Point(1, 1)));
        hooks = RecordingHooks();
        // StartLevel succeeds exactly when no message is expected, and only a failure calls
        // CannotPlay.
        EXPECT_EQ(StartLevel(0, Point(48, 48), hooks), std::string(c.message).empty());
        EXPECT_EQ(hooks.message, c.message);
        EXPECT_EQ(hooks.title, std::string(c.message).empty() ? "" : "Cannot Play Level");
        EXPECT_EQ(LiveObjects.size(), c.types.size()) << "the live list is replaced either way";
    }
    EXPECT_EQ(std::string(kNoPlayerStart),
              "This level lacks a player start position\nand cannot be played.");
    // Index 4 is past the four levels, and a freed level cannot be started either.
    EXPECT_FALSE(StartLevel(4, Point(48, 48), hooks));
    FreeLevel(1);
    EXPECT_FALSE(StartLevel(1, Point(48, 48), hooks));
}

TEST_F(StartLevelTest, TheLastStartWinsAndMonstersArePlaced) {
    Level& level = First();
    // Two type-1 starts; the later one in the list, at 7,3, is the one handed to Prepare.
    level.objects = {MakeObject(1, Point(1, 1)), MakeObject(2, Point(5, 5)),
                     MakeObject(1, Point(7, 3))};
    Monster m = MakeMonster(Point(3, 2), "Bee");
    m.pixelPosition = Point(1, 1);
    m.scriptIndex = 4;
    level.monsters = {m};
    ASSERT_TRUE(StartLevel(0, Point(24, 24), hooks));
    EXPECT_EQ(hooks.startCell, Point(7, 3));
    EXPECT_EQ(hooks.cellSize, Point(24, 24));
    EXPECT_EQ(hooks.prepared, CurrentLevels[0].get());
    // The monster's cell 3,2 becomes 3 * 48 = 144 and 2 * 48 = 96 whatever cell size was passed.
    // The preset pixel position is overwritten.
    EXPECT_EQ(LiveMonsters[0].pixelPosition, Point(144, 96)) << "always 48-pixel cells";
    EXPECT_EQ(LiveMonsters[0].decisionPosition, Point(144, 96));
    // The stored script index is not carried over; the live monster starts at -1.
    EXPECT_EQ(LiveMonsters[0].scriptIndex, -1);
    EXPECT_EQ(MonsterByName("Bee", LiveMonsters, Search::Indexed), 0);
}

TEST_F(StartLevelTest, LiveStateIsAFreshCopy) {
    Level& level = First();
    Object robot = MakeObject(2, Point(5, 5), "Robot");
    robot.numberVariables[3] = 9;
    robot.stringVariables[1] = "kept";
    level.objects = {MakeObject(1, Point(1, 1), "Start"), robot};
    level.map.At(5, 5).explored = 1;
    level.map.At(2, 2).surface = 3;
    ScriptNumberVariables[199] = 5;
    ScriptStringVariables[49] = "old";
    // With room reserved beforehand, StartLevel fills the same storage instead of reallocating.
    ReserveLiveLists();
    const Object* before = LiveObjects.data();
    ASSERT_TRUE(StartLevel(0, Point(48, 48), hooks));
    EXPECT_EQ(LiveObjects.data(), before) << "the reserved room is kept";
    // The live copy starts with its number and string variables cleared, though the stored robot
    // keeps its values.
    EXPECT_EQ(LiveObjects[1].numberVariables[3], 0);
    EXPECT_EQ(LiveObjects[1].stringVariables[1], "");
    EXPECT_EQ(ScriptNumberVariables[199], 0);
    EXPECT_EQ(ScriptStringVariables[49], "");
    // Only the explored marks are cleared in the live map; the map's cell contents are copied as
    // stored.
    EXPECT_EQ(LiveMap.At(5, 5).explored, 0);
    EXPECT_EQ(LiveMap.At(2, 2).surface, 3);
    // The live cell table and name buckets are rebuilt, so lookups find the robot at index 1.
    EXPECT_EQ(LiveObjectAt(Point(5, 5), CellQuery::InPlay), 1);
    EXPECT_EQ(ObjectByName("Robot", LiveObjects, Search::Indexed), 1);
    LiveObjects[1].name = "Changed";
    LiveMap.At(2, 2).surface = 0;
    EXPECT_EQ(level.objects[1].name, "Robot") << "play never changes the stored level";
    EXPECT_EQ(level.map.At(2, 2).surface, 3);
    EXPECT_EQ(level.objects[1].numberVariables[3], 9);
}

// The live objects and monster scripts use the level's scripts without copying a line; a
// change to a live script is the live owner's own and never reaches the stored level.
TEST_F(StartLevelTest, LiveScriptsAreTheLevelsOwnUntilChanged) {
    Level& level = First();
    Object robot = MakeObject(2, Point(5, 5), "Robot");
    // A status of 0 means the text parsed.
    ASSERT_EQ(robot.clockScript.Edit()
                  .ParseText("OV(1)=1", FlagsForScript(ScriptSlot::ObjectClock))
                  .status,
              0);
    level.objects = {MakeObject(1, Point(1, 1), "Start"), robot};
    MonsterScriptEntry& entry = level.monsterScripts.entries.emplace_back("Walker");
    ASSERT_EQ(entry.moveScript.Edit()
                  .ParseText("MV(1)=2", FlagsForScript(ScriptSlot::MonsterMove))
                  .status,
              0);
    ASSERT_TRUE(StartLevel(0, Point(48, 48), hooks));
    // Right after the start, the live object and the live monster script table point at the stored
    // scripts themselves.
    EXPECT_TRUE(LiveObjects[1].clockScript.SharedWith(level.objects[1].clockScript));
    EXPECT_TRUE(LiveMonsterScriptTable.entries.back().moveScript.SharedWith(entry.moveScript));

    ASSERT_EQ(LiveObjects[1]
                  .clockScript.Edit()
                  .ParseText("OV(2)=3", FlagsForScript(ScriptSlot::ObjectClock))
                  .status,
              0);
    // Editing the live script gives it its own copy, and the stored text stays as it was.
    EXPECT_FALSE(LiveObjects[1].clockScript.SharedWith(level.objects[1].clockScript));
    EXPECT_EQ(LiveObjects[1].clockScript.ToText(), "OV(2)=3\n");
    EXPECT_EQ(level.objects[1].clockScript.ToText(), "OV(1)=1\n");
    ASSERT_TRUE(StartLevel(0, Point(48, 48), hooks));
    EXPECT_EQ(LiveObjects[1].clockScript.ToText(), "OV(1)=1\n") << "a new start shares again";
}

TEST(AdventureShutDown, AHeldTitlePictureOutlivesTheLibrary) {
    // The header is a global: its picture may be released after the library has shut down.
    EXPECT_EXIT(
        {
            LevelSet header;
            EXPECT_TRUE(LoadFromBytes(header, HeaderBytes(1)));
            allegro_exit();
            header.Reset();
            std::_Exit(0);  // the picture is left to the process's end, as at exit
        },
        ::testing::ExitedWithCode(0), "");
}
