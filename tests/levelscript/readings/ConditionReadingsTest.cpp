// The conditions that read the world: the player and the script run, objects, monsters,
// places and areas, and what was hit.

#include <gtest/gtest.h>

#include "ReadingTestSupport.h"
#include "play/GameTick.h"
#include "script/conditions/BoolFunction.h"
#include "world/LevelMap.h"
#include "world/LiveMonsters.h"
#include "world/LiveObjects.h"
#include "world/Player.h"

using namespace script_world;
using reading_test::EvalCase;

namespace {

// The message a table row expects when no condition keyword matches; such rows fail at column 0
// with no key.
constexpr const char* kNoMatch = "Expected condition";
// Script-kind flags under which IsMonsterBlocked parses; the table also accepts 0x38.
constexpr ScriptKindFlags kMoveScript = 0x28;

// Keyword alone, and the flags the hit conditions need.
TEST(PlainConditionParse, Table) {
    // Each row holds the text, flags, status, stop column, message, key, canonical text and the
    // unread rest. Keywords match in any case, and parsing stops right after the keyword, so
    // 'calledx' leaves 'x' and 'PlayerInPipe()' leaves '()'. The hit conditions depend on the
    // flags: HitObject parses with HitObjectFlag and HitTile with 0x191, while HitMonster with
    // 0x10 fails at column 11, past its trailing space.
    const ParseCase cases[] = {
        {"Called", 0, 0, 6, "", "condcalled", "Called"},
        {"calledx", 0, 0, 6, "", "condcalled", "Called", "x"},
        {"autocontrols", 0, 0, 12, "", "condautocontrols", "Autocontrols"},
        {"CONTROLSREVERSED", 0, 0, 16, "", "condcontrolsreversed", "ControlsReversed"},
        {"playerstrong", 0, 0, 12, "", "condplayerstrong", "PlayerStrong"},
        {"MapEnabled", 0, 0, 10, "", "condmapenabled", "MapEnabled"},
        {"automapping", 0, 0, 11, "", "condautomapping", "Automapping"},
        {"PlayerInPipe()", 0, 0, 12, "", "condplayerinpipe", "PlayerInPipe", "()"},
        {"HitObject", 0, 1, 9, "HitObject not allowed in this script type", "condhitobject", ""},
        {"hitobjectx", HitObjectFlag, 0, 9, "", "condhitobject", "HitObject", "x"},
        {"HitMonster ", 0x10, 1, 11, "HitMonster not allowed in this script type", "condhitmonster",
         ""},
        {"HITTILE", 0x191, 0, 7, "", "condhittile", "HitTile"},
    };
    reading_test::CheckParses<BoolFunction>(cases);
}

// "kw(" operand ")" and Collectable's words.
TEST(OperandConditionParse, Table) {
    // The '(' must follow the keyword directly, and a space before it means no keyword matched.
    // Collectable takes Walk before PickUp, with or without a space between them, and needs at
    // least one. 'Bob PickUp Walk' stops at column 23, right after PickUp, and 'Walker' stops at
    // 20, after reading Walk.
    const ParseCase cases[] = {
        {"PlayerHolds(Key)", 0, 0, 16, "", "condplayerholds", "PlayerHolds(Key)"},
        {"PlayerHolds (Key)", 0, 1, 0, kNoMatch, "", ""},
        {"PlayerHolds(Key", 0, 1, 15, "Missing )", "condplayerholds", ""},
        {"OBJECTVISIBLE(Bob)", 0, 0, 18, "", "condobjectvisible", "ObjectVisible(Bob)"},
        {"ObjectVisible(Bob) xyz", 0, 0, 19, "", "condobjectvisible", "ObjectVisible(Bob)", "xyz"},
        {"ObjectThrown(Bob", 0, 1, 16, "Missing )", "condobjectthrown", ""},
        {"ObjectExists(Append$(\"a\",\"b\"))", 0, 0, 30, "", "condobjectexists",
         "ObjectExists(Append$(\"a\",\"b\"))"},
        {"Collectable( Bob  Walk PickUp )", 0, 0, 31, "", "condcollectable",
         "Collectable(Bob Walk PickUp)"},
        {"Collectable(Bob PickUp Walk)", 0, 1, 23, "Missing )", "condcollectable", ""},
        {"Collectable(Bob WalkPickUp)", 0, 0, 27, "", "condcollectable",
         "Collectable(Bob Walk PickUp)"},
        {"Collectable(Bob Walker)", 0, 1, 20, "Missing )", "condcollectable", ""},
        {"Collectable(Bob)", 0, 1, 15, "At least one of Walk and PickUp must be used",
         "condcollectable", ""},
        {"MonsterDying (Guard)", 0, 1, 0, kNoMatch, "", ""},
        {"monstervisible( Guard )", 0, 0, 23, "", "condmonstervisible", "MonsterVisible(Guard)"},
        {"MonsterExists(GV$(1))", 0, 0, 21, "", "condmonsterexists", "MonsterExists(GV$(1))"},
        {"monsterpattern( Guard , scripted )", 0, 0, 34, "", "condmonsterpattern",
         "MonsterPattern(Guard,Scripted)"},
        {"MonsterPattern(Guard,backforthx)", 0, 1, 30, "Missing )", "condmonsterpattern", ""},
        {"MonsterPattern(Guard,)", 0, 1, 21, "Expected monster pattern type", "condmonsterpattern",
         ""},
        {"MonsterPattern(Guard scripted)", 0, 1, 21, "Missing ,", "condmonsterpattern", ""},
        {"Occupied( 2 )", 0, 0, 13, "", "condoccupied", "Occupied(2)"},
    };
    reading_test::CheckParses<BoolFunction>(cases);
}

// "kw(" x "," y ")" and the areas.
TEST(PlaceConditionParse, Table) {
    // 'To' and 'In' need no spaces around them, as in '1,2TO3,4', and leading blanks are skipped.
    // A missing word fails at the column where it was due, e.g. the missing 'to' at 17 in
    // 'PlayerWithin(1,2 3,4)'.
    const ParseCase cases[] = {
        {"PlayerWithin(1,1 To 3,3)", 0, 0, 24, "", "condplayerinrange", "PlayerWithin(1,1 To 3,3)"},
        {" playerwithin( 2 , 3 to 5,6 )  Rest", 0, 0, 31, "", "condplayerinrange",
         "PlayerWithin(2,3 To 5,6)", "rest"},
        {"PlayerWithin(1,2TO3,4)", 0, 0, 22, "", "condplayerinrange", "PlayerWithin(1,2 To 3,4)"},
        {"PlayerWithin (1,2 To 3,4)", 0, 1, 0, kNoMatch, "", ""},
        {"PlayerWithin(1,2 3,4)", 0, 1, 17, "Missing 'to'", "condplayerinrange", ""},
        {"PlayerWithin(1 2 To 3,4)", 0, 1, 15, "Missing ,", "condplayerinrange", ""},
        {"PlayerWithin(1,2 To 3,4", 0, 1, 23, "Missing )", "condplayerinrange", ""},
        {"PlayerWithin(", 0, 1, 13, "Expected function or number", "condplayerinrange", ""},
        {"ObjectWithin(Box 1,1 To 5,5)", 0, 1, 17, "Missing 'in'", "condobjectinrange", ""},
        {"ObjectWithin(Crate1 IN 1,1 TO 5,5)", 0, 0, 34, "", "condobjectinrange",
         "ObjectWithin(Crate1 In 1,1 To 5,5)"},
        {"Blocked(3 4)", 0, 1, 10, "Missing ,", "condblocked", ""},
        {"Blocked(3,4", 0, 1, 11, "Missing )", "condblocked", ""},
        {"BLOCKED( 3 , 4 ) x", 0, 0, 17, "", "condblocked", "Blocked(3,4)", "x"},
        {"OnLevel(1,GV(2))", 0, 0, 16, "", "condonlevel", "OnLevel(1,GV(2))"},
        {"ANYOBJECTAT( 3 , 4 )", 0, 0, 20, "", "condanyobjectat", "AnyObjectAt(3,4)"},
        {"AnyObjectAt (3,4)", 0, 1, 0, kNoMatch, "", ""},
        {"MapRevealed(3 4)", 0, 1, 14, "Missing ,", "condmaprevealed", ""},
        {"AnyObjectWithin(1,1 TO 3,3)", 0, 0, 27, "", "condanyobjectwithin",
         "AnyObjectWithin(1,1 To 3,3)"},
        {"AnyObjectWithin(1,1 3,3)", 0, 1, 20, "Missing 'to'", "condanyobjectwithin", ""},
        {"LocInRange(2,2 1,1 To 3,3)", 0, 1, 15, "Missing 'in'", "condlocinrange", ""},
        {"locinrange(2,2in1,1to3,3)", 0, 0, 25, "", "condlocinrange",
         "LocInRange(2,2 In 1,1 To 3,3)"},
        {"MonsterWithin(Guard In 1,1 To 2,2)", 0, 0, 34, "", "condmonsterinrange",
         "MonsterWithin(Guard In 1,1 To 2,2)"},
        {"MonsterWithin (Guard In 1,1 To 2,2)", 0, 1, 0, kNoMatch, "", ""},
        {"AnyMonsterAt(1,2)", 0, 0, 17, "", "condanymonsterat", "AnyMonsterAt(1,2)"},
        {"anymonsterwithin(1,1 to 2,2)", 0, 0, 28, "", "condanymonsterwithin",
         "AnyMonsterWithin(1,1 To 2,2)"},
    };
    reading_test::CheckParses<BoolFunction>(cases);
}

// IsMonsterBlocked takes a direction and an optional ',Hit'. A wrong script kind fails at column
// 17, just inside the '(', before the direction is read. 'Up' is not a direction, and 'Northwards'
// reads North and then fails at 22 for want of ')'.
TEST(MonsterBlockedParse, Table) {
    const char* key = "condismonsterblocked";
    const char* onlyMonsters = "Only for Move, Hit or Create Monster scripts";
    const ParseCase cases[] = {
        {"IsMonsterBlocked(Forward,Hit)", kMoveScript, 0, 29, "", key,
         "IsMonsterBlocked(Forward,Hit)"},
        {"IsMonsterBlocked(North)", kMoveScript, 0, 23, "", key, "IsMonsterBlocked(North)"},
        {" ismonsterblocked( left , HIT ) x", kMoveScript, 0, 32, "", key,
         "IsMonsterBlocked(Left,Hit)", "x"},
        {"IsMonsterBlocked(North)", 0x38, 0, 23, "", key, "IsMonsterBlocked(North)"},
        {"IsMonsterBlocked(North)", ObjectScriptFlag, 1, 17, onlyMonsters, key, ""},
        {"IsMonsterBlocked(North)", MonsterScriptFlag, 1, 17, onlyMonsters, key, ""},
        {"IsMonsterBlocked(Up)", kMoveScript, 1, 17, "Expected direction", key, ""},
        {"IsMonsterBlocked(North,Hat)", kMoveScript, 1, 23, "Expected Hit", key, ""},
        {"IsMonsterBlocked(North Hit)", kMoveScript, 1, 23, "Missing )", key, ""},
        {"IsMonsterBlocked(Northwards)", kMoveScript, 1, 22, "Missing )", key, ""},
    };
    reading_test::CheckParses<BoolFunction>(cases);
}

class ConditionReadings : public ReadingWorldTest {};

TEST_F(ConditionReadings, PlayerAndRun) {
    ScriptContext called = ObjectScript(kCrate1);
    called.called = 1;
    // Each case holds the text, the context, the expected message, and the expected number; error
    // rows give no number. Called reads the context's called field, so only the copy with it set
    // reads 1. An Inv(1) error inside PlayerHolds comes out as the condition's own message.
    const EvalCase cases[] = {
        {"PlayerHolds(Key)", NoOwner(), "", 1},
        {"PlayerHolds(Crate1)", NoOwner(), "", 0},
        {"PlayerHolds(Nobody)", NoOwner(), "Object \"Nobody\" not found"},
        {"PlayerHolds(Inv(1))", NoOwner(), "Inv: Inventory position 1 is empty"},
        {"PlayerStrong", NoOwner(), "", 0},
        {"ControlsReversed", NoOwner(), "", 0},
        {"Autocontrols", NoOwner(), "", 0},
        {"MapEnabled", NoOwner(), "", 0},
        {"Automapping", NoOwner(), "", 0},
        {"PlayerInPipe", NoOwner(), "", 0},
        {"Called", ObjectScript(kCrate1), "", 0},
        {"Called", called, "", 1},
        {"And(Called,True)", called, "", 1},
    };
    reading_test::CheckEvaluations<BoolFunction>(cases);
}

// Each flag read as it stands when the condition runs.
TEST_F(ConditionReadings, FlagsByKeyword) {
    const struct {
        const char* text;
        void (*set)();
    } cases[] = {
        {"PlayerStrong", [] { ThePlayer.strong = 1; }},
        {"ControlsReversed", [] { gTick.controlsReversedFlag = 1; }},
        {"Autocontrols", [] { ThePlayer.autocontrols = 1; }},
        {"MapEnabled", [] { ThePlayer.mapEnabled = 1; }},
        {"Automapping", [] { ThePlayer.automapping = 1; }},
        {"PlayerInPipe", [] { ThePlayer.inPipe = 1; }},
        {"PlayerHolds(Crate1)", [] { LiveObjects[kCrate1].carried = 1; }},
    };
    // Cases are not undone, so earlier flags stay set. Each condition still reads 0 first, which
    // shows it reads only its own flag.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(Evaluated<BoolFunction>(c.text, NoOwner()).number, 0);
        c.set();
        EXPECT_EQ(Evaluated<BoolFunction>(c.text, NoOwner()).number, 1);
    }
}

