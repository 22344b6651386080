/*
 * Gives the base script interfaces bodies that do nothing: each run or parse returns a
 * default-constructed ScriptResult, and ToText returns an empty string.
 */
#include "script/core/ScriptElement.h"

ScriptResult ScriptExecutable::Execute(const ScriptContext&) const {
    return ScriptResult();
}

ScriptResult ScriptElement::Parse(std::string_view, ScriptKindFlags) {
    return ScriptResult();
}

std::string ScriptElement::ToText() const {
    return std::string();
}

ScriptResult ScriptElement::Execute(const ScriptContext&) const {
    return ScriptResult();
}
