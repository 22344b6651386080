#include "script/core/ScriptElement.h"

ScriptResult ScriptParsable::Parse(std::string_view, ScriptKindFlags) {
    return ScriptResult();
}

std::string ScriptPrintable::ToText() const {
    return std::string();
}

ScriptResult ScriptExecutable::Execute(const ScriptContext&) const {
    return ScriptResult();
}
