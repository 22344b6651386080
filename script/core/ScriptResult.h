#pragma once

// The result of every parse and every run of a script element.
//
// After a parse: status 0 with the count of characters consumed in `number` and the help-page
// key of the construct in `text`; or status 1 with a message and the error column (number 0
// means "not this kind": a holder trying several kinds goes on to the next one).
// After a run: status 0 with the value in `number` (numeric expressions; 1 or 0 for
// conditions) or in `text` (string expressions); or status 1 with a message.

#include <cstdint>
#include <string>

struct ScriptResult {
    uint8_t status = 0;
    std::string message;
    int32_t number = 0;
    std::string text;

    ScriptResult() = default;
    // Success carrying a number.
    explicit ScriptResult(int32_t n) : number(n) {}
    // A run-time failure.
    explicit ScriptResult(std::string failure) : status(1), message(std::move(failure)) {}
    // A failure at a column.
    ScriptResult(int32_t column, std::string failure)
        : status(1), message(std::move(failure)), number(column) {}

    uint8_t Failed() const { return status; }
    int32_t Number() const { return number; }
    const std::string& Message() const { return message; }
    const std::string& Text() const { return text; }

    void SetError(std::string failure) {
        status = 1;
        message = std::move(failure);
    }
    void SetNumber(int32_t n) { number = n; }
    void SetText(std::string t) { text = std::move(t); }
};

// The success of a numeric or condition evaluation.
inline ScriptResult MakeNumberResult(int32_t n) {
    return ScriptResult(n);
}

// The longest string a script value may be: 999 bytes; a longer one fails with this.
inline constexpr size_t kMaxScriptStringLength = 999;
inline constexpr const char* kStringTooLong = "String too long";

// The success of a string evaluation, or "String too long" for 1000 bytes or more.
ScriptResult MakeStringResult(int32_t n, std::string text);
