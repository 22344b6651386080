#include "script/flow/FlowControl.h"

ScriptResult Nop::Parse(std::string_view text, ScriptKindFlags flags) {
    ParseCursor c(text, flags, "Nop", "");
    c.Require(c.AtEnd(), "");
    return c.Finish(*this);
}

ScriptResult Stop::Execute(const ScriptContext&) const {
    return ScriptResult(std::string(kStopMessage));
}

ScriptResult If::Parse(std::string_view text, ScriptKindFlags flags) {
    ParseCursor c(text, flags, "If", "scrinif");
    c.Keyword("if") && c.Member(condition);
    return c.Finish(*this);
}

std::string If::ToText() const {
    return "If " + condition.ToText();
}

ScriptResult If::Execute(const ScriptContext& context) const {
    ScriptResult outcome = condition.Evaluate(context);
    if (outcome.status) return outcome;
    return MakeNumberResult(outcome.number);
}
