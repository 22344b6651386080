#pragma once

// The compact form of script lines: the assignments to script variables, numbers and texts
// (GV(n)=value, GV$(n)=text, and OV, OV$, MV and MV$ of the script's own object or monster),
// and If lines. A line is a run of 32-bit words for a small stack machine: its elements in the
// order the tree evaluates them (operands before their operator), each a word (the element in
// the low byte, its variant in the next: the operator, or which reading, call or assignment;
// the holder's kind code in the high half) and the literals it carries, texts four bytes to a
// word. And and Or jump over their second condition when the first decides, as their own Eval
// does. An element whose operands are literals carries them itself, so the usual line runs in
// a few steps. A reading whose kind answers it from the run alone (ExpressionNode::AloneEntry:
// the running owner's place, the player's) is a call of that answer. A number, condition or
// text of any other kind is kept whole beside the words and runs as its tree. Run goes on from
// line to line itself, so a script of compact lines runs in one call: an If found false goes
// straight to the line after its block (found when the lines are taken, by the interpreter's
// own SkipBlock), an Else where the interpreter's plan says.
//
// Each element runs through the pieces that its kind runs with (BinaryOperator's Wrapping and
// Divide, the reading's OwnSubject and ReadAt, the assignment's ImplicitOwner, CheckNumber and
// Store, Left$'s Piece, Len's Measure, the comparisons' Holds and Order, the string holders'
// WithinLimit), in the order of the kind's own Eval or Append, so the kinds still say what a
// line does and what its failures say. The words give the tree back exactly (Restore).

#include <bit>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "script/conditions/BoolFunction.h"
#include "script/core/CompiledLines.h"
#include "script/numeric/ArithmeticOperators.h"
#include "script/numeric/Function.h"
#include "script/string/StringFunction.h"

class LineWords final : public CompiledLines {
  public:
    // Takes over the lines that have this form; false when none has.
    bool Take(std::vector<Command>& lines);

    Stop Run(size_t& index, ScriptRun& run, const int32_t* steps) const override;
    void Restore(size_t index, Command& line) const override;
    std::unique_ptr<CompiledLines> Clone() const override;

