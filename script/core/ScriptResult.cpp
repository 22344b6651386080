/*
 * Builds a string success, and refuses text longer than kMaxScriptStringLength bytes with a
 * failure.
 */
#include "script/core/ScriptResult.h"

ScriptResult MakeStringResult(int32_t n, std::string text) {
    if (text.size() > kMaxScriptStringLength) return ScriptResult(std::string(kStringTooLong));
    ScriptResult r(n);
    r.text = std::move(text);
    return r;
}
