#pragma once

// The arithmetic of scripts, written as calls: Neg, Sgn, Abs, Rnd of one operand and Add, Sub,
// Mul, Div, Mod of two. Values are signed 32-bit and wrap around modulo 2^32.

#include <span>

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
};

// 32-bit arithmetic that wraps instead of overflowing (INT_MIN / -1 is INT_MIN, remainder 0).
int32_t WrappingNeg(int32_t v);
int32_t WrappingAdd(int32_t a, int32_t b);
int32_t WrappingSub(int32_t a, int32_t b);
int32_t WrappingMul(int32_t a, int32_t b);
int32_t WrappingDiv(int32_t a, int32_t b);  // b != 0; truncates toward zero
int32_t WrappingMod(int32_t a, int32_t b);  // b != 0; the sign of a
