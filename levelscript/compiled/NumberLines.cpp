/*
 * Compiles script lines that assign a number to an object, monster or global variable, and If
 * lines, into runs of 32-bit words, runs those words on a fixed-size integer stack, and rebuilds
 * the original trees from them. Take walks the lines, and TakeAssignment or TakeIf detaches the
 * matching instruction and emits postfix elements through Emit, which also tracks stack depth. Any
 * subexpression without a compact form is kept whole in sides_ or conditionSides_ and runs as its
 * tree. Exec dispatches word by word through a label table, calling the same Apply, ReadAt,
 * CheckNumber and Store pieces the tree kinds use. Restore replays the words with holders on a
 * stack to give a line its tree back, both for a line found too deep during Take and when called
 * later.
 */
#include "levelscript/compiled/NumberLines.h"

#include <iterator>
#include <utility>

#include "levelscript/instructions/VariableAssignment.h"
#include "levelscript/readings/VariableReadings.h"
#include "script/conditions/LogicalConditions.h"
#include "script/conditions/NumericComparisons.h"
#include "script/flow/FlowControl.h"
#include "script/numeric/ArithmeticOperators.h"

namespace {

// The readings and assignments that have the form, by variant.
enum Reading : int32_t { OwnObjectNumber, OwnMonsterNumber, GlobalNumber };
// Both enums travel in a word's variant byte: Subject, ReadAt and Reading pick by Reading values,
// and Owner, CheckNumber, Store and Assignment pick by these; any value other than the first two
// falls to the global one.
enum Assignment : int32_t { ToOwnObject, ToOwnMonster, ToGlobal };

// The code of the integer literal (levelscript/catalog/FunctionKinds.cpp): the literals that an
// element carries are of this kind; any other literal is a Constant of its own kind.
constexpr int32_t kLiteralKind = 1;

// Kind codes fit the high half of a word.
bool FitsWord(int32_t kind) {
    // KindOf reads the kind back from the word's top 16 bits, so a larger code would be cut off;
    // such codes, and zero or negative ones, make the line or operand keep its tree or become a
    // side.
    return kind > 0 && kind <= 0xFFFF;
}

// Only literals of kLiteralKind may be folded into a K element, because Restore rebuilds every
// folded operand with Literal(kLiteralKind, ...); a lone value of another kind goes out as a
// Constant word carrying its own kind.
bool IsLiteral(const Function& holder) {
    return holder.ValueAlone() && holder.Kind() == kLiteralKind;
}

// True for kinds that have an own member; kinds without one skip the owner checks in IsBare and
// get subject -1 from SubjectOf.
template <class Kind>
constexpr bool kOwned = requires(Kind k) {
    k.own;
};

// A reading of the script's own owner, or of the level: the form a bare reading has.
template <class Kind>
bool IsBare(const Kind& k) {
    // With own 1 and a default owner the reading has no owner expression to evaluate, so the owner
    // comes from OwnSubject alone at run time.
    if constexpr (kOwned<Kind>) return k.own == 1 && k.owner.IsDefault();
    return true;
}

template <class Kind>
bool WritesOwnOrLevel(const Kind& k) {
    // An assignment with an explicit target expression is left as a tree, since the compact form
    // records only the variant and settles the owner through ImplicitOwner.
    if constexpr (Kind::kHasTarget) return k.implicitTarget == 1 && k.target.IsDefault();
    return true;
}

template <class Kind>
IntOutcome SubjectOf(ScriptRun& run) {
    // Without an own member there is no owner to look up, and -1 is what Subject pushes as the
    // `who` later handed to ReadAt.
    if constexpr (kOwned<Kind>) return Kind::OwnSubject(run);
    return -1;
}

template <class Kind>
Function ReadingOf(int32_t kind, Function index) {
    // Only the index is set; every other member keeps its default-constructed value.
    auto node = std::make_unique<Kind>();
    node->index = std::move(index);
    Function holder;
    holder.Set(kind, std::move(node));
    return holder;
}

template <class Kind>
std::unique_ptr<ScriptInstruction> AssignmentOf(Function number, Function value) {
    auto node = std::make_unique<Kind>();
    node->number = std::move(number);
    node->value = std::move(value);
    return node;
}

}  // namespace

