#pragma once

// The numbers of strings: Val(s) (kind 20), the integer written at the start of s; Len(s)
// (kind 21), its length; Asc(s) (kind 25), the code of its first byte read as signed, -128 to
// 127 (-1 for the empty string); InStr(s,p) (kind 22), the 1-based place of the first p in s (0:
// none). They read no game state. Records: the tag, then the operands' "Fun$" records.

#include <string>
#include <string_view>
#include <tuple>

#include "script/string/CallKind.h"
#include "script/string/StringFunction.h"

// Val, Len and Asc: one string operand; Derived::Measure gives the number.
template <class Derived>
class StringMeasure : public OneOperandCall<Derived, Value, StringFunction> {
  public:
    IntOutcome Eval(ScriptRun& run) const override {
        ScratchText s;
        std::string_view value;
        if (!this->operand.View(run, s, value)) return ScriptFailure();
        return Derived::Measure(value);
    }
};

class Val final : public StringMeasure<Val> {
  public:
    static constexpr uint32_t kTag = MakeTag("ValV");
    static constexpr const char* kName = "Val";
    static constexpr const char* kKeyword = "val(";
    static constexpr const char* kPrinted = "Val(";
    static constexpr const char* kHelpKey = "valval";

    // White space, an optional sign and decimal digits; what follows is ignored. No digits, or
    // a number outside the 32-bit range, give 0.
    static int32_t Measure(std::string_view s);
};

class Len final : public StringMeasure<Len> {
  public:
    static constexpr uint32_t kTag = MakeTag("LenV");
    static constexpr const char* kName = "Len";
    static constexpr const char* kKeyword = "len(";
    static constexpr const char* kPrinted = "Len(";
    static constexpr const char* kHelpKey = "vallen";

    static int32_t Measure(std::string_view s) { return int32_t(s.size()); }
};

class Asc final : public StringMeasure<Asc> {
  public:
    static constexpr uint32_t kTag = MakeTag("AscV");
    static constexpr const char* kName = "Asc";
    static constexpr const char* kKeyword = "asc(";
    static constexpr const char* kPrinted = "Asc(";
    static constexpr const char* kHelpKey = "valasc";

    // The byte as a signed 8-bit number on every platform: Asc(Chr$(200)) is -56, and
    // Asc(Chr$(255)) is -1, the same as the empty string's.
    static int32_t Measure(std::string_view s) { return s.empty() ? -1 : int8_t(s[0]); }
};

class InStr final : public CallKind<InStr, Value> {
  public:
    static constexpr uint32_t kTag = MakeTag("InSV");
    static constexpr const char* kName = "InStr";
    static constexpr const char* kKeyword = "instr(";
    static constexpr const char* kPrinted = "InStr(";
    static constexpr const char* kHelpKey = "valinstr";

    StringFunction text;
    StringFunction pattern;

    auto Operands() { return std::tie(text, pattern); }
    template <class F>
    void Fields(F& f) {
        f.Member(text).Member(pattern);
    }

    // Bytes compared exactly; an empty pattern is found at 1, even in an empty text.
    IntOutcome Eval(ScriptRun& run) const override;
};
