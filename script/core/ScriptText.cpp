/*
 * Byte-wise lowering and left trimming of script text; the string versions copy, while the view
 * points into its argument.
 */
#include "script/core/ScriptText.h"

std::string ToLower(std::string_view text) {
    std::string out(text);
    for (char& c : out) c = LowerByte(c);
    return out;
}

std::string_view TrimLeftView(std::string_view text) {
    size_t i = 0;
    while (i < text.size() && IsScriptSpace(text[i])) ++i;
    return text.substr(i);
}

std::string TrimLeft(std::string_view text) {
    return std::string(TrimLeftView(text));
}