// Null when Take kept no line compact.
std::unique_ptr<CompiledLines> CompileLines(std::vector<Command>& lines) {
    auto compact = std::make_unique<NumberLines>();
    if (!compact->Take(lines)) return nullptr;
    return compact;
}

bool NumberLines::Take(std::vector<Command>& lines) {
    // One entry per line; start stays -1 for a line left as a tree.
    lines_.resize(lines.size());
    bool taken = false;
    for (size_t i = 0; i < lines.size(); ++i) {
        lines_[i] = {-1, lines[i].TypeCode()};
        // The sizes before this line are saved so a line that proves too deep can be cut back out
        // of all three vectors.
        const size_t start = words_.size();
        const size_t sides = sides_.size();
        const size_t conditionSides = conditionSides_.size();
        // Depth is measured per line, since each Exec starts with an empty stack.
        depth_ = deepest_ = 0;
        // The forms are tried in turn; each refuses before TakeNode, so a line none of them
        // matches keeps its tree with start -1.
        if (!TakeAssignment<SetObjectVariable>(lines[i], ToOwnObject) &&
            !TakeAssignment<SetMonsterVariable>(lines[i], ToOwnMonster) &&
            !TakeAssignment<SetGlobalVariable>(lines[i], ToGlobal) && !TakeIf(lines[i]))
            continue;
        // start must be set before Restore, which reads the words from lines_[i].start.
        lines_[i].start = int32_t(start);
        // Exec's stack holds kStackSize values, so only a line whose deepest point fits may stay
        // compact.
        if (deepest_ <= kStackSize) {
            taken = true;
            continue;
        }
        // Deeper than the stack: the line is given its tree back.
        Restore(i, lines[i]);
        words_.resize(start);
        sides_.resize(sides);
        conditionSides_.resize(conditionSides);
        lines_[i].start = -1;
    }
    // Spare capacity left by growth and by rolled-back lines is released.
    words_.shrink_to_fit();
    sides_.shrink_to_fit();
    conditionSides_.shrink_to_fit();
    return taken;
}

template <class Kind>
bool NumberLines::TakeAssignment(Command& line, int32_t variant) {
    // The const overload only looks at the node, so a rejected line keeps its tree; TakeNode is
    // reached only once every check has passed.
    const auto* node = dynamic_cast<const Kind*>(std::as_const(line).GetNode());
    // A line that keeps text after its instruction prints it: it stays a tree.
    if (!node || !node->keptText.View().empty() || !WritesOwnOrLevel(*node)) return false;
    // The line's code rides in the Owner word so Restore can set the line back with the same code.
    const int32_t code = line.Kind();
    if (!FitsWord(code)) return false;
    std::unique_ptr<ScriptInstruction> taken = line.TakeNode();
    auto& assignment = static_cast<Kind&>(*taken);
    // Owner pushes nothing: the owner goes into Exec's own local, settled before the number is
    // evaluated.
    Emit(Op::Owner, variant, code, 0);
    // A literal number is checked straight from the word by NumberK, which pushes the checked
    // value; otherwise Number checks the computed value in place.
    if (IsLiteral(assignment.number)) {
        Emit(Op::NumberK, variant, 0, 1, *assignment.number.FixedInt());
    } else {
        Put(assignment.number);
        Emit(Op::Number, variant, 0, 0);
    }
    Put(assignment.value);
    // Store consumes number and value, leaving depth 0. For GV(3)=GV(2)+1 with a bare global
    // reading the words are Owner, NumberK 3, ReadK 2, BinaryK 1, Store: eight words, deepest
    // point 2.
    Emit(Op::Store, variant, 0, -2);
    return true;
}

