#pragma once

// The string of a number: Str$(n) (kind 3), its decimal text, and Chr$(n) (kind 17), the
// one-byte string of a code 0-255. Records "ISt$" and "Chr$": the number's "Func" record.

#include <string>

#include "script/numeric/Function.h"
#include "script/string/CallKind.h"

// What the two share: one numeric operand; Derived::FromNumber makes the string.
template <class Derived>
class NumberConversion : public OneOperandCall<Derived, StringValue, Function> {
  public:
    static ScriptResult Apply(const ScriptResult& number) {
        return Derived::FromNumber(number.number);
    }
};

class IntStr final : public NumberConversion<IntStr> {
  public:
    static constexpr uint32_t kTag = MakeTag("ISt$");
    static constexpr const char* kName = "Str$";
    static constexpr const char* kKeyword = "str$(";
    static constexpr const char* kPrinted = "Str$(";
    static constexpr const char* kHelpKey = "strstr";

    static ScriptResult FromNumber(int32_t n) { return MakeStringResult(0, std::to_string(n)); }
};

class ChrStr final : public NumberConversion<ChrStr> {
  public:
    static constexpr uint32_t kTag = MakeTag("Chr$");
    static constexpr const char* kName = "Chr$";
    static constexpr const char* kKeyword = "chr$(";
    static constexpr const char* kPrinted = "Chr$(";
    static constexpr const char* kHelpKey = "strchr";

    static ScriptResult FromNumber(int32_t n) {
        if (n < 0 || n > 255)
            return ScriptResult("Chr$: Value must be from 0 to 255 (was " + std::to_string(n) +
                                ")");
        return MakeStringResult(0, std::string(1, char(uint8_t(n))));
    }
};
