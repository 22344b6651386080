/*
 * Runs play scripts and formats where a failed script belongs. RunForFailure performs a script in
 * a fresh ScriptRun and, only on failure, joins the message with the place's text. RunPlayScript
 * puts that text in the message line. The context builders each set one field, and ScriptPlace
 * keeps its own copy of the owner's name so Text can write it out later.
 */
#include "play/PlayScripts.h"

#include "script/core/Script.h"
#include "system/MessageLine.h"

std::string RunForFailure(const Script& script, const ScriptContext& context,
                          const ScriptPlace& place) {
    ScriptRun run(context);
    // Success gives an empty string, which callers read as no failure.
    if (script.Perform(run)) return std::string();
    return run.Failure().message + place.Text();
}

bool RunPlayScript(const Script& script, const ScriptContext& context, const ScriptPlace& place) {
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

ScriptPlace ScriptPlace::Global(const char* scriptName) {
    return ScriptPlace(Kind::Global, scriptName);
}

ScriptPlace ScriptPlace::Named(std::string_view name, const char* scriptName, const char* lead) {
    ScriptPlace place(Kind::Named, scriptName);
    place.lead_ = lead;
    // A name of up to 47 characters is stored in the fixed array with its length; a name of 48 or
    // more is stored in long_.
    if (name.size() <= kShortName) {
        place.shortSize_ = uint8_t(name.size());
        name.copy(place.short_.data(), name.size());
    } else {
        place.long_ = std::string(name);
    }
    return place;
}

ScriptPlace ScriptPlace::Cell(const Point& cell, const char* scriptName) {
    ScriptPlace place(Kind::Cell, scriptName);
    place.cell_ = cell;
    return place;
}

std::string ScriptPlace::Text() const {
    std::string text;
    switch (kind_) {
        case Kind::Global:
            text.append("\nin Global ");
            break;
        case Kind::Named:
            text.append(lead_);
            // An empty long_ means the name is in the array, and an empty name also takes this
            // branch with size 0.
            if (long_.empty()) {
                text.append(short_.data(), shortSize_);
            } else {
                text.append(long_);
            }
            text.append("\" ");
            break;
        case Kind::Cell:
            // Cells are written 1-based: cell (0,4) gives "\nin 1,5 ".
            text.append("\nin ")
                .append(std::to_string(cell_.x + 1))
                .append(",")
                .append(std::to_string(cell_.y + 1))
                .append(" ");
            break;
    }
    // Every kind ends the same way; Global("Robot") gives "\nin Global Robot script".
    return text.append(script_).append(" script");
}