bool NumberLines::TakeIf(Command& line) {
    const auto* node = dynamic_cast<const If*>(std::as_const(line).GetNode());
    const int32_t code = line.Kind();
    if (!node || !node->keptText.View().empty() || !FitsWord(code)) return false;
    std::unique_ptr<ScriptInstruction> taken = line.TakeNode();
    // IfLine carries the line's code for Restore and at run time is only stepped over.
    Emit(Op::IfLine, 0, code, 0);
    PutCondition(static_cast<If&>(*taken).condition);
    // Exec returns the value on top as the line's outcome.
    Emit(Op::Test, 0, 0, -1);
    return true;
}

void NumberLines::PutCondition(BoolFunction& holder) {
    const int32_t kind = holder.Kind();
    // A kind outside the word range gets no node, which sends the condition to the BoolSide
    // fallback below.
    BoolValue* node = FitsWord(kind) ? holder.GetNode() : nullptr;
    // True and False fold to a Truth word holding their FixedInt value; Restore remakes them from
    // the kind alone.
    if (dynamic_cast<True*>(node) || dynamic_cast<False*>(node))
        return Emit(Op::Truth, 0, kind, 1, *node->FixedInt());
    if (auto* n = dynamic_cast<Not*>(node)) {
        PutCondition(n->condition);
        return Emit(Op::Not, 0, kind, 0);
    }
    // Xor has no jump: both sides are always evaluated.
    if (auto* n = dynamic_cast<Xor*>(node)) {
        PutCondition(n->first);
        PutCondition(n->second);
        return Emit(Op::Xor, 0, kind, -1);
    }
    if (node && (PutJoin<And>(*node, kind, Op::AndJump) || PutJoin<Or>(*node, kind, Op::OrJump) ||
                 PutComparison<Equal>(*node, kind) || PutComparison<Greater>(*node, kind) ||
                 PutComparison<Less>(*node, kind)))
        return;
    // Anything else is kept whole and run as its tree; its index into conditionSides_ rides in the
    // second word.
    Emit(Op::BoolSide, 0, 0, 1, int32_t(conditionSides_.size()));
    conditionSides_.push_back(std::move(holder));
}

template <class Kind>
bool NumberLines::PutJoin(BoolValue& node, int32_t kind, Op jump) {
    auto* join = dynamic_cast<Kind*>(&node);
    if (!join) return false;
    PutCondition(join->first);
    // The first side's value stays on the stack; the jump's operand is patched once the second
    // side is emitted and its length known.
    const size_t at = words_.size();
    // Counted as a pop: on the fall-through path the first value is dropped before the second is
    // pushed; on the jump path it stays as the join's result.
    Emit(jump, 0, kind, -1, 0);
    PutCondition(join->second);
    // With a second side that is one Truth (two words) the offset is 2 + 2 = 4, landing on the
    // word just after the join.
    words_[at + 1] = uint32_t(words_.size() - at);  // from the jump to the join's end
    return true;
}

template <class Kind>
bool NumberLines::PutComparison(BoolValue& node, int32_t kind) {
    auto* comparison = dynamic_cast<Kind*>(&node);
    if (!comparison) return false;
    constexpr int32_t op = int32_t(Kind::kOp);
    // With both sides literal one CompareKK word pushes the result and no operand touches the
    // stack.
    if (IsLiteral(comparison->first) && IsLiteral(comparison->second)) {
        Emit(Op::CompareKK, op, kind, 1, *comparison->first.FixedInt(),
             *comparison->second.FixedInt());
        return true;
    }
    Put(comparison->first);
    // Only the second side can be folded; a literal first side still goes through Put as a
    // Constant.
    if (IsLiteral(comparison->second)) {
        Emit(Op::CompareK, op, kind, 0, *comparison->second.FixedInt());
    } else {
        Put(comparison->second);
        Emit(Op::Compare, op, kind, -1);
    }
    return true;
}

