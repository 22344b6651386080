/*
 * Parses, prints and runs the script instruction that creates a monster. Parse fills the prefix, a
 * direction index, a movement pattern, optional priority letters, the speed and the script entry
 * through a ParseCursor, and ToText writes them back in the same order. Execute evaluates each
 * part against the running context and checks it. It then appends the monster to the live list and
 * runs the new monster's Create script in a context of its own.
 */
#include "play/script/instructions/CreateMonster.h"

#include <array>

#include "play/script/instructions/InstructionRun.h"
#include "play/script/instructions/PatternWords.h"
#include "world/LiveWorld.h"
#include "world/Player.h"

namespace {
constexpr std::string_view kWho = "Create Monster";
constexpr NameRules kNames = {kWho, "Monster", LiveMonsterNamed, UniqueLiveMonsterName};

// The index order must match kDirectionTexts and kSteps: index 2 is "east", printed " East", with
// step (1, 0).
constexpr std::array<ParseCursor::Choice, 4> kDirections = {{
    {"north", ""},
    {"south", ""},
    {"east", ""},
    {"west", ""},
}};
constexpr std::array<std::string_view, 4> kDirectionTexts = {" North", " South", " East", " West"};
const std::array<Point, 4> kSteps = {Point(0, -1), Point(0, 1), Point(1, 0), Point(-1, 0)};

// Speed is a percentage, and both bounds are allowed: 25 and 200 pass, 24 and 201 fail.
constexpr int32_t kSlowest = 25;
constexpr int32_t kFastest = 200;
}  // namespace

ScriptResult CreateMonster::Parse(std::string_view text, ScriptKindFlags flags) {
    ParseCursor c(text, flags, "CreateMonster", "scrincreatemonster");
    static constexpr std::array<std::string_view, 2> kWords = {"create", "monster"};
    // Each && stops at the first part that fails. The next statement tests c.Failed() because
    // priority letters follow only the special pattern.
    c.Keywords(kWords) && prefix.ParseIn(c) &&
        c.KeywordOf(std::span(kDirections), direction, "Expected North, South, East or West") &&
        c.KeywordOf(std::span(kPatternWords), pattern, kExpectedPattern);
    // Priorities are read only for the special pattern, as in ToText and Execute.
    if (!c.Failed() && pattern == kSpecialPattern) c.Member(priorities);
    // The '%' after the speed is required text, as ToText writes it.
    c.Expect("speed", "Missing 'Speed'") && c.Member(speed) && c.Expect("%") &&
        c.Expect("script", "Missing 'Script'") && c.Member(scriptEntry);
    return c.Finish(*this);
}

std::string CreateMonster::ToText() const {
    std::string text = prefix.ToText("Create Monster ");
    // An index outside 0 to 3 prints a marker instead of reading past the array.
    if (direction >= 0 && direction < 4)
        text += kDirectionTexts[size_t(direction)];
    else
        text += "!!!ERROR!!!";
    text += pattern == kSpecialPattern ? " Special " + priorities.ToText()
                                       : " " + std::string(PatternName(pattern));
    return text + " Speed " + speed.ToText() + "% Script " + scriptEntry.ToText();
}

ScriptResult CreateMonster::Execute(const ScriptContext& context) const {
    ScriptResult failure;
    Monster m;
    // Each evaluation that fails returns the failure its helper filled in, so the first bad part
    // is the one reported.
    if (!prefix.EvaluateCell(context, kWho, m.cell, failure)) return failure;
    m.pixelPosition = m.cell.Scale(kCellPixels);
    m.decisionPosition = m.pixelPosition;

    std::string typeName;
    if (!EvaluateText(prefix.name, context, m.name, failure) ||
        !EvaluateText(prefix.type, context, typeName, failure))
        return failure;
    m.type = FindMonsterType(typeName);
    if (m.type < 0) return RunFailure(kWho, ": Monster type \"", typeName, "\" unknown");
    if (!EvaluateText(scriptEntry, context, m.scriptName, failure)) return failure;
    // The entry is only checked to exist; scriptIndex stays -1 and the monster keeps the entry by
    // name.
    if (MonsterScriptEntryNamed(m.scriptName) < 0)
        return RunFailure(kWho, ": Monster table entry \"", m.scriptName, "\" not found");
    m.scriptIndex = -1;
    if (!EvaluateInto(speed, context, m.speed, failure)) return failure;
    if (m.speed < kSlowest || m.speed > kFastest)
        return RunFailure(kWho, ": Monster speed out of range 25%-200% (was ", m.speed, "%)");
    m.visible = prefix.visible;

    if (pattern < 0 || pattern >= kPatternCount)
        return RunFailure(kWho, ": Internal error: unknown pattern");
    m.pattern = pattern;
    if (pattern == kSpecialPattern) {
        std::string letters;
        if (!EvaluateText(priorities, context, letters, failure)) return failure;
        // A string that is too short and an unknown letter are reported apart, and the unknown
        // letter is quoted.
        const PriorityReading reading = ReadPriorities(letters);
        if (reading.tooShort) return RunFailure(kWho, ": Priority string too short");
        if (!reading.Complete())
            return RunFailure(kWho, ": Unknown priority '", std::string(1, reading.stranger), "'");
        m.priorities = reading.codes;
    }
    // Checked because the index is used to read kSteps.
    if (direction < 0 || direction >= 4)
        return RunFailure(kWho, ": Internal error: unknown direction");
    m.velocity = m.resumeVelocity = kSteps[size_t(direction)];

    int32_t variable = 0;
    // SettleName may replace m.name. AnnounceName comes after the CanAppendMonster check, but
    // before AppendLiveMonster, which can still fail.
    if (!prefix.SettleName(context, kNames, m.name, variable, failure)) return failure;
    if (!CanAppendMonster(m)) return RunFailure(kWho, ": Too many monsters");
    CreationPrefix::AnnounceName(variable, m.name);

    // Kept in its own string for the Create script's failure message.
    const std::string name = m.name;
    // The Create script runs with a fresh context that names only the new monster, with called set
    // to 1, not the caller's context.
    ScriptContext own;
    own.monsterIndex = AppendLiveMonster(m);
    if (own.monsterIndex < 0) return RunFailure(kWho, ": Too many monsters");
    own.called = 1;
    const Script* create = MonsterCreateScript(own.monsterIndex);
    // A monster with no Create script is created successfully.
    if (!create) return ScriptResult();
    ScriptResult outcome = create->Run(own);
    if (!outcome.status) return ScriptResult();
    // A failing Create script's message is passed up with the monster's name added.
    return RunFailure(outcome.message, " in monster \"", name, "\" Create script, called");
}
