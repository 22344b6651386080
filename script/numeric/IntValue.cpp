/*
 * Reads a decimal integer from the start of the text, after any leading white space, and returns
 * how many bytes it used; anything else gives a miss carrying "scrvalue".
 */
#include "script/numeric/IntValue.h"

#include "script/core/ScriptText.h"

ScriptResult IntValue::Parse(std::string_view text, ScriptKindFlags) {
    ScriptResult miss(0, "Not an integer");
    miss.text = "scrvalue";
    size_t pos = text.size() - TrimLeftView(text).size();
    const bool negative = pos < text.size() && text[pos] == '-';
    if (pos < text.size() && (text[pos] == '-' || text[pos] == '+')) ++pos;
    const size_t digits = pos;
    int64_t magnitude = 0;
    for (; pos < text.size() && IsDigitByte(text[pos]); ++pos) {
        magnitude = magnitude * 10 + (text[pos] - '0');
        // Stops as soon as the magnitude passes 2147483648, so a long run of digits can never
        // overflow the 64-bit sum.
        if (magnitude > int64_t(INT32_MAX) + 1) return miss;
    }
    // A bare sign has no digits; "-2147483648" passes, but "2147483648" is one past the positive
    // limit.
    if (pos == digits || magnitude > int64_t(INT32_MAX) + (negative ? 1 : 0)) return miss;
    value = int32_t(negative ? -magnitude : magnitude);
    keptText.clear();
    return ScriptResult(int32_t(pos));
}
