#include "levelscript/compiled/LineWords.h"

#include <iterator>
#include <utility>

#include "levelscript/instructions/VariableAssignment.h"
#include "levelscript/readings/VariableReadings.h"
#include "script/conditions/LogicalConditions.h"
#include "script/conditions/NumericComparisons.h"
#include "script/conditions/StringComparisons.h"
#include "script/flow/FlowControl.h"
#include "script/numeric/ArithmeticOperators.h"
#include "script/numeric/StringMeasures.h"
#include "script/string/AppendStr.h"
#include "script/string/NumberConversions.h"
#include "script/string/StringLiteral.h"
#include "script/string/Substrings.h"

namespace {

// The readings and assignments that have the form, by variant.
enum Reading : int32_t {
    OwnObjectNumber,
    OwnMonsterNumber,
    GlobalNumber,
    OwnObjectText,
    OwnMonsterText,
    GlobalText
};
enum Assignment : int32_t {
    ToOwnObject,
    ToOwnMonster,
    ToGlobal,
    TextToOwnObject,
    TextToOwnMonster,
    TextToGlobal
};
// The variants of the text calls.
enum PieceEnd : int32_t { LeftEnd, RightEnd };
enum Conversion : int32_t { ToDecimal, ToCharacter };
enum Measurement : int32_t { Length, FirstCode, NumberValue };

// The code of the integer literal (levelscript/catalog/FunctionKinds.cpp): the literals that an
// element carries are of this kind; any other literal is a Constant of its own kind.
constexpr int32_t kLiteralKind = 1;

// Kind codes fit the high half of a word.
bool FitsWord(int32_t kind) {
    return kind > 0 && kind <= 0xFFFF;
}

bool IsLiteral(const Function& holder) {
    return holder.ValueAlone() && holder.Kind() == kLiteralKind;
}

template <class Kind>
constexpr bool kOwned = requires(Kind k) {
    k.own;
};

// A reading of the script's own owner, or of the level: the form a bare reading has.
template <class Kind>
bool IsBare(const Kind& k) {
    if constexpr (kOwned<Kind>) return k.own == 1 && k.owner.IsDefault();
    return true;
}

template <class Kind>
bool WritesOwnOrLevel(const Kind& k) {
    if constexpr (Kind::kHasTarget) return k.implicitTarget == 1 && k.target.IsDefault();
    return true;
}

template <class Kind>
IntOutcome SubjectOf(ScriptRun& run) {
    if constexpr (kOwned<Kind>) return Kind::OwnSubject(run);
    return -1;
}

// A holder of kind `kind` holding `node`.
template <class Holder, class Node>
Holder Held(int32_t kind, std::unique_ptr<Node> node) {
    Holder holder;
    holder.Set(kind, std::move(node));
    return holder;
}

template <class Kind, class Holder = Function>
Holder ReadingOf(int32_t kind, Function index) {
    auto node = std::make_unique<Kind>();
    node->index = std::move(index);
    return Held<Holder>(kind, std::move(node));
}

template <class Kind, class Value>
std::unique_ptr<ScriptInstruction> AssignmentOf(Function number, Value value) {
    auto node = std::make_unique<Kind>();
    node->number = std::move(number);
    node->value = std::move(value);
    return node;
}

// The comparison `op` of two operands, held as kind `kind`.
template <class EqualKind, class GreaterKind, class LessKind, class Operand>
BoolFunction ComparisonOf(int32_t kind, int32_t op, Operand a, Operand b) {
    BoolFunction holder;
    auto make = [&](auto node) {
        node->first = std::move(a);
        node->second = std::move(b);
        holder.Set(kind, std::move(node));
    };
    if (CompareOp(op) == CompareOp::Equal) make(std::make_unique<EqualKind>());
    if (CompareOp(op) == CompareOp::Greater) make(std::make_unique<GreaterKind>());
    if (CompareOp(op) == CompareOp::Less) make(std::make_unique<LessKind>());
    return holder;
}

// A call of one operand, held as kind `kind`.
template <class Holder, class Kind, class Operand>
Holder CallOf(int32_t kind, Operand operand) {
    auto node = std::make_unique<Kind>();
    node->operand = std::move(operand);
    return Held<Holder>(kind, std::move(node));
}

// The code under which a family's table makes `Kind` (-1: none), found once.
template <class Kind>
int32_t CodeOf() {
    static const int32_t code = [] {
        auto find = [](const auto& kinds) {
            for (const auto& row : kinds.Rows()) {
                if (dynamic_cast<Kind*>(kinds.Make(row.code).get())) return row.code;
            }
            return int32_t(-1);
        };
        if constexpr (std::is_base_of_v<Value, Kind>) return find(Function::Kinds());
        if constexpr (std::is_base_of_v<BoolValue, Kind>) return find(BoolFunction::Kinds());
        if constexpr (std::is_base_of_v<StringValue, Kind>) return find(StringFunction::Kinds());
        if constexpr (std::is_base_of_v<ScriptInstruction, Kind>) return find(Command::Kinds());
    }();
    return code;
}

// The node as `Kind` when its holder's code is Kind's: one code test for most kinds tried, and
// one cast for the kind that matches.
template <class Kind, class Node>
Kind* As(Node* node, int32_t code) {
    return node && code == CodeOf<Kind>() ? dynamic_cast<Kind*>(node) : nullptr;
}

}  // namespace

