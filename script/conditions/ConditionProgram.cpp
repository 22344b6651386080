/*
 * Turns a condition tree into a flat list of steps that runs in place of the tree walk. Compile
 * counts leaves first and gives up on small trees. Writer then lays the tree out depth first,
 * folding a jump or a negation into the step before it where it can, and patching each jump's
 * target once its second condition is laid. Run reads the steps in order with one running value
 * and a stack that only Xor uses, stopping at the first failed outcome.
 */
#include "script/conditions/ConditionProgram.h"

#include <array>

#include "script/conditions/BoolFunction.h"
#include "script/conditions/LogicalConditions.h"
#include "script/conditions/NumericComparisons.h"
#include "script/conditions/StringComparisons.h"
#include "script/core/NestingGuard.h"

namespace {

// Xor keeps its first value while the second is worked out; holders nest at most this deep.
constexpr size_t kStackSize = NestingGuard::kMaxDepth;
// Starting a program costs about what walking a few nodes does: a condition of fewer
// comparisons and constants than this walks.
constexpr size_t kFewestLeaves = 6;

}  // namespace

class ConditionProgram::Writer {
  public:
    explicit Writer(std::vector<Step>& steps) : steps_(steps) {}

    // Lays out a condition; false when its Xors nest deeper than the stack.
    bool Lay(const BoolFunction& c) {
        const BoolValue* node = c.GetNode();
        // A condition whose holder reports a fixed value becomes a Constant step carrying that
        // value, before any node type is looked at.
        if (const int32_t* constant = c.FixedInt()) return Values(Op::Constant, *constant, 0);
        if (const auto* n = dynamic_cast<const And*>(node))
            return Join(*n, Op::AndJump, Then::AndJump);
        if (const auto* n = dynamic_cast<const Or*>(node))
            return Join(*n, Op::OrJump, Then::OrJump);
        if (const auto* n = dynamic_cast<const Xor*>(node)) return LayXor(*n);
        if (const auto* n = dynamic_cast<const Not*>(node)) return LayNot(*n);
        if (const auto* n = dynamic_cast<const Equal*>(node)) return Compare(*n, Op::Equal);
        if (const auto* n = dynamic_cast<const Greater*>(node)) return Compare(*n, Op::Greater);
        if (const auto* n = dynamic_cast<const Less*>(node)) return Compare(*n, Op::Less);
        if (const auto* n = dynamic_cast<const StrEqual*>(node)) return Add(Node(Op::StrEqual, n));
        if (const auto* n = dynamic_cast<const StrGreater*>(node))
            return Add(Node(Op::StrGreater, n));
        if (const auto* n = dynamic_cast<const StrLess*>(node)) return Add(Node(Op::StrLess, n));
        // Any other node is called through its holder, so the step keeps the holder's address, not
        // the node's.
        return Add(Node(Op::Call, &c));
    }

  private:
    bool Add(const Step& step) {
        steps_.push_back(step);
        return true;
    }

    // True when `from` is the one step laid out since, with nothing to do after its value:
    // that step can take on what follows.
    bool OneFreeStep(size_t from) const {
        // An explicit jump already carries its own target and Push gives no value, so neither can
        // take on another duty.
        return steps_.size() == from + 1 && steps_.back().then == Then::Next &&
               steps_.back().op != Op::AndJump && steps_.back().op != Op::OrJump &&
               steps_.back().op != Op::Push;
    }

    // The first condition, a jump past the second when the first decides, the second.
    template <class J>
    bool Join(const J& join, Op jump, Then then) {
        const size_t from = steps_.size();
        if (!Lay(join.first)) return false;
        size_t at = steps_.size();
        // Example: And(Equal(x,y), z) lays Equal as step 0. That step becomes the jump point with
        // then AndJump, so no separate AndJump step is added.
        if (OneFreeStep(from)) {
            at = from;
            steps_[at].then = then;
        } else {
            Add({jump});
        }
        if (!Lay(join.second)) return false;
        // The target is the step after the second condition: in the example above, with z laid as
        // step 1, the jump is 2.
        steps_[at].jump = int32_t(steps_.size());
        return true;
    }

    bool LayNot(const Not& n) {
        const size_t from = steps_.size();
        if (!Lay(n.condition)) return false;
        // A lone non-constant step negates its own value; a constant, or anything longer, gets a
        // separate Not step.
        if (OneFreeStep(from) && steps_[from].op != Op::Constant) {
            steps_[from].then = Then::Negate;
            return true;
        }
        return Add({Op::Not});
    }

    bool LayXor(const Xor& x) {
        // The first value is pushed before the second is laid; Xors nested deeper than the stack
        // holds make the whole layout fail.
        if (!Lay(x.first) || !Add({Op::Push}) || ++held_ > kStackSize) return false;
        if (!Lay(x.second)) return false;
        --held_;
        return Add({Op::Xor});
    }

    static Step Node(Op op, const void* node) {
        Step step{op};
        step.operand.node = node;
        return step;
    }
    bool Values(Op op, int32_t a, int32_t b) {
        Step step{op};
        step.operand.values = {a, b};
        return Add(step);
    }

    // Two literals are carried by the step itself.
    template <class C>
    bool Compare(const C& c, Op op) {
        const int32_t* a = c.first.FixedInt();
        const int32_t* b = c.second.FixedInt();
        if (!a || !b) return Add(Node(op, &c));
        // This relies on Equal, Greater and Less lying in the same order as their *Values forms:
        // Greater (3) plus 3 gives GreaterValues (6).
        constexpr int kToValues = int(Op::EqualValues) - int(Op::Equal);
        return Values(Op(int(op) + kToValues), *a, *b);
    }

