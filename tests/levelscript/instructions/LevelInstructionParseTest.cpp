// The parse contract of the level and monster instructions, kind by kind: keywords, members
// parsed in their own case, the columns of the failures, the kept text and the canonical text.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "script/core/Command.h"
#include "support/CaseName.h"

namespace {

// Kind flags handed to Parse; the cases show which instructions depend on them.
constexpr ScriptKindFlags kObject = 0x01;
// Under these, OV with no object name fails at column 4 as not an object script, where kObject
// lets it parse.
constexpr ScriptKindFlags kCell = 0x02;
// MV$ and Move Monster parse under these, but Unblock does not.
constexpr ScriptKindFlags kMonsterMove = 0x28;
// Unblock parses under these and under none of the other flags it is tried with; Move Monster Null
// parses here too.
constexpr ScriptKindFlags kMonsterHit = 0x38;
// Unblock refuses these flags as well, like kMonsterMove and no flags at all.
constexpr ScriptKindFlags kThrowHit = 0x191;

// One line handed to a fresh instruction of one code, with the whole result the parse must give.
struct LineCase {
    int32_t code;  // the instruction that parses the line
    // The line as given, in any case and spacing.
    std::string text;
    // 0 except where an instruction checks the kind of script it is in; OV naming its object, as
    // "OV(1,Wine)", parses even with 0.
    ScriptKindFlags flags;
    // 0 for a successful parse, 1 for a failure.
    uint8_t status;
    // On success the column just past what the instruction took, where any kept text starts; on
    // failure the column where parsing stopped, as 19 for "Explode 1,1 To 3,3 50", the first
    // column of "50".
    int32_t number;
    // On failure, the message the result must carry.
    std::string message;  // on success: the canonical text
    // The rest of the line that the parse leaves in keptText, such as "now" after an Explode line;
    // empty when the whole line is taken.
    std::string kept = "";
    // Operand failures report the operand's key, "scrobject" or "scrmonster" here.
    std::string helpKey = "";  // when not the instruction's own
};

// Lets gtest print a failing case as its code and line.
void PrintTo(const LineCase& c, std::ostream* os) {
    *os << c.code << " \"" << c.text << '"';
}

// Common end of the Create Monster lines, so cases differ only in the name and the words before
// Type.
const std::string kCreateTail = " Type \"b\" At 3,4 North BackForth Speed 100% Script \"c\"";

// Canonical text capitalises keywords, keeps the case of names and strings and drops extra spaces;
// options given twice or in another order come out once in a fixed order, so "monsters objects"
// prints as "Objects Monsters". A keyword may run into the next word, so "Map Showing" parses as
// Map Show keeping "ing", and "mapshow" needs no space. A failure at column 0 saying "Not" and the
// kind means the line does not start with that instruction. The number of "explode 2,2 to 4,3
// player surface for 50 now" is 41, the column where the kept "now" begins.
const LineCase kCases[] = {
    // Explode
    {23, "Explode 1,1 to 3,3 monsters objects for 100", 0, 0, 43,
     "Explode 1,1 To 3,3 Objects Monsters For 100"},
    {23, "Explode 1,1 To 3,3 Player Player For 50", 0, 0, 39, "Explode 1,1 To 3,3 Player For 50"},
    {23, "explode 2,2 to 4,3 player surface for 50 now", 0, 0, 41,
     "Explode 2,2 To 4,3 Surface Player For 50", "now"},
    {23, "Explode 1,1 To 3,3 50", 0, 1, 19, "Missing 'for'"},
    {23, "Explode 1,1 3,3 For 50", 0, 1, 12, "Missing 'to'"},
    {23, "Explode 1 1 To 3,3 For 50", 0, 1, 10, "Missing ,"},
    {23, "Explode", 0, 1, 7, "Expected function or number"},
    {23, "Blast 1,1 To 3,3 For 50", 0, 1, 0, "Not Explode"},
    // Slide and Visibility
    {2, "slide crate1 by -1,0 for 50", 0, 0, 27, "Slide crate1 By -1,0 For 50"},
    {2, "Slide Crate1 -1,0 For 50", 0, 1, 13, "Missing 'By'"},
    {2, "Slide Crate1 By -1,0 50", 0, 1, 21, "Missing 'For'"},
    {2, "Slide Crate1 By -1 0 For 50", 0, 1, 19, "Missing ,"},
    {4, "Visibility Of Door1 Show Immediate", 0, 0, 34, "Visibility Of Door1 Show Immediate"},
    {4, "visibility of door1 toggle wipe left for 20", 0, 0, 43,
     "Visibility Of door1 Toggle Wipe Left For 20"},
    {4, "Visibility Of Door1 Hide Wipe Up For 100", 0, 0, 40,
     "Visibility Of Door1 Hide Wipe Up For 100"},
    {4, "Visibility Of Door1 Show", 0, 1, 24, "Unknown transition"},
    {4, "Visibility Of Door1 Show Wipe For 20", 0, 1, 30, "Unknown wipe type"},
    {4, "Visibility Of Door1 Show Wipe Up 20", 0, 1, 33, "Missing 'for'"},
    {4, "Visibility Of Door1 Vanish Immediate", 0, 1, 20, "Unknown visibility type"},
    {4, "Visibility Door1 Show Immediate", 0, 1, 0, "Not ObjectVisibility"},
    // Comment, Display, Map
    {20, "  #  Mixed CASE  ", 0, 0, 17, "# Mixed CASE  "},
    {20, "#Hello", 0, 0, 6, "# Hello"},
    {20, "#", 0, 0, 1, "# "},
    {20, "Hello #", 0, 1, 0, "Not Rem"},
    {21, "Display", 0, 1, 7, "Expected string or string-returning function"},
    {21, "display \"b\" more", 0, 0, 12, "Display \"b\"", "more"},
    {27, "Map Show", 0, 0, 8, "Map Show"},
    {27, "mapshow", 0, 0, 7, "Map Show"},
    {27, "Map Showing", 0, 0, 8, "Map Show", "ing"},
    {27, "Map Toggle", 0, 0, 10, "Map Toggle"},
    {27, "Map", 0, 1, 3, "Unknown Map instruction"},
    {27, "Map Frobnicate", 0, 1, 4, "Unknown Map instruction"},
    {27, "map reveal 1 , 1 to 10 , 10", 0, 0, 27, "Map Reveal 1,1 To 10,10"},
    {27, "Map Hide 1,1 To 20,15", 0, 0, 21, "Map Hide 1,1 To 20,15"},
    {27, "Map Reveal 1 1 To 2,2", 0, 1, 13, "Missing ,"},
    {27, "Map Reveal 1,1 2,2", 0, 1, 15, "Missing 'to'"},
    {27, "Map Reveal All", 0, 1, 11, "Expected function or number"},
    // Variables
    {18, "OV(1)=5", kObject, 0, 7, "OV(1)=5"},
    {18, "OV(1)=5", kCell, 1, 4, "Not an object script"},
    {18, "OV( 1 , Wine ) = 5", 0, 0, 18, "OV(1,Wine)=5"},
    {18, "ov (1)=5", kObject, 1, 0, "Not SetObjectVariable"},
    {18, "OV(1,)=5", 0, 1, 5, "Not Identifier", "", "scrobject"},
    {19, "GV(1,Wine)=5", 0, 1, 4, "Missing )"},
    {19, "GV(1", 0, 1, 4, "Missing )"},
    {19, "GV(1)5", 0, 1, 5, "Missing ="},
    {19, "GV(1)=", 0, 1, 6, "Expected function or number"},
    {19, "GV(1)=5 rest", 0, 0, 8, "GV(1)=5", "rest"},
    {34, "ov$(2)=\"a\"", kObject, 0, 10, "OV$(2)=\"a\""},
    {35, "GV$(3)=\"a\"", 0, 0, 10, "GV$(3)=\"a\""},
    {37, "MV(1)=2", 0, 1, 4, "Not a Monster script"},
    {37, "MV(1,Bob)=2", 0, 0, 11, "MV(1,Bob)=2"},
    {38, "MV$(1)=\"a\"", kMonsterMove, 0, 10, "MV$(1)=\"a\""},
    // Create Monster
    {39, "CREATE MONSTER \"a\" TYPE \"b\" AT 3,4 NORTH BACKFORTH SPEED 100% SCRIPT \"c\"", 0, 0, 72,
     "Create Monster \"a\"" + kCreateTail},
    {39,
     "Create Monster \"a\" Bump(3) Invisible Type \"b\" At 5,7 West Special \"d\" Speed "
     "150% Script \"c\"",
     0, 0, 91,
     "Create Monster \"a\" Bump(3) Invisible Type \"b\" At 5,7 West Special \"d\" Speed "
     "150% Script \"c\""},
    {39, "Create Monster \"a\" Bump" + kCreateTail, 0, 0, 77,
     "Create Monster \"a\" Bump" + kCreateTail},
    {39, "Create Monster \"a\" Type \"b\" 3,4 North BackForth Speed 100% Script \"c\"", 0, 1, 28,
     "Missing 'At'"},
    {39, "Create Monster \"a\" Bump(2 Type \"b\" At 3,4", 0, 1, 26, "Missing )"},
    {39, "Create Monster \"a\" Invisible Bump" + kCreateTail, 0, 1, 29, "Expected 'Type'"},
    {39, "Create Monster \"a\" Type \"b\" At 3,4 northwest BackForth", 0, 1, 40,
     "Expected monster pattern type"},
    {39, "Create Monster \"a\" Type \"b\" At 3,4 Up", 0, 1, 35,
     "Expected North, South, East or West"},
    {39, "Create Monster \"a\" Type \"b\" At 3,4 North Scripted Speed 100 Script \"c\"", 0, 1, 60,
     "Missing %"},
    {39, "Create Monster \"a\" Type \"b\" At 3,4 North Scripted 100% Script \"c\"", 0, 1, 50,
     "Missing 'Speed'"},
    {39, "Create Monster \"a\" Type \"b\" At 3,4 North Scripted Speed 100% \"c\"", 0, 1, 61,
     "Missing 'Script'"},
    {39, "Create Object \"a\" Type \"b\" At 3,4", 0, 1, 0, "Not CreateMonster"},
    // Create Object
    {40, "create object \"a\" type \"b\" at 3,4", 0, 0, 33,
     "Create Object \"a\" Type \"b\" At 3,4"},
    {40, "Create Object \"a\" Bump(2) Invisible Type \"b\" At 3,4", 0, 0, 51,
     "Create Object \"a\" Bump(2) Invisible Type \"b\" At 3,4"},
    {40, "Create Object \"a\" Bump Type \"b\" At 4,9 Scripts This", kObject, 0, 51,
     "Create Object \"a\" Bump Type \"b\" At 4,9 Scripts This"},
    {40, "Create Object \"a\" Type \"b\" At 3,4 Scripts", 0, 1, 41, "Not Identifier", "",
     "scrobject"},
    {40, "Create Object \"a\" Type \"b\" At 3,4 Script This", 0, 0, 34,
     "Create Object \"a\" Type \"b\" At 3,4", "script this"},
    {40, "Create Monster \"a\"" + kCreateTail, 0, 1, 0, "Not CreateObject"},
    // Destroy and Unblock
    {42, "destroy object wine", 0, 0, 19, "Destroy Object wine"},
    {42, "Destroy   Object wine", 0, 0, 21, "Destroy Object wine"},
    {42, "Destroy Monster wine", 0, 1, 0, "Not DestroyObject"},
    {42, "Destroy Object", 0, 1, 14, "Not Identifier", "", "scrobject"},
    {41, "Destroy Monster wine", 0, 0, 20, "Destroy Monster wine"},
    {41, "Destroy Monster m1 animate", 0, 0, 26, "Destroy Monster m1 Animate"},
    {41, "Destroy Monster m1 animated", 0, 0, 26, "Destroy Monster m1 Animate", "d"},
    {51, "Unblock", kMonsterHit, 0, 7, "Unblock"},
    {51, "  Unblock", kMonsterHit, 0, 9, "Unblock"},
    {51, "Unblock", kMonsterMove, 1, 7, "Unblock is only allowed in Monster Hit scripts"},
    {51, "Unblock", kThrowHit, 1, 7, "Unblock is only allowed in Monster Hit scripts"},
    {51, "Unblock", 0, 1, 7, "Unblock is only allowed in Monster Hit scripts"},
    // Move Monster
    {43, "Move Monster North", kMonsterMove, 0, 18, "Move Monster North"},
    {43, "Move Monster North", kObject, 1, 18, "Only for Move, Hit or Create Monster scripts"},
    {43, "MoveMonster left", kMonsterMove, 0, 16, "Move Monster Left"},
    {43, "Move Monster Leftwards", kMonsterMove, 0, 17, "Move Monster Left", "wards"},
    {43, "Move Monster Null", kMonsterHit, 0, 17, "Move Monster Null"},
    {43, "Move Monster Bob To 3,4", 0, 0, 23, "Move Monster Bob To 3,4"},
    {43, "move monster bob by 1 , 0", 0, 0, 25, "Move Monster bob By 1,0"},
    {43, "Move Monster Bob By 1", 0, 1, 21, "Missing ,"},
    {43, "Move Monster Bob 1,0", 0, 1, 17, "Expected 'By' or 'To'"},
    {43, "Move Monster", 0, 1, 12, "Not MonsterIdentifier", "", "scrmonster"},
    {43, "Move Bob To 3,4", 0, 1, 0, "Not MoveMonster"},
    // Monster settings
    {44, "MonsterPattern Bob Scripted", 0, 0, 27, "Monster Pattern Bob Scripted"},
    {44, "Monster  PATTERN bob scripted", 0, 0, 29, "Monster Pattern bob Scripted"},
    {44, "Monster Pattern Bob BackForthly", 0, 0, 29, "Monster Pattern Bob BackForth", "ly"},
    {44, "Monster Pattern Bob Special \"a\"", 0, 0, 31, "Monster Pattern Bob Special \"a\""},
    {44, "Monster Pattern Bob Sideways", 0, 1, 20, "Expected monster pattern type"},
    {44, "Monster Pattern Bob Special", 0, 1, 27, "Expected string or string-returning function"},
    {44, "Monster Pattern 12 Scripted", 0, 1, 16, "Not MonsterIdentifier", "", "scrmonster"},
    {44, "Monster Patrol Bob", 0, 1, 0, "Not SetMonsterPattern"},
    {45, "Monster Script Bob To \"a\"", 0, 0, 25, "Monster Script Bob To \"a\""},
    {45, "Monster Script Bob \"a\"", 0, 1, 19, "Missing 'To'"},
    {46, "Monster Visibility Bob toggle", 0, 0, 29, "Monster Visibility Bob Toggle"},
    {46, "Monster Visibility Bob Off", 0, 0, 26, "Monster Visibility Bob Off"},
    {46, "Monster Visibility Bob Maybe", 0, 1, 23, "Expected 'On', 'Off' or 'Toggle'"},
    {47, "Monster Speed Bob 150", 0, 1, 21, "Missing %"},
    {47, "Monster Speed Bob 150 %", 0, 0, 23, "Monster Speed Bob 150%"},
    {48, "Change Monster Bob Into \"a\"", 0, 0, 27, "Change Monster Bob Into \"a\""},
    {48, "Change Monster Bob To \"a\"", 0, 1, 19, "Missing 'into'"},
    // Throw
    {50, "Throw This Forward From 1,2 For 5 Speed 2 HitMonsters HitSurface", kObject, 0, 64,
     "Throw This Forward From 1,2 For 5 Speed 2 HitMonsters HitSurface"},
    {50, "throw wine north from 3,4 for 2 speed 1 hitfloorhitobjects", 0, 0, 58,
     "Throw wine North From 3,4 For 2 Speed 1 HitObjects HitFloor"},
    {50, "Throw wine West From 3,4 For 2 Speed 1 hitobjects hitobjects", 0, 0, 60,
     "Throw wine West From 3,4 For 2 Speed 1 HitObjects"},
    {50, "Throw wine Up From 3,4 For 2 Speed 1", 0, 1, 11, "Unrecognised direction"},
    {50, "Throw wine North 3,4 For 2 Speed 1", 0, 1, 17, "Missing 'From'"},
    {50, "Throw wine North From 3 4 For 2 Speed 1", 0, 1, 24, "Missing ,"},
    {50, "Throw wine North From 3,4 2 Speed 1", 0, 1, 26, "Missing 'For'"},
    {50, "Throw wine North From 3,4 For 2 1", 0, 1, 32, "Missing 'Speed'"},
};

// Runs each line of the table as its own test.
class LevelInstructionParse : public ::testing::TestWithParam<LineCase> {};

TEST_P(LevelInstructionParse, FollowsTheParseContract) {
    const LineCase& c = GetParam();
    // The catalogue row supplies the help key expected in the result; a code without a row fails
    // the case before parsing.
    const auto* row = Command::Kinds().Find(c.code);
    ASSERT_NE(row, nullptr);
    // A fresh instruction for each case, so no earlier parse leaves state in it.
    std::unique_ptr<ScriptInstruction> node = Command::Kinds().Make(c.code);
    ASSERT_NE(node, nullptr);
    const ScriptResult r = node->Parse(c.text, c.flags);
    // Status and column are checked for successes and failures alike.
    EXPECT_EQ(r.status, c.status);
    EXPECT_EQ(r.number, c.number);
    // The result's text carries a help key: the row's own, unless the case names the key of a
    // failing operand.
    EXPECT_EQ(r.text, c.helpKey.empty() ? std::string(row->helpKey) : c.helpKey);
    // A failure is judged by its message alone; a success must leave the message empty and is
    // judged by the instruction's canonical text and kept rest.
    if (c.status) {
        EXPECT_EQ(r.message, c.message);
    } else {
        EXPECT_EQ(r.message, "");
        // ToText is the canonical form, independent of the input's case and spacing.
        EXPECT_EQ(node->ToText(), c.message);
        EXPECT_EQ(node->keptText, c.kept);
    }
}

// CaseName gives each instantiated case its test name.
INSTANTIATE_TEST_SUITE_P(Lines, LevelInstructionParse, ::testing::ValuesIn(kCases),
                         testing_support::CaseName());

}  // namespace
