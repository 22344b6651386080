// The numeric readings of the running game: variables, the player and the level, objects and
// monsters. One parse table and one evaluation table a shape.

#include <gtest/gtest.h>

#include <functional>

#include "ReadingTestSupport.h"
#include "base/Timing.h"
#include "script/numeric/Function.h"
#include "world/Adventure.h"
#include "world/LiveMonsters.h"
#include "world/LiveObjects.h"
#include "world/Player.h"

using namespace script_world;
using reading_test::EvalCase;

namespace {

// Short names for the script-kind flags given as the second field of each parse row, so the
// reading's script-kind rules can be tried.
constexpr ScriptKindFlags kObject = ObjectScriptFlag;
constexpr ScriptKindFlags kTile = TileScriptFlag;
constexpr ScriptKindFlags kMonster = MonsterScriptFlag;
// A flag set under which HitTileY parses with no error, unlike the plain object-script flag, which
// rejects HitTileX.
constexpr ScriptKindFlags kThrowHit = 0x191;
// Expected when no reading keyword matches at all, as with "PlayerTreasure" or "GV (1)", and also
// when the argument of GV is empty.
constexpr const char* kNoMatch = "Expected function or number";

// Keyword alone.
TEST(PlainReadingParse, Table) {
    // The keyword matches case-insensitively and as a prefix: "TimeLeftover" stops at 8 and leaves
    // "over". In "  TimeLeft  + 3", the two leading spaces, eight letters and two trailing spaces
    // end the parse at 12, leaving "+ 3". A reading in the wrong script kind still consumes its
    // keyword before it fails.
    const ParseCase cases[] = {
        {"TIMELEFT", 0, 0, 8, "", "valtimeleft", "TimeLeft"},
        {"  TimeLeft  + 3", 0, 0, 12, "", "valtimeleft", "TimeLeft", "+ 3"},
        {"TimeLeftover", 0, 0, 8, "", "valtimeleft", "TimeLeft", "over"},
        {"PlayerSulphur", 0, 0, 13, "", "valplayertreasure", "PlayerSulphur"},
        {"PlayerTreasure", 0, 1, 0, kNoMatch, "", ""},
        {"gamespeed", 0, 0, 9, "", "valgamespeed", "GameSpeed"},
        {"GAMESPEED", 0, 0, 9, "", "valgamespeed", "GameSpeed"},
        {"LevelNumber", 0, 0, 11, "", "vallevelnumber", "LevelNumber"},
        {"playerfacingy", 0, 0, 13, "", "valplayerfacingy", "PlayerFacingY"},
        {"CratePushes", 0, 0, 11, "", "valcratepushes", "CratePushes"},
        {"ThisTileX", kObject, 1, 9, "Not a tile script", "valthistilex", ""},
        {"ThisTileX ", kObject, 1, 10, "Not a tile script", "valthistilex", ""},
        {"thistiley", kTile, 0, 9, "", "valthistiley", "ThisTileY"},
        {"HitTileX", kObject, 1, 8, "HitTileX is not allowed in this script type", "valhittilex",
         ""},
        {"HitTileY", kThrowHit, 0, 8, "", "valhittiley", "HitTileY"},
    };
    reading_test::CheckParses<Function>(cases);
}

// Keyword and an optional owner in parentheses.
TEST(OwnedReadingParse, Table) {
    // Spaces around the owner are skipped, so "objectx ( Crate1 ) x" stops at 19. A bad owner is
    // reported from the owner's own parse ("scrobject") at the argument's start, position 8. A
    // stray "]" fails with Missing ) at its own position, 14. The owner may be an expression such
    // as Name("Gu"), which prints back unchanged.
    const ParseCase cases[] = {
        {"ObjectX(Crate1)", 0, 0, 15, "", "valobjectx", "ObjectX(Crate1)"},
        {"objectx ( Crate1 ) x", 0, 0, 19, "", "valobjectx", "ObjectX(Crate1)", "x"},
        {"OBJECTX(Crate1)", 0, 0, 15, "", "valobjectx", "ObjectX(Crate1)"},
        {"ObjectX", kObject, 0, 7, "", "valobjectx", "ObjectX"},
        {"ObjectX", 0, 1, 7, "Not an object script", "valobjectx", ""},
        {"ObjectX(Crate1", 0, 1, 14, "Missing )", "valobjectx", ""},
        {"ObjectX(Crate1])", 0, 1, 14, "Missing )", "valobjectx", ""},
        {"ObjectX(123)", 0, 1, 8, "Not Identifier", "scrobject", ""},
        {"ObjectX(", 0, 1, 8, "Not Identifier", "scrobject", ""},
        {"InvPosition(This)", kObject, 0, 17, "", "valinvposition", "InvPosition(This)"},
        {"MonsterX", kMonster, 0, 8, "", "valmonsterx", "MonsterX"},
        {"MonsterY", kObject, 1, 8, "Not a monster script", "valmonstery", ""},
        {"monsterscheduledvely(Guard)", 0, 0, 27, "", "valmonsterscheduledvely",
         "MonsterScheduledVelY(Guard)"},
        {"MonsterVelX(Name(\"Gu\"))", 0, 0, 23, "", "valmonstervelx", "MonsterVelX(Name(\"Gu\"))"},
    };
    reading_test::CheckParses<Function>(cases);
}

// GV(n), OV(n[,object]), MV(n[,monster]).
TEST(VariableReadingParse, Table) {
    // The parenthesis must follow GV directly, so "GV (1)" matches nothing. The index is a full
    // expression. An explicit owner lifts the script-kind rule, but the owner This still needs an
    // object script and fails after it, at 9.
    const ParseCase cases[] = {
        {"GV(12)", 0, 0, 6, "", "valgv", "GV(12)"},
        {"gv( 7 ) ", 0, 0, 8, "", "valgv", "GV(7)"},
        {"GV(Add(GV(1),1))", 0, 0, 16, "", "valgv", "GV(Add(GV(1),1))"},
        {"GV (1)", 0, 1, 0, kNoMatch, "", ""},
        {"GV(1", 0, 1, 4, "Missing )", "valgv", ""},
        {"GV()", 0, 1, 3, kNoMatch, "valgv", ""},
        {"OV(1)", kObject, 0, 5, "", "valov", "OV(1)"},
        {"OV(1)", 0, 1, 5, "Not an object script", "valov", ""},
        {"OV(1,Door2)", 0, 0, 11, "", "valov", "OV(1,Door2)"},
        {"OV(9, Door2 ) x", 0, 0, 14, "", "valov", "OV(9,Door2)", "x"},
        {"OV(1,This)", 0, 1, 9, "Not an object script", "scrobject", ""},
        {"MV(2,Guard)", 0, 0, 11, "", "valmv", "MV(2,Guard)"},
        {"MV(1)", 0, 1, 5, "Not a monster script", "valmv", ""},
        {"MV(1)", kMonster, 0, 5, "", "valmv", "MV(1)"},
    };
    reading_test::CheckParses<Function>(cases);
}

// Each test gets the world that ReadingWorldTest sets up; the values expected below come from that
// world.
class NumericReadings : public ReadingWorldTest {};

TEST_F(NumericReadings, PlainReadings) {
    // Tile positions read one-based: the cell script at (4,7) gives 5 and 8. Errors are prefixed
    // with the reading's name, and HitTileX fails for an object that has not hit a floor or
    // surface.
    const EvalCase cases[] = {
        {"TimeLeft", NoOwner(), "", 95},
        {"PlayerSulphur", NoOwner(), "", 7},
        {"PlayerScore", NoOwner(), "", 1234},
        {"PlayerLives", NoOwner(), "", 2},
        {"PlayerX", NoOwner(), "", 3},
        {"PlayerY", NoOwner(), "", 3},
        {"PlayerFacingX", NoOwner(), "", 2},
        {"PlayerFacingY", NoOwner(), "", 3},
        {"LevelNumber", NoOwner(), "", 1},
        {"GameSpeed", NoOwner(), "", 100},
        {"CratePushes", NoOwner(), "", 0},
        {"ThisTileX", CellScript(4, 7), "", 5},
        {"ThisTileY", CellScript(4, 7), "", 8},
        {"ThisTileX", ObjectScript(kCrate1), "ThisTileX: Not a tile script"},
        {"ThisTileY", NoOwner(), "ThisTileY: Not a tile script"},
        {"HitTileX", ObjectScript(kBall), "", 11},
        {"HitTileY", ObjectScript(kBall), "", 3},
        {"HitTileX", ObjectScript(kCrate1), "HitTileX: Object had not hit any floor or surface"},
        {"HitTileY", NoOwner(), "HitTileY: Not allowed in this script type"},
    };
    reading_test::CheckEvaluations<Function>(cases);
}

// Readings of a state the fixture doesn't hold: the state is set, then the text read.
TEST_F(NumericReadings, PlainReadingsFollowTheState) {
    // Each row changes global state through its lambda and then expects a number. PlayerX flips
    // from 1 to 2 between pixels 23 and 24, half of a 48-pixel cell. GameSpeed is ticks per second
    // as a percentage of 60, rounded down: 46 gives 76 and 61 gives 101. CratePushes reads the
    // count only for a strong player, and -1 for a strong player with none. LevelNumber is the
    // index plus one.
    const struct {
        const char* text;
        std::function<void()> set;
        int32_t value;
    } cases[] = {
        {"PlayerX", [] { ThePlayer.position.x = 23; }, 1},
        {"PlayerX", [] { ThePlayer.position.x = 24; }, 2},
        {"PlayerFacingX", [] { ThePlayer.position.x = 0; }, 0},
        {"PlayerFacingY", [] { ThePlayer.facing = kFacingDown; }, 4},
        {"GameSpeed", [] { TicksPerSecond = 30; }, 50},
        {"GameSpeed", [] { TicksPerSecond = 45; }, 75},
        {"GameSpeed", [] { TicksPerSecond = 46; }, 76},
        {"GameSpeed", [] { TicksPerSecond = 61; }, 101},
        {"GameSpeed", [] { TicksPerSecond = 120; }, 200},
        {"CratePushes", [] { ThePlayer.strong = 1; }, -1},
        {"CratePushes", [] { ThePlayer.strong = 1, ThePlayer.cratePushes = 5; }, 5},
        {"CratePushes", [] { ThePlayer.cratePushes = 5; }, 0},
        {"LevelNumber", [] { CurrentLevelIndex = 3; }, 4},
    };
    // ThePlayer, TicksPerSecond and CurrentLevelIndex are globals, so each row starts from the
    // fixture's state and must leave it for the next row.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const Player saved = ThePlayer;
        c.set();
        const ScriptResult r = Evaluated<Function>(c.text, NoOwner());
        EXPECT_EQ(r.status, 0) << r.message;
        EXPECT_EQ(r.number, c.value);
        ThePlayer = saved;
        // 60 ticks and index 0 are the values behind the fixture's GameSpeed of 100 and
        // LevelNumber of 1.
        TicksPerSecond = 60;
        CurrentLevelIndex = 0;
    }
}