// HitObject reads 1 in Guard's monster script and in Ball's object script, and a context holding
// both a monster and an object reads as Guard's does. HitMonster is refused in a monster script,
// and HitObject and HitTile are refused without an owner.
TEST_F(ConditionReadings, Hits) {
    ScriptContext both = MonsterScript(kGuard);
    both.objectIndex = kCrate1;
    const EvalCase cases[] = {
        {"HitObject", MonsterScript(kGuard), "", 1},
        {"HitObject", MonsterScript(kShade), "", 0},
        {"HitObject", both, "", 1},
        {"HitObject", ObjectScript(kBall), "", 1},
        {"HitObject", ObjectScript(kCrate1), "", 0},
        {"HitObject", NoOwner(), "HitObject: Not allowed in this script type"},
        {"HitMonster", ObjectScript(kBall), "", 1},
        {"HitMonster", ObjectScript(kCrate1), "", 0},
        {"HitMonster", MonsterScript(kGuard), "HitMonster: Not allowed in this script type"},
        {"HitTile", ObjectScript(kBall), "", 1},
        {"HitTile", ObjectScript(kCrate1), "", 0},
        {"HitTile", NoOwner(), "HitTile: Not allowed in this script type"},
    };
    reading_test::CheckEvaluations<BoolFunction>(cases);
    // Crate1 reads 0 as set up, yet a hitTile with only one coordinate at -1 already counts as a
    // hit.
    LiveObjects[kCrate1].hitTile = Point(-1, 5);
    EXPECT_EQ(Evaluated<BoolFunction>("HitTile", ObjectScript(kCrate1)).number, 1);
    LiveObjects[kCrate1].hitTile = Point(5, -1);
    EXPECT_EQ(Evaluated<BoolFunction>("HitTile", ObjectScript(kCrate1)).number, 1);
}

