/*
 * Parses the empty line and gives Stop's whole-result run, a failure carrying kStopMessage.
 */
#include "script/instructions/player_flow/FlowControl.h"

ScriptResult Nop::Parse(std::string_view text, ScriptKindFlags flags) {
    ParseCursor c(text, flags, "Nop", "");
    c.Require(c.AtEnd(), "");
    return c.Finish(*this);
}

ScriptResult Stop::Execute(const ScriptContext&) const {
    return ScriptResult(std::string(kStopMessage));
}