TEST_F(NumericReadings, OwnedReadings) {
    // Without an owner, the reading uses the running script's own object or monster and fails in
    // any other kind of script. An unknown owner fails with a message that has no reading prefix.
    // InvPosition needs the object to be held.
    const EvalCase cases[] = {
        {"ObjectX", ObjectScript(kCrate1), "", 4},
        {"ObjectY", ObjectScript(kCrate1), "", 10},
        {"ObjectX(Crate1)", NoOwner(), "", 4},
        {"ObjectY(Ghost)", NoOwner(), "", 7},
        {"ObjectX", NoOwner(), "ObjectX: Not an object script"},
        {"ObjectY", MonsterScript(kGuard), "ObjectY: Not an object script"},
        {"ObjectX(Nobody)", NoOwner(), "Object \"Nobody\" not found"},
        {"InvPosition(Key)", NoOwner(), "", 3},
        {"InvPosition", ObjectScript(kKey), "", 3},
        {"InvPosition(Crate1)", NoOwner(), "InvPosition: Object \"Crate1\" is not currently held"},
        {"InvPosition", NoOwner(), "InvPosition: Not an object script"},
        {"MonsterX(Guard)", NoOwner(), "", 3},
        {"MonsterY(Guard)", NoOwner(), "", 3},
        {"MonsterX(Shade)", NoOwner(), "", 2},
        {"MonsterX", MonsterScript(kGuard), "", 3},
        {"MonsterVelX(Guard)", NoOwner(), "", 4},
        {"MonsterVelY(Guard)", NoOwner(), "", 0},
        {"MonsterScheduledVelX(Guard)", NoOwner(), "", 0},
        {"MonsterX", NoOwner(), "MonsterX: Not a monster script"},
        {"MonsterVelY", ObjectScript(kCrate1), "MonsterVelY: Not a monster script"},
        {"MonsterScheduledVelY", NoOwner(), "MonsterScheduledVelY: Not a monster script"},
    };
    reading_test::CheckEvaluations<Function>(cases);
}