std::unique_ptr<CompiledLines> CompileLines(std::vector<Command>& lines) {
    auto compact = std::make_unique<LineWords>();
    if (!compact->Take(lines)) return nullptr;
    return compact;
}

bool LineWords::Take(std::vector<Command>& lines) {
    lines_.resize(lines.size());
    bool taken = false;
    for (size_t i = 0; i < lines.size(); ++i) {
        lines_[i] = {lines[i].Inert() ? kInert : kTree, lines[i].TypeCode()};
        const size_t start = words_.size();
        const size_t sides = sides_.size();
        const size_t conditionSides = conditionSides_.size();
        const size_t textSides = textSides_.size();
        depth_ = deepest_ = 0;
        if (!TakeAssignment<SetObjectVariable>(lines[i], ToOwnObject) &&
            !TakeAssignment<SetMonsterVariable>(lines[i], ToOwnMonster) &&
            !TakeAssignment<SetGlobalVariable>(lines[i], ToGlobal) &&
            !TakeAssignment<SetObjectVariableStr>(lines[i], TextToOwnObject) &&
            !TakeAssignment<SetMonsterVariableStr>(lines[i], TextToOwnMonster) &&
            !TakeAssignment<SetGlobalVariableStr>(lines[i], TextToGlobal) && !TakeIf(lines[i]))
            continue;
        lines_[i].start = int32_t(start);
        if (deepest_ <= kStackSize) {
            taken = true;
            continue;
        }
        // Deeper than the stack: the line is given its tree back.
        Restore(i, lines[i]);
        words_.resize(start);
        sides_.resize(sides);
        conditionSides_.resize(conditionSides);
        textSides_.resize(textSides);
        lines_[i].start = kTree;
    }
    words_.shrink_to_fit();
    sides_.shrink_to_fit();
    conditionSides_.shrink_to_fit();
    textSides_.shrink_to_fit();
    return taken;
}

template <class Kind>
bool LineWords::TakeAssignment(Command& line, int32_t variant) {
    const auto* node = As<const Kind>(std::as_const(line).GetNode(), line.Kind());
    // A line that keeps text after its instruction prints it: it stays a tree.
    if (!node || !node->keptText.View().empty() || !WritesOwnOrLevel(*node)) return false;
    const int32_t code = line.Kind();
    if (!FitsWord(code)) return false;
    std::unique_ptr<ScriptInstruction> taken = line.TakeNode();
    auto& assignment = static_cast<Kind&>(*taken);
    Emit(Op::Owner, variant, code, 0);
    if (IsLiteral(assignment.number)) {
        Emit(Op::NumberK, variant, 0, 1, *assignment.number.FixedInt());
    } else {
        Put(assignment.number);
        Emit(Op::Number, variant, 0, 0);
    }
    if constexpr (Kind::kNumeric) {
        Put(assignment.value);
        Emit(Op::Store, variant, 0, -2);
    } else {
        PutText(assignment.value);
        Emit(Op::TextStore, variant, 0, -2);
    }
    return true;
}

bool LineWords::TakeIf(Command& line) {
    const auto* node = As<const If>(std::as_const(line).GetNode(), line.Kind());
    const int32_t code = line.Kind();
    if (!node || !node->keptText.View().empty() || !FitsWord(code)) return false;
    std::unique_ptr<ScriptInstruction> taken = line.TakeNode();
    Emit(Op::IfLine, 0, code, 0);
    PutCondition(static_cast<If&>(*taken).condition);
    Emit(Op::Test, 0, 0, -1);
    return true;
}

