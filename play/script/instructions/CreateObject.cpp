/*
 * Parses, prints and runs the script instruction that creates an object, optionally copying the
 * scripts of an existing object. Parse reads the shared creation prefix, then an optional
 * "scripts" clause naming the source. Execute evaluates the cell, name and type from the prefix
 * and copies the six scripts when asked. It then settles a unique name, appends the object to the
 * live list and announces the name.
 */
#include "play/script/instructions/CreateObject.h"

#include <array>

#include "play/script/instructions/InstructionRun.h"
#include "world/LiveWorld.h"

namespace {
constexpr std::string_view kWho = "Create Object";
constexpr NameRules kNames = {kWho, "Object", LiveObjectNamed, UniqueLiveObjectName};
}  // namespace

ScriptResult CreateObject::Parse(std::string_view text, ScriptKindFlags flags) {
    ParseCursor c(text, flags, "CreateObject", "scrincreateobject");
    static constexpr std::array<std::string_view, 2> kWords = {"create", "object"};
    c.Keywords(kWords) && prefix.ParseIn(c);
    // Reset before the optional keyword, so a reused instance does not keep the choice from an
    // earlier parse.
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

ScriptResult CreateObject::Execute(const ScriptContext& context) const {
    ScriptResult failure;
    Object o;
    std::string typeName;
    if (!prefix.EvaluateCell(context, kWho, o.cell, failure) ||
        !EvaluateText(prefix.name, context, o.name, failure) ||
        !EvaluateText(prefix.type, context, typeName, failure))
        return failure;
    o.type = FindObjectType(typeName);
    if (o.type < 0) return RunFailure(kWho, ": Object type \"", typeName, "\" unknown");
    if (copyScripts) {
        int32_t source = 0;
        // The source evaluates to a number that NamedObject turns into an object; only its six
        // scripts are copied.
        if (!EvaluateInto(scriptSource, context, source, failure)) return failure;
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
    if (!prefix.SettleName(context, kNames, o.name, variable, failure)) return failure;
    // A full list and a failed append give the same message, naming the object's type.
    if (!CanAppendObject(o) || AppendLiveObject(o) < 0)
        return RunFailure(kWho, ": Cannot create another object of type \"", o.Type().name, "\"");
    CreationPrefix::AnnounceName(variable, o.name);
    return ScriptResult();
}
