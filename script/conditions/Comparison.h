#pragma once

// The infix comparisons of conditions: a first operand, the operator ("=", ">" or "<") and a
// second operand, with no keyword. A text is a comparison of a kind when its first operand
// parses and the kind's operator follows; only a failing second operand is an error. Both
// operands are evaluated in text order and the first failure is the result, unchanged.
//
//   class Equal final : public Comparison<Equal, NumberComparison> {
//     public:
//       static constexpr uint32_t kTag = MakeTag("Equ%");
//       static constexpr CompareOp kOp = CompareOp::Equal;
//       static constexpr const char* kName = "Equal";
//   };
//
// A family row names the operand holder, the help key and how it evaluates and orders two
// operands (Compare<op>: 1 or 0, or the first failure).
// Record: tag, version 0, the first operand's record, then the second's.

#include <compare>
#include <string>

#include "script/conditions/ComparisonTrials.h"
#include "script/core/ParseCursor.h"
#include "script/core/ScriptKind.h"

enum class CompareOp { Equal, Greater, Less };

constexpr const char* OperatorText(CompareOp op) {
    switch (op) {
        case CompareOp::Equal:
            return "=";
        case CompareOp::Greater:
            return ">";
        case CompareOp::Less:
            return "<";
    }
    return "";
}

// True when two values in the given order satisfy the operator.
template <class Ordering>
constexpr bool Holds(CompareOp op, Ordering order) {
    switch (op) {
        case CompareOp::Equal:
            return order == 0;
        case CompareOp::Greater:
            return order > 0;
        case CompareOp::Less:
            return order < 0;
    }
    return false;
}

template <class Derived, class Family>
class Comparison : public ScriptKind<Derived, BoolValue> {
  public:
    static constexpr const char* kHelpKey = Family::kHelpKey;  // one page for the three

    typename Family::Operand first;
    typename Family::Operand second;

    template <class F>
    void Fields(F& f) {
        f.Member(first).Member(second);
    }
    // A comparison begins as its operands do.
    static LeadBytes Leads() { return Family::Operand::Kinds().Leads(); }
    ScriptResult Parse(std::string_view text, ScriptKindFlags flags) override {
        ParseCursor c(text, flags, Derived::kName, kHelpKey);
        ReadFirst(c) && c.Expect(OperatorText(Derived::kOp)) && c.Member(second);
        return c.Finish(*this);
    }
    // A trial that missed hands its first operand on to the next comparison (ComparisonTrials.h).
    void HandOn() {
        if (ComparisonTrials* trials = ComparisonTrials::Current())
            trials->First<typename Family::Operand>().HandOn(first);
    }
    std::string ToText() const override {
        return first.ToText() + OperatorText(Derived::kOp) + second.ToText();
    }
    IntOutcome Eval(ScriptRun& run) const override {
        return Family::template Compare<Derived::kOp>(run, first, second);
    }

  private:
    bool ReadFirst(ParseCursor& c) {
        ComparisonTrials* trials = ComparisonTrials::Current();
        if (!trials) return c.Member(first);
        return trials->First<typename Family::Operand>().Read(c, first);
    }
};
