/*
 * Parses, prints and runs Create Object. Exec evaluates the cell, name and type, and with Scripts
 * copies the six script members of the object the source names. It then settles the name and
 * appends the object. The bump variable is written only after the append succeeded.
 */
#include "levelscript/instructions/CreateObject.h"

#include <array>

#include "levelscript/instructions/InstructionRun.h"
#include "world/LiveWorld.h"

namespace {
constexpr std::string_view kWho = "Create Object";
constexpr NameRules kNames = {kWho, "Object", LiveObjectNamed, UniqueLiveObjectName};
}  // namespace

ScriptResult CreateObject::Parse(std::string_view text, ScriptKindFlags flags) {
    ParseCursor c(text, flags, kName, kHelpKey);
    c.Keywords(kWords) && prefix.ParseIn(c);
    // Cleared before the optional "Scripts" so that a reparse without that word does not keep an
    // earlier 1.
    copyScripts = 0;
    if (c.Accept("scripts")) {
        copyScripts = 1;
        c.Member(scriptSource);
    }
    return c.Finish(*this);
}

std::string CreateObject::ToText() const {
    std::string text = prefix.ToText("Create Object ");
    if (copyScripts) text += " Scripts " + scriptSource.ToText();
    return text;
}

IntOutcome CreateObject::Exec(ScriptRun& run) const {
    Object o;
    std::string typeName;
    if (!prefix.EvaluateCell(run, kWho, o.cell) || !EvalText(prefix.name, run, o.name) ||
        !EvalText(prefix.type, run, typeName))
        return ScriptFailure();
    o.type = FindObjectType(typeName);
    if (o.type < 0) return run.Fail(kWho, ": Object type \"", typeName, "\" unknown");
    if (copyScripts) {
        int32_t source = 0;
        if (!EvalInto(scriptSource, run, source)) return ScriptFailure();
        // scriptSource evaluates to an object index, and each of the six scripts is copied from
        // that object one by one.
        const Object& from = NamedObject(source);
        o.collectScript = from.collectScript;
        o.useScript = from.useScript;
        o.dropScript = from.dropScript;
        o.clockScript = from.clockScript;
        o.throwKeyScript = from.throwKeyScript;
        o.throwHitScript = from.throwHitScript;
    }
    o.visible = prefix.visible;

    int32_t variable = 0;
    if (!prefix.SettleName(run, kNames, o.name, variable)) return ScriptFailure();
    // Both refusals, from CanAppendObject or a negative index from AppendLiveObject, are reported
    // with the type's name.
    if (!CanAppendObject(o) || AppendLiveObject(o) < 0)
        return run.Fail(kWho, ": Cannot create another object of type \"", o.Type().name, "\"");
    CreationPrefix::AnnounceName(variable, o.name);
    return 0;
}