void NumberLines::Put(Function& holder) {
    const int32_t kind = holder.Kind();
    // Any lone value whose kind fits, literal or not, becomes a Constant with its own kind, so
    // Restore remakes it as that kind.
    if (FitsWord(kind) && holder.ValueAlone())
        return Emit(Op::Constant, 0, kind, 1, *holder.FixedInt());
    Value* node = FitsWord(kind) ? holder.GetNode() : nullptr;
    // An operator failing Valid() is not compiled: it reaches the reading checks and then the side
    // fallback.
    if (auto* n = dynamic_cast<BinaryOperator*>(node); n && n->Valid()) {
        if (IsLiteral(n->left) && IsLiteral(n->right))
            return Emit(Op::BinaryKK, n->op, kind, 1, *n->left.FixedInt(), *n->right.FixedInt());
        Put(n->left);
        if (IsLiteral(n->right)) return Emit(Op::BinaryK, n->op, kind, 0, *n->right.FixedInt());
        Put(n->right);
        return Emit(Op::Binary, n->op, kind, -1);
    }
    if (auto* n = dynamic_cast<UnaryOperator*>(node); n && n->Valid()) {
        Put(n->operand);
        return Emit(Op::Unary, n->op, kind, 0);
    }
    // Readings that aren't bare, or of any other kind, fail every PutReading and become sides.
    if (node && (PutReading<ObjectVariable>(*node, kind, OwnObjectNumber) ||
                 PutReading<MonsterVariable>(*node, kind, OwnMonsterNumber) ||
                 PutReading<GlobalVariable>(*node, kind, GlobalNumber)))
        return;
    // The holder is moved into sides_; Exec evaluates it as a tree and pushes its result.
    Emit(Op::Side, 0, 0, 1, int32_t(sides_.size()));
    sides_.push_back(std::move(holder));
}

// The owner is settled before the number is evaluated, as the reading's own Answer does.
template <class Kind>
bool NumberLines::PutReading(Value& node, int32_t kind, int32_t variant) {
    auto* reading = dynamic_cast<Kind*>(&node);
    if (!reading || !IsBare(*reading)) return false;
    // A literal index folds the subject lookup and the read into one ReadK word, net depth +1.
    if (IsLiteral(reading->index)) {
        Emit(Op::ReadK, variant, kind, 1, *reading->index.FixedInt());
        return true;
    }
    // Subject pushes the owner and the index goes above it; Read takes both and leaves one value,
    // so the reading nets +1.
    Emit(Op::Subject, variant, 0, 1);
    Put(reading->index);
    Emit(Op::Read, variant, kind, -1);
    return true;
}

// pushed is the element's net effect on the stack; deepest_ is the high-water mark Take compares
// with kStackSize.
void NumberLines::Emit(Op op, int32_t variant, int32_t kind, int pushed) {
    words_.push_back(Word(op, variant, kind));
    depth_ += pushed;
    if (depth_ > deepest_) deepest_ = depth_;
}
// Operand words follow the element word as raw 32-bit copies; Exec casts them back to int32_t, so
// negative values survive.
void NumberLines::Emit(Op op, int32_t variant, int32_t kind, int pushed, int32_t a) {
    Emit(op, variant, kind, pushed);
    words_.push_back(uint32_t(a));
}
void NumberLines::Emit(Op op, int32_t variant, int32_t kind, int pushed, int32_t a, int32_t b) {
    Emit(op, variant, kind, pushed, a);
    words_.push_back(uint32_t(b));
}

// Variants outside the first two fall to the global reading, as in the dispatchers below.
inline IntOutcome NumberLines::Subject(int32_t variant, ScriptRun& run) {
    if (variant == OwnObjectNumber) return SubjectOf<ObjectVariable>(run);
    if (variant == OwnMonsterNumber) return SubjectOf<MonsterVariable>(run);
    return SubjectOf<GlobalVariable>(run);
}

inline IntOutcome NumberLines::ReadAt(int32_t variant, ScriptRun& run, int32_t who, int32_t n) {
    if (variant == OwnObjectNumber) return ObjectVariable::ReadAt(run, who, n);
    if (variant == OwnMonsterNumber) return MonsterVariable::ReadAt(run, who, n);
    return GlobalVariable::ReadAt(run, who, n);
}

