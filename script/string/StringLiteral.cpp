/*
 * Parses a string literal: it skips leading white space, takes the bytes up to the next double
 * quote and reports how far it read.
 */
#include "script/string/StringLiteral.h"

#include "script/core/ScriptText.h"

ScriptResult StringLiteral::Parse(std::string_view text, ScriptKindFlags) {
    const size_t open = text.size() - TrimLeftView(text).size();
    ScriptResult result;
    result.text = kHelpKey;
    if (open >= text.size() || text[open] != '"') {
        result.SetError("Not String Literal");
        return result;
    }
    const size_t close = text.find('"', open + 1);
    if (close == std::string_view::npos) {
        result.SetError("Missing \"");
        // The number points just past the opening quote.
        result.number = int32_t(open + 1);
        return result;
    }
    value = std::string(text.substr(open + 1, close - open - 1));
    keptText.Keep(text, close + 1);
    // With text `  "ab"`, open is 2 and close is 5, so 6 bytes are consumed.
    result.number = int32_t(close + 1);
    return result;
}
