#pragma once

// Words at the end of a line that each switch on one flag of an instruction, in any order and
// repeated ("... Objects Monsters Player", "... HitFloor HitObjects"): passes over the rest try
// every word once, until a pass takes none. Printed in the order of the table.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "script/core/ParseCursor.h"

template <class Kind>
struct FlagWord {
    std::string_view word;  // lower case, as read
    uint8_t Kind::*flag;
    std::string_view text;  // as printed, with its leading blank
};

// Clears the flags, then takes the words that follow.
template <class Kind, size_t N>
void ParseFlagWords(ParseCursor& c, const std::array<FlagWord<Kind>, N>& words, Kind& kind) {
    for (const FlagWord<Kind>& w : words) kind.*w.flag = 0;
    for (bool took = !c.Failed(); took;) {
        took = false;
        for (const FlagWord<Kind>& w : words)
            if (c.Accept(w.word)) kind.*w.flag = 1, took = true;
    }
}

// The words of the flags that are set, in the table's order.
template <class Kind, size_t N>
std::string FlagWordsText(const std::array<FlagWord<Kind>, N>& words, const Kind& kind) {
    std::string text;
    for (const FlagWord<Kind>& w : words)
        if (kind.*w.flag) text += w.text;
    return text;
}
