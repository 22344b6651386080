#pragma once

// The small word tables of the instructions: the setting words a line may hold after its
// keyword ("On", "Toggle", "Enter", "Player North"...), each worth a stored number, and the
// texts printed back for each number with the text printed for a number no word has.
//
// Parsing tries the words in table order as prefixes of the lower-cased rest of the line and
// takes the first that begins it ("entered" is "enter" with "ed" left over), so a table lists
// a word before any longer word it begins.

#include <cstdint>
#include <span>
#include <string_view>

#include "script/core/ParseCursor.h"

struct SettingWord {
    std::string_view word;  // lower case
    int32_t value;
};

// The first word of `words` that begins the rest sets `value` and is consumed; none fails the
// construct with `unknown` at the cursor.
bool TakeSettingWord(ParseCursor& c, std::span<const SettingWord> words, int32_t& value,
                     std::string_view unknown);

// The text printed for `value`: texts[value], or `fallback` outside the table.
std::string_view PrintedSetting(std::span<const std::string_view> texts, int32_t value,
                                std::string_view fallback);
