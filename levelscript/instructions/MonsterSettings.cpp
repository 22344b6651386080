/*
 * Runs the tails of the monster setting instructions once the shared Exec has found the monster.
 * Each Apply evaluates its own operand, checks it and writes one field of the monster; when the
 * check fails, the run records the failure.
 */
#include "levelscript/instructions/MonsterSettings.h"

#include "levelscript/instructions/PatternWords.h"
#include "world/Monster.h"
#include "world/TypeTables.h"

namespace {
// The index of each word is the stored visibility: 0 off, 1 on, 2 toggle.
constexpr std::array<ParseCursor::Choice, 3> kVisibilityWords = {{
    {"off", ""},
    {"on", ""},
    {"toggle", ""},
}};
// Monster Speed percentages, both inclusive.
constexpr int32_t kSlowest = 25;
constexpr int32_t kFastest = 200;
}  // namespace

bool SetMonsterPattern::ParseTail(ParseCursor& c) {
    if (!c.KeywordOf(std::span(kPatternWords), pattern, kExpectedPattern)) return false;
    // The priorities operand is read only for Special, so other patterns leave it empty.
    return pattern != kSpecialPattern || c.Member(priorities);
}

std::string SetMonsterPattern::TailText() const {
    std::string text(pattern == kSpecialPattern ? " Special " : " ");
    return text.append(pattern == kSpecialPattern ? priorities.ToText() : PatternName(pattern));
}

IntOutcome SetMonsterPattern::Apply(ScriptRun& run, Monster& m) const {
    // The unsigned cast also catches a negative pattern from a stored record.
    if (uint32_t(pattern) >= uint32_t(kPatternCount))
        return run.Fail("Monster Pattern: Internal error: unknown pattern");
    // The pattern is stored before the priorities are read, so a Special whose letters fail still
    // leaves the monster on Special.
    m.pattern = pattern;
    if (pattern != kSpecialPattern) return 0;
    ScratchText letters;
    if (!priorities.Append(run, letters.Text())) return ScriptFailure();
    const PriorityReading reading = ReadPriorities(letters.View());
    if (reading.tooShort) return run.Fail("Monster Pattern: Priority string too short");
    // The codes read before an unknown letter are stored even though the line then fails.
    for (size_t i = 0; i < reading.read; ++i) m.priorities[i] = reading.codes[i];
    if (!reading.Complete())
        return run.Fail("Monster Pattern: Unknown priority '",
                        std::string_view(&reading.stranger, 1), "'");
    return 0;
}

IntOutcome SetMonsterScript::Apply(ScriptRun& run, Monster& m) const {
    std::string entry;
    if (!EvalText(entryName, run, entry)) return ScriptFailure();
    if (MonsterScriptEntryNamed(entry) < 0)
        return run.Fail("Monster Script: Couldn't find script table entry \"", entry, "\"");
    m.scriptName = entry;
    // The name changes and the index is reset to -1 together.
    m.scriptIndex = -1;
    return 0;
}

bool SetMonsterVisible::ParseTail(ParseCursor& c) {
    // The index of the word is its code; no word begins another.
    return c.KeywordOf(std::span(kVisibilityWords), visibility, "Expected 'On', 'Off' or 'Toggle'");
}

std::string SetMonsterVisible::TailText() const {
    if (visibility == 1) return " On";
    return visibility == 0 ? " Off" : " Toggle";
}

IntOutcome SetMonsterVisible::Apply(ScriptRun&, Monster& m) const {
    // Any stored value other than 0 or 1 acts as toggle.
    if (visibility == 1 || visibility == 0)
        m.visible = uint8_t(visibility);
    else
        m.visible = m.visible ? 0 : 1;
    return 0;
}

IntOutcome SetMonsterSpeed::Apply(ScriptRun& run, Monster& m) const {
    int32_t percent = 0;
    if (!EvalInto(speed, run, percent)) return ScriptFailure();
    // A failing speed leaves the monster's speed unchanged.
    if (percent < kSlowest || percent > kFastest)
        return run.Fail("Monster Speed: Speed out of range 25%-200% (was ", percent, "%)");
    m.speed = percent;
    return 0;
}

IntOutcome ChangeMonsterType::Apply(ScriptRun& run, Monster& m) const {
    ScratchText name;
    if (!typeName.Append(run, name.Text())) return ScriptFailure();
    // A negative result means that no type has the name.
    const int32_t type = FindMonsterType(name.View());
    if (type < 0) return run.Fail("Change Monster...Into: Unknown type \"", name.View(), "\"");
    m.type = type;
    return 0;
}
