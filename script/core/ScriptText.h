#pragma once

// The byte-wise text helpers of the script parsers. Every byte of a script line is a
// character; bytes 0x80-0xFF are ordinary characters and are never given to the C library's
// classification functions (which would be undefined for a negative char).

#include <string>
#include <string_view>

// True for the six white-space bytes: blank, tab, line feed, vertical tab, form feed, return.
constexpr bool IsScriptSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

// 'A'-'Z' become 'a'-'z'; every other byte is returned unchanged.
constexpr char LowerByte(char c) {
    return (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c;
}

constexpr bool IsDigitByte(char c) {
    return c >= '0' && c <= '9';
}

// A copy in which only 'A'-'Z' are lowered.
std::string ToLower(std::string_view text);

// A copy without the leading white space.
std::string TrimLeft(std::string_view text);

// The same as TrimLeft, as a view into the given text.
std::string_view TrimLeftView(std::string_view text);

// True when `text` begins with `prefix` regardless of the case of 'A'-'Z'; `prefix` is
// given in lower case. Inline: the parsers test every keyword with it.
constexpr bool StartsWithLower(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (size_t i = 0; i < prefix.size(); ++i)
        if (LowerByte(text[i]) != prefix[i]) return false;
    return true;
}
