#pragma once

// The words of the monsters' movement patterns and of the direction priorities of the pattern
// Special, shared by Create Monster, Monster Pattern and the MonsterPattern condition. Patterns
// are read as the first of six words, printed by their code; priorities are the first four
// letters of a string, F, B, L or R in either case, each a way to try relative to the monster's
// movement.

#include <array>
#include <cstdint>
#include <string_view>

#include "script/core/ParseCursor.h"

inline constexpr int32_t kPatternCount = 6;
inline constexpr int32_t kSpecialPattern = 4;
inline constexpr const char* kExpectedPattern = "Expected monster pattern type";

// "backforth" ... "scripted", in the order a parser tries them (the code is the index).
extern const std::array<ParseCursor::Choice, kPatternCount> kPatternWords;

// "BackForth" ... "Scripted"; "!!!ERROR!!!" for a code outside 0-5.
std::string_view PatternName(int32_t code);

inline constexpr size_t kPrioritySlots = 4;

// What a priority string gives: the codes of its first letters, up to the first one that is
// not a priority letter.
struct PriorityReading {
    std::array<int32_t, kPrioritySlots> codes{};
    size_t read = 0;        // letters read before a stranger (4 when all were good)
    bool tooShort = false;  // fewer than four characters: nothing is read
    char stranger = 0;      // the first character that is no priority letter

    bool Complete() const { return read == kPrioritySlots; }
};

// 0 forward (F), 1 backward (B), 2 left (L), 3 right (R), -1 for any other character.
int32_t PriorityCode(char letter);
PriorityReading ReadPriorities(std::string_view text);
