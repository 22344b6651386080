// The targets of the script language: stored elements loaded and saved again, texts parsed and
// printed (the first byte picks the element and the parse flags), and whole scripts parsed or
// loaded and then run in the shipped adventure's first level, within a budget of lines.

#include <set>
#include <sstream>
#include <type_traits>

#include "fuzz/FuzzTargets.h"
#include "fuzz/FuzzTargetsTable.h"
#include "script/conditions/BoolFunction.h"
#include "script/core/Script.h"
#include "script/core/ScriptTimeBudget.h"
#include "script/numeric/Function.h"
#include "script/string/StringFunction.h"
#include "world/Adventure.h"
#include "world/LiveObjects.h"

namespace {

// Lines one run may take: far more than any level's script, far fewer than a hang.
constexpr int64_t kStepBudget = 20000;
// The parse flags of the scripts the game runs, and of the expression parsers' other mode.
constexpr uint32_t kRunFlags = 0x191u;
constexpr uint32_t kOtherFlags = 0x28u;

std::string Saved(const Script& script) {
    std::ostringstream out(std::ios::binary);
    (void)script.Save(out);
    return out.str();
}

// The lines a script keeps compact give back the record and text of their trees.
void CheckCompactLines(const Script& script) {
    Script trees(script);
    trees.Lines();  // asking for the lines makes them trees again
    if (Saved(script) != Saved(trees) || script.ToText() != trees.ToText()) std::abort();
}

template <class T>
void LoadAndResave(const std::string& bytes) {
    std::istringstream in(bytes, std::ios::binary);
    T element;
    if (!element.Load(in)) return;
    std::ostringstream out(std::ios::binary);
    (void)element.Save(out);
    T copy = element;  // deep copies must be safe too
    (void)copy.ToText();
    if constexpr (std::is_same_v<T, Script>) CheckCompactLines(element);
}

template <class T>
void ParseAndPrint(const std::string& text, uint32_t flags) {
    T element;
    const ScriptResult result = element.Parse(text, flags);
    if (result.Failed()) return;
    T again;
    (void)again.Parse(element.ToText(), flags);
}

void RunElements(const std::string& input) {
    if (input.empty()) return;
    const std::string rest = input.substr(1);
    const uint32_t flags = (input[0] & 0x10) ? kRunFlags : kOtherFlags;
    switch (uint8_t(input[0]) % 8) {
        case 0:
            return LoadAndResave<Script>(rest);
        case 1:
            return LoadAndResave<Function>(rest);
        case 2:
            return LoadAndResave<StringFunction>(rest);
        case 3:
            return LoadAndResave<BoolFunction>(rest);
        case 4: {
            Script script;
            if (!script.ParseText(rest, flags).Failed()) CheckCompactLines(script);
            return;
        }
        case 5:
            return ParseAndPrint<Function>(rest, flags);
        case 6:
            return ParseAndPrint<StringFunction>(rest, flags);
        default:
            return ParseAndPrint<BoolFunction>(rest, flags);
    }
}

// Runs the script as the first object's, in a freshly started level.
void RunInLevel(const Script& script) {
    RestartFuzzLevel();
    SetScriptStepBudget(kStepBudget);
    ScriptContext context;
    context.objectIndex = LiveObjects.empty() ? -1 : 0;
    (void)script.Run(context);
    ResetScriptTimeBudget();
}

void RunScriptText(const std::string& input) {
    Script script;
    if (!script.ParseText(input, kRunFlags).Failed()) RunInLevel(script);
}

void RunScriptRecords(const std::string& input) {
    std::istringstream in(input, std::ios::binary);
    Script script;
    if (script.Load(in)) RunInLevel(script);
}

// ---- seeds: every script of the shipped adventure ----

template <class Fn>
void ForEachLevelScript(const Level& level, Fn fn) {
    for (const Script* s :
         {&level.moveScript, &level.treasureScript, &level.robotScript, &level.lifeScript})
        fn(*s);
    for (const auto& o : level.objects)
        for (const SharedScript* s : {&o.collectScript, &o.useScript, &o.dropScript, &o.clockScript,
                                      &o.throwKeyScript, &o.throwHitScript})
            fn(*s);
    for (const auto& e : level.monsterScripts.entries)
        for (const SharedScript* s :
             {&e.moveScript, &e.hitScript, &e.createScript, &e.destroyScript})
            fn(*s);
    const Point size = level.map.Size();
    for (int32_t y = 0; y < size.y; ++y)
        for (int32_t x = 0; x < size.x; ++x)
            for (const Script* s :
                 {&level.map.At(x, y).enterScript, &level.map.At(x, y).exitScript})
                fn(*s);
}

const char* const kSeedTexts[] = {
    "If 1 = 1\nStop\nElse\nEnd If\n",
    "if (3 + 4) * 2 > 10 and not false\n\nend if",
    "1 + 2 * -3 / (4 - 5)",
    "\"abc\" + \"def\"",
    "true or false xor not true",
    "Explode 1,1 To 3,3 Objects For 50\nCreate Monster \"n\" Bump(1) Type \"Monster A\" At 3,4 "
    "North Special \"fblr\" Speed 100% Script \"Empty\"\nMove Monster m By 1,0\nOV(1,w)=2\n"
    "Create Object \"o\" Invisible Type \"Crate\" At 2,2 Scripts w\nMap Reveal 1,1 To 2,2\n"
    "Monster Pattern m Scripted\nThrow w Left From 1,2 For 5 Speed 2 HitFloor\n# note",
};

// Scripts of the project's own: blocks of every shape the interpreter skips and stops in.
const char* const kSeedScripts[] = {
    "If 1 = 1\nStop\nElse\nEnd If\n",
    "If And(True,Not(False))\n  If 3>2\n  Stop\n  End If\nElse\nNop\nEnd If\n",
    "If Len(\"abc\")=3\nElse\nStop\nEnd If\nNop\n",
    "If Xor(Or(False,False),True)\nIf Add(1,2)=3\nElse\nEnd If\nEnd If\n",
    "If True\nIf Not(True)\nStop\nElse\nIf 3<-2\nElse\nEnd If\nEnd If\nEnd If\n",
    "Else\nStop\nEnd If\n\nIf \"a\"=\"b\"\nEnd If\n",
    "Explode 1,1 To 3,3 Objects For 50\nCreate Monster \"n\" Bump(1) Type \"Monster A\" At 3,4 "
    "North Special \"fblr\" Speed 100% Script \"Empty\"\nMove Monster m By 1,0\nOV(1,w)=2\n"
    "Create Object \"o\" Invisible Type \"Crate\" At 2,2 Scripts w\nMap Reveal 1,1 To 2,2\n"
    "Monster Pattern m Scripted\nThrow w Left From 1,2 For 5 Speed 2 HitFloor\n# note",
    "Create Object \"o\" Invisible Type \"Crate\" At 2,2\nMove Monster 1 By 1,0\n",
    // Words that reach the devices: the timer restarts at every change of speed.
    "Game Speed 50%\nGame Speed By 200%\nGame Speed 100%\nIf GameSpeed = 100\nStop\nEnd If\n",
};

// Every script of the shipped adventure with code in it, and the seed scripts above.
std::vector<std::string> ShippedScripts(bool asText) {
    PrepareFuzzWorld();
    std::vector<Script> scripts;
    for (const auto& level : CurrentLevels) {
        if (!level) continue;
        ForEachLevelScript(*level, [&](const Script& s) {
            if (s.HasCode()) scripts.push_back(s);
        });
    }
    std::set<std::string> seen;
    for (const char* text : kSeedScripts) {
        Script s;
        if (!s.ParseText(text, kRunFlags).Failed()) scripts.push_back(s);
        if (asText) seen.insert(text);  // a text the parser refuses is a seed too
    }
    for (const auto& s : scripts) {
        std::ostringstream out(std::ios::binary);
        if (asText)
            out << s.ToText();
        else
            (void)s.Save(out);
        seen.insert(out.str());
    }
    return {seen.begin(), seen.end()};
}

std::vector<std::string> ElementSeeds(const std::string&) {
    std::vector<std::string> seeds;
    for (const char* text : kSeedTexts) {
        for (char selector = 4; selector < 8; ++selector)
            seeds.push_back(selector + std::string(text));
        Script script;
        std::ostringstream out(std::ios::binary);
        if (!script.ParseText(text, 0).Failed() && script.Save(out)) {
            std::string record(1, '\0');
            record += out.str();
            seeds.push_back(std::move(record));
        }
    }
    return seeds;
}

std::vector<std::string> ScriptTextSeeds(const std::string&) {
    return ShippedScripts(true);
}

std::vector<std::string> ScriptRecordSeeds(const std::string&) {
    return ShippedScripts(false);
}

}  // namespace

void AddScriptTargets(std::vector<FuzzTarget>& targets) {
    targets.push_back({"elements", RunElements, ElementSeeds});
    targets.push_back({"script_text", RunScriptText, ScriptTextSeeds});
    targets.push_back({"script_records", RunScriptRecords, ScriptRecordSeeds});
}
