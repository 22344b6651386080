#pragma once

// What the three parts of LineWords share: the variants of its elements and the kinds they
// stand for, and how a node's kind is told and a holder made again.

#include <iterator>
#include <type_traits>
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

namespace line_words {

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
inline bool FitsWord(int32_t kind) {
    return kind > 0 && kind <= 0xFFFF;
}

inline bool IsLiteral(const Function& holder) {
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

}  // namespace line_words
