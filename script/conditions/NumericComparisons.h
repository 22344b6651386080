#pragma once

// Equal, Greater and Less: two numeric expressions compared as signed 32-bit values.

#include "script/conditions/Comparison.h"
#include "script/numeric/Function.h"

struct NumberComparison {
    using Operand = Function;
    static constexpr const char* kHelpKey = "condvalues";
    static std::strong_ordering Order(const ScriptResult& a, const ScriptResult& b) {
        return a.number <=> b.number;
    }
};

// Kind 10. Record "Equ%".
class Equal final : public Comparison<Equal, NumberComparison> {
  public:
    static constexpr uint32_t kTag = MakeTag("Equ%");
    static constexpr CompareOp kOp = CompareOp::Equal;
    static constexpr const char* kName = "Equal";
};

// Kind 11. Record "Gtr%".
class Greater final : public Comparison<Greater, NumberComparison> {
  public:
    static constexpr uint32_t kTag = MakeTag("Gtr%");
    static constexpr CompareOp kOp = CompareOp::Greater;
    static constexpr const char* kName = "Greater";
};

// Kind 12. Record "Lss%".
class Less final : public Comparison<Less, NumberComparison> {
  public:
    static constexpr uint32_t kTag = MakeTag("Lss%");
    static constexpr CompareOp kOp = CompareOp::Less;
    static constexpr const char* kName = "Less";
};
