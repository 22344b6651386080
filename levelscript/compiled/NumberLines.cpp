#include "levelscript/compiled/NumberLines.h"

#include <type_traits>
#include <utility>

#include "levelscript/instructions/VariableAssignment.h"
#include "levelscript/readings/VariableReadings.h"
#include "script/numeric/ArithmeticOperators.h"

namespace {

// The readings and assignments that have the form, by variant.
enum Reading : int32_t { OwnObjectNumber, OwnMonsterNumber, GlobalNumber };
enum Assignment : int32_t { ToOwnObject, ToOwnMonster, ToGlobal };

// Kind codes fit the high half of a word.
bool FitsWord(int32_t kind) {
    return kind > 0 && kind <= 0xFFFF;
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

}  // namespace

std::unique_ptr<CompiledLines> CompileLines(std::vector<Command>& lines) {
    auto compact = std::make_unique<NumberLines>();
    if (!compact->Take(lines)) return nullptr;
    return compact;
}

bool NumberLines::Take(std::vector<Command>& lines) {
    starts_.assign(lines.size(), -1);
    bool taken = false;
    for (size_t i = 0; i < lines.size(); ++i) {
        const int32_t start = int32_t(words_.size());
        if (TakeAssignment<SetObjectVariable>(lines[i], ToOwnObject) ||
            TakeAssignment<SetMonsterVariable>(lines[i], ToOwnMonster) ||
            TakeAssignment<SetGlobalVariable>(lines[i], ToGlobal)) {
            starts_[i] = start;
            taken = true;
        }
    }
    words_.shrink_to_fit();
    sides_.shrink_to_fit();
    return taken;
}

template <class Kind>
bool NumberLines::TakeAssignment(Command& line, int32_t variant) {
    const auto* node = dynamic_cast<const Kind*>(std::as_const(line).GetNode());
    // A line that keeps text after its instruction prints it: it stays a tree.
    if (!node || !node->keptText.View().empty() || !WritesOwnOrLevel(*node)) return false;
    const int32_t code = line.Kind();
    if (!FitsWord(code)) return false;
    std::unique_ptr<ScriptInstruction> taken = line.TakeNode();
    auto& assignment = static_cast<Kind&>(*taken);
    words_.push_back(Word(Op::Assign, variant, code));
    Put(assignment.number);
    Put(assignment.value);
    return true;
}

void NumberLines::Put(Function& holder) {
    const int32_t kind = holder.Kind();
    if (!FitsWord(kind)) return PutSide(holder);
    if (holder.ValueAlone()) {
        words_.push_back(Word(Op::Literal, 0, kind));
        words_.push_back(uint32_t(*holder.FixedInt()));
        return;
    }
    Value* node = holder.GetNode();
    if (auto* n = dynamic_cast<BinaryOperator*>(node); n && n->Valid()) {
        words_.push_back(Word(Op::Binary, n->op, kind));
        Put(n->left);
        Put(n->right);
        return;
    }
    if (auto* n = dynamic_cast<UnaryOperator*>(node); n && n->Valid()) {
        words_.push_back(Word(Op::Unary, n->op, kind));
        Put(n->operand);
        return;
    }
    if (node && (PutReading<ObjectVariable>(*node, kind, OwnObjectNumber) ||
                 PutReading<MonsterVariable>(*node, kind, OwnMonsterNumber) ||
                 PutReading<GlobalVariable>(*node, kind, GlobalNumber)))
        return;
    PutSide(holder);
}

template <class Kind>
bool NumberLines::PutReading(Value& node, int32_t kind, int32_t variant) {
    auto* reading = dynamic_cast<Kind*>(&node);
    if (!reading || !IsBare(*reading)) return false;
    words_.push_back(Word(Op::Reading, variant, kind));
    Put(reading->index);
    return true;
}

void NumberLines::PutSide(Function& holder) {
    words_.push_back(Word(Op::Side, 0, 0));
    words_.push_back(uint32_t(sides_.size()));
    sides_.push_back(std::move(holder));
}

int32_t NumberLines::Code(size_t index) const {
    return KindOf(words_[size_t(starts_[index])]);
}

IntOutcome NumberLines::Exec(size_t index, ScriptRun& run) const {
    const uint32_t* at = &words_[size_t(starts_[index])];
    const uint32_t word = *at++;
    switch (VariantOf(word)) {
        case ToOwnObject:
            return Assign<SetObjectVariable>(at, run);
        case ToOwnMonster:
            return Assign<SetMonsterVariable>(at, run);
        default:
            return Assign<SetGlobalVariable>(at, run);
    }
}

// In the order the assignment's own Exec takes them: the owner, the number, the value.
template <class Kind>
IntOutcome NumberLines::Assign(const uint32_t* at, ScriptRun& run) const {
    const IntOutcome owner = Kind::ImplicitOwner(run);
    if (!owner) return owner;
    const IntOutcome n = Kind::CheckNumber(run, Number(at, run));
    if (!n) return n;
    const IntOutcome v = Number(at, run);
    if (!v) return v;
    Kind::Store(owner.value, n.value, v.value);
    return 0;
}

IntOutcome NumberLines::Number(const uint32_t*& at, ScriptRun& run) const {
    const uint32_t word = *at++;
    switch (OpOf(word)) {
        case Op::Literal:
            return int32_t(*at++);
        case Op::Binary: {
            const IntOutcome a = Number(at, run);
            if (!a) return a;
            const IntOutcome b = Number(at, run);
            if (!b) return b;
            return BinaryOperator::Apply(VariantOf(word), a.value, b.value, run);
        }
        case Op::Unary: {
            const IntOutcome v = Number(at, run);
            if (!v) return v;
            return UnaryOperator::Apply(VariantOf(word), v.value, run);
        }
        case Op::Reading:
            return Read(word, at, run);
        default:
            return sides_[*at++].Eval(run);
    }
}

IntOutcome NumberLines::Read(uint32_t word, const uint32_t*& at, ScriptRun& run) const {
    switch (VariantOf(word)) {
        case OwnObjectNumber:
            return ReadAs<ObjectVariable>(at, run);
        case OwnMonsterNumber:
            return ReadAs<MonsterVariable>(at, run);
        default:
            return ReadAs<GlobalVariable>(at, run);
    }
}

// As the reading's own Answer: the subject first, then the number.
template <class Kind>
IntOutcome NumberLines::ReadAs(const uint32_t*& at, ScriptRun& run) const {
    IntOutcome who = -1;
    if constexpr (kOwned<Kind>) {
        who = Kind::OwnSubject(run);
        if (!who) return who;
    }
    return Kind::ReadAt(run, who.value, Number(at, run));
}

void NumberLines::Restore(size_t index, Command& line) const {
    const uint32_t* at = &words_[size_t(starts_[index])];
    const uint32_t word = *at++;
    const int32_t code = KindOf(word);
    switch (VariantOf(word)) {
        case ToOwnObject:
            return RestoreAssignment<SetObjectVariable>(at, line, code);
        case ToOwnMonster:
            return RestoreAssignment<SetMonsterVariable>(at, line, code);
        default:
            return RestoreAssignment<SetGlobalVariable>(at, line, code);
    }
}

template <class Kind>
void NumberLines::RestoreAssignment(const uint32_t* at, Command& line, int32_t code) const {
    auto node = std::make_unique<Kind>();
    RestoreNumber(at, node->number);
    RestoreNumber(at, node->value);
    line.Set(code, std::move(node));
}

void NumberLines::RestoreNumber(const uint32_t*& at, Function& holder) const {
    const uint32_t word = *at++;
    const int32_t kind = KindOf(word);
    switch (OpOf(word)) {
        case Op::Literal: {
            std::unique_ptr<Value> node = Function::Kinds().Make(kind);
            node->SetFixedInt(int32_t(*at++));
            holder.Set(kind, std::move(node));
            return;
        }
        case Op::Binary: {
            auto node = std::make_unique<BinaryOperator>();
            node->op = VariantOf(word);
            RestoreNumber(at, node->left);
            RestoreNumber(at, node->right);
            holder.Set(kind, std::move(node));
            return;
        }
        case Op::Unary: {
            auto node = std::make_unique<UnaryOperator>();
            node->op = VariantOf(word);
            RestoreNumber(at, node->operand);
            holder.Set(kind, std::move(node));
            return;
        }
        case Op::Reading:
            switch (VariantOf(word)) {
                case OwnObjectNumber:
                    return RestoreReading<ObjectVariable>(at, holder, kind);
                case OwnMonsterNumber:
                    return RestoreReading<MonsterVariable>(at, holder, kind);
                default:
                    return RestoreReading<GlobalVariable>(at, holder, kind);
            }
        default:
            holder = sides_[*at++];
    }
}

template <class Kind>
void NumberLines::RestoreReading(const uint32_t*& at, Function& holder, int32_t kind) const {
    auto node = std::make_unique<Kind>();
    RestoreNumber(at, node->index);
    holder.Set(kind, std::move(node));
}

std::unique_ptr<CompiledLines> NumberLines::Clone() const {
    return std::make_unique<NumberLines>(*this);
}