inline IntOutcome NumberLines::Owner(int32_t variant, ScriptRun& run) {
    if (variant == ToOwnObject) return SetObjectVariable::ImplicitOwner(run);
    if (variant == ToOwnMonster) return SetMonsterVariable::ImplicitOwner(run);
    return SetGlobalVariable::ImplicitOwner(run);
}

inline IntOutcome NumberLines::CheckNumber(int32_t variant, ScriptRun& run, int32_t n) {
    if (variant == ToOwnObject) return SetObjectVariable::CheckNumber(run, n);
    if (variant == ToOwnMonster) return SetMonsterVariable::CheckNumber(run, n);
    return SetGlobalVariable::CheckNumber(run, n);
}

inline void NumberLines::Store(int32_t variant, int32_t owner, int32_t n, int32_t v) {
    if (variant == ToOwnObject) return SetObjectVariable::Store(owner, n, v);
    if (variant == ToOwnMonster) return SetMonsterVariable::Store(owner, n, v);
    return SetGlobalVariable::Store(owner, n, v);
}

// Each element goes on straight to the next one's code (a table of labels, the compiler's
// own extension): the processor learns each element's successors, where one shared switch
// would leave it guessing.
#if defined(__GNUC__) && !defined(__clang__)
// (GCC would otherwise merge the jumps into one again.)
[[gnu::optimize("no-gcse", "no-crossjumping")]]
#endif
IntOutcome
NumberLines::Exec(size_t index, ScriptRun& run) const {
    // The labels must stay in the order of Op's values, since each word's low byte indexes this
    // table; the assertion checks only the count.
    static const void* const kCode[] = {
        &&Constant, &&Binary,    &&BinaryK, &&BinaryKK, &&Unary,  &&Subject, &&Read,     &&ReadK,
        &&Side,     &&Owner,     &&Number,  &&NumberK,  &&Store,  &&IfLine,  &&Truth,    &&Compare,
        &&CompareK, &&CompareKK, &&Not,     &&AndJump,  &&OrJump, &&Xor,     &&BoolSide, &&Test};
    static_assert(std::size(kCode) == size_t(Op::Test) + 1);
// Jumps straight to the handler for the word at `at`; every handler moves `at` past its operands
// before the next jump.
#define KV_NEXT goto* kCode[*at & 0xFF]
// Handlers set top first so top[-1] is the slot the result belongs in; a failed outcome ends the
// line at once with that failure.
#define KV_TAKE(outcome)                \
    do {                                \
        const IntOutcome r = (outcome); \
        if (!r) return r;               \
        top[-1] = r.value;              \
    } while (0)
    // Uninitialised; Take keeps only lines whose deepest_ fits, so the handlers stay within
    // kStackSize.
    int32_t stack[kStackSize];
    int32_t* top = stack;  // the first free place
    // Set by Owner and read by Store; a reading's owner goes on the stack instead.
    int32_t owner = -1;
    // Expects a line whose start Take set.
    const uint32_t* at = &words_[size_t(lines_[index].start)];
    KV_NEXT;
Constant:
    *top++ = int32_t(at[1]);
    at += 2;
    KV_NEXT;
Binary:
    --top;
    // The right operand is popped and its result replaces the left operand's slot.
    KV_TAKE(BinaryOperator::Apply(VariantOf(*at), top[-1], top[0], run));
    at += 1;
    KV_NEXT;
BinaryK:
    KV_TAKE(BinaryOperator::Apply(VariantOf(*at), top[-1], int32_t(at[1]), run));
    at += 2;
    KV_NEXT;
BinaryKK:
    // Both operands come from the words, so a new slot is made for the result.
    ++top;
    KV_TAKE(BinaryOperator::Apply(VariantOf(*at), int32_t(at[1]), int32_t(at[2]), run));
    at += 3;
    KV_NEXT;
Unary:
    KV_TAKE(UnaryOperator::Apply(VariantOf(*at), top[-1], run));
    at += 1;
    KV_NEXT;
Subject:
    ++top;
    KV_TAKE(Subject(VariantOf(*at), run));
    at += 1;
    KV_NEXT;
Read:
    --top;
    // After the pop top[0] is the number and top[-1] the subject, which the read value replaces.
    KV_TAKE(ReadAt(VariantOf(*at), run, top[-1], top[0]));
    at += 1;
    KV_NEXT;
ReadK:
    ++top;
    // The subject is fetched into the new slot, then overwritten by the read of the literal
    // number.
    KV_TAKE(Subject(VariantOf(*at), run));
    KV_TAKE(ReadAt(VariantOf(*at), run, top[-1], int32_t(at[1])));
    at += 2;
    KV_NEXT;
Side:
    ++top;
    // The second word indexes sides_; the kept tree runs with the same run and its failure ends
    // the line.
    KV_TAKE(sides_[at[1]].Eval(run));
    at += 2;
    KV_NEXT;
Owner : {
    // The owner can fail; its value is kept outside the stack until Store.
    const IntOutcome r = Owner(VariantOf(*at), run);
    if (!r) return r;
    owner = r.value;
    at += 1;
    KV_NEXT;
}
Number:
    // CheckNumber's returned value replaces the number in place, so Store writes to whatever
    // number it returns.
    KV_TAKE(CheckNumber(VariantOf(*at), run, top[-1]));
    at += 1;
    KV_NEXT;
NumberK:
    ++top;
    KV_TAKE(CheckNumber(VariantOf(*at), run, int32_t(at[1])));
    at += 2;
    KV_NEXT;
Store:
    // top[-2] is the checked number and top[-1] the value; the line's outcome after the store is
    // 0.
    Store(VariantOf(*at), owner, top[-2], top[-1]);
    return 0;
IfLine:
    at += 1;
    KV_NEXT;
Truth:
    *top++ = int32_t(at[1]);
    at += 2;
    KV_NEXT;
Compare:
    --top;
    // <=> gives an ordering that Holds tests against the element's CompareOp; the result is 0 or
    // 1.
    top[-1] = ::Holds(CompareOp(VariantOf(*at)), top[-1] <=> top[0]) ? 1 : 0;
    at += 1;
    KV_NEXT;
CompareK:
    top[-1] = ::Holds(CompareOp(VariantOf(*at)), top[-1] <=> int32_t(at[1])) ? 1 : 0;
    at += 2;
    KV_NEXT;
CompareKK:
    *top++ = ::Holds(CompareOp(VariantOf(*at)), int32_t(at[1]) <=> int32_t(at[2])) ? 1 : 0;
    at += 3;
    KV_NEXT;
Not:
    top[-1] = top[-1] == 0 ? 1 : 0;
    at += 1;
    KV_NEXT;
AndJump:
    // A false first side stays as the join's 0 and `at` jumps past the second side; otherwise it
    // is dropped and the second side's value becomes the result.
    if (top[-1] == 0) {
        at += at[1];
    } else {
        --top;
        at += 2;
    }
    KV_NEXT;
OrJump:
    if (top[-1] != 0) {
        // A true first side is set to 1 before the jump; a false one is dropped.
        top[-1] = 1;
        at += at[1];
    } else {
        --top;
        at += 2;
    }
    KV_NEXT;
Xor:
    --top;
    // Both sides are reduced to true or false first, so 2 xor 3 gives 0.
    top[-1] = (top[-1] != 0) != (top[0] != 0) ? 1 : 0;
    at += 1;
    KV_NEXT;
BoolSide:
    ++top;
    KV_TAKE(conditionSides_[at[1]].Eval(run));
    at += 2;
    KV_NEXT;
Test:
    // For a BoolSide on top this is whatever its Eval returned, not necessarily 0 or 1.
    return top[-1];
#undef KV_TAKE
#undef KV_NEXT
}

