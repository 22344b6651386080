/*
 * Runs the per-monster setting instructions: movement pattern, script entry, visibility, speed and
 * type. Each Apply gets the monster already picked and either changes it or returns a run failure.
 * ParseTail and TailText read and print the words specific to each setting.
 */
#include "play/script/instructions/MonsterSettings.h"

#include "play/script/instructions/PatternWords.h"
#include "world/Monster.h"
#include "world/TypeTables.h"

namespace {
// Off is 0, On is 1 and Toggle is 2, the codes TailText and Apply test for.
constexpr std::array<ParseCursor::Choice, 3> kVisibilityWords = {{
    {"off", ""},
    {"on", ""},
    {"toggle", ""},
}};
// Speed percentages accepted by SetMonsterSpeed, both ends included.
constexpr int32_t kSlowest = 25;
constexpr int32_t kFastest = 200;
}  // namespace

bool SetMonsterPattern::ParseTail(ParseCursor& c) {
    if (!c.KeywordOf(std::span(kPatternWords), pattern, kExpectedPattern)) return false;
    // Only the Special pattern takes a priority string after it.
    return pattern != kSpecialPattern || c.Member(priorities);
}

std::string SetMonsterPattern::TailText() const {
    if (pattern == kSpecialPattern) return " Special " + priorities.ToText();
    return " " + std::string(PatternName(pattern));
}

ScriptResult SetMonsterPattern::Apply(const ScriptContext& context, Monster& m) const {
    // The unsigned comparison also rejects negative pattern values.
    if (uint32_t(pattern) >= uint32_t(kPatternCount))
        return RunFailure("Monster Pattern: Internal error: unknown pattern");
    // The pattern is stored before the priorities are read, so the new pattern stays even when the
    // priority string fails.
    m.pattern = pattern;
    if (pattern != kSpecialPattern) return ScriptResult();
    ScriptResult failure;
    std::string letters;
    if (!EvaluateText(priorities, context, letters, failure)) return failure;
    const PriorityReading reading = ReadPriorities(letters);
    if (reading.tooShort) return RunFailure("Monster Pattern: Priority string too short");
    // Codes read before a bad letter are written even when the reading then fails, so a partly
    // changed priority set can remain.
    for (size_t i = 0; i < reading.read; ++i) m.priorities[i] = reading.codes[i];
    if (!reading.Complete())
        return RunFailure("Monster Pattern: Unknown priority '", std::string(1, reading.stranger),
                          "'");
    return ScriptResult();
}

ScriptResult SetMonsterScript::Apply(const ScriptContext& context, Monster& m) const {
    ScriptResult failure;
    std::string entry;
    if (!EvaluateText(entryName, context, entry, failure)) return failure;
    // Only the name is checked against the table; scriptIndex is reset to -1 rather than set to
    // the entry found.
    if (MonsterScriptEntryNamed(entry) < 0)
        return RunFailure("Monster Script: Couldn't find script table entry \"", entry, "\"");
    m.scriptName = entry;
    m.scriptIndex = -1;
    return ScriptResult();
}

bool SetMonsterVisible::ParseTail(ParseCursor& c) {
    // The index of the word is its code; no word begins another.
    return c.KeywordOf(std::span(kVisibilityWords), visibility, "Expected 'On', 'Off' or 'Toggle'");
}

std::string SetMonsterVisible::TailText() const {
    if (visibility == 1) return " On";
    return visibility == 0 ? " Off" : " Toggle";
}

ScriptResult SetMonsterVisible::Apply(const ScriptContext&, Monster& m) const {
    // Toggle turns any nonzero visible into 0 and 0 into 1.
    if (visibility == 1 || visibility == 0)
        m.visible = uint8_t(visibility);
    else
        m.visible = m.visible ? 0 : 1;
    return ScriptResult();
}

ScriptResult SetMonsterSpeed::Apply(const ScriptContext& context, Monster& m) const {
    ScriptResult failure;
    int32_t percent = 0;
    if (!EvaluateInto(speed, context, percent, failure)) return failure;
    // Both limits are accepted: 25 and 200 pass, while 24 or 201 fail with the value shown.
    if (percent < kSlowest || percent > kFastest)
        return RunFailure("Monster Speed: Speed out of range 25%-200% (was ", percent, "%)");
    m.speed = percent;
    return ScriptResult();
}

ScriptResult ChangeMonsterType::Apply(const ScriptContext& context, Monster& m) const {
    ScriptResult failure;
    std::string name;
    if (!EvaluateText(typeName, context, name, failure)) return failure;
    const int32_t type = FindMonsterType(name);
    if (type < 0) return RunFailure("Change Monster...Into: Unknown type \"", name, "\"");
    m.type = type;
    return ScriptResult();
}
