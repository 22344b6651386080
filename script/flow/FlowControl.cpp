/*
 * Parses and runs the flow instructions that need more than a keyword: the empty line, Stop's
 * failure, and If with its condition.
 */
#include "script/flow/FlowControl.h"

ScriptResult Nop::Parse(std::string_view text, ScriptKindFlags flags) {
    ParseCursor c(text, flags, kName, kHelpKey);
    c.Require(c.AtEnd(), "");
    return c.Finish(*this);
}

IntOutcome Stop::Exec(ScriptRun& run) const {
    return run.Fail(kStopMessage);
}

ScriptResult If::Parse(std::string_view text, ScriptKindFlags flags) {
    ParseCursor c(text, flags, kName, kHelpKey);
    // The && chain stops at the first step that fails, and Finish then gives the parse result.
    c.Keyword(kKeyword) && c.Member(condition);
    return c.Finish(*this);
}

std::string If::ToText() const {
    return "If " + condition.ToText();
}
