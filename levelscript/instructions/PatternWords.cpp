/*
 * Holds the pattern words and names, indexed by pattern code, and turns priority strings into
 * codes. ReadPriorities fills a PriorityReading letter by letter until four letters are read or
 * one fails.
 */
#include "levelscript/instructions/PatternWords.h"

const std::array<ParseCursor::Choice, kPatternCount> kPatternWords = {{
    {"backforth", ""},
    {"lefthandrule", ""},
    {"righthandrule", ""},
    {"followedges", ""},
    {"special", ""},
    {"scripted", ""},
}};

std::string_view PatternName(int32_t code) {
    static constexpr std::array<std::string_view, kPatternCount> kNames = {
        "BackForth", "LeftHandRule", "RightHandRule", "FollowEdges", "Special", "Scripted",
    };
    if (code < 0 || code >= kPatternCount) return "!!!ERROR!!!";
    return kNames[size_t(code)];
}

int32_t PriorityCode(char letter) {
    switch (letter) {
        case 'F':
        case 'f':
            return 0;
        case 'B':
        case 'b':
            return 1;
        case 'L':
        case 'l':
            return 2;
        case 'R':
        case 'r':
            return 3;
        default:
            return -1;
    }
}

// For example, "LRfbX" gives codes 2, 3, 0, 1 and never looks at X. "LXRF" stops with read 1 and
// stranger 'X'. "LRF" is too short and reads nothing. Codes after a stranger stay 0.
PriorityReading ReadPriorities(std::string_view text) {
    PriorityReading reading;
    if (text.size() < kPrioritySlots) {
        reading.tooShort = true;
        return reading;
    }
    for (; reading.read < kPrioritySlots; ++reading.read) {
        const int32_t code = PriorityCode(text[reading.read]);
        if (code < 0) {
            reading.stranger = text[reading.read];
            break;
        }
        reading.codes[reading.read] = code;
    }
    return reading;
}
