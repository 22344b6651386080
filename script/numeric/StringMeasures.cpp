/*
 * Gives Val its number by reading a signed decimal prefix with its own bounds check, and gives
 * InStr the place of the pattern in the text, both read as views through ViewBoth.
 */
#include "script/numeric/StringMeasures.h"

#include <cstdint>

#include "script/core/ScriptText.h"

int32_t Val::Measure(std::string_view s) {
    size_t i = 0;
    while (i < s.size() && IsScriptSpace(s[i])) ++i;
    bool negative = false;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) negative = s[i++] == '-';
    if (i >= s.size() || !IsDigitByte(s[i])) return 0;
    // A negative number may reach 2147483648, so "-2147483648" gives INT32_MIN while "2147483648"
    // gives 0.
    const int64_t limit = negative ? int64_t(INT32_MAX) + 1 : INT32_MAX;
    int64_t magnitude = 0;
    for (; i < s.size() && IsDigitByte(s[i]); ++i) {
        magnitude = magnitude * 10 + (s[i] - '0');
        if (magnitude > limit) return 0;
    }
    return int32_t(negative ? -magnitude : magnitude);
}

IntOutcome InStr::Eval(ScriptRun& run) const {
    ScratchText s;
    std::string_view haystack, needle;
    if (!ViewBoth(run, s, text, pattern, haystack, needle)) return ScriptFailure();
    const size_t at = haystack.find(needle);
    // find counts from 0, so adding 1 frees 0 to mean not found: "abc" and "c" give 3.
    return at == std::string_view::npos ? 0 : int32_t(at + 1);
}
