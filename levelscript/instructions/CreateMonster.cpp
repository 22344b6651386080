/*
 * Parses, prints and runs Create Monster. Exec builds a Monster step by step: its cell and pixel
 * position, name and type, script entry, speed, pattern with priorities, and direction. Only after
 * all of these does it settle the name, append the monster to the live list and write the bump
 * variable, so no failure before the append adds a monster. The new monster's Create script then
 * runs in a fresh context marked as called. A failure there becomes this line's failure, with the
 * monster's name added, although the monster already exists.
 */
#include "levelscript/instructions/CreateMonster.h"

#include <array>

#include "levelscript/instructions/InstructionRun.h"
#include "levelscript/instructions/PatternWords.h"
#include "world/LiveWorld.h"
#include "world/Player.h"

namespace {
constexpr std::string_view kWho = "Create Monster";
constexpr NameRules kNames = {kWho, "Monster", LiveMonsterNamed, UniqueLiveMonsterName};

constexpr std::array<ParseCursor::Choice, 4> kDirections = {{
    {"north", ""},
    {"south", ""},
    {"east", ""},
    {"west", ""},
}};
constexpr std::array<std::string_view, 4> kDirectionTexts = {" North", " South", " East", " West"};
// Unit steps indexed by direction: North lowers y by one, East raises x by one.
const std::array<Point, 4> kSteps = {Point(0, -1), Point(0, 1), Point(1, 0), Point(-1, 0)};

// Inclusive speed bounds in percent, checked in Exec.
constexpr int32_t kSlowest = 25;
constexpr int32_t kFastest = 200;
}  // namespace

ScriptResult CreateMonster::Parse(std::string_view text, ScriptKindFlags flags) {
    ParseCursor c(text, flags, kName, kHelpKey);
    c.Keywords(kWords) && prefix.ParseIn(c) &&
        c.KeywordOf(std::span(kDirections), direction, "Expected North, South, East or West") &&
        c.KeywordOf(std::span(kPatternWords), pattern, kExpectedPattern);
    // Priorities are read only after Special; any other pattern leaves the member untouched.
    if (!c.Failed() && pattern == kSpecialPattern) c.Member(priorities);
    // A literal '%' must follow the speed, as in "Speed 150% Script ...".
    c.Expect("speed", "Missing 'Speed'") && c.Member(speed) && c.Expect("%") &&
        c.Expect("script", "Missing 'Script'") && c.Member(scriptEntry);
    return c.Finish(*this);
}

std::string CreateMonster::ToText() const {
    std::string text = prefix.ToText("Create Monster ");
    // A direction outside 0 to 3 would index past the table, so the marker is written instead.
    if (direction >= 0 && direction < 4)
        text += kDirectionTexts[size_t(direction)];
    else
        text += "!!!ERROR!!!";
    if (pattern == kSpecialPattern)
        text.append(" Special ").append(priorities.ToText());
    else
        text.append(" ").append(PatternName(pattern));
    return text + " Speed " + speed.ToText() + "% Script " + scriptEntry.ToText();
}

IntOutcome CreateMonster::Exec(ScriptRun& run) const {
    Monster m;
    if (!prefix.EvaluateCell(run, kWho, m.cell)) return ScriptFailure();
    // The monster starts exactly on its cell: the cell scaled by kCellPixels gives its pixel
    // position, and its decision position starts at the same point.
    m.pixelPosition = m.cell.Scale(kCellPixels);
    m.decisionPosition = m.pixelPosition;

    std::string typeName;
    if (!EvalText(prefix.name, run, m.name) || !EvalText(prefix.type, run, typeName))
        return ScriptFailure();
    m.type = FindMonsterType(typeName);
    if (m.type < 0) return run.Fail(kWho, ": Monster type \"", typeName, "\" unknown");
    if (!EvalText(scriptEntry, run, m.scriptName)) return ScriptFailure();
    if (MonsterScriptEntryNamed(m.scriptName) < 0)
        return run.Fail(kWho, ": Monster table entry \"", m.scriptName, "\" not found");
    m.scriptIndex = -1;
    if (!EvalInto(speed, run, m.speed)) return ScriptFailure();
    // For example, 20 fails with "(was 20%)", while 25 and 200 both pass.
    if (m.speed < kSlowest || m.speed > kFastest)
        return run.Fail(kWho, ": Monster speed out of range 25%-200% (was ", m.speed, "%)");
    m.visible = prefix.visible;

    // pattern and direction come from the record as stored, so both are checked again before they
    // index anything.
    if (pattern < 0 || pattern >= kPatternCount)
        return run.Fail(kWho, ": Internal error: unknown pattern");
    m.pattern = pattern;
    if (pattern == kSpecialPattern) {
        std::string letters;
        if (!EvalText(priorities, run, letters)) return ScriptFailure();
        // ReadPriorities reports a string that is too short apart from one with an unknown letter;
        // stranger is that single letter, which is shown alone in the message.
        const PriorityReading reading = ReadPriorities(letters);
        if (reading.tooShort) return run.Fail(kWho, ": Priority string too short");
        if (!reading.Complete())
            return run.Fail(kWho, ": Unknown priority '", std::string_view(&reading.stranger, 1),
                            "'");
        m.priorities = reading.codes;
    }
    if (direction < 0 || direction >= 4)
        return run.Fail(kWho, ": Internal error: unknown direction");
    // velocity and resumeVelocity both start at the chosen direction's step.
    m.velocity = m.resumeVelocity = kSteps[size_t(direction)];

    int32_t variable = 0;
    // The name is settled only after every other check has passed.
    if (!prefix.SettleName(run, kNames, m.name, variable)) return ScriptFailure();
    ScriptContext own;
    // AppendLiveMonster is called only when CanAppendMonster agrees. Either refusal gives -1 and
    // the "Too many monsters" failure.
    own.monsterIndex = CanAppendMonster(m) ? AppendLiveMonster(m) : -1;
    if (own.monsterIndex < 0) return run.Fail(kWho, ": Too many monsters");
    CreationPrefix::AnnounceName(variable, m.name);

    // The new monster's own Create script, run as a called one.
    const std::string name = NamedMonster(own.monsterIndex).name;
    own.called = 1;
    const Script* create = MonsterCreateScript(own.monsterIndex);
    // A monster whose entry has no Create script is simply created.
    if (!create) return 0;
    ScriptRun inner(own);
    // Perform reports success as true. On failure the inner message is extended, for example to
    // "... in monster \"m\" Create script, called".
    if (create->Perform(inner)) return 0;
    return run.Fail(inner.Failure().message, " in monster \"", name, "\" Create script, called");
}