void LineWords::PutCondition(BoolFunction& holder) {
    const int32_t kind = holder.Kind();
    BoolValue* node = FitsWord(kind) ? holder.GetNode() : nullptr;
    if (As<True>(node, kind) || As<False>(node, kind))
        return Emit(Op::Truth, 0, kind, 1, *node->FixedInt());
    if (auto* n = As<Not>(node, kind)) {
        PutCondition(n->condition);
        return Emit(Op::Not, 0, kind, 0);
    }
    if (auto* n = As<Xor>(node, kind)) {
        PutCondition(n->first);
        PutCondition(n->second);
        return Emit(Op::Xor, 0, kind, -1);
    }
    if (node && (PutJoin<And>(*node, kind, Op::AndJump) || PutJoin<Or>(*node, kind, Op::OrJump) ||
                 PutComparison<Equal>(*node, kind) || PutComparison<Greater>(*node, kind) ||
                 PutComparison<Less>(*node, kind) || PutTextComparison(*node, kind)))
        return;
    Emit(Op::BoolSide, 0, 0, 1, int32_t(conditionSides_.size()));
    conditionSides_.push_back(std::move(holder));
}

template <class Kind>
bool LineWords::PutJoin(BoolValue& node, int32_t kind, Op jump) {
    auto* join = As<Kind>(&node, kind);
    if (!join) return false;
    PutCondition(join->first);
    const size_t at = words_.size();
    Emit(jump, 0, kind, -1, 0);
    PutCondition(join->second);
    words_[at + 1] = uint32_t(words_.size() - at);  // from the jump to the join's end
    return true;
}

template <class Kind>
bool LineWords::PutComparison(BoolValue& node, int32_t kind) {
    auto* comparison = As<Kind>(&node, kind);
    if (!comparison) return false;
    constexpr int32_t op = int32_t(Kind::kOp);
    if (IsLiteral(comparison->first) && IsLiteral(comparison->second)) {
        Emit(Op::CompareKK, op, kind, 1, *comparison->first.FixedInt(),
             *comparison->second.FixedInt());
        return true;
    }
    Put(comparison->first);
    if (IsLiteral(comparison->second)) {
        Emit(Op::CompareK, op, kind, 0, *comparison->second.FixedInt());
    } else {
        Put(comparison->second);
        Emit(Op::Compare, op, kind, -1);
    }
    return true;
}

void LineWords::Put(Function& holder) {
    const int32_t kind = holder.Kind();
    if (FitsWord(kind) && holder.ValueAlone())
        return Emit(Op::Constant, 0, kind, 1, *holder.FixedInt());
    Value* node = FitsWord(kind) ? holder.GetNode() : nullptr;
    if (auto* n = As<BinaryOperator>(node, kind); n && n->Valid()) {
        if (IsLiteral(n->left) && IsLiteral(n->right))
            return Emit(Op::BinaryKK, n->op, kind, 1, *n->left.FixedInt(), *n->right.FixedInt());
        Put(n->left);
        if (IsLiteral(n->right)) return Emit(Op::BinaryK, n->op, kind, 0, *n->right.FixedInt());
        Put(n->right);
        return Emit(Op::Binary, n->op, kind, -1);
    }
    if (auto* n = As<UnaryOperator>(node, kind); n && n->Valid()) {
        Put(n->operand);
        return Emit(Op::Unary, n->op, kind, 0);
    }
    if (node && (PutReading<ObjectVariable>(*node, kind, OwnObjectNumber) ||
                 PutReading<MonsterVariable>(*node, kind, OwnMonsterNumber) ||
                 PutReading<GlobalVariable>(*node, kind, GlobalNumber) || PutMeasure(*node, kind)))
        return;
    Emit(Op::Side, 0, 0, 1, int32_t(sides_.size()));
    sides_.push_back(std::move(holder));
}

// The owner is settled before the number is evaluated, as the reading's own Answer does.
template <class Kind, class Node>
bool LineWords::PutReading(Node& node, int32_t kind, int32_t variant) {
    constexpr bool kText = std::is_base_of_v<StringValue, Kind>;
    auto* reading = As<Kind>(&node, kind);
    if (!reading || !IsBare(*reading)) return false;
    if (IsLiteral(reading->index)) {
        Emit(kText ? Op::TextReadK : Op::ReadK, variant, kind, 1, *reading->index.FixedInt());
        return true;
    }
    Emit(Op::Subject, variant, 0, 1);
    Put(reading->index);
    Emit(kText ? Op::TextRead : Op::Read, variant, kind, -1);
    return true;
}

