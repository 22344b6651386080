/*
 * Implements the word-table helpers. One maps the first matching setting word to its stored
 * number. The other maps a number back to its printed text, with a fallback.
 */
#include "levelscript/operands/SettingWords.h"

bool TakeSettingWord(ParseCursor& c, std::span<const SettingWord> words, int32_t& value,
                     std::string_view unknown) {
    // An earlier failure stops the parse here and keeps its message.
    if (c.Failed()) return false;
    for (const SettingWord& w : words) {
        if (c.Accept(w.word)) {
            value = w.value;
            return true;
        }
    }
    return c.Fail(unknown);
}

std::string_view PrintedSetting(std::span<const std::string_view> texts, int32_t value,
                                std::string_view fallback) {
    // Values outside the table, such as -1 or `texts.size()`, print the fallback.
    if (value < 0 || size_t(value) >= texts.size()) return fallback;
    return texts[size_t(value)];
}
