/*
 * Evaluates the monster conditions. Existence is looked up by name. Visible, dying and pattern
 * read a live monster named by an operand. IsMonsterBlocked takes the running monster, turns the
 * direction into a step and asks the movement code about the way ahead. Parsing checks the script
 * kind's flags, and every evaluation rejects stored numbers outside its tables before using them.
 */
#include "levelscript/readings/MonsterConditions.h"

#include "levelscript/instructions/PatternWords.h"
#include "levelscript/operands/LiveLookups.h"
#include "play/MonsterMovement.h"
#include "world/LiveWorld.h"

namespace {
// Conditions answer 1 for true and 0 for false.
IntOutcome Truth(bool value) {
    return value ? 1 : 0;
}

IntOutcome NoMonster(ScriptRun& run, const char* who) {
    return run.Fail(who, ": Not a monster script");
}

// The words are in the order of `IsMonsterBlocked::Direction`, so a word's position is the
// direction it stores.
constexpr std::array<ParseCursor::Choice, IsMonsterBlocked::kCount> kDirectionWords{{
    {"north", ""},
    {"south", ""},
    {"east", ""},
    {"west", ""},
    {"left", ""},
    {"right", ""},
    {"forward", ""},
    {"backward", ""},
}};
// Printed back by `ToText` in the same order as the words.
constexpr std::array<const char*, IsMonsterBlocked::kCount> kDirectionNames = {
    "North", "South", "East", "West", "Left", "Right", "Forward", "Backward"};

// The step of a direction for a monster moving with velocity v; false for a relative direction
// of a monster standing still.
bool StepOf(int32_t direction, const Point& v, Point& step) {
    switch (direction) {
        case IsMonsterBlocked::North:
            step = Point(0, -1);
            return true;
        case IsMonsterBlocked::South:
            step = Point(0, 1);
            return true;
        case IsMonsterBlocked::East:
            step = Point(1, 0);
            return true;
        case IsMonsterBlocked::West:
            step = Point(-1, 0);
            return true;
        default:
            break;
    }
    // The relative directions depend on movement, so a monster with zero velocity has none of
    // them.
    if (v.x == 0 && v.y == 0) return false;
    switch (direction) {
        case IsMonsterBlocked::Left:
            // With y growing southwards (North is (0,-1)), a monster moving east with v = (2,0)
            // has Left = (0,-2), which is north, and Right = (0,2), which is south.
            step = Point(v.y, -v.x);
            break;
        case IsMonsterBlocked::Right:
            step = Point(-v.y, v.x);
            break;
        case IsMonsterBlocked::Forward:
            step = v;
            break;
        default:
            // Backward reverses the velocity; `Eval` checks the direction's range before calling,
            // so only Backward reaches this default.
            step = Point(-v.x, -v.y);
            break;
    }
    return true;
}

}  // namespace

namespace monster_conditions {

IntOutcome Exists(ScriptRun&, std::string_view name) {
    // A missing name is an answer of 0, not a failure.
    return Truth(LiveMonsterNamed(name) >= 0);
}

IntOutcome Visible(ScriptRun& run, int32_t monster) {
    const Monster* m = ConstLiveMonster(monster);
    // A monster index that is not live is a failure, not false.
    return m ? Truth(m->visible) : NoMonster(run, "MonsterVisible");
}

IntOutcome Dying(ScriptRun& run, int32_t monster) {
    const Monster* m = ConstLiveMonster(monster);
    return m ? Truth(m->dyingTicks > 0) : NoMonster(run, "MonsterDying");
}

}  // namespace monster_conditions

namespace readings {

ScriptResult MonsterPattern::Parse(std::string_view text, ScriptKindFlags flags) {
    ParseCursor c(text, flags, kName, kHelpKey);
    c.Keyword(kKeyword) && c.Member(monster) && c.Expect(",") &&
        c.KeywordOf(std::span(kPatternWords), pattern, kExpectedPattern) && c.Expect(")");
    return c.Finish(*this);
}

std::string MonsterPattern::ToText() const {
    std::string text = "MonsterPattern(" + monster.ToText() + ",";
    return text.append(PatternName(pattern)).append(")");
}

IntOutcome MonsterPattern::Eval(ScriptRun& run) const {
    const IntOutcome which = monster.Eval(run);
    if (!which) return which;
    const Monster* m = ConstLiveMonster(which.value);
    if (!m) return NoMonster(run, "MonsterPattern");
    // The pattern code may come from a file, so it is range-checked before being compared.
    if (pattern < 0 || pattern >= kPatternCount)
        return run.Fail("MonsterPattern: Internal error: unknown pattern");
    return Truth(m->pattern == pattern);
}

}  // namespace readings

Point MonsterStepCell(const Point& pixelPosition, const Point& velocity) {
    Point cell = PixelToCell(pixelPosition);
    // Moving right or down takes the next cell along that axis: cell (3,5) with velocity (2,-1)
    // gives (4,5).
    if (velocity.x > 0) ++cell.x;
    if (velocity.y > 0) ++cell.y;
    return cell;
}

ScriptResult IsMonsterBlocked::Parse(std::string_view text, ScriptKindFlags flags) {
    ParseCursor c(text, flags, kName, kHelpKey);
    // The script must be both a monster script and one of the Move, Hit or Create kinds.
    const bool allowed = (flags & MonsterScriptFlag) && (flags & MoveHitCreateFlag);
    if (c.Keyword(kKeyword) && c.Require(allowed, "Only for Move, Hit or Create Monster scripts") &&
        c.KeywordOf(std::span(kDirectionWords), direction, "Expected direction")) {
        // A comma commits to ",Hit", so a comma followed by anything else fails with "Expected
        // Hit".
        hit = c.Accept(",") ? 1 : 0;
        if (hit) c.Expect("hit", "Expected Hit");
        c.Expect(")");
    }
    return c.Finish(*this);
}

std::string IsMonsterBlocked::ToText() const {
    const bool known = direction >= 0 && direction < kCount;
    // A direction outside the table prints as "!!ERROR!!!".
    return std::string("IsMonsterBlocked(") +
           (known ? kDirectionNames[size_t(direction)] : "!!ERROR!!!") + (hit ? ",Hit" : "") + ")";
}

IntOutcome IsMonsterBlocked::Eval(ScriptRun& run) const {
    // The monster asked about is always the running script's own, never an operand.
    Monster* m = LiveMonster(run.context.monsterIndex);
    if (!m) return NoMonster(run, kName);
    if (direction < 0 || direction >= kCount)
        return run.Fail("IsMonsterBlocked: Internal Error: Unknown direction");
    Point step;
    if (!StepOf(direction, m->velocity, step))
        return run.Fail("IsMonsterBlocked: Can't use this direction when monster is static");
    // Both the starting cell and the step are derived from the same velocity.
    const Point cell = MonsterStepCell(m->pixelPosition, m->velocity);
    // A Hit script asking, with Hit, about the object it is running for (or Hit scripts
    // nested as deep as they may be) gets a failure rather than the script over again.
    switch (MonsterWayAhead(run.context.monsterIndex, cell, step.Sign(),
                            hit != 0 ? HitScript::Run : HitScript::Skip)) {
        case WayAhead::Free:
            // Free answers 0 and Blocked answers 1; HitRefused, and any other result, reaches the
            // failure below.
            return 0;
        case WayAhead::Blocked:
            return 1;
        case WayAhead::HitRefused:
            break;
    }
    return run.Fail("IsMonsterBlocked: Hit scripts nested too deeply");
}