// ObjectExists matches names case-sensitively and counts hidden objects, since Ghost exists while
// not visible. Collectable with both words is true when either applies: the Drum is collectable by
// walking and the Key by picking up.
TEST_F(ConditionReadings, Objects) {
    const EvalCase cases[] = {
        {"ObjectVisible(Crate1)", NoOwner(), "", 1},
        {"ObjectVisible(Ghost)", NoOwner(), "", 0},
        {"ObjectVisible(Key)", NoOwner(), "", 0},
        {"ObjectThrown(Ball)", NoOwner(), "", 1},
        {"ObjectThrown(Crate1)", NoOwner(), "", 0},
        {"ObjectThrown(Nobody)", NoOwner(), "Object \"Nobody\" not found"},
        {"ObjectExists(\"Ghost\")", NoOwner(), "", 1},
        {"ObjectExists(\"Key\")", NoOwner(), "", 1},
        {"ObjectExists(\"key\")", NoOwner(), "", 0},
        {"ObjectExists(GV$(Div(1,0)))", NoOwner(), "Division by zero"},
        {"Collectable(Drum PickUp)", NoOwner(), "", 0},
        {"Collectable(Drum Walk)", NoOwner(), "", 1},
        {"Collectable(Key PickUp)", NoOwner(), "", 1},
        {"Collectable(Key Walk)", NoOwner(), "", 0},
        {"Collectable(Drum Walk PickUp)", NoOwner(), "", 1},
        {"Collectable(Crate1 Walk PickUp)", NoOwner(), "", 0},
    };
    reading_test::CheckEvaluations<BoolFunction>(cases);
}

