// The string readings: variables and the names of objects, monsters, types, cells, the player
// and the level.

#include <gtest/gtest.h>

#include "ReadingTestSupport.h"
#include "script/string/StringFunction.h"
#include "settings/Profile.h"
#include "world/Adventure.h"
#include "world/LevelMap.h"
#include "world/LiveMonsters.h"
#include "world/LiveObjects.h"

using namespace script_world;
using reading_test::EvalCase;

namespace {

// Expected at position 0 when no string reading starts the text, as with the numeric "GV(1)" or
// "OName$ (Crate1)" with a space before the bracket.
constexpr const char* kNoMatch = "Expected string or string-returning function";

// Lower case and inner spaces are accepted and print canonically, and trailing spaces are
// consumed: "oname$( Crate1 ) x" stops at 17, before the x, and "PlayerName$ more" stops at 12.
TEST(StringReadingParse, Table) {
    // The bare OV$, MV$ and MPriority$(Hit) forms fail unless the script-kind flag is given, while
    // naming an owner, as in "OV$(2,Door2)", parses with no flags.
    const ParseCase cases[] = {
        {"GV$(3)", 0, 0, 6, "", "strgv", "GV$(3)"},
        {"gv$( 3 )", 0, 0, 8, "", "strgv", "GV$(3)"},
        {"GV$(1", 0, 1, 5, "Missing )", "strgv", ""},
        {"GV(1)", 0, 1, 0, kNoMatch, "", ""},
        {"OV$(2)", 0, 1, 6, "Not an object script", "strov", ""},
        {"OV$(2)", ObjectScriptFlag, 0, 6, "", "strov", "OV$(2)"},
        {"OV$(2,Door2)", 0, 0, 12, "", "strov", "OV$(2,Door2)"},
        {"MV$(1)", 0, 1, 6, "Not a monster script", "strmv", ""},
        {"mv$(2 , Guard)", 0, 0, 14, "", "strmv", "MV$(2,Guard)"},
        {"OName$(Crate1)", 0, 0, 14, "", "stroname", "OName$(Crate1)"},
        {"oname$( Crate1 ) x", 0, 0, 17, "", "stroname", "OName$(Crate1)", "x"},
        {"OName$ (Crate1)", 0, 1, 0, kNoMatch, "", ""},
        {"OName$(Crate1", 0, 1, 13, "Missing )", "stroname", ""},
        {"OType$(Inv(1))", 0, 0, 14, "", "strotype", "OType$(Inv(1))"},
        {"MType$(Guard)", 0, 0, 13, "", "strmtype", "MType$(Guard)"},
        {"MSCRIPT$(Guard)", 0, 0, 15, "", "strmscript", "MScript$(Guard)"},
        {"MPriority$(Hit)", 0, 1, 14, "'Hit' not allowed in this script type", "scrmonster", ""},
        {"MPriority$(Hit)", HitMonsterFlag, 0, 15, "", "strmpriority", "MPriority$(Hit)"},
        {"FType$( 1 , 2 )", 0, 0, 15, "", "strftype", "FType$(1,2)"},
        {"FType$(1 1)", 0, 1, 9, "Missing ,", "strftype", ""},
        {"SType$(1,1", 0, 1, 10, "Missing )", "strstype", ""},
        {"PlayerName$ more", 0, 0, 12, "", "strplayername", "PlayerName$", "more"},
        {"LEVELNAME$", 0, 0, 10, "", "strlevelname", "LevelName$"},
    };
    reading_test::CheckParses<StringFunction>(cases);
}

// The fixture's level provides Crate1, Ball, Guard, Shade and the map that the evaluations read.
class StringReadings : public ReadingWorldTest {};

TEST_F(StringReadings, Variables) {
    // Global variables run from 1 to 50 and an unset one gives an empty success; object and
    // monster variables run from 1 to 2, and an unknown object fails without the "OV$:" prefix.
    const EvalCase cases[] = {
        {"GV$(1)", NoOwner(), "", 0, "first"},
        {"GV$(50)", NoOwner(), "", 0, "last"},
        {"GV$(2)", NoOwner(), "", 0, ""},
        {"GV$(0)", NoOwner(), "GV$: Variable 0 does not exist, allowed range is 1-50"},
        {"GV$(51)", NoOwner(), "GV$: Variable 51 does not exist, allowed range is 1-50"},
        {"OV$(2)", ObjectScript(kCrate1), "", 0, "crate note"},
        {"OV$(2,Crate1)", NoOwner(), "", 0, "crate note"},
        {"OV$(1)", NoOwner(), "OV$: Not an object script"},
        {"OV$(3,Door2)", NoOwner(), "Object \"Door2\" not found"},
        {"OV$(3,Crate1)", NoOwner(), "OV$: Variable 3 does not exist, allowed range is 1-2"},
        {"MV$(1)", MonsterScript(kGuard), "", 0, "guard note"},
        {"MV$(2,Guard)", NoOwner(), "", 0, ""},
        {"MV$(1)", NoOwner(), "MV$: Not a monster script"},
        {"MV$(-1)", MonsterScript(kGuard), "MV$: Variable -1 does not exist, allowed range is 1-2"},
    };
    reading_test::CheckEvaluations<StringFunction>(cases);
}

// GV$(n) reads slot n-1: 999 characters come back whole while 1000 fail with "String too long",
// and an object's variable keeps the same limit.
TEST_F(StringReadings, VariablesKeepToTheStringLength) {
    ScriptStringVariables[1] = std::string(999, 'a');
    ScriptStringVariables[2] = std::string(1000, 'a');
    LiveObjects[kCrate1].stringVariables[0] = std::string(1000, 'b');
    EXPECT_EQ(Evaluated<StringFunction>("GV$(2)", NoOwner()).text.size(), 999u);
    EXPECT_EQ(Evaluated<StringFunction>("GV$(3)", NoOwner()).message, "String too long");
    EXPECT_EQ(Evaluated<StringFunction>("OV$(1,Crate1)", NoOwner()).message, "String too long");
}

TEST_F(StringReadings, Names) {
    // PlayerName$ reads the profile's name even in an object script's context.
    CurrentProfile.name = "Ada";
    // This resolves to the owner, Ball; cells off the level fail; and an operand's own failure,
    // such as division by zero, passes through without the reading's prefix.
    const EvalCase cases[] = {
        {"OName$(Crate1)", NoOwner(), "", 0, "Crate1"},
        {"OName$(This)", ObjectScript(kBall), "", 0, "Ball"},
        {"OName$(Nobody)", NoOwner(), "Object \"Nobody\" not found"},
        {"OType$(Crate1)", NoOwner(), "", 0, "Crate"},
        {"OType$(Inv(3))", NoOwner(), "", 0, "Spanner"},
        {"MName$(Guard)", NoOwner(), "", 0, "Guard"},
        {"MType$(Guard)", NoOwner(), "", 0, "Monster A"},
        {"MScript$(Guard)", NoOwner(), "", 0, "Patrol"},
        {"MScript$(Shade)", NoOwner(), "", 0, "Empty"},
        {"MPriority$(Guard)", NoOwner(), "", 0, "RLBF"},
        {"MPriority$(Shade)", NoOwner(), "", 0, "FBLR"},
        {"FType$(1,1)", NoOwner(), "", 0, "Grid"},
        {"SType$(12,1)", NoOwner(), "", 0, "Wall 1"},
        {"SType$(1,1)", NoOwner(), "", 0, "Empty Surface"},
        {"FType$(0,1)", NoOwner(), "FType$: Block was not on level"},
        {"FType$(13,1)", NoOwner(), "FType$: Block was not on level"},
        {"SType$(1,11)", NoOwner(), "SType$: Block was not on level"},
        {"SType$(Div(1,0),Mod(1,0))", NoOwner(), "Division by zero"},
        {"PlayerName$", ObjectScript(kCrate1), "", 0, "Ada"},
        {"LevelName$", NoOwner(), "", 0, "Untitled"},
    };
    reading_test::CheckEvaluations<StringFunction>(cases);
}

// Priorities 4 and -1 both lie outside 0 to 3; the bad third entry must leave the text empty, not
// just the letters of the first two entries.
TEST_F(StringReadings, PrioritiesOutsideTheirRangeGiveNoPartialString) {
    for (const int32_t wrong : {4, -1}) {
        LiveMonsters[kGuard].priorities = {0, 1, wrong, 3};
        const ScriptResult r = Evaluated<StringFunction>("MPriority$(Guard)", NoOwner());
        EXPECT_EQ(r.message, "MonsterPriority$: Internal error: Unknown priority");
        EXPECT_EQ(r.text, "");
    }
}

// Crate1's new 999-character name is the only value of that length, so From(4,10) must reach it
// and return it whole, while Inv(3) still names the Key.
TEST_F(StringReadings, NamesKeepToTheStringLength) {
    LiveObjects[kCrate1].name = std::string(999, 'c');
    LiveMonsters[kGuard].scriptName = std::string(1000, 'p');
    EXPECT_EQ(Evaluated<StringFunction>("OName$(Inv(3))", NoOwner()).text, "Key");
    EXPECT_EQ(Evaluated<StringFunction>("OName$(From(4,10))", NoOwner()).text.size(), 999u);
    EXPECT_EQ(Evaluated<StringFunction>("MScript$(Guard)", NoOwner()).message, "String too long");
}

}  // namespace
