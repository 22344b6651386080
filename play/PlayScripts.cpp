#include "play/PlayScripts.h"

#include "script/core/Script.h"
#include "system/MessageLine.h"

std::string RunForFailure(const Script& script, const ScriptContext& context,
                          const std::string& place) {
    const ScriptResult result = script.Run(context);
    return result.Failed() ? result.Message() + place : std::string();
}

bool RunPlayScript(const Script& script, const ScriptContext& context, const std::string& place) {
    std::string failure = RunForFailure(script, context, place);
    if (failure.empty()) return true;
    ScriptErrorMessage = std::move(failure);
    return false;
}

ScriptContext GlobalContext() {
    ScriptContext c;
    c.global = 1;
    return c;
}

ScriptContext ObjectContext(int32_t objectIndex) {
    ScriptContext c;
    c.objectIndex = objectIndex;
    return c;
}

ScriptContext MonsterContext(int32_t monsterIndex) {
    ScriptContext c;
    c.monsterIndex = monsterIndex;
    return c;
}

ScriptContext CellContext(const Point& cell) {
    ScriptContext c;
    c.tile = cell;
    return c;
}

std::string GlobalPlace(const char* scriptName) {
    return std::string("\nin Global ") + scriptName + " script";
}

std::string NamedPlace(const std::string& name, const char* scriptName) {
    return "\nin \"" + name + "\" " + scriptName + " script";
}

std::string CellPlace(const Point& cell, const char* scriptName) {
    return "\nin " + std::to_string(cell.x + 1) + "," + std::to_string(cell.y + 1) + " " +
           scriptName + " script";
}
