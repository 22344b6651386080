/*
 * Parses, prints and runs Move Monster in two forms. The steering form is a single direction word;
 * it is accepted only with MoveHitCreateFlag and sets the next step of the monster running the
 * script. The placing form names a monster and moves it By an offset or To a 1-based cell, which
 * must then lie on the map. Exec chooses the form by the stored direction code.
 */
#include "levelscript/instructions/MoveMonster.h"

#include <array>

#include "levelscript/instructions/InstructionRun.h"
#include "levelscript/operands/MapPlaces.h"
#include "world/LevelMap.h"
#include "world/LiveWorld.h"
#include "world/Player.h"

namespace {
struct Way {
    std::string_view word;
    int32_t code;
};
// The direction words in the order they are tried.
constexpr std::array<Way, 9> kWays = {{
    {"north", 0},
    {"south", 1},
    {"east", 2},
    {"west", 3},
    {"forward", 6},
    {"backward", 7},
    {"left", 4},
    {"right", 5},
    {"null", 8},
}};
// Indexed by the stored code, so its order is the code order, not the order of kWays.
constexpr std::array<std::string_view, 11> kWords = {
    "North", "South", "East", "West", "Left", "Right", "Forward", "Backward", "Null", "By", "To",
};

// The step of a direction code 0-8 for a monster moving by `v`.
Point StepOf(int32_t code, const Point& v) {
    switch (code) {
        case 0:
            return Point(0, -1);
        case 1:
            return Point(0, 1);
        case 2:
            return Point(1, 0);
        case 3:
            return Point(-1, 0);
        case 4:
            // Left turns the velocity a quarter: moving east (1,0) gives (0,-1), which is north,
            // and Right gives (0,1).
            return Point(v.y, -v.x);
        case 5:
            return Point(-v.y, v.x);
        case 6:
            return v;
        case 7:
            return Point(-v.x, -v.y);
        default:
            // Code 8 (null) stops the monster: a zero step.
            return Point(0, 0);
    }
}

bool Relative(int32_t code) {
    return code >= 4 && code <= 7;
}
}  // namespace

ScriptResult MoveMonster::Parse(std::string_view text, ScriptKindFlags flags) {
    ParseCursor c(text, flags, kName, kHelpKey);
    // Finish reports the failure of the opening words.
    if (!c.Keywords(kOpening)) return c.Finish(*this);
    for (const Way& way : kWays) {
        if (!c.Accept(way.word)) continue;
        direction = way.code;
        // The direction is stored even when the flag is missing; Require then fails the parse.
        c.Require((flags & MoveHitCreateFlag) != 0, "Only for Move, Hit or Create Monster scripts");
        return c.Finish(*this);
    }
    // Reached only when no direction word matched, so the line must name a monster.
    if (!c.Member(monster)) return c.Finish(*this);
    if (c.Accept("by"))
        direction = kMoveBy;
    else if (c.Accept("to"))
        direction = kMoveTo;
    else
        c.Fail("Expected 'By' or 'To'");
    c.Member(x) && c.Expect(",") && c.Member(y);
    return c.Finish(*this);
}

std::string MoveMonster::ToText() const {
    // The unsigned cast also rejects negative codes.
    if (uint32_t(direction) > uint32_t(kMoveTo)) return "Move Monster !!!ERROR!!!";
    const std::string word(kWords[size_t(direction)]);
    if (direction < kMoveBy) return "Move Monster " + word;
    return "Move Monster " + monster.ToText() + " " + word + " " + x.ToText() + "," + y.ToText();
}

IntOutcome MoveMonster::Exec(ScriptRun& run) const {
    if (uint32_t(direction) > uint32_t(kMoveTo))
        return run.Fail("Move Monster: Internal error: unknown direction");
    // The steering codes sort below kMoveBy; kMoveBy and kMoveTo place the monster.
    return direction < kMoveBy ? Steer(run) : Place(run);
}

IntOutcome MoveMonster::Steer(ScriptRun& run) const {
    // Only a stored script that never passed the parse runs this form without a monster.
    Monster* m = LiveMonster(run.context.monsterIndex);
    if (!m) return run.Fail("Move Monster: No monster runs this script");
    // The relative directions need a velocity to turn; a null step can be set on a static monster.
    if (Relative(direction) && m->velocity == Point(0, 0))
        return run.Fail("Move Monster: Can't use this direction when monster is static");
    m->nextDirection = StepOf(direction, m->velocity);
    return 0;
}

IntOutcome MoveMonster::Place(ScriptRun& run) const {
    int32_t index = 0, dx = 0, dy = 0;
    if (!EvalInto(monster, run, index) || !EvalInto(x, run, dx) || !EvalInto(y, run, dy))
        return ScriptFailure();
    Monster& m = NamedMonster(index);
    // Integer division gives the cell holding the monster's top-left pixel.
    const Point present(m.pixelPosition.x / kCellPixels, m.pixelPosition.y / kCellPixels);
    const Point cell =
        direction == kMoveBy ? WrappingAdd(present, Point(dx, dy)) : ScriptCell(dx, dy);
    if (!PlayedMap().Contains(cell))
        return run.Fail("Move Monster: Destination must be on map (was ", int64_t(cell.x) + 1, ",",
                        int64_t(cell.y) + 1, ")");
    // The monster is set at the top-left pixel of the new cell.
    m.pixelPosition = cell.Scale(kCellPixels);
    // It decides its way afresh from the new cell.
    m.decisionCell = Point(-1, -1);
    m.decisionPosition = Point(-1, -1);
    return 0;
}