// MonsterExists is case-sensitive too, and 'This' needs a monster script. Shade exists and is
// dying, yet it is not visible.
TEST_F(ConditionReadings, Monsters) {
    const EvalCase cases[] = {
        {"MonsterExists(\"Shade\")", NoOwner(), "", 1},
        {"MonsterExists(\"guard\")", NoOwner(), "", 0},
        {"MonsterVisible(Shade)", NoOwner(), "", 0},
        {"MonsterVisible(Guard)", NoOwner(), "", 1},
        {"MonsterVisible(This)", NoOwner(), "This: Not a monster script"},
        {"MonsterDying(Shade)", NoOwner(), "", 1},
        {"MonsterDying(Guard)", NoOwner(), "", 0},
        {"MonsterPattern(Guard,Special)", NoOwner(), "", 1},
        {"MonsterPattern(Guard,Scripted)", NoOwner(), "", 0},
        {"MonsterPattern(Shade,LeftHandRule)", NoOwner(), "", 1},
        {"MonsterPattern(Nobody,Special)", NoOwner(), "Monster \"Nobody\" not found"},
    };
    reading_test::CheckEvaluations<BoolFunction>(cases);
}

// Places are 1-based and inclusive, with the player on 3,3. A reversed range is simply false. Off
// the 12 by 10 map, OnLevel answers 0 where Blocked, AnyObjectAt and MapRevealed refuse, and
// LocInRange checks no map at all. A name is looked up before its coordinates are evaluated, and
// within one pair x comes before y. LocInRange reports Mod(1,0) from its To corner ahead of
// Div(1,0) in its location.
TEST_F(ConditionReadings, CellsAndRanges) {
    const EvalCase cases[] = {
        {"PlayerWithin(3,3 To 3,3)", NoOwner(), "", 1},
        {"PlayerWithin(1,1 To 3,3)", NoOwner(), "", 1},
        {"PlayerWithin(3,3 To 1,1)", NoOwner(), "", 0},
        {"PlayerWithin(4,1 To 12,10)", NoOwner(), "", 0},
        {"PlayerWithin(1,1 To Div(1,0),Mod(1,0))", NoOwner(), "Division by zero"},
        {"ObjectWithin(Crate1 In 4,10 To 4,10)", NoOwner(), "", 1},
        {"ObjectWithin(Crate1 In 1,1 To 3,9)", NoOwner(), "", 0},
        {"ObjectWithin(Key In 1,1 To 1,1)", NoOwner(), "", 1},
        {"ObjectWithin(Nobody In Div(1,0),1 To 1,1)", NoOwner(), "Object \"Nobody\" not found"},
        {"Blocked(3,3)", NoOwner(), "", 1},
        {"Blocked(4,10)", NoOwner(), "", 1},
        {"Blocked(12,1)", NoOwner(), "", 1},
        {"Blocked(7,7)", NoOwner(), "", 0},
        {"Blocked(8,8)", NoOwner(), "", 0},
        {"Blocked(1,1)", NoOwner(), "", 0},
        {"Blocked(0,5)", NoOwner(), "Blocked: Tile must be on map (was 0,5)"},
        {"Blocked(13,1)", NoOwner(), "Blocked: Tile must be on map (was 13,1)"},
        {"OnLevel(1,1)", NoOwner(), "", 1},
        {"OnLevel(12,10)", NoOwner(), "", 1},
        {"OnLevel(0,1)", NoOwner(), "", 0},
        {"OnLevel(13,1)", NoOwner(), "", 0},
        {"OnLevel(1,11)", NoOwner(), "", 0},
        {"AnyObjectAt(4,10)", NoOwner(), "", 1},
        {"AnyObjectAt(7,7)", NoOwner(), "", 0},
        {"AnyObjectAt(8,8)", NoOwner(), "", 0},
        {"AnyObjectAt(1,1)", NoOwner(), "", 0},
        {"AnyObjectAt(12,1)", NoOwner(), "", 0},
        {"AnyObjectAt(13,1)", NoOwner(), "AnyObjectAt: Tile must be on map (was 13,1)"},
        {"AnyObjectAt(0,1)", NoOwner(), "AnyObjectAt: Tile must be on map (was 0,1)"},
        {"MapRevealed(1,1)", NoOwner(), "", 0},
        {"MapRevealed(1,0)", NoOwner(), "MapRevealed: Tile must be on map (was 1,0)"},
        {"AnyObjectWithin(8,8 To 8,8)", NoOwner(), "", 1},
        {"AnyObjectWithin(7,7 To 7,7)", NoOwner(), "", 0},
        {"AnyObjectWithin(1,1 To 1,1)", NoOwner(), "", 0},
        {"AnyObjectWithin(5,5 To 2,2)", NoOwner(), "", 0},
        {"AnyObjectWithin(1,1 To 99,99)", NoOwner(), "AnyObjectWithin: Range must be on map"},
        {"LocInRange(0,0 In 0,0 To 5,5)", NoOwner(), "", 1},
        {"LocInRange(3,3 In 5,5 To 1,1)", NoOwner(), "", 0},
        {"LocInRange(5,6 In 1,1 To 5,5)", NoOwner(), "", 0},
        {"LocInRange(Div(1,0),1 In 1,1 To Mod(1,0),1)", NoOwner(), "Modulo zero"},
        {"Occupied(3)", NoOwner(), "", 1},
        {"Occupied(1)", NoOwner(), "", 0},
        {"Occupied(0)", NoOwner(), "Occupied: Inventory position must be 1-3 (was 0)"},
        {"Occupied(4)", NoOwner(), "Occupied: Inventory position must be 1-3 (was 4)"},
    };
    reading_test::CheckEvaluations<BoolFunction>(cases);
    // Script cell 1,1 is LiveMap cell (0,0).
    LiveMap.At(0, 0).explored = 1;
    EXPECT_EQ(Evaluated<BoolFunction>("MapRevealed(1,1)", NoOwner()).number, 1);
}

