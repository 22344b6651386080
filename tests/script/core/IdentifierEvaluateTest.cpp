// The object and monster operands against a small live level.

#include <gtest/gtest.h>

#include <string>

#include "levelscript/operands/Identifier.h"
#include "levelscript/operands/MonsterIdentifier.h"
#include "world/Adventure.h"
#include "world/LevelMap.h"
#include "world/LiveWorld.h"
#include "world/Player.h"
#include "world/TypeTables.h"

namespace {

// Passed to every Parse so that each form parses; whether it may run is then decided by the
// context at evaluation.
constexpr ScriptKindFlags kAnyScript = 0x1FF;

// Context owned by object o; this and MonsterOwner feed the This and Hit forms.
ScriptContext ObjectOwner(int32_t o) {
    ScriptContext c;
    c.objectIndex = o;
    return c;
}

ScriptContext MonsterOwner(int32_t m) {
    ScriptContext c;
    c.monsterIndex = m;
    return c;
}

struct EvaluateCase {
    bool monster;
    const char* text;
    ScriptContext context;
    int status;
    int32_t number;
    const char* message;
};

// A 4 × 4 level: Box (0) at (0,0), hidden Key (1) in the first pocket, Drum (2) at (2,2) that
// hit Box in flight; the shown monster Bee (0) at pixel (100,100) that ran into Box, the hidden
// Wasp (1) at (1,1).
class IdentifierEvaluate : public ::testing::Test {
  protected:
    // Indices follow append order, which the cases rely on: objects Box 0, Key 1, Drum 2; monsters
    // Bee 0, Wasp 1.
    void SetUp() override {
        InitTypeTables();
        ClearLiveState();
        ReserveLiveLists();
        ThePlayer = Player();
        LiveMap.Resize(4, 4);
        RebuildLiveTables();
        AddObject("Box", {0, 0}, 1);
        AddObject("Key", {3, 3}, 0);
        // Pocket slot 0 holds object index 1 and Key is marked carried, so Inv(1) finds Key while
        // From at its cell finds nothing.
        ThePlayer.pockets.slots[0] = 1;
        LiveObjects[1].carried = 1;
        AddObject("Drum", {2, 2}, 1);
        // Drum remembers hitting Box (object 0) and Bee (monster 0); Bee remembers hitting Box.
        LiveObjects[2].hitObject = 0;
        LiveObjects[2].hitMonster = 0;
        AddMonster("Bee", {100, 100}, 1);
        LiveMonsters[0].hitObject = 0;
        AddMonster("Wasp", {48, 48}, 0);
    }
    // The player and live lists are shared state, reset here so that this level does not reach
    // other tests.
    void TearDown() override {
        ThePlayer = Player();
        ClearLiveState();
        ClearTypeTables();
    }

    static void AddObject(const char* name, const Point& cell, uint8_t visible) {
        Object o;
        o.type = kObjectCrate;
        o.name = name;
        o.cell = cell;
        o.visible = visible;
        AppendLiveObject(o);
    }
    static void AddMonster(const char* name, const Point& pixels, uint8_t visible) {
        Monster m;
        m.type = 1;
        m.name = name;
        m.pixelPosition = pixels;
        // The cell is the pixel position divided by 48: Bee at (100,100) lands in cell (2,2), and
        // Wasp at (48,48) in (1,1).
        m.cell = Point(pixels.x / 48, pixels.y / 48);
        m.visible = visible;
        AppendLiveMonster(m);
    }

