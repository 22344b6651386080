#pragma once

// The arithmetic of scripts, written as calls: Neg, Sgn, Abs, Rnd of one operand and Add, Sub,
// Mul, Div, Mod of two. Values are signed 32-bit and wrap around modulo 2^32.

#include <span>

#include "base/Random.h"

#include "script/core/ParseCursor.h"
#include "script/core/ScriptKind.h"
#include "script/numeric/Function.h"

// Kind 6. Record "UnOp": operator, operand.
class UnaryOperator final : public ScriptKind<UnaryOperator, Value> {
  public:
    enum Operator : int32_t { Neg, Sgn, Abs, Rnd, kCount };
    static constexpr uint32_t kTag = MakeTag("UnOp");
    static constexpr const char* kName = "UnaryOperator";
    static constexpr const char* kHelpKey = "valneg";  // Neg's; a parse reports its word's
    static constexpr bool kReadsFieldsAtAnyVersion = true;

    int32_t op = Neg;
    Function operand;

    template <class F>
    void Fields(F& f) {
        f.I32(op).Member(operand);
    }
    bool Valid() const { return op >= 0 && op < kCount; }

    static LeadBytes Leads();
    ScriptResult Parse(std::string_view text, ScriptKindFlags flags) override;
    std::string ToText() const override;
    IntOutcome Eval(ScriptRun& run) const override;
    // What operator `op` gives of a value (Rnd draws the next random number).
    static IntOutcome Apply(int32_t op, int32_t v, ScriptRun& run);
};

// Kind 5. Record "BiOp": operator, left, right.
class BinaryOperator final : public ScriptKind<BinaryOperator, Value> {
  public:
    enum Operator : int32_t { Add, Sub, Mul, Div, Mod, kCount };
    static constexpr uint32_t kTag = MakeTag("BiOp");
    static constexpr const char* kName = "BinaryOperator";
    static constexpr const char* kHelpKey = "valadd";  // Add's; a parse reports its word's
    static constexpr bool kReadsFieldsAtAnyVersion = true;

    int32_t op = Add;
    Function left;
    Function right;

    template <class F>
    void Fields(F& f) {
        f.I32(op).Member(left).Member(right);
    }
    bool Valid() const { return op >= 0 && op < kCount; }

    static LeadBytes Leads();
    ScriptResult Parse(std::string_view text, ScriptKindFlags flags) override;
    std::string ToText() const override;
    IntOutcome Eval(ScriptRun& run) const override;
    // What operator `op` gives of two values.
    static IntOutcome Apply(int32_t op, int32_t a, int32_t b, ScriptRun& run);
    // Add, Sub and Mul, which can't fail: Wraps tells them from the rest.
    static constexpr bool Wraps(int32_t op) { return op >= Add && op < Div; }
    static int32_t Wrapping(int32_t op, int32_t a, int32_t b);
    // Div and Mod, which fail on a zero divisor.
    static IntOutcome Divide(int32_t op, int32_t a, int32_t b, ScriptRun& run);

  private:
    // The failure of Div or Mod by zero (out of line: the rare case).
    [[gnu::noinline]] static ScriptFailure ByZero(int32_t op, ScriptRun& run);
};

// 32-bit arithmetic that wraps instead of overflowing (INT_MIN / -1 is INT_MIN, remainder 0).
inline int32_t WrappingNeg(int32_t v) {
    return int32_t(0u - uint32_t(v));
}
inline int32_t WrappingAdd(int32_t a, int32_t b) {
    return int32_t(uint32_t(a) + uint32_t(b));
}
inline int32_t WrappingSub(int32_t a, int32_t b) {
    return int32_t(uint32_t(a) - uint32_t(b));
}
inline int32_t WrappingMul(int32_t a, int32_t b) {
    return int32_t(uint32_t(a) * uint32_t(b));
}
// b != 0; truncates toward zero
inline int32_t WrappingDiv(int32_t a, int32_t b) {
    return b == -1 ? WrappingNeg(a) : a / b;
}
// b != 0; the sign of a
inline int32_t WrappingMod(int32_t a, int32_t b) {
    return b == -1 ? 0 : a % b;
}

inline IntOutcome UnaryOperator::Apply(int32_t op, int32_t v, ScriptRun& run) {
    // Tests rather than a jump table (see BinaryOperator::Apply).
    if (op == Neg) return WrappingNeg(v);
    if (op == Abs) return v < 0 ? WrappingNeg(v) : v;
    if (op == Sgn) return (v > 0) - (v < 0);
    if (op == Rnd) {
        if (v <= 0) return run.Fail("Rnd: argument must be greater than zero (was ", v, ")");
        return int32_t(NextRandom() % v + 1);
    }
    return v;
}

inline int32_t BinaryOperator::Wrapping(int32_t op, int32_t a, int32_t b) {
    // Tests rather than a jump table: a tree mixes its operators, and plain branches are the
    // ones a processor learns best.
    if (op == Add) return WrappingAdd(a, b);
    if (op == Sub) return WrappingSub(a, b);
    return WrappingMul(a, b);
}

inline IntOutcome BinaryOperator::Divide(int32_t op, int32_t a, int32_t b, ScriptRun& run) {
    if (op != Div && op != Mod) return a;
    if (b == 0) [[unlikely]]
        return ByZero(op, run);
    return op == Div ? WrappingDiv(a, b) : WrappingMod(a, b);
}

inline IntOutcome BinaryOperator::Apply(int32_t op, int32_t a, int32_t b, ScriptRun& run) {
    if (Wraps(op)) return Wrapping(op, a, b);
    return Divide(op, a, b, run);
}