  private:
    // The elements; what each takes from the stack and leaves on it.
    enum class Op : uint8_t {
        Constant,  // [k]: pushes k
        // Arithmetic and number comparisons have an element for each operator (the variant
        // says it too), so that the run goes straight to its code, in three forms by the
        // literals they carry: a Family. Add, Sub, Mul, Div, Mod: pop b, a and push a op b;
        // with [k], pop a and push a op k; with [a][b], push a op b.
        Add,
        Sub,
        Mul,
        Div,
        Mod,
        AddK,
        SubK,
        MulK,
        DivK,
        ModK,
        AddKK,
        SubKK,
        MulKK,
        DivKK,
        ModKK,
        Unary,    // pops v; pushes op v
        Subject,  // pushes the reading's owner: the one whose script runs
        Read,     // pops the number and the owner; pushes the variable
        ReadK,    // [n]: pushes variable n of the owner
        Side,     // [i]: pushes the value of the expression kept whole as i
        Owner,    // the line's first word (its kind: the line's code): the owner it writes to
        Number,   // checks the variable number on top
        NumberK,  // [n]: checks n and pushes it
        OwnerK,   // [n]: Owner, then pushes n: a literal number its kind's check lets through
        Store,    // pops the value and the number, stores: the line ends
        // If lines: the condition, then Test.
        Truth,  // pushes True's or False's value (the variant)
        // Number comparisons, a Family in CompareOp's order: pop b, a and push 1 when a op b
        // holds, else 0; with [k], pop a and compare it with k; with [a][b], push a op b.
        Equal,
        Greater,
        Less,
        EqualK,
        GreaterK,
        LessK,
        EqualKK,
        GreaterKK,
        LessKK,
        Not,       // pops v; pushes 1 when v is 0, else 0
        AndJump,   // [end]: the first of an And on top: 0 jumps to the And's end keeping it;
                   // anything else is dropped for the second, whose value is the And's
        OrJump,    // [end]: the same for Or: non-zero becomes 1 and jumps
        Xor,       // pops b, a; pushes 1 when one of them is 0 and the other not
        BoolSide,  // [i]: pushes the value of the condition kept whole as i
        Test,      // [its start]: the condition's value is the line's: the line ends; found
                   // false, the run goes on at the landing (the line after the block's Else or
                   // End If, held in the Test word above the element), straight to its first
                   // element when the landing is kept here: the element in the start's high
                   // byte, where its words begin in the rest
        // Texts: a text on the stack is where it begins in the run's scratch text; the one on
        // top runs to the scratch text's end. Each checks its length as its holder would.
        Text,           // [length][bytes, 4 a word]: pushes a literal's text
        TextRead,       // pops the number and the owner; pushes the variable's text
        TextReadK,      // [n]: pushes text variable n of the owner
        Join,           // [count]: the texts on top become one (Append$)
        Piece,          // (variant: Left$, Right$) pops the count and the text; pushes the piece
        Convert,        // (variant: Str$, Chr$) pops n; pushes its text
        Measure,        // (variant: Len, Asc, Val) pops the text; pushes its number
        TextCompare,    // (variant: the CompareOp) pops two texts; pushes 1 or 0
        TextCompareK,   // [length][bytes]: pops a text; compares it with the literal
        TextCompareKK,  // [length][bytes][length][bytes]: pushes the two literals' comparison
        TextSide,       // [i]: pushes the text of the string expression kept whole as i
        TextStore,      // pops the text and the number, stores: the line ends
        // Readings: [answer, two words]: pushes what a reading answers from the run and its
        // form alone (the variant: the form, one on).
        Call,
    };
    // Values on the stack at most: the deepest tree a parse or a load gives needs fewer.
    static constexpr int kStackSize = 160;
    // A Test's start when its landing is not kept here, or there is none.
    static constexpr int32_t kNoLanding = -1;
    // A Test's landing line when there is none (no end to the block), or one too far on to
    // write: the interpreter finds it.
    static constexpr uint32_t kNoLandingLine = 0xFFFFFF;
    // A known landing's start: where its words begin in these bits, its first element above
    // them (a landing whose words begin further on is left without).
    static constexpr uint32_t kLandingStartMask = 0xFFFFFF;

    static uint32_t Word(Op op, int32_t variant, int32_t kind) {
        return uint32_t(op) | uint32_t(variant) << 8 | uint32_t(kind) << 16;
    }
    static Op OpOf(uint32_t word) { return Op(word & 0xFF); }
    // A family of elements: an element for each of its operators, in three forms by the
    // literals they carry (0, 1 or 2), one form after the other.
    struct Family {
        Op first;
        int operators;
    };
    static constexpr int kForms = 3;
    static constexpr Family kArithmetic{Op::Add, BinaryOperator::kCount};
    static constexpr Family kComparison{Op::Equal, 3};
    static constexpr Op Member(Family family, int carried, int32_t op) {
        return Op(int(family.first) + carried * family.operators + op);
    }
    static constexpr bool In(Family family, Op op) {
        return op >= family.first && int(op) < int(family.first) + kForms * family.operators;
    }
    static constexpr int Carried(Family family, Op member) {
        return (int(member) - int(family.first)) / family.operators;
    }
    // A condition element that an If's Test follows (a number comparison, True, False, Not,
    // Xor) does the Test's work itself (the Test stays, for the jumps of And and Or that land
    // on it): this bit of its variant says so.
    static constexpr int32_t kThenTest = 0x80;
    static bool DecidesInPlace(Op op) {
        return In(kComparison, op) || op == Op::Truth || op == Op::Not || op == Op::Xor;
    }
    // The variant without the Test bit: a comparison's operator, a Truth's value.
    static int32_t BareVariant(uint32_t word) { return VariantOf(word) & ~kThenTest; }
    // A Test word and the landing line it holds.
    static uint32_t TestWord(uint32_t landingLine) { return uint32_t(Op::Test) | landingLine << 8; }
    static uint32_t LandingLine(uint32_t test) { return test >> 8; }
    static bool ThenTest(uint32_t word) { return (VariantOf(word) & kThenTest) != 0; }
    static int32_t VariantOf(uint32_t word) { return int32_t(word >> 8 & 0xFF); }
    static int32_t KindOf(uint32_t word) { return int32_t(word >> 16); }