// Guard's square runs from pixel (100,96) to (147,143): it touches cells (2,2) and (3,2).
TEST_F(ConditionReadings, MonsterPlaces) {
    // Guard's square touches 3,3 and 4,3 in script terms. MonsterWithin accepts a range running
    // past the map, as in 'To 13,3', while AnyMonsterWithin refuses one.
    const EvalCase cases[] = {
        {"MonsterWithin(Guard In 3,3 To 3,3)", NoOwner(), "", 1},
        {"MonsterWithin(Guard In 4,3 To 4,3)", NoOwner(), "", 1},
        {"MonsterWithin(Guard In 1,1 To 2,2)", NoOwner(), "", 0},
        {"MonsterWithin(Guard In 3,3 To 1,1)", NoOwner(), "", 0},
        {"MonsterWithin(Shade In 2,2 To 2,2)", NoOwner(), "", 1},
        {"MonsterWithin(Shade In 1,1 To 1,1)", NoOwner(), "", 0},
        {"MonsterWithin(Guard In 1,1 To 13,3)", NoOwner(), "", 1},
        {"MonsterWithin(Nobody In Div(1,0),1 To 1,1)", NoOwner(), "Monster \"Nobody\" not found"},
        {"AnyMonsterAt(3,3)", NoOwner(), "", 1},
        {"AnyMonsterAt(4,3)", NoOwner(), "", 1},
        {"AnyMonsterAt(3,4)", NoOwner(), "", 0},
        {"AnyMonsterAt(2,2)", NoOwner(), "", 0},
        {"AnyMonsterAt(12,1)", NoOwner(), "", 0},
        {"AnyMonsterAt(0,1)", NoOwner(), "AnyMonsterAt: Tile must be on map (was 0,1)"},
        {"AnyMonsterAt(13,1)", NoOwner(), "AnyMonsterAt: Tile must be on map (was 13,1)"},
        {"AnyMonsterWithin(1,1 To 2,2)", NoOwner(), "", 0},
        {"AnyMonsterWithin(1,1 To 3,3)", NoOwner(), "", 1},
        {"AnyMonsterWithin(1,1 To 13,1)", NoOwner(), "AnyMonsterWithin: Range must be on map"},
    };
    reading_test::CheckEvaluations<BoolFunction>(cases);
}

// A square that shares one pixel column or row with the range counts.
TEST_F(ConditionReadings, OnePixelTouches) {
    const struct {
        Point pixel;
        int32_t within;
    } cases[] = {
        {{95, 0}, 1},   // left edge on the range's right edge
        {{96, 0}, 0},   // one pixel further
        {{-47, 0}, 1},  // right edge on the range's left edge (cell 0)
        {{-48, 0}, 0}, {{0, 95}, 1}, {{0, 96}, 0},
    };
    // The range 1,1 To 2,2 covers pixels 0 to 95 on each axis, and the square is 48 pixels wide. A
    // left edge at 95 therefore touches the range, as does a square at -47, whose right edge ends
    // on pixel 0.
    for (const auto& c : cases) {
        LiveMonsters[kGuard].pixelPosition = c.pixel;
        EXPECT_EQ(Evaluated<BoolFunction>("MonsterWithin(Guard In 1,1 To 2,2)", NoOwner()).number,
                  c.within)
            << c.pixel.x << "," << c.pixel.y;
    }
}

}  // namespace