void LineWords::PutText(StringFunction& holder) {
    const int32_t kind = holder.Kind();
    StringValue* node = FitsWord(kind) ? holder.GetNode() : nullptr;
    if (auto* literal = As<StringLiteral>(node, kind)) {
        Emit(Op::Text, 0, kind, 1);
        return PutBytes(literal->value);
    }
    if (node &&
        (PutReading<ObjectVariableStr>(*node, kind, OwnObjectText) ||
         PutReading<MonsterVariableStr>(*node, kind, OwnMonsterText) ||
         PutReading<GlobalVariableStr>(*node, kind, GlobalText) || PutTextCall(*node, kind)))
        return;
    Emit(Op::TextSide, 0, 0, 1, int32_t(textSides_.size()));
    textSides_.push_back(std::move(holder));
}

bool LineWords::PutTextCall(StringValue& node, int32_t kind) {
    if (auto* n = As<AppendStr>(&node, kind)) {
        for (StringFunction& operand : n->operands) PutText(operand);
        const int32_t count = int32_t(n->operands.size());
        Emit(Op::Join, 0, kind, 1 - count, count);
        return true;
    }
    auto piece = [&](auto* n, int32_t end) {
        PutText(n->source);
        Put(n->count);
        Emit(Op::Piece, end, kind, -1);
        return true;
    };
    if (auto* n = As<LeftStr>(&node, kind)) return piece(n, LeftEnd);
    if (auto* n = As<RightStr>(&node, kind)) return piece(n, RightEnd);
    auto convert = [&](auto* n, int32_t to) {
        Put(n->operand);
        Emit(Op::Convert, to, kind, 0);
        return true;
    };
    if (auto* n = As<IntStr>(&node, kind)) return convert(n, ToDecimal);
    if (auto* n = As<ChrStr>(&node, kind)) return convert(n, ToCharacter);
    return false;
}

bool LineWords::PutMeasure(Value& node, int32_t kind) {
    auto measure = [&](auto* n, int32_t what) {
        PutText(n->operand);
        Emit(Op::Measure, what, kind, 0);
        return true;
    };
    if (auto* n = As<Len>(&node, kind)) return measure(n, Length);
    if (auto* n = As<Asc>(&node, kind)) return measure(n, FirstCode);
    if (auto* n = As<Val>(&node, kind)) return measure(n, NumberValue);
    return false;
}

// A literal operand is compared where it lies in the words, not copied first.
bool LineWords::PutTextComparison(BoolValue& node, int32_t kind) {
    auto literal = [](StringFunction& h) { return As<StringLiteral>(h.GetNode(), h.Kind()); };
    auto compare = [&](auto* n) {
        const int32_t op = int32_t(std::remove_pointer_t<decltype(n)>::kOp);
        const StringLiteral* first = literal(n->first);
        const StringLiteral* second = literal(n->second);
        if (first && second) {
            Emit(Op::TextCompareKK, op, kind, 1);
            PutBytes(first->value);
            PutBytes(second->value);
        } else if (second) {
            PutText(n->first);
            Emit(Op::TextCompareK, op, kind, 0);
            PutBytes(second->value);
        } else {
            PutText(n->first);
            PutText(n->second);
            Emit(Op::TextCompare, op, kind, -1);
        }
        return true;
    };
    if (auto* n = As<StrEqual>(&node, kind)) return compare(n);
    if (auto* n = As<StrGreater>(&node, kind)) return compare(n);
    if (auto* n = As<StrLess>(&node, kind)) return compare(n);
    return false;
}

void LineWords::PutBytes(const std::string& text) {
    words_.push_back(uint32_t(text.size()));
    for (size_t i = 0; i < text.size(); i += 4) {
        uint32_t bytes = 0;
        text.copy(reinterpret_cast<char*>(&bytes), 4, i);
        words_.push_back(bytes);
    }
}

std::string_view LineWords::Bytes(const uint32_t*& at) {
    const size_t length = *at;
    const std::string_view text(reinterpret_cast<const char*>(at + 1), length);
    at += 1 + (length + 3) / 4;
    return text;
}

void LineWords::Emit(Op op, int32_t variant, int32_t kind, int pushed) {
    words_.push_back(Word(op, variant, kind));
    depth_ += pushed;
    if (depth_ > deepest_) deepest_ = depth_;
}
void LineWords::Emit(Op op, int32_t variant, int32_t kind, int pushed, int32_t a) {
    Emit(op, variant, kind, pushed);
    words_.push_back(uint32_t(a));
}
void LineWords::Emit(Op op, int32_t variant, int32_t kind, int pushed, int32_t a, int32_t b) {
    Emit(op, variant, kind, pushed, a);
    words_.push_back(uint32_t(b));
}