    // Writing: a line of an assignment kind, a number holder (kept whole when it has no
    // form), a reading; Emit counts the stack's depth.
    template <class Kind>
    bool TakeAssignment(Command& line, int32_t variant);
    template <class Kind>
    void PutOwnerAndNumber(Function& number, int32_t variant, int32_t code);
    bool TakeIf(Command& line);
    void Put(Function& holder);
    void PutCondition(BoolFunction& holder);
    template <class Kind>
    bool PutComparison(BoolValue& node, int32_t kind);
    template <class Kind>
    bool PutJoin(BoolValue& node, int32_t kind, Op jump);
    void PutText(StringFunction& holder);
    bool PutTextCall(StringValue& node, int32_t kind);
    bool PutMeasure(Value& node, int32_t kind);
    bool PutTextComparison(BoolValue& node, int32_t kind);
    // A literal text in the words: its length, then its bytes four to a word.
    void PutBytes(const std::string& text);
    static std::string_view Bytes(const uint32_t*& at) {
        const size_t length = *at;
        const std::string_view text(reinterpret_cast<const char*>(at + 1), length);
        at += 1 + (length + 3) / 4;
        return text;
    }
    template <class Kind, class Node>
    bool PutReading(Node& node, int32_t kind, int32_t variant);
    bool PutCall(const Value& node, int32_t kind);
    static AloneCall::Answer AnswerOf(const uint32_t* at) {
        return std::bit_cast<AloneCall::Answer>(uint64_t(at[1]) | uint64_t(at[2]) << 32);
    }
    void Emit(Op op, int32_t variant, int32_t kind, int pushed);
    void Emit(Op op, int32_t variant, int32_t kind, int pushed, int32_t a);
    void Emit(Op op, int32_t variant, int32_t kind, int pushed, int32_t a, int32_t b);

    // Running: the pieces of the kinds by variant.
    static IntOutcome Subject(int32_t variant, ScriptRun& run);
    static IntOutcome ReadAt(int32_t variant, ScriptRun& run, int32_t who, int32_t n);
    static IntOutcome Owner(int32_t variant, ScriptRun& run);
    static IntOutcome CheckNumber(int32_t variant, ScriptRun& run, int32_t n);
    static void Store(int32_t variant, int32_t owner, int32_t n, int32_t v);
    // A text element at `at`, on the scratch text `text`, with the stack's top `top`: the next
    // element (nullptr when the run fails) and the new top. Both come back in registers, so the
    // stack's top stays in one in Run.
    struct TextStep {
        const uint32_t* at;
        int32_t* top;
    };
    TextStep RunText(const uint32_t* at, ScriptRun& run, std::string& text, int32_t* top) const;

    // Making the tree again.
    struct PendingJoin;
    static Function Literal(int32_t kind, int32_t value);
    static Function Binary(int32_t kind, int32_t op, Function a, Function b);
    static Function Reading(int32_t variant, int32_t kind, Function index);
    static StringFunction ReadingText(int32_t variant, int32_t kind, Function index);
    static StringFunction TextLiteral(int32_t kind, std::string_view text);
    static BoolFunction ComparingTexts(int32_t kind, int32_t op, StringFunction a,
                                       StringFunction b);
    static std::unique_ptr<ScriptInstruction> Assignment(int32_t variant, Function number,
                                                         Function value);
    static BoolFunction Comparing(int32_t kind, int32_t op, Function a, Function b);
    static BoolFunction Joining(int32_t kind, Op jump, BoolFunction first, BoolFunction second);

    std::vector<uint32_t> words_;
    // Each line's first element, beside the table: the run goes to its code without waiting
    // for the line's words.
    std::vector<uint8_t> firstOps_;
    std::vector<Function> sides_;
    std::vector<BoolFunction> conditionSides_;
    std::vector<StringFunction> textSides_;
    // While writing: the stack's depth and the most it reached in the line.
    int depth_ = 0;
    int deepest_ = 0;
    size_t lastElement_ = 0;  // where the last element written begins
};