// The words run again with the holders they stand for on the stack.
// A join whose second condition ends at `end`.
struct NumberLines::PendingJoin {
    // The word after the join's second side; when the replay reaches it the top two conditions
    // become the join.
    const uint32_t* end;
    int32_t kind;
    Op jump;
};

// Number elements push and pop Function holders and condition elements BoolFunction holders,
// mirroring Exec's stack, until Store or Test sets the rebuilt instruction on the line.
void NumberLines::Restore(size_t index, Command& line) const {
    std::vector<Function> stack;
    auto pop = [&stack] {
        Function top = std::move(stack.back());
        stack.pop_back();
        return top;
    };
    std::vector<BoolFunction> conditions;
    auto popCondition = [&conditions] {
        BoolFunction top = std::move(conditions.back());
        conditions.pop_back();
        return top;
    };
    std::vector<PendingJoin> joins;
    int32_t code = 0;
    for (const uint32_t* at = &words_[size_t(lines_[index].start)];;) {
        // Several joins end on the same word when nested ones close together, as in A or (B and
        // C); the innermost was pushed last, so it is combined first.
        while (!joins.empty() && joins.back().end == at) {
            BoolFunction second = popCondition();
            BoolFunction first = popCondition();
            conditions.push_back(
                Joining(joins.back().kind, joins.back().jump, std::move(first), std::move(second)));
            joins.pop_back();
        }
        const uint32_t word = *at;
        const int32_t variant = VariantOf(word), kind = KindOf(word);
        switch (OpOf(word)) {
            case Op::Constant:
                stack.push_back(Literal(kind, int32_t(at[1])));
                at += 2;
                break;
            case Op::Binary: {
                Function b = pop();
                Function a = pop();
                stack.push_back(Binary(kind, variant, std::move(a), std::move(b)));
                at += 1;
                break;
            }
            case Op::BinaryK: {
                Function a = pop();
                stack.push_back(
                    Binary(kind, variant, std::move(a), Literal(kLiteralKind, int32_t(at[1]))));
                at += 2;
                break;
            }
            case Op::BinaryKK:
                stack.push_back(Binary(kind, variant, Literal(kLiteralKind, int32_t(at[1])),
                                       Literal(kLiteralKind, int32_t(at[2]))));
                at += 3;
                break;
            case Op::Unary: {
                auto node = std::make_unique<UnaryOperator>();
                node->op = variant;
                node->operand = pop();
                stack.emplace_back().Set(kind, std::move(node));
                at += 1;
                break;
            }
            case Op::Subject:
            // Subject and Number have no node of their own: the reading and assignment rebuilt
            // from the surrounding words stand for them.
            case Op::Number:
                at += 1;
                break;
            case Op::Read:
                stack.push_back(Reading(variant, kind, pop()));
                at += 1;
                break;
            case Op::ReadK:
                stack.push_back(Reading(variant, kind, Literal(kLiteralKind, int32_t(at[1]))));
                at += 2;
                break;
            case Op::Side:
                // The holder is copied, not moved, so sides_ stays whole for Exec and later
                // Restores on this const object.
                stack.push_back(sides_[at[1]]);
                at += 2;
                break;
            case Op::Owner:
                // The line's code from Owner or IfLine is kept for the final line.Set.
                code = kind;
                at += 1;
                break;
            case Op::NumberK:
                // NumberK remakes its number as a kLiteralKind literal, which is why
                // TakeAssignment folded only such literals.
                stack.push_back(Literal(kLiteralKind, int32_t(at[1])));
                at += 2;
                break;
            case Op::Store: {
                Function value = pop();
                Function number = pop();
                line.Set(code, Assignment(variant, std::move(number), std::move(value)));
                return;
            }
            case Op::IfLine:
                code = kind;
                at += 1;
                break;
            case Op::Truth:
                // The kind alone remakes True or False; the value word is skipped.
                conditions.emplace_back().Set(kind, BoolFunction::Kinds().Make(kind));
                at += 2;
                break;
            case Op::Compare: {
                Function b = pop();
                Function a = pop();
                conditions.push_back(Comparing(kind, variant, std::move(a), std::move(b)));
                at += 1;
                break;
            }
            case Op::CompareK: {
                Function a = pop();
                conditions.push_back(
                    Comparing(kind, variant, std::move(a), Literal(kLiteralKind, int32_t(at[1]))));
                at += 2;
                break;
            }
            case Op::CompareKK:
                conditions.push_back(Comparing(kind, variant, Literal(kLiteralKind, int32_t(at[1])),
                                               Literal(kLiteralKind, int32_t(at[2]))));
                at += 3;
                break;
            case Op::Not: {
                auto node = std::make_unique<::Not>();
                node->condition = popCondition();
                conditions.emplace_back().Set(kind, std::move(node));
                at += 1;
                break;
            }
            case Op::AndJump:
            case Op::OrJump:
                // The end is the jump's own target, at + at[1], the word Exec's jump would land
                // on.
                joins.push_back({at + at[1], kind, OpOf(word)});
                at += 2;
                break;
            case Op::Xor: {
                BoolFunction second = popCondition();
                BoolFunction first = popCondition();
                conditions.push_back(Joining(kind, Op::Xor, std::move(first), std::move(second)));
                at += 1;
                break;
            }
            case Op::BoolSide:
                conditions.push_back(conditionSides_[at[1]]);
                at += 2;
                break;
            case Op::Test: {
                auto node = std::make_unique<If>();
                node->condition = popCondition();
                line.Set(code, std::move(node));
                return;
            }
        }
    }
}

