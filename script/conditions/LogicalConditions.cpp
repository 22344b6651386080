/*
 * Parsing, printing and evaluation of Not.
 */
#include "script/conditions/LogicalConditions.h"

ScriptResult Not::Parse(std::string_view text, ScriptKindFlags flags) {
    ParseCursor c(text, flags, kName, kHelpKey);
    c.Keyword(kKeyword) && c.Member(condition) && c.Expect(")");
    return c.Finish(*this);
}

std::string Not::ToText() const {
    return "Not(" + condition.ToText() + ")";
}

IntOutcome Not::Eval(ScriptRun& run) const {
    const IntOutcome inner = condition.Eval(run);
    // A failed inner outcome passes through unchanged; any non-zero value gives 0.
    if (!inner) return inner;
    return inner.value == 0 ? 1 : 0;
}
