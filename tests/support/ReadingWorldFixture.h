#pragma once

// A small level for the tests of the script readings, with every state of objects and monsters
// that they tell apart, built through the live world's own functions, and helpers that parse a
// text into a holder and evaluate it for an owner.
//
// The level, 12 columns by 10 rows of Grid (0-based cells):
//   objects   0 Crate1  crate at (3,9), its eighth number 88 and second string "crate note"
//             1 Key     spanner, carried in the third pocket (hidden)
//             2 Drum    sulphur drum at (5,5)
//             3 Ghost   crate at (6,6), hidden
//             4 Ball    mallet at (7,7), flying after a throw; it struck Crate1, Guard and the
//                       surface of cell (10,2)
//   monsters  0 Guard   type 1 at pixel (100,96) moving east at 4, pattern Special, priorities
//                       R L B F, script entry "Patrol", its eighth number 77, first string
//                       "guard note"; it ran into Crate1
//             1 Shade   type 2 at pixel (48,48), hidden, standing, dying for 3 ticks
//   surface   Wall 1 at (11,0)
//   player    on cell (2,2) facing left, 7 drums, score 1234, 2 lives, 95 seconds left
//   variables GV(1) 11, GV(200) 22, GV$(1) "first", GV$(50) "last"

#include <gtest/gtest.h>

#include <string>

#include "play/PlayScripts.h"
#include "script/core/ScriptContext.h"
#include "script/core/ScriptKindFlags.h"
#include "script/core/ScriptResult.h"

namespace script_world {

inline constexpr ScriptKindFlags kEveryFlag = 0x1FF;

enum ObjectIndex : int32_t { kCrate1, kKey, kDrum, kGhost, kBall };
enum MonsterIndex : int32_t { kGuard, kShade };

// The contexts of a script of the level, of an object, of a monster and of a cell.
inline ScriptContext NoOwner() {
    return GlobalContext();
}
inline ScriptContext ObjectScript(int32_t object) {
    return ObjectContext(object);
}
inline ScriptContext MonsterScript(int32_t monster) {
    return MonsterContext(monster);
}
inline ScriptContext CellScript(int32_t x, int32_t y) {
    return CellContext(Point(x, y));
}

// Parses `text` whole into a holder of type H (a failure of the test otherwise) and evaluates
// it for `context`.
template <class H>
ScriptResult Evaluated(const std::string& text, const ScriptContext& context,
                       ScriptKindFlags flags = kEveryFlag) {
    H h;
    const ScriptResult parsed = h.Parse(text, flags);
    EXPECT_EQ(parsed.status, 0) << text << ": " << parsed.message << " at " << parsed.number;
    if (parsed.status) return parsed;
    return h.Evaluate(context);
}

class ReadingWorldTest : public ::testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;

    // Adds a live object or monster to the level and its tables; its index.
    static int32_t AddObject(const char* name, int32_t type, const Point& cell);
    static int32_t AddMonster(const char* name, int32_t type, const Point& pixel);
};

}  // namespace script_world
