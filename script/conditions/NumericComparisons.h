/*
 * Declares Equal, Greater and Less as Comparison kinds that share NumberComparison, which
 * evaluates both operands and orders them; each class supplies only its tag, operator and name.
 */
#pragma once

// Equal, Greater and Less: two numeric expressions compared as signed 32-bit values.

#include "script/conditions/Comparison.h"
#include "script/numeric/Function.h"

struct NumberComparison {
    using Operand = Function;
    static constexpr const char* kHelpKey = "condvalues";
    template <CompareOp op>
    static IntOutcome Compare(ScriptRun& run, const Function& first, const Function& second) {
        // The first operand is evaluated first and its failure returned at once, so the second is
        // then never evaluated.
        const IntOutcome a = first.Eval(run);
        if (!a) return a;
        const IntOutcome b = second.Eval(run);
        if (!b) return b;
        // The values are compared as signed numbers: -1 against 0 is less.
        return Holds(op, a.value <=> b.value) ? 1 : 0;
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
