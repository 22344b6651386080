/*
 * Parses, prints and runs the four Call instructions, which start a tile's, an object's, a
 * monster's or a global script in a fresh context. Parse chains ParseCursor steps ending in a
 * setting word from the matching table, and ToText prints the same choice back through the
 * parallel text table. Each Exec first checks the nesting limit, then evaluates its operands,
 * picks the script by scriptKind and hands it to RunCalledScript, which raises a failure on the
 * calling run together with where it happened. A scriptKind outside its table runs nothing.
 */
#include "levelscript/instructions/Calls.h"

#include <array>

#include "levelscript/operands/MapPlaces.h"
#include "levelscript/operands/SettingWords.h"
#include "script/core/Script.h"
#include "world/Adventure.h"
#include "world/LevelMap.h"
#include "world/LiveWorld.h"

namespace {

// The script words of each kind: parsed in table order, printed by number (with the blank
// before them), and the text a number outside the table prints.
constexpr std::string_view kUnknownScriptText = "!!ERROR!!";

// The value is the index into kTileTexts and chooses enter or exit in Exec.
constexpr SettingWord kTileWords[] = {{"enter", 0}, {"exit", 1}};
constexpr std::array<std::string_view, 2> kTileTexts = {" Enter", " Exit"};

constexpr SettingWord kObjectWords[] = {{"use", 0},   {"collect", 1},  {"drop", 2},
                                        {"clock", 3}, {"throwkey", 4}, {"throwhit", 5}};
constexpr std::array<std::string_view, 6> kObjectTexts = {" Use",   " Collect",  " Drop",
                                                          " Clock", " ThrowKey", " ThrowHit"};
// Member pointers in the same order as kObjectTexts, so scriptKind picks both the script and its
// printed name.
constexpr SharedScript Object::*kObjectScripts[] = {
    &Object::useScript,   &Object::collectScript,  &Object::dropScript,
    &Object::clockScript, &Object::throwKeyScript, &Object::throwHitScript};

constexpr SettingWord kMonsterWords[] = {{"move", 0}, {"hit", 1}, {"create", 2}, {"destroy", 3}};
constexpr std::array<std::string_view, 4> kMonsterTexts = {" Move", " Hit", " Create", " Destroy"};
// Same order as kMonsterTexts, indexed by scriptKind after InTable.
constexpr SharedScript MonsterScriptEntry::*kMonsterScripts[] = {
    &MonsterScriptEntry::moveScript, &MonsterScriptEntry::hitScript,
    &MonsterScriptEntry::createScript, &MonsterScriptEntry::destroyScript};

constexpr SettingWord kGlobalWords[] = {{"move", 0}, {"treasure", 1}, {"robot", 2}, {"life", 3}};
constexpr std::array<std::string_view, 4> kGlobalTexts = {" Move", " Treasure", " Robot", " Life"};
// Indexed by scriptKind like kGlobalTexts.
const std::array<const Script*, 4> kGlobalScripts = {&GlobalMoveScript, &GlobalTreasureScript,
                                                     &GlobalRobotScript, &GlobalLifeScript};

template <size_t N>
bool InTable(const std::array<std::string_view, N>&, int32_t kind) {
    // Only the table's length matters; the bound guards the index into every parallel table
    // sharing that length.
    return kind >= 0 && size_t(kind) < N;
}

template <size_t N>
std::string_view ScriptWord(const std::array<std::string_view, N>& texts, int32_t kind) {
    return PrintedSetting(texts, kind, kUnknownScriptText);
}

// The calls in progress are counted; the eleventh nested one is refused before it evaluates
// anything.
bool RoomForAnotherCall(ScriptRun& run) {
    // Below the limit the check passes without calling Fail; at or above it Fail's result is
    // returned.
    return CallNestingDepth < MaxCallNesting || run.Fail(kTooManyCallsMessage);
}

// Runs `script` as called, in `context`; a failure comes back as the call's, followed by
// `place` (the parts of " in <where> <which> script, called").
template <class... Place>
IntOutcome RunCalledScript(ScriptRun& run, const Script& script, ScriptContext context,
                           const Place&... place) {
    // context is a copy, so marking it called affects only the run being started.
    context.called = 1;
    // A fresh run, so the called script's failure is read from its own run and then raised again
    // on the caller's.
    ScriptRun called(context);
    // Success yields 0 to the caller.
    if (script.PerformCalled(called)) return 0;
    return run.Fail(called.Failure().message, place..., " script, called");
}

}  // namespace

ScriptResult CallTile::Parse(std::string_view text, ScriptKindFlags flags) {
    ParseCursor c(text, flags, kName, kHelpKey);
    // The && chain stops at the first step that fails; Finish then builds the result from the
    // cursor's state.
    c.Keywords(kWords) && c.Member(x) && c.Expect(",") && c.Member(y) &&
        TakeSettingWord(c, kTileWords, scriptKind, "Unknown tile script type");
    return c.Finish(*this);
}