inline IntOutcome LineWords::Subject(int32_t variant, ScriptRun& run) {
    if (variant == OwnObjectNumber) return SubjectOf<ObjectVariable>(run);
    if (variant == OwnMonsterNumber) return SubjectOf<MonsterVariable>(run);
    if (variant == OwnObjectText) return SubjectOf<ObjectVariableStr>(run);
    if (variant == OwnMonsterText) return SubjectOf<MonsterVariableStr>(run);
    return -1;
}

inline IntOutcome LineWords::ReadAt(int32_t variant, ScriptRun& run, int32_t who, int32_t n) {
    if (variant == OwnObjectNumber) return ObjectVariable::ReadAt(run, who, n);
    if (variant == OwnMonsterNumber) return MonsterVariable::ReadAt(run, who, n);
    return GlobalVariable::ReadAt(run, who, n);
}

inline IntOutcome LineWords::Owner(int32_t variant, ScriptRun& run) {
    if (variant == ToOwnObject) return SetObjectVariable::ImplicitOwner(run);
    if (variant == ToOwnMonster) return SetMonsterVariable::ImplicitOwner(run);
    if (variant == TextToOwnObject) return SetObjectVariableStr::ImplicitOwner(run);
    if (variant == TextToOwnMonster) return SetMonsterVariableStr::ImplicitOwner(run);
    return -1;
}

inline IntOutcome LineWords::CheckNumber(int32_t variant, ScriptRun& run, int32_t n) {
    if (variant == ToOwnObject) return SetObjectVariable::CheckNumber(run, n);
    if (variant == ToOwnMonster) return SetMonsterVariable::CheckNumber(run, n);
    if (variant == ToGlobal) return SetGlobalVariable::CheckNumber(run, n);
    if (variant == TextToOwnObject) return SetObjectVariableStr::CheckNumber(run, n);
    if (variant == TextToOwnMonster) return SetMonsterVariableStr::CheckNumber(run, n);
    return SetGlobalVariableStr::CheckNumber(run, n);
}