    std::vector<Step>& steps_;
    size_t held_ = 0;
};

namespace {

// The conditions under And, Or, Xor and Not, counted up to `enough`: each is at least one step.
size_t LeavesUpTo(const BoolFunction& c, size_t enough) {
    const BoolValue* node = c.GetNode();
    size_t count = 0;
    // Each inner count is capped by what is still missing, so walking a large tree stops once
    // `enough` leaves are found.
    const auto add = [&](const BoolFunction& inner) {
        if (count < enough) count += LeavesUpTo(inner, enough - count);
    };
    if (const auto* n = dynamic_cast<const And*>(node))
        add(n->first), add(n->second);
    else if (const auto* n = dynamic_cast<const Or*>(node))
        add(n->first), add(n->second);
    else if (const auto* n = dynamic_cast<const Xor*>(node))
        add(n->first), add(n->second);
    else if (const auto* n = dynamic_cast<const Not*>(node))
        add(n->condition);
    else
        count = 1;
    return count;
}

}  // namespace

// A short condition is left to walk before anything is allocated for it.
std::unique_ptr<HolderPlan> ConditionProgram::Compile(const BoolFunction& root) {
    // Example: And(a, Or(b, c)) counts 3 leaves, under 6, so no program is made and the holder
    // walks the tree.
    if (LeavesUpTo(root, kFewestLeaves) < kFewestLeaves) return nullptr;
    auto program = std::make_unique<ConditionProgram>();
    // A failed layout, from Xors nested too deep, also leaves the condition to be walked.
    if (!Writer(program->steps_).Lay(root)) return nullptr;
    program->steps_.shrink_to_fit();
    return program;
}

IntOutcome ConditionProgram::Run(ScriptRun& run) const {
    // No program with more pending Pushes than kStackSize is ever built, so `top` stays within
    // this array.
    std::array<int32_t, kStackSize> held;
    size_t top = 0;
    int32_t value = 0;
    const Step* const steps = steps_.data();
    const size_t count = steps_.size();
    for (size_t at = 0; at < count; ++at) {
        const Step& s = steps[at];
        IntOutcome o;
        switch (s.op) {
            case Op::Constant:
                o = s.operand.values.a;
                break;
            case Op::Call:
                o = static_cast<const BoolFunction*>(s.operand.node)->Eval(run);
                break;
            case Op::Equal:
                // The qualified call skips virtual dispatch and runs Equal's own Eval directly.
                o = static_cast<const Equal*>(s.operand.node)->Equal::Eval(run);
                break;
            case Op::Greater:
                o = static_cast<const Greater*>(s.operand.node)->Greater::Eval(run);
                break;
            case Op::Less:
                o = static_cast<const Less*>(s.operand.node)->Less::Eval(run);
                break;
            case Op::EqualValues:
                o = s.operand.values.a == s.operand.values.b ? 1 : 0;
                break;
            case Op::GreaterValues:
                o = s.operand.values.a > s.operand.values.b ? 1 : 0;
                break;
            case Op::LessValues:
                o = s.operand.values.a < s.operand.values.b ? 1 : 0;
                break;
            case Op::StrEqual:
                o = static_cast<const StrEqual*>(s.operand.node)->StrEqual::Eval(run);
                break;
            case Op::StrGreater:
                o = static_cast<const StrGreater*>(s.operand.node)->StrGreater::Eval(run);
                break;
            case Op::StrLess:
                o = static_cast<const StrLess*>(s.operand.node)->StrLess::Eval(run);
                break;
            case Op::Not:
                o = value == 0 ? 1 : 0;
                break;
            case Op::AndJump:
                o = value;
                break;
            case Op::OrJump:
                o = value;
                break;
            case Op::Push:
                held[top++] = value;
                // Push gives no outcome, so the failure check and the then handling below are
                // skipped.
                continue;
            case Op::Xor:
                o = (held[--top] != 0) != (value != 0) ? 1 : 0;
                break;
        }
        // A failed outcome is returned as it is, as the tree walk would return the first failure.
        if (!o) return o;
        value = o.value;
        Then then = s.then;
        if (s.op == Op::AndJump) then = Then::AndJump;
        if (s.op == Op::OrJump) then = Then::OrJump;
        switch (then) {
            case Then::Next:
                break;
            case Then::Negate:
                value = value == 0 ? 1 : 0;
                break;
            case Then::AndJump:  // And is 0 when its first condition is
                // The loop's ++at follows, so subtracting one lands on step `jump`; a jump equal
                // to the step count ends the loop.
                if (value == 0) at = size_t(s.jump) - 1;
                break;
            case Then::OrJump:  // Or is 1 when its first condition is true
                if (value != 0) {
                    // Or's value is made 1, as its Eval returns; an And that falls through keeps
                    // the second condition's value unchanged.
                    value = 1;
                    at = size_t(s.jump) - 1;
                }
                break;
        }
    }
    return value;
}

// A condition's holder gets its plan here; a null result leaves it walking the tree.
std::unique_ptr<HolderPlan> BoolFunction::MakePlan(const BoolFunction& condition) {
    return ConditionProgram::Compile(condition);
}
