#pragma once

// StrEqual, StrGreater and StrLess: two string expressions compared byte by byte, each byte
// taken as 0-255; a string that another begins with is the lesser. Case counts: "B" < "a".

#include "script/conditions/Comparison.h"
#include "script/string/StringFunction.h"

struct StringComparison {
    using Operand = StringFunction;
    static constexpr const char* kHelpKey = "condstrings";
    // std::string_view compares its bytes as unsigned char.
    template <CompareOp op>
    static IntOutcome Compare(ScriptRun& run, const StringFunction& first,
                              const StringFunction& second) {
        ScratchText s;
        std::string_view a, b;
        if (!ViewBoth(run, s, first, second, a, b)) return ScriptFailure();
        return Holds(op, a <=> b) ? 1 : 0;
    }
};

// Kind 33. Record "$Eq%".
class StrEqual final : public Comparison<StrEqual, StringComparison> {
  public:
    static constexpr uint32_t kTag = MakeTag("$Eq%");
    static constexpr CompareOp kOp = CompareOp::Equal;
    static constexpr const char* kName = "StrEqual";
};

// Kind 34. Record "$Gt%".
class StrGreater final : public Comparison<StrGreater, StringComparison> {
  public:
    static constexpr uint32_t kTag = MakeTag("$Gt%");
    static constexpr CompareOp kOp = CompareOp::Greater;
    static constexpr const char* kName = "StrGreater";
};

// Kind 35. Record "$Ls%".
class StrLess final : public Comparison<StrLess, StringComparison> {
  public:
    static constexpr uint32_t kTag = MakeTag("$Ls%");
    static constexpr CompareOp kOp = CompareOp::Less;
    static constexpr const char* kName = "StrLess";
};