    // Parse must succeed with kAnyScript; the number is compared only when evaluation succeeds.
    static void Check(const EvaluateCase& c) {
        SCOPED_TRACE(c.text);
        Identifier object;
        MonsterIdentifier monster;
        // Both operands share the IdentifierOperand interface, so one case list drives either.
        IdentifierOperand& id = c.monster ? static_cast<IdentifierOperand&>(monster) : object;
        ASSERT_EQ(id.Parse(c.text, kAnyScript).status, 0);
        const ScriptResult r = id.Evaluate(c.context);
        EXPECT_EQ(r.status, c.status);
        EXPECT_EQ(r.message, c.message);
        if (!c.status) {
            EXPECT_EQ(r.number, c.number);
        }
    }
};

// From takes 1-based tiles: From(1,1) reads cell (0,0) and finds Box, and From(3,3) reads (2,2)
// and finds Drum. On this 4 × 4 map 0 and 5 are off the map, and the message prints even INT_MIN
// unchanged. Names match case-sensitively.
TEST_F(IdentifierEvaluate, Objects) {
    const ScriptContext none;
    const EvaluateCase cases[] = {
        {false, "Box", none, 0, 0, ""},
        {false, "Key", none, 0, 1, ""},  // hidden and held, found all the same
        {false, "box", none, 1, 0, "Object \"box\" not found"},
        {false, "This", ObjectOwner(2), 0, 2, ""},
        {false, "This", none, 1, 0, "This: Not an object script"},
        {false, "From(1,1)", none, 0, 0, ""},
        {false, "From(3,3)", none, 0, 2, ""},
        {false, "From(0,5)", none, 1, 0, "From: Tile must be on map (was 0,5)"},
        {false, "From(5,1)", none, 1, 0, "From: Tile must be on map (was 5,1)"},
        {false, "From(-2147483648,1)", none, 1, 0, "From: Tile must be on map (was -2147483648,1)"},
        {false, "From(4,4)", none, 1, 0, "From: No object found at 4,4"},  // Key is held
        {false, "Inv(1)", none, 0, 1, ""},
        {false, "Inv(2)", none, 1, 0, "Inv: Inventory position 2 is empty"},
        {false, "Inv(0)", none, 1, 0, "Inv: Inventory position must be from 1-3 (was 0)"},
        {false, "Inv(4)", none, 1, 0, "Inv: Inventory position must be from 1-3 (was 4)"},
        {false, "Name(\"Drum\")", none, 0, 2, ""},
        {false, "Name(\"Nut\")", none, 1, 0, "Object \"Nut\" not found"},
        {false, "Hit", MonsterOwner(0), 0, 0, ""},
        {false, "Hit", MonsterOwner(1), 1, 0, "Hit: Monster had not hit any object"},
        {false, "Hit", ObjectOwner(2), 0, 0, ""},
        {false, "Hit", ObjectOwner(0), 1, 0, "Hit: Object had not hit any other object"},
        {false, "Hit", none, 1, 0, "Hit: Not allowed in this script type"},
    };
    for (const auto& c : cases) Check(c);
}

// Lookup by name finds the hidden Wasp, but From skips it: From(2,2), cell (1,1), reports none.
// Bee, in cell (2,2), is expected from both From(3,3) and From(4,4). Hit under a monster owner is
// refused here, unlike for the object operand.
TEST_F(IdentifierEvaluate, Monsters) {
    const ScriptContext none;
    const EvaluateCase cases[] = {
        {true, "Wasp", none, 0, 1, ""},  // hidden, found by name
        {true, "Ant", none, 1, 0, "Monster \"Ant\" not found"},
        {true, "This", MonsterOwner(1), 0, 1, ""},
        {true, "This", ObjectOwner(0), 1, 0, "This: Not a monster script"},
        {true, "From(3,3)", none, 0, 0, ""},
        {true, "From(4,4)", none, 0, 0, ""},
        {true, "From(2,2)", none, 1, 0, "From: No monster found at 2,2"},  // Wasp is hidden
        {true, "From(0,1)", none, 1, 0, "From: Tile must be on map (was 0,1)"},
        {true, "Name(\"Bee\")", none, 0, 0, ""},
        {true, "Hit", ObjectOwner(2), 0, 0, ""},
        {true, "Hit", ObjectOwner(0), 1, 0, "Hit: Object had not hit any monster"},
        {true, "Hit", MonsterOwner(0), 1, 0, "Hit: Not allowed in this script type"},
    };
    for (const auto& c : cases) Check(c);
}

// A hit remembered from before the list shrank names nothing.
TEST_F(IdentifierEvaluate, StaleHitsNameNothing) {
    // Indices 7 and 5 lie beyond the three objects and two monsters, so both Hit lookups are
    // expected to fail with status 1.
    LiveMonsters[0].hitObject = 7;
    LiveObjects[2].hitMonster = 5;
    Identifier object;
    MonsterIdentifier monster;
    ASSERT_EQ(object.Parse("Hit", kAnyScript).status, 0);
    ASSERT_EQ(monster.Parse("Hit", kAnyScript).status, 0);
    EXPECT_EQ(object.Evaluate(MonsterOwner(0)).status, 1);
    EXPECT_EQ(monster.Evaluate(ObjectOwner(2)).status, 1);
}

}  // namespace