Function NumberLines::Literal(int32_t kind, int32_t value) {
    // Make builds the node for the kind, then the fixed value is set on it.
    std::unique_ptr<Value> node = Function::Kinds().Make(kind);
    node->SetFixedInt(value);
    Function holder;
    holder.Set(kind, std::move(node));
    return holder;
}

Function NumberLines::Binary(int32_t kind, int32_t op, Function a, Function b) {
    auto node = std::make_unique<BinaryOperator>();
    node->op = op;
    node->left = std::move(a);
    node->right = std::move(b);
    Function holder;
    holder.Set(kind, std::move(node));
    return holder;
}

Function NumberLines::Reading(int32_t variant, int32_t kind, Function index) {
    if (variant == OwnObjectNumber) return ReadingOf<ObjectVariable>(kind, std::move(index));
    if (variant == OwnMonsterNumber) return ReadingOf<MonsterVariable>(kind, std::move(index));
    return ReadingOf<GlobalVariable>(kind, std::move(index));
}

std::unique_ptr<ScriptInstruction> NumberLines::Assignment(int32_t variant, Function number,
                                                           Function value) {
    if (variant == ToOwnObject)
        return AssignmentOf<SetObjectVariable>(std::move(number), std::move(value));
    if (variant == ToOwnMonster)
        return AssignmentOf<SetMonsterVariable>(std::move(number), std::move(value));
    return AssignmentOf<SetGlobalVariable>(std::move(number), std::move(value));
}

