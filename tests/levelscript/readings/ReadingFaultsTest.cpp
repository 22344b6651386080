// Numbers from adventure files that no table holds, and coordinates far off any map: the
// readings answer with a script error or compute in a wider type instead of misbehaving.

#include <gtest/gtest.h>

#include "ReadingTestSupport.h"
#include "levelscript/readings/MonsterConditions.h"
#include "levelscript/readings/PlaceConditions.h"
#include "script/conditions/BoolFunction.h"
#include "script/string/StringFunction.h"
#include "world/LevelMap.h"
#include "world/LiveMonsters.h"
#include "world/LiveObjects.h"

using namespace script_world;

namespace {

class ReadingFaults : public ReadingWorldTest {};

// A type number outside its table fails with a script error that names it.
TEST_F(ReadingFaults, TypeNumbersOutsideTheirTables) {
    LiveObjects[kCrate1].type = 99;
    LiveMonsters[kGuard].type = -3;
    LiveMap.At(0, 0).floor = 200;
    LiveMap.At(1, 0).surface = 99;
    const struct {
        const char* text;
        bool condition;
        const char* message;
    } cases[] = {
        {"OType$(Crate1)", false, "OType$: Unknown object type 99"},
        {"MType$(Guard)", false, "MType$: Unknown monster type -3"},
        {"FType$(1,1)", false, "FType$: Unknown floor type 200"},
        {"SType$(2,1)", false, "SType$: Unknown surface type 99"},
        {"Blocked(1,1)", true, "Blocked: Unknown floor type 200"},
        {"Blocked(2,1)", true, "Blocked: Unknown surface type 99"},
        {"Collectable(Crate1 Walk)", true, "Collectable: Unknown object type 99"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const ScriptResult r = c.condition ? Evaluated<BoolFunction>(c.text, NoOwner())
                                           : Evaluated<StringFunction>(c.text, NoOwner());
        EXPECT_EQ(r.status, 1);
        EXPECT_EQ(r.message, c.message);
    }
    // The readings that need no type still answer.
    EXPECT_EQ(Evaluated<StringFunction>("OName$(Crate1)", NoOwner()).text, "Crate1");
    EXPECT_EQ(Evaluated<StringFunction>("FType$(2,1)", NoOwner()).text, "Grid");
}

TEST_F(ReadingFaults, PatternCodesOutsideTheWords) {
    BoolFunction h;
    ASSERT_EQ(h.Parse("MonsterPattern(Guard,Special)", 0).status, 0);
    auto& node = static_cast<readings::MonsterPattern&>(*h.GetNode());
    node.pattern = 6;
    EXPECT_EQ(h.Evaluate(NoOwner()).message, "MonsterPattern: Internal error: unknown pattern");
}

// Cells far off the map, times 48, don't fit 32 bits: the rectangle is computed in 64.
TEST_F(ReadingFaults, HugeRangesDoNotOverflow) {
    // From column 1 to column 50,000,000: the right edge lies at pixel 2,399,999,999.
    EXPECT_EQ(
        Evaluated<BoolFunction>("MonsterWithin(Guard In 1,1 To 50000000,3)", NoOwner()).number, 1);
    EXPECT_EQ(
        Evaluated<BoolFunction>("MonsterWithin(Guard In -50000000,1 To 2,3)", NoOwner()).number, 0);
    const PixelBox box = CellsToPixels(Rect(-2147483647 - 1, 0, 2147483647, 0));
    EXPECT_EQ(box.left, -103079215104LL);
    EXPECT_EQ(box.right, 103079215103LL);
    EXPECT_TRUE(BoxesOverlap(box, SquareAt(Point(2147483647, 0))));
}

}  // namespace