// The nearest column flips half-way into the next one; the velocities follow the monster.
TEST_F(NumericReadings, MonsterCellsAndVelocities) {
    // Each row sets all three of Guard's fields, so a row never depends on the one before it.
    const struct {
        Point pixel, velocity, scheduled;
        const char* text;
        int32_t value;
    } cases[] = {
        {{0, 0}, {1, 0}, {0, 0}, "MonsterX(Guard)", 1},
        {{23, 0}, {1, 0}, {0, 0}, "MonsterX(Guard)", 1},
        {{24, 0}, {1, 0}, {0, 0}, "MonsterX(Guard)", 2},
        {{71, 0}, {1, 0}, {0, 0}, "MonsterX(Guard)", 2},
        {{72, 0}, {1, 0}, {0, 0}, "MonsterX(Guard)", 3},
        {{0, 72}, {1, 0}, {0, 0}, "MonsterY(Guard)", 3},
        {{0, 0}, {-2, 0}, {0, 0}, "MonsterVelX(Guard)", -2},
        {{0, 0}, {0, 3}, {0, 0}, "MonsterVelY(Guard)", 3},
        {{0, 0}, {1, 0}, {0, -1}, "MonsterScheduledVelY(Guard)", -1},
        {{0, 0}, {1, 0}, {1, 0}, "MonsterScheduledVelX(Guard)", 1},
    };
    // Pixel columns read like PlayerX: 0 to 23 is column 1, 24 to 71 is column 2, and 72 is column
    // 3.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        Monster& guard = LiveMonsters[kGuard];
        guard.pixelPosition = c.pixel;
        guard.velocity = c.velocity;
        guard.nextDirection = c.scheduled;
        const ScriptResult r = Evaluated<Function>(c.text, NoOwner());
        EXPECT_EQ(r.status, 0) << r.message;
        EXPECT_EQ(r.number, c.value);
    }
}