// The op byte picks which of Equal, Greater or Less receives the two sides.
BoolFunction NumberLines::Comparing(int32_t kind, int32_t op, Function a, Function b) {
    BoolFunction holder;
    auto make = [&](auto node) {
        node->first = std::move(a);
        node->second = std::move(b);
        holder.Set(kind, std::move(node));
    };
    if (CompareOp(op) == CompareOp::Equal) make(std::make_unique<Equal>());
    if (CompareOp(op) == CompareOp::Greater) make(std::make_unique<Greater>());
    if (CompareOp(op) == CompareOp::Less) make(std::make_unique<Less>());
    return holder;
}

// Used both for Xor words and for joins closed through the pending list.
BoolFunction NumberLines::Joining(int32_t kind, Op jump, BoolFunction first, BoolFunction second) {
    BoolFunction holder;
    auto make = [&](auto node) {
        node->first = std::move(first);
        node->second = std::move(second);
        holder.Set(kind, std::move(node));
    };
    if (jump == Op::AndJump) make(std::make_unique<And>());
    if (jump == Op::OrJump) make(std::make_unique<Or>());
    if (jump == Op::Xor) make(std::make_unique<::Xor>());
    return holder;
}

std::unique_ptr<CompiledLines> NumberLines::Clone() const {
    // Copies every member, including the kept holders in sides_ and conditionSides_.
    return std::make_unique<NumberLines>(*this);
}