inline void LineWords::Store(int32_t variant, int32_t owner, int32_t n, int32_t v) {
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
LineWords::Exec(size_t index, ScriptRun& run) const {
    static const void* const kCode[] = {
        &&Constant, &&Binary,    &&BinaryK, &&BinaryKK, &&Unary,  &&Subject, &&Read,     &&ReadK,
        &&Side,     &&Owner,     &&Number,  &&NumberK,  &&Store,  &&IfLine,  &&Truth,    &&Compare,
        &&CompareK, &&CompareKK, &&Not,     &&AndJump,  &&OrJump, &&Xor,     &&BoolSide, &&Test,
        &&TextOp,   &&TextOp,    &&TextOp,  &&TextOp,   &&TextOp, &&TextOp,  &&TextOp,   &&TextOp,
        &&TextOp,   &&TextOp,    &&TextOp,  &&TextStore};
    static_assert(std::size(kCode) == size_t(Op::TextStore) + 1);
#define KV_NEXT goto* kCode[*at & 0xFF]
#define KV_TAKE(outcome)                \
    do {                                \
        const IntOutcome r = (outcome); \
        if (!r) return r;               \
        top[-1] = r.value;              \
    } while (0)
    int32_t stack[kStackSize];
    int32_t* top = stack;  // the first free place
    int32_t owner = -1;
    ScratchText scratch;  // the texts: taken when the first is made
    const uint32_t* at = &words_[size_t(lines_[index].start)];
    KV_NEXT;
Constant:
    *top++ = int32_t(at[1]);
    at += 2;
    KV_NEXT;
Binary:
    --top;
    KV_TAKE(BinaryOperator::Apply(VariantOf(*at), top[-1], top[0], run));
    at += 1;
    KV_NEXT;
BinaryK:
    KV_TAKE(BinaryOperator::Apply(VariantOf(*at), top[-1], int32_t(at[1]), run));
    at += 2;
    KV_NEXT;
BinaryKK:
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
    KV_TAKE(ReadAt(VariantOf(*at), run, top[-1], top[0]));
    at += 1;
    KV_NEXT;
ReadK:
    ++top;
    KV_TAKE(Subject(VariantOf(*at), run));
    KV_TAKE(ReadAt(VariantOf(*at), run, top[-1], int32_t(at[1])));
    at += 2;
    KV_NEXT;
Side:
    ++top;
    KV_TAKE(sides_[at[1]].Eval(run));
    at += 2;
    KV_NEXT;
Owner : {
    const IntOutcome r = Owner(VariantOf(*at), run);
    if (!r) return r;
    owner = r.value;
    at += 1;
    KV_NEXT;
}
Number:
    KV_TAKE(CheckNumber(VariantOf(*at), run, top[-1]));
    at += 1;
    KV_NEXT;
NumberK:
    ++top;
    KV_TAKE(CheckNumber(VariantOf(*at), run, int32_t(at[1])));
    at += 2;
    KV_NEXT;
Store:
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
    if (top[-1] == 0) {
        at += at[1];
    } else {
        --top;
        at += 2;
    }
    KV_NEXT;
OrJump:
    if (top[-1] != 0) {
        top[-1] = 1;
        at += at[1];
    } else {
        --top;
        at += 2;
    }
    KV_NEXT;
Xor:
    --top;
    top[-1] = (top[-1] != 0) != (top[0] != 0) ? 1 : 0;
    at += 1;
    KV_NEXT;
BoolSide:
    ++top;
    KV_TAKE(conditionSides_[at[1]].Eval(run));
    at += 2;
    KV_NEXT;
Test:
    return top[-1];
TextOp:
    at = RunText(at, run, scratch.Text(), top);
    if (!at) return ScriptFailure();
    KV_NEXT;
TextStore : {
    const std::string& text = scratch.Text();
    const int32_t n = top[-2];
    const std::string_view value = std::string_view(text).substr(size_t(top[-1]));
    if (VariantOf(*at) == TextToOwnObject) SetObjectVariableStr::StoreText(owner, n, value);
    if (VariantOf(*at) == TextToOwnMonster) SetMonsterVariableStr::StoreText(owner, n, value);
    if (VariantOf(*at) == TextToGlobal) SetGlobalVariableStr::StoreText(owner, n, value);
    return 0;
}
#undef KV_TAKE
#undef KV_NEXT
}

// What a literal of more than 999 bytes gives where its holder reads it in place.
const uint32_t* FailTooLong(ScriptRun& run) {
    run.Fail("String too long");
    return nullptr;
}

// The text elements run out of line: a text costs more than the call.
const uint32_t* LineWords::RunText(const uint32_t* at, ScriptRun& run, std::string& text,
                                   int32_t*& top) const {
    const int32_t variant = VariantOf(*at);
    auto view = [&text](int32_t from, size_t to) {
        return std::string_view(text).substr(size_t(from), to - size_t(from));
    };
    switch (OpOf(*at)) {
        case Op::Text: {
            const size_t start = text.size();
            ++at;
            text.append(Bytes(at));
            if (!StringFunction::WithinLimit(run, text, start)) return nullptr;
            *top++ = int32_t(start);
            return at;
        }
        case Op::TextCompareK: {
            const size_t start = size_t(top[-1]);
            ++at;
            const std::string_view second = Bytes(at);
            if (second.size() > kMaxScriptStringLength) return FailTooLong(run);
            const int order = StringComparison::Order(view(top[-1], text.size()), second);
            text.resize(start);
            top[-1] = ::Holds(CompareOp(variant), order) ? 1 : 0;
            return at;
        }
        case Op::TextCompareKK: {
            ++at;
            const std::string_view first = Bytes(at);
            if (first.size() > kMaxScriptStringLength) return FailTooLong(run);
            const std::string_view second = Bytes(at);
            if (second.size() > kMaxScriptStringLength) return FailTooLong(run);
            *top++ = ::Holds(CompareOp(variant), StringComparison::Order(first, second)) ? 1 : 0;
            return at;
        }
        case Op::TextRead:
        case Op::TextReadK: {
            const bool constant = OpOf(*at) == Op::TextReadK;
            IntOutcome who = -1;
            if (constant) {
                who = Subject(variant, run);
                if (!who) return nullptr;
            } else {
                who = top[-2];
            }
            const int32_t n = constant ? int32_t(at[1]) : top[-1];
            const size_t start = text.size();
            bool read = false;
            if (variant == OwnObjectText) read = ObjectVariableStr::ReadAt(run, who.value, n, text);
            if (variant == OwnMonsterText)
                read = MonsterVariableStr::ReadAt(run, who.value, n, text);
            if (variant == GlobalText) read = GlobalVariableStr::ReadAt(run, who.value, n, text);
            if (!read || !StringFunction::WithinLimit(run, text, start)) return nullptr;
            if (!constant) top -= 2;
            *top++ = int32_t(start);
            return at + (constant ? 2 : 1);
        }
        case Op::Join: {
            const int32_t count = int32_t(at[1]);
            if (count == 0) {
                *top++ = int32_t(text.size());
            } else {
                top -= count - 1;
            }
            if (!StringFunction::WithinLimit(run, text, size_t(top[-1]))) return nullptr;
            return at + 2;
        }
        case Op::Piece: {
            const size_t start = size_t(top[-2]);
            const bool cut = variant == LeftEnd ? LeftStr::Piece(run, text, start, top[-1])
                                                : RightStr::Piece(run, text, start, top[-1]);
            if (!cut || !StringFunction::WithinLimit(run, text, start)) return nullptr;
            --top;
            return at + 1;
        }
        case Op::Convert: {
            const size_t start = text.size();
            const bool written = variant == ToDecimal ? IntStr::Write(run, top[-1], text)
                                                      : ChrStr::Write(run, top[-1], text);
            if (!written || !StringFunction::WithinLimit(run, text, start)) return nullptr;
            top[-1] = int32_t(start);
            return at + 1;
        }
        case Op::Measure: {
            const std::string_view value = view(top[-1], text.size());
            const int32_t measure = variant == Length      ? Len::Measure(value)
                                    : variant == FirstCode ? Asc::Measure(value)
                                                           : Val::Measure(value);
            text.resize(size_t(top[-1]));
            top[-1] = measure;
            return at + 1;
        }
        case Op::TextCompare: {
            const int order =
                StringComparison::Order(view(top[-2], size_t(top[-1])), view(top[-1], text.size()));
            text.resize(size_t(top[-2]));
            --top;
            top[-1] = ::Holds(CompareOp(variant), order) ? 1 : 0;
            return at + 1;
        }
        case Op::TextSide: {
            const size_t start = text.size();
            if (!textSides_[at[1]].Append(run, text)) return nullptr;
            *top++ = int32_t(start);
            return at + 2;
        }
        default:
            return nullptr;
    }
}

// The words run again with the holders they stand for on the stack.
// A join whose second condition ends at `end`.
struct LineWords::PendingJoin {
    const uint32_t* end;
    int32_t kind;
    Op jump;
};

void LineWords::Restore(size_t index, Command& line) const {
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
    std::vector<StringFunction> texts;
    auto popText = [&texts] {
        StringFunction top = std::move(texts.back());
        texts.pop_back();
        return top;
    };
    std::vector<PendingJoin> joins;
    int32_t code = 0;
    for (const uint32_t* at = &words_[size_t(lines_[index].start)];;) {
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
                stack.push_back(sides_[at[1]]);
                at += 2;
                break;
            case Op::Owner:
                code = kind;
                at += 1;
                break;
            case Op::NumberK:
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
            case Op::Text:
                ++at;
                texts.push_back(TextLiteral(kind, Bytes(at)));
                break;
            case Op::TextCompareK: {
                StringFunction first = popText();
                ++at;
                conditions.push_back(
                    ComparingTexts(kind, variant, std::move(first),
                                   TextLiteral(CodeOf<StringLiteral>(), Bytes(at))));
                break;
            }
            case Op::TextCompareKK: {
                ++at;
                StringFunction first = TextLiteral(CodeOf<StringLiteral>(), Bytes(at));
                StringFunction second = TextLiteral(CodeOf<StringLiteral>(), Bytes(at));
                conditions.push_back(
                    ComparingTexts(kind, variant, std::move(first), std::move(second)));
                break;
            }
            case Op::TextRead:
                texts.push_back(ReadingText(variant, kind, pop()));
                at += 1;
                break;
            case Op::TextReadK:
                texts.push_back(ReadingText(variant, kind, Literal(kLiteralKind, int32_t(at[1]))));
                at += 2;
                break;
            case Op::Join: {
                auto node = std::make_unique<AppendStr>();
                const size_t count = at[1];
                for (size_t i = texts.size() - count; i < texts.size(); ++i)
                    node->operands.push_back(std::move(texts[i]));
                texts.resize(texts.size() - count);
                texts.push_back(Held<StringFunction>(kind, std::move(node)));
                at += 2;
                break;
            }
            case Op::Piece: {
                auto make = [&](auto node) {
                    node->count = pop();
                    node->source = popText();
                    texts.push_back(Held<StringFunction>(kind, std::move(node)));
                };
                if (variant == LeftEnd) make(std::make_unique<LeftStr>());
                if (variant == RightEnd) make(std::make_unique<RightStr>());
                at += 1;
                break;
            }
            case Op::Convert:
                texts.push_back(variant == ToDecimal ? CallOf<StringFunction, IntStr>(kind, pop())
                                                     : CallOf<StringFunction, ChrStr>(kind, pop()));
                at += 1;
                break;
            case Op::Measure:
                stack.push_back(variant == Length      ? CallOf<Function, Len>(kind, popText())
                                : variant == FirstCode ? CallOf<Function, Asc>(kind, popText())
                                                       : CallOf<Function, Val>(kind, popText()));
                at += 1;
                break;
            case Op::TextCompare: {
                StringFunction second = popText();
                StringFunction first = popText();
                conditions.push_back(
                    ComparingTexts(kind, variant, std::move(first), std::move(second)));
                at += 1;
                break;
            }
            case Op::TextSide:
                texts.push_back(textSides_[at[1]]);
                at += 2;
                break;
            case Op::TextStore: {
                StringFunction value = popText();
                Function number = pop();
                std::unique_ptr<ScriptInstruction> node;
                if (variant == TextToOwnObject)
                    node = AssignmentOf<SetObjectVariableStr>(std::move(number), std::move(value));
                if (variant == TextToOwnMonster)
                    node = AssignmentOf<SetMonsterVariableStr>(std::move(number), std::move(value));
                if (variant == TextToGlobal)
                    node = AssignmentOf<SetGlobalVariableStr>(std::move(number), std::move(value));
                line.Set(code, std::move(node));
                return;
            }
            case Op::Test: {
                auto node = std::make_unique<If>();
                node->condition = popCondition();
                line.Set(code, std::move(node));
                return;
            }
        }
    }
}

