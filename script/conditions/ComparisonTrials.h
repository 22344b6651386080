#pragma once

// The first operand of the comparisons, read once for all of them. The six comparison kinds
// begin alike (an operand, then the operator), and a condition holder tries them one after
// another on the same text: the first to be tried reads the operand, and each that then misses
// on its operator hands it on to the next, which takes it instead of reading it again.
//
// A condition holder opens one ComparisonTrials for each text it tries its kinds on, and what
// is handed on lives no longer than that. An operand is handed on only by a trial node that
// missed (TryKind throws it away), and is taken only where it was read: the same text (by
// position), the same flags and the same nesting depth, so reading it again would give the
// same.

#include <string_view>

#include "script/core/NestingGuard.h"
#include "script/core/ParseCursor.h"
#include "script/core/ScriptKindFlags.h"
#include "script/core/ScriptResult.h"
#include "script/numeric/Function.h"
#include "script/string/StringFunction.h"

// One operand read, with where and how it was read.
template <class Operand>
class SharedOperand {
  public:
    // Reads `operand` as the cursor's next member, or takes the one handed on for this place.
    bool Read(ParseCursor& c, Operand& operand) {
        const std::string_view text = c.Rest();
        const ScriptKindFlags flags = c.MemberFlags();
        const int depth = NestingGuard::Depth();
        if (handedOn_ && SamePlace(text, flags, depth)) {
            operand = std::move(operand_);
            handedOn_ = false;
        } else {
            handedOn_ = false;
            text_ = text;
            flags_ = flags;
            depth_ = depth;
            result_ = operand.Parse(text, flags);
        }
        return c.Take(result_);
    }
    // A trial that missed gives back the operand it read here.
    void HandOn(Operand& operand) {
        operand_ = std::move(operand);
        handedOn_ = true;
    }

  private:
    bool SamePlace(std::string_view text, ScriptKindFlags flags, int depth) const {
        return text.data() == text_.data() && text.size() == text_.size() && flags == flags_ &&
               depth == depth_;
    }

    std::string_view text_;
    ScriptKindFlags flags_ = 0;
    int depth_ = -1;
    bool handedOn_ = false;
    ScriptResult result_;
    Operand operand_;
};

// What the comparison kinds share while a condition holder tries its kinds on one text.
class ComparisonTrials {
  public:
    ComparisonTrials() : outer_(current_) { current_ = this; }
    ~ComparisonTrials() { current_ = outer_; }
    ComparisonTrials(const ComparisonTrials&) = delete;
    ComparisonTrials& operator=(const ComparisonTrials&) = delete;

    // The innermost one open, or nullptr outside every condition holder's Parse.
    static ComparisonTrials* Current() { return current_; }

    template <class Operand>
    SharedOperand<Operand>& First() {
        if constexpr (std::is_same_v<Operand, Function>) {
            return number_;
        } else {
            return text_;
        }
    }

  private:
    static inline thread_local ComparisonTrials* current_ = nullptr;
    ComparisonTrials* outer_;
    SharedOperand<Function> number_;
    SharedOperand<StringFunction> text_;
};
