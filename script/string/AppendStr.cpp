#include "script/string/AppendStr.h"

#include "script/core/ParseCursor.h"

ScriptResult AppendStr::Parse(std::string_view text, ScriptKindFlags flags) {
    ParseCursor c(text, flags, "Append$", kHelpKey);
    operands.clear();
    if (c.Keyword("append$(")) {
        StringFunction operand;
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

ScriptResult AppendStr::Evaluate(const ScriptContext& context) const {
    std::string joined;
    for (const StringFunction& operand : operands) {
        ScriptResult part = operand.Evaluate(context);
        if (part.status) return part;
        // Once past the limit the string is too long whatever follows; only the failures of
        // later operands still count.
        if (joined.size() <= kMaxScriptStringLength) joined += part.text;
    }
    return MakeStringResult(0, std::move(joined));
}