Function LineWords::Literal(int32_t kind, int32_t value) {
    std::unique_ptr<Value> node = Function::Kinds().Make(kind);
    node->SetFixedInt(value);
    Function holder;
    holder.Set(kind, std::move(node));
    return holder;
}

Function LineWords::Binary(int32_t kind, int32_t op, Function a, Function b) {
    auto node = std::make_unique<BinaryOperator>();
    node->op = op;
    node->left = std::move(a);
    node->right = std::move(b);
    Function holder;
    holder.Set(kind, std::move(node));
    return holder;
}

Function LineWords::Reading(int32_t variant, int32_t kind, Function index) {
    if (variant == OwnObjectNumber) return ReadingOf<ObjectVariable>(kind, std::move(index));
    if (variant == OwnMonsterNumber) return ReadingOf<MonsterVariable>(kind, std::move(index));
    return ReadingOf<GlobalVariable>(kind, std::move(index));
}

StringFunction LineWords::TextLiteral(int32_t kind, std::string_view text) {
    return Held<StringFunction>(kind, std::make_unique<StringLiteral>(std::string(text)));
}

BoolFunction LineWords::ComparingTexts(int32_t kind, int32_t op, StringFunction a,
                                       StringFunction b) {
    return ComparisonOf<StrEqual, StrGreater, StrLess>(kind, op, std::move(a), std::move(b));
}

