#pragma once

// The constants and the logic of conditions: True, False, Not, And, Or and Xor. And and Or
// look at their second condition only when the first leaves the outcome open; Xor always
// evaluates both. The first operand that fails is the result, unchanged.

#include <string>

#include "script/conditions/BoolFunction.h"
#include "script/core/ParseCursor.h"
#include "script/core/ScriptKind.h"

// True and False: a keyword alone, a fixed value.
template <class Derived>
class ConditionConstant : public ScriptKind<Derived, BoolValue> {
  public:
    static constexpr LeadBytes Leads() { return LeadBytes::Word(Derived::kKeyword); }
    ScriptResult Parse(std::string_view text, ScriptKindFlags flags) override {
        ParseCursor c(text, flags, Derived::kName, Derived::kHelpKey);
        c.Keyword(Derived::kKeyword);
        return c.Finish(*this);
    }
    std::string ToText() const override { return Derived::kName; }
    IntOutcome Eval(ScriptRun&) const override { return Derived::kValue; }
    // A constant is read in place by its holder.
    const int32_t* FixedInt() const override { return &Derived::kValue; }
};

// Kind 1. Record "Tru%", no members.
class True final : public ConditionConstant<True> {
  public:
    static constexpr uint32_t kTag = MakeTag("Tru%");
    static constexpr const char* kName = "True";
    static constexpr const char* kKeyword = "true";
    static constexpr const char* kHelpKey = "condtrue";
    static constexpr int32_t kValue = 1;
};

// Kind 2. Record "Fls%", no members.
class False final : public ConditionConstant<False> {
  public:
    static constexpr uint32_t kTag = MakeTag("Fls%");
    static constexpr const char* kName = "False";
    static constexpr const char* kKeyword = "false";
    static constexpr const char* kHelpKey = "condfalse";
    static constexpr int32_t kValue = 0;
};

// Kind 6. Record "Not%": the condition.
class Not final : public ScriptKind<Not, BoolValue> {
  public:
    static constexpr uint32_t kTag = MakeTag("Not%");
    static constexpr const char* kName = "Not";
    static constexpr const char* kHelpKey = "condnot";

    BoolFunction condition;

    template <class F>
    void Fields(F& f) {
        f.Member(condition);
    }
    static constexpr const char* kKeyword = "not(";
    static constexpr LeadBytes Leads() { return LeadBytes::Word(kKeyword); }
    ScriptResult Parse(std::string_view text, ScriptKindFlags flags) override;
    std::string ToText() const override;
    IntOutcome Eval(ScriptRun& run) const override;
};

// How a join reaches its value: And is false as soon as the first condition is false, Or true
// as soon as it is true, and otherwise both take the second condition's value; Xor always
// evaluates both and is true when exactly one of them is.
enum class JoinRule { And, Or, Xor };

// And, Or and Xor: keyword, first condition, ",", second condition, ")". Record: tag, version
// 0, the first condition's "Fun%" record, then the second's.
template <class Derived>
class ConditionJoin : public ScriptKind<Derived, BoolValue> {
  public:
    BoolFunction first;
    BoolFunction second;

    template <class F>
    void Fields(F& f) {
        f.Member(first).Member(second);
    }
    static constexpr LeadBytes Leads() { return LeadBytes::Word(Derived::kKeyword); }
    ScriptResult Parse(std::string_view text, ScriptKindFlags flags) override {
        ParseCursor c(text, flags, Derived::kName, Derived::kHelpKey);
        c.Keyword(Derived::kKeyword) && c.Member(first) && c.Expect(",") && c.Member(second) &&
            c.Expect(")");
        return c.Finish(*this);
    }
    std::string ToText() const override {
        return std::string(Derived::kName) + "(" + first.ToText() + "," + second.ToText() + ")";
    }
    IntOutcome Eval(ScriptRun& run) const override {
        constexpr JoinRule rule = Derived::kRule;
        const IntOutcome left = first.Eval(run);
        if (!left) return left;
        if (rule == JoinRule::And && left.value == 0) return 0;
        if (rule == JoinRule::Or && left.value != 0) return 1;
        const IntOutcome right = second.Eval(run);
        if (rule != JoinRule::Xor || !right) return right;
        return (left.value != 0) != (right.value != 0) ? 1 : 0;
    }
};

// Kind 3.
class And final : public ConditionJoin<And> {
  public:
    static constexpr uint32_t kTag = MakeTag("And%");
    static constexpr JoinRule kRule = JoinRule::And;
    static constexpr const char* kName = "And";
    static constexpr const char* kKeyword = "and(";
    static constexpr const char* kHelpKey = "condand";
};

// Kind 4.
class Or final : public ConditionJoin<Or> {
  public:
    static constexpr uint32_t kTag = MakeTag("Or_%");
    static constexpr JoinRule kRule = JoinRule::Or;
    static constexpr const char* kName = "Or";
    static constexpr const char* kKeyword = "or(";
    static constexpr const char* kHelpKey = "condor";
};

// Kind 5.
class Xor final : public ConditionJoin<Xor> {
  public:
    static constexpr uint32_t kTag = MakeTag("Xor%");
    static constexpr JoinRule kRule = JoinRule::Xor;
    static constexpr const char* kName = "Xor";
    static constexpr const char* kKeyword = "xor(";
    static constexpr const char* kHelpKey = "condxor";
};