TEST_F(NumericReadings, Variables) {
    // GV indexes run from 1 to 200, and OV and MV indexes from 1 to 8. GV(Add(1,1)) reads the
    // unset variable 2 as 0. An error inside the index expression, such as division by zero, comes
    // back unprefixed. The owner is checked before the index: OV(9) without an object script and
    // OV(9,Door2) with an unknown object fail on the owner, not on the range.
    const EvalCase cases[] = {
        {"GV(1)", NoOwner(), "", 11},
        {"GV(200)", NoOwner(), "", 22},
        {"GV(Add(1,1))", NoOwner(), "", 0},
        {"GV(0)", NoOwner(), "GV: Variable 0 does not exist, allowed range is 1-200"},
        {"GV(201)", NoOwner(), "GV: Variable 201 does not exist, allowed range is 1-200"},
        {"GV(-1)", NoOwner(), "GV: Variable -1 does not exist, allowed range is 1-200"},
        {"GV(Div(1,0))", NoOwner(), "Division by zero"},
        {"OV(8)", ObjectScript(kCrate1), "", 88},
        {"OV(8,Crate1)", MonsterScript(kGuard), "", 88},
        {"OV(1)", NoOwner(), "OV: Not an object script"},
        {"OV(9)", NoOwner(), "OV: Not an object script"},
        {"OV(9,Door2)", NoOwner(), "Object \"Door2\" not found"},
        {"OV(9,Crate1)", NoOwner(), "OV: Variable 9 does not exist, allowed range is 1-8"},
        {"OV(0)", ObjectScript(kCrate1), "OV: Variable 0 does not exist, allowed range is 1-8"},
        {"MV(8)", MonsterScript(kGuard), "", 77},
        {"MV(8,Guard)", NoOwner(), "", 77},
        {"MV(0)", MonsterScript(kGuard), "MV: Variable 0 does not exist, allowed range is 1-8"},
        {"MV(1)", ObjectScript(kCrate1), "MV: Not a monster script"},
    };
    // Each row is evaluated as a numeric Function and compared with its number or message.
    reading_test::CheckEvaluations<Function>(cases);
}

}  // namespace