StringFunction LineWords::ReadingText(int32_t variant, int32_t kind, Function index) {
    if (variant == OwnObjectText)
        return ReadingOf<ObjectVariableStr, StringFunction>(kind, std::move(index));
    if (variant == OwnMonsterText)
        return ReadingOf<MonsterVariableStr, StringFunction>(kind, std::move(index));
    return ReadingOf<GlobalVariableStr, StringFunction>(kind, std::move(index));
}

std::unique_ptr<ScriptInstruction> LineWords::Assignment(int32_t variant, Function number,
                                                         Function value) {
    if (variant == ToOwnObject)
        return AssignmentOf<SetObjectVariable>(std::move(number), std::move(value));
    if (variant == ToOwnMonster)
        return AssignmentOf<SetMonsterVariable>(std::move(number), std::move(value));
    return AssignmentOf<SetGlobalVariable>(std::move(number), std::move(value));
}

BoolFunction LineWords::Comparing(int32_t kind, int32_t op, Function a, Function b) {
    return ComparisonOf<Equal, Greater, Less>(kind, op, std::move(a), std::move(b));
}

BoolFunction LineWords::Joining(int32_t kind, Op jump, BoolFunction first, BoolFunction second) {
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

std::unique_ptr<CompiledLines> LineWords::Clone() const {
    return std::make_unique<LineWords>(*this);
}
