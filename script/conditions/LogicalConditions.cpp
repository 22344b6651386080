#include "script/conditions/LogicalConditions.h"

ScriptResult Not::Parse(std::string_view text, ScriptKindFlags flags) {
    ParseCursor c(text, flags, "Not", "condnot");
    c.Keyword("not(") && c.Member(condition) && c.Expect(")");
    return c.Finish(*this);
}

std::string Not::ToText() const {
    return "Not(" + condition.ToText() + ")";
}

ScriptResult Not::Evaluate(const ScriptContext& context) const {
    ScriptResult inner = condition.Evaluate(context);
    if (inner.status) return inner;
    return MakeNumberResult(inner.number == 0 ? 1 : 0);
}