std::string CallTile::ToText() const {
    return "Call Tile " + x.ToText() + "," + y.ToText() +
           std::string(ScriptWord(kTileTexts, scriptKind));
}

IntOutcome CallTile::Exec(ScriptRun& run) const {
    // The limit is checked before the coordinates are evaluated, so no operand expression runs for
    // a refused call.
    if (!RoomForAnotherCall(run)) return ScriptFailure();
    const IntOutcome column = x.Eval(run);
    if (!column) return column;
    const IntOutcome row = y.Eval(run);
    if (!row) return row;
    // Script coordinates start at 1: Call Tile 1,1 reaches cell (0,0); WrappingAdd keeps the
    // smallest int from overflowing.
    const Point cell(WrappingAdd(column.value, -1), WrappingAdd(row.value, -1));
    if (!RequireOnLiveMap(run, OffMapMessage::CallTile, cell)) return ScriptFailure();
    // After the map check, an unknown script type returns success without running anything.
    if (!InTable(kTileTexts, scriptKind)) return 0;
    const MapCell& tile = LiveMap.At(cell);
    ScriptContext context;
    context.tile = cell;
    // The failure names the tile by the script's own 1-based numbers.
    return RunCalledScript(run, scriptKind == 0 ? tile.enterScript : tile.exitScript, context,
                           " in tile ", column.value, ",", row.value,
                           kTileTexts[size_t(scriptKind)]);
}

ScriptResult CallObject::Parse(std::string_view text, ScriptKindFlags flags) {
    ParseCursor c(text, flags, kName, kHelpKey);
    c.Keywords(kWords) && c.Member(object) &&
        TakeSettingWord(c, kObjectWords, scriptKind, "Unknown object script type");
    return c.Finish(*this);
}

std::string CallObject::ToText() const {
    return "Call Object " + object.ToText() + std::string(ScriptWord(kObjectTexts, scriptKind));
}

IntOutcome CallObject::Exec(ScriptRun& run) const {
    if (!RoomForAnotherCall(run)) return ScriptFailure();
    const IntOutcome o = object.Eval(run);
    if (!o) return o;
    const Object& called = *ConstLiveObject(o.value);
    // Checked before the script type, so an object without scripts fails even when the type is
    // unknown.
    if (!called.Type().usesScripts)
        return run.Fail("Call Object: Object ", called.name, " does not use scripts");
    if (!InTable(kObjectTexts, scriptKind)) return 0;
    ScriptContext context;
    context.objectIndex = o.value;
    return RunCalledScript(run, called.*kObjectScripts[scriptKind], context, " in object ",
                           called.name, kObjectTexts[size_t(scriptKind)]);
}

ScriptResult CallMonster::Parse(std::string_view text, ScriptKindFlags flags) {
    ParseCursor c(text, flags, kName, kHelpKey);
    c.Keywords(kWords) && c.Member(monster) &&
        TakeSettingWord(c, kMonsterWords, scriptKind, "Unknown monster script type");
    return c.Finish(*this);
}

std::string CallMonster::ToText() const {
    return "Call Monster " + monster.ToText() + std::string(ScriptWord(kMonsterTexts, scriptKind));
}

IntOutcome CallMonster::Exec(ScriptRun& run) const {
    if (!RoomForAnotherCall(run)) return ScriptFailure();
    const IntOutcome m = monster.Eval(run);
    if (!m) return m;
    // An unknown type returns before the monster's script entry is looked up.
    if (!InTable(kMonsterTexts, scriptKind)) return 0;
    // The entry the monster's own movement uses: one whose name is missing is told once on the
    // message line and the first entry's script runs; with no entry at all nothing runs.
    Monster& called = *LiveMonster(m.value);
    const int32_t entry = FindMonsterScript(called);
    if (entry < 0) return 0;
    const MonsterScriptEntry& scripts = LiveMonsterScriptTable.entries[size_t(entry)];
    ScriptContext context;
    context.monsterIndex = m.value;
    return RunCalledScript(run, scripts.*kMonsterScripts[scriptKind], context, " in monster \"",
                           called.name, "\"", kMonsterTexts[size_t(scriptKind)]);
}

ScriptResult CallGlobal::Parse(std::string_view text, ScriptKindFlags flags) {
    ParseCursor c(text, flags, kName, kHelpKey);
    c.Keywords(kWords) &&
        TakeSettingWord(c, kGlobalWords, scriptKind, "Unknown global script type");
    return c.Finish(*this);
}

std::string CallGlobal::ToText() const {
    return "Call Global" + std::string(ScriptWord(kGlobalTexts, scriptKind));
}

IntOutcome CallGlobal::Exec(ScriptRun& run) const {
    if (!RoomForAnotherCall(run)) return ScriptFailure();
    if (!InTable(kGlobalTexts, scriptKind)) return 0;
    ScriptContext context;
    // The global flag is the only context set; no tile, object or monster is attached.
    context.global = 1;
    return RunCalledScript(run, *kGlobalScripts[size_t(scriptKind)], context, " in global",
                           kGlobalTexts[size_t(scriptKind)]);
}
