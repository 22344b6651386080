/*
 * Checks that ReadLevelText turns a level text into a Level, or fails with a message that begins
 * with the file name and line. Each test gets fresh type tables, because statements name floor,
 * surface, object and movement types by name and those lookups go through the tables. Read fills
 * the fixture's own level and error, while the fault tables read into a fresh Level for each case.
 * Coordinates in the text count from 1: "at 3,2" lands on map cell (2,1).
 */
#include "data/levels/LevelText.h"

#include <gtest/gtest.h>

#include <string>

#include "support/CaseName.h"
#include "world/Level.h"
#include "world/TypeTables.h"

namespace {

class LevelTextTest : public ::testing::Test {
  protected:
    void SetUp() override { InitTypeTables(); }
    void TearDown() override { ClearTypeTables(); }

    // The file name passed here is the "t.kvl" that starts every expected message below.
    bool Read(const std::string& text) { return ReadLevelText(text, "t.kvl", level, error); }

    Level level;
    std::string error;
};

// A 5 by 4 map: '#' walls, 'S' the player start, 'd' a drum, 'R' the robot and '0' a monster. The
// rows' leading spaces are not counted as cells, and the six lines are 1 to 6 whenever the map
// comes first.
const char* const kMap =
    "map\n"
    "  #####\n"
    "  #S.d#\n"
    "  #.R0#\n"
    "  #####\n"
    "end\n";

TEST_F(LevelTextTest, BuildsRulesMapObjectsMonstersAndScripts) {
    ASSERT_TRUE(Read(std::string("# a small level\n"
                                 "name Test Works\n"
                                 "password OPEN\n"
                                 "sulphur 1\nescape 3\ntime 99\ncolours 120\n") +
                     kMap +
                     "object Lever \"Spanner\" at 3,2\n"
                     "on use\n"
                     "  If 1 < 2\n"
                     "  Stop\n"
                     "  End If\n"
                     "end\n"
                     "name 4,2 Drum\n"
                     "monster Guard \"Monster B\" at 3,3 pattern FollowEdges speed 80 script "
                     "Patrol heading 0,1\n"
                     "monsterscript Patrol\n"
                     "on hit\n  Stop\nend\n"
                     "cell 2,3\n"
                     "on enter\n  Stop\nend\n"
                     "global\n"
                     "on life\n  Stop\nend\n"))
        << error;
    EXPECT_EQ(level.name, "Test Works");
    EXPECT_EQ(level.password, "OPEN");
    EXPECT_EQ(level.timeLimit, 99);
    EXPECT_EQ(level.colourScheme, 120);
    EXPECT_EQ(level.map.Size(), Point(5, 4));
    EXPECT_EQ(level.map.At(0, 0).surface, 1);  // Wall 1
    // The map's objects come in row order: S at (1,1), then d at (3,1), then R at (2,2), and the
    // statement's object after them.
    ASSERT_EQ(level.objects.size(), 4u);       // start, drum, robot from the map; the spanner
    EXPECT_EQ(level.objects[0].visible, 0);    // the player start is never shown
    EXPECT_EQ(level.objects[1].name, "Drum");
    EXPECT_EQ(level.objects[3].name, "Lever");
    EXPECT_EQ(level.objects[3].cell, Point(2, 1));
    // The script comes back without its indentation and with the spaces inside the condition gone.
    EXPECT_EQ(level.objects[3].useScript.ToText(), "If 1<2\nStop\nEnd If\n");
    // The map's '0' is monsters[0] and the "monster" statement adds monsters[1].
    ASSERT_EQ(level.monsters.size(), 2u);
    const Monster& guard = level.monsters[1];
    // FollowEdges is stored as pattern 3, and "heading 0,1" becomes the velocity.
    EXPECT_EQ(guard.pattern, 3);
    EXPECT_EQ(guard.speed, 80);
    EXPECT_EQ(guard.scriptName, "Patrol");
    EXPECT_EQ(guard.velocity, Point(0, 1));
    ASSERT_EQ(level.monsterScripts.entries.size(), 1u);
    EXPECT_EQ(level.monsterScripts.entries[0].hitScript.Lines().size(), 1u);
    // "cell 2,3" is map cell (1,2), counted from 1 like the object coordinates.
    EXPECT_EQ(level.map.At(1, 2).enterScript.Lines().size(), 1u);
    EXPECT_EQ(level.lifeScript.Lines().size(), 1u);
}

// "object Name" alone picks up an object placed before, by the map or a statement, so that its
// scripts can be written further down; the next owner's scripts are that owner's again.
TEST_F(LevelTextTest, AnObjectNamedAgainTakesTheScriptsThatFollow) {
    // "name 4,2 Drum" names the map's 'd' in "#S.d#": column 4 from 1 is index 3.
    ASSERT_TRUE(Read(std::string(kMap) + "name 4,2 Drum\n"
                                         "object Key \"Spanner\" at 2,3\n"
                                         "global\n"
                                         "on life\n  Stop\nend\n"
                                         "object Drum\n"
                                         "on clock\n  Stop\nend\n"
                                         "object Key\n"
                                         "on use\n  Stop\nend\n"
                                         "cell 2,2\n"
                                         "on enter\n  Stop\nend\n"))
        << error;
    // Naming them again made no new objects: start, drum and robot from the map, and the key.
    ASSERT_EQ(level.objects.size(), 4u);
    for (const Object& o : level.objects) {
        EXPECT_EQ(o.clockScript.Lines().size(), o.name == "Drum" ? 1u : 0u) << o.name;
        EXPECT_EQ(o.useScript.Lines().size(), o.name == "Key" ? 1u : 0u) << o.name;
    }
    EXPECT_EQ(level.lifeScript.Lines().size(), 1u);
    // "cell 2,2" is map cell (1,1), so the script that follows it lands there and not on an
    // object.
    EXPECT_EQ(level.map.At(1, 1).enterScript.Lines().size(), 1u);
}

TEST_F(LevelTextTest, FaultsNameTheFileAndLine) {
    struct Case {
        std::string text;
        std::string want;  // the start of the message
    };
    const std::string m = kMap;  // lines 1-6
    const Case cases[] = {
        {"frobnicate 3\n", "t.kvl:1: unknown statement \"frobnicate\""},
        {"name X\n", "t.kvl:1: the level has no map"},
        {"map\n ##\n #\nend\n", "t.kvl:3: map rows differ in length"},
        {"map\n #?\nend\n", "t.kvl:2: unknown map character '?'"},
        {"map\n ##\n", "t.kvl:1: no \"end\" closes this block"},
        {"sulphur lots\n" + m, "t.kvl:1: \"sulphur\" wants one number"},
        {m + "object A \"Teapot\" at 2,2\n", "t.kvl:7: no object type \"Teapot\""},
        {m + "object A \"Spanner\" at 9,9\n", "t.kvl:7: the cell is not on the map"},
        {m + "object A \"Spanner\" at 2,2\nobject A \"Mallet\" at 3,2\n",
         "t.kvl:8: an object is already named \"A\""},
        {m + "on use\nStop\nend\n", "t.kvl:7: a script needs an object"},
        {m + "cell 2,2\non use\nStop\nend\n", "t.kvl:8: no such script here: \"use\""},
        {m + "global\non robot\n  Stop\n  Frobnicate now\nend\n", "t.kvl:10: "},
        {m + "monster M \"Monster A\" at 2,2 pattern Sideways\n",
         "t.kvl:7: no movement pattern \"Sideways\""},
        {m + "name 3,2 Nothing\n", "t.kvl:7: nothing on the map at that cell to name"},
        {m + "object Nobody\non use\nStop\nend\n", "t.kvl:7: no object is named \"Nobody\""},
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        Level fresh;
        std::string why;
        EXPECT_FALSE(ReadLevelText(cases[i].text, "t.kvl", fresh, why)) << i;
        // Only the start is compared, so a message may carry more detail after the expected text.
        EXPECT_EQ(why.substr(0, cases[i].want.size()), cases[i].want) << i << ": " << why;
    }
}

// What the game's loader would refuse is refused here, with the line that asks for it, before
// the data tool builds anything that large.
TEST_F(LevelTextTest, WhatTheGameWouldRefuseNamesItsLine) {
    struct Case {
        std::string text;
        std::string want;  // the start of the message
    };
    const std::string m = kMap;  // lines 1-6
    const size_t width = 4096;
    const size_t rows = LevelMap::kMaxCells / width + 1;
    std::string huge = "map\n";
    for (size_t y = 0; y < rows; ++y) huge += std::string(width, '.') + "\n";
    huge += "end\n";
    const auto row = [](char c, size_t n) { return "map\n " + std::string(n, c) + "\nend\n"; };
    // The monster with heading 2000000,0 passes every text check but would still fail the game's
    // own load, and it is refused with that message.
    const Case cases[] = {
        {"name X\n" + huge, "t.kvl:2: the map has 4096 x " + std::to_string(rows) + " cells"},
        {"sulphur -1\n" + m, "t.kvl:1: \"sulphur\" lies from 0 to"},
        {"escape 1048577\n" + m, "t.kvl:1: \"escape\" lies from 0 to 1048576"},
        {"time 86401\n" + m, "t.kvl:1: \"time\" lies from 0 to 86400"},
        {"name " + std::string(1000, 'n') + "\n" + m, "t.kvl:1: longer than 999 characters"},
        {row('d', kObjectCapacity + 1), "t.kvl:2: more than 1550 objects in the level"},
        {row('0', kMonsterCapacity + 1), "t.kvl:2: more than 150 monsters in the level"},
        {m + "object " + std::string(1000, 'o') + " \"Spanner\" at 2,2\n",
         "t.kvl:7: a name longer than 999 characters"},
        {m + "monster M \"Monster A\" at 2,2 pattern LeftHandRule heading 2000000,0\n",
         "t.kvl:7: the game would not load this level"},
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        Level fresh;
        std::string why;
        EXPECT_FALSE(ReadLevelText(cases[i].text, "t.kvl", fresh, why)) << i;
        EXPECT_EQ(why.substr(0, cases[i].want.size()), cases[i].want) << i << ": " << why;
    }
    // At the limits themselves the level builds.
    EXPECT_TRUE(Read("time 86400\nescape 1048576\n" + row('d', kObjectCapacity))) << error;
}

TEST_F(LevelTextTest, AScriptThatFailsShowsTheParsersMessageAndTheLine) {
    EXPECT_FALSE(Read(std::string(kMap) + "global\non move\n  Stop\n  If 1 <\n  End If\nend\n"));
    EXPECT_NE(error.find("t.kvl:10: "), std::string::npos) << error;
    EXPECT_NE(error.find("If 1 <"), std::string::npos) << error;
}

TEST_F(LevelTextTest, AGlyphAddsAMapCharacter) {
    // "glyph" makes Q a map character with the named floor and surface. The map row " Q." puts it
    // at (0,0).
    ASSERT_TRUE(Read("glyph Q floor \"Grid 3\" surface \"Door\"\nmap\n Q.\nend\n")) << error;
    EXPECT_EQ(level.map.At(0, 0).floor, FindFloorType("Grid 3"));
    EXPECT_EQ(level.map.At(0, 0).surface, FindSurfaceType("Door"));
}

}  // namespace
