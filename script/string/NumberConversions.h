#pragma once

// The string of a number: Str$(n) (kind 3), its decimal text, and Chr$(n) (kind 17), the
// one-byte string of a code 0-255. Records "ISt$" and "Chr$": the number's "Func" record.

#include <string>

#include "script/numeric/Function.h"
#include "script/string/CallKind.h"

// What the two share: one numeric operand; Derived::Write appends the string of its value.
template <class Derived>
class NumberConversion : public OneOperandCall<Derived, StringValue, Function> {
  public:
    bool Append(ScriptRun& run, std::string& out) const override {
        const IntOutcome n = this->operand.Eval(run);
        return n && Derived::Write(run, n.value, out);
    }
};

class IntStr final : public NumberConversion<IntStr> {
  public:
    static constexpr uint32_t kTag = MakeTag("ISt$");
    static constexpr const char* kName = "Str$";
    static constexpr const char* kKeyword = "str$(";
    static constexpr const char* kPrinted = "Str$(";
    static constexpr const char* kHelpKey = "strstr";

    static bool Write(ScriptRun&, int32_t n, std::string& out) {
        ScriptRun::Put(out, n);
        return true;
    }
};

class ChrStr final : public NumberConversion<ChrStr> {
  public:
    static constexpr uint32_t kTag = MakeTag("Chr$");
    static constexpr const char* kName = "Chr$";
    static constexpr const char* kKeyword = "chr$(";
    static constexpr const char* kPrinted = "Chr$(";
    static constexpr const char* kHelpKey = "strchr";

    static bool Write(ScriptRun& run, int32_t n, std::string& out) {
        if (n < 0 || n > 255) return run.Fail("Chr$: Value must be from 0 to 255 (was ", n, ")");
        out += char(uint8_t(n));
        return true;
    }
};
