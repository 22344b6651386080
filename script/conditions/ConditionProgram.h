#pragma once

// A condition laid out as a list of steps, which its holder runs in place of walking the tree.
// And, Or, Xor, Not and the constants become jumps over a small stack of values; a number
// comparison reads its operands through their holders where they lie, or carries two literal
// operands itself; every other condition is one call to its node. A step that gives a value
// may also take the decision of the And, Or or Not around it. Running the list gives exactly
// what walking the tree gives: the same value, the same first failure, the operands evaluated
// in the same order. The steps point into the tree and copy its literals, so they live only as
// long as the tree is left as it is: the holder drops them whenever its node changes, and
// builds none for a node handed out for changing (ScriptHolder.h).

#include <cstdint>
#include <memory>
#include <vector>

#include "script/core/ScriptHolder.h"

class BoolFunction;
class Function;

class ConditionProgram final : public HolderPlan {
  public:
    // The program of a condition whose node is And, Or, Xor or Not; none for any other
    // (a single node is called as fast directly).
    static std::unique_ptr<HolderPlan> Compile(const BoolFunction& root);

    IntOutcome Run(ScriptRun& run) const override;

  private:
    // What a step works out. The *Values comparisons compare the step's two literals; the
    // other comparisons are called straight, not through their holder's table; Not,
    // AndJump, OrJump and Xor work on the value so far; Push keeps it for an Xor.
    enum class Op : uint8_t {
        Constant,
        Call,
        Equal,
        Greater,
        Less,
        EqualValues,
        GreaterValues,
        LessValues,
        StrEqual,
        StrGreater,
        StrLess,
        Not,
        AndJump,
        OrJump,
        Push,
        Xor
    };
    // What a step that gave a value does next: go on, or first negate it, or decide an And
    // (0 jumps) or an Or (non-zero becomes 1 and jumps).
    enum class Then : uint8_t { Next, Negate, AndJump, OrJump };

    struct Pair {
        int32_t a, b;  // Constant: a is the value; EqualValues...: the literals
    };
    // Sixteen bytes, so that a long condition's steps stay close together.
    struct Step {
        Op op;
        Then then = Then::Next;
        int32_t jump = 0;  // AndJump, OrJump: the step to go on at
        union Operand {
            const void* node;  // Call: the condition's holder; Equal...: the comparison
            Pair values;
        } operand{nullptr};
    };

    class Writer;

    std::vector<Step> steps_;
};
