#pragma once

// StrEqual, StrGreater and StrLess: two string expressions compared byte by byte, each byte
// taken as 0-255; a string that another begins with is the lesser. Case counts: "B" < "a".

#include "script/conditions/Comparison.h"
#include "script/string/StringFunction.h"

struct StringComparison {
    using Operand = StringFunction;
    static constexpr const char* kHelpKey = "condstrings";
    template <CompareOp op>
    static IntOutcome Compare(ScriptRun& run, const StringFunction& first,
                              const StringFunction& second) {
        ScratchText s;
        std::string_view a, b;
        if (!ViewBoth(run, s, first, second, a, b)) return ScriptFailure();
        return Holds(op, Order(a, b)) ? 1 : 0;
    }

    // Byte by byte as 0-255, then the shorter first; written out, since script strings are
    // short and a library call would cost more than the comparison.
    static int Order(std::string_view a, std::string_view b) {
        const size_t common = a.size() < b.size() ? a.size() : b.size();
        for (size_t i = 0; i < common; ++i) {
            const int d = int(uint8_t(a[i])) - int(uint8_t(b[i]));
            if (d) return d;
        }
        return (a.size() > b.size()) - (a.size() < b.size());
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
