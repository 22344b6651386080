/*
 * Parses, prints and evaluates Append$. Parse collects operands until no comma follows, ToText
 * writes them back in the printed spelling, and Append writes each one into out in turn.
 */
#include "script/string/AppendStr.h"

#include "script/core/ParseCursor.h"

ScriptResult AppendStr::Parse(std::string_view text, ScriptKindFlags flags) {
    ParseCursor c(text, flags, kName, kHelpKey);
    // Clears the list so that parsing the same node again keeps no operands from earlier.
    operands.clear();
    if (c.Keyword("append$(")) {
        StringFunction operand;
        // The loop ends when an operand fails to parse or when the closing ")" is reached.
        while (c.Member(operand)) {
            operands.push_back(std::move(operand));
            if (!c.Accept(",")) {
                c.Expect(")", "Expected ) or ,");
                break;
            }
        }
    }
    return c.Finish(*this);
}

std::string AppendStr::ToText() const {
    std::string text = "Append$(";
    for (size_t i = 0; i < operands.size(); ++i) {
        if (i) text += ',';
        text += operands[i].ToText();
    }
    return text + ")";
}

bool AppendStr::Append(ScriptRun& run, std::string& out) const {
    for (const StringFunction& operand : operands)
        if (!operand.Append(run, out)) return false;
    return true;
}
