/*
 * Parses, prints and evaluates the unary and binary arithmetic calls. Each keyword table gives the
 * words that Leads and Parse accept. An operator's position in its table is the op a parse stores,
 * so the table order must follow the Operator enums. Printing rebuilds the call from the same
 * table. Evaluation computes the operands, then hands them to the inline Apply functions.
 */
#include "script/numeric/ArithmeticOperators.h"

#include <array>
#include <climits>

#include "base/Random.h"

namespace {

// The keyword of each operator, in operator order; the canonical name is the keyword with a
// capital first letter.
constexpr std::array<ParseCursor::Choice, UnaryOperator::kCount> kUnaryWords{{
    {"neg(", "valneg"},
    {"sgn(", "valsgn"},
    {"abs(", "valabs"},
    {"rnd(", "valrnd"},
}};
constexpr std::array<ParseCursor::Choice, BinaryOperator::kCount> kBinaryWords{{
    {"add(", "valadd"},
    {"sub(", "valsub"},
    {"mul(", "valmul"},
    {"div(", "valdiv"},
    {"mod(", "valmod"},
}};

// Capitalizes the word and keeps its parenthesis, so Mul gives "Mul("; an op out of range gives an
// empty name.
std::string CallName(std::span<const ParseCursor::Choice> words, int32_t op) {
    if (op < 0 || size_t(op) >= words.size()) return std::string();
    std::string name(words[size_t(op)].word);
    name[0] = char(name[0] - 'a' + 'A');
    return name;
}

}  // namespace

LeadBytes UnaryOperator::Leads() {
    return LeadBytes::Words(kUnaryWords);
}

ScriptResult UnaryOperator::Parse(std::string_view text, ScriptKindFlags flags) {
    ParseCursor c(text, flags, kName, "scrvalues");
    // Each step runs only if the one before it succeeded, and Finish turns the cursor's state into
    // the parse result.
    c.KeywordOf(std::span(kUnaryWords), op) && c.Member(operand) && c.Expect(")");
    return c.Finish(*this);
}

std::string UnaryOperator::ToText() const {
    return CallName(kUnaryWords, op) + operand.ToText() + ")";
}

IntOutcome UnaryOperator::Eval(ScriptRun& run) const {
    const IntOutcome r = operand.Eval(run);
    // A failed operand is passed up unchanged, so its recorded message is kept.
    if (!r) return r;
    return Apply(op, r.value, run);
}

LeadBytes BinaryOperator::Leads() {
    return LeadBytes::Words(kBinaryWords);
}

ScriptResult BinaryOperator::Parse(std::string_view text, ScriptKindFlags flags) {
    ParseCursor c(text, flags, kName, "scrvalues");
    c.KeywordOf(std::span(kBinaryWords), op) && c.Member(left) && c.Expect(",") &&
        c.Member(right) && c.Expect(")");
    return c.Finish(*this);
}

std::string BinaryOperator::ToText() const {
    return CallName(kBinaryWords, op) + left.ToText() + "," + right.ToText() + ")";
}

IntOutcome BinaryOperator::Eval(ScriptRun& run) const {
    const IntOutcome a = left.Eval(run);
    if (!a) return a;
    // Left is evaluated first; if it fails, right is never evaluated.
    const IntOutcome b = right.Eval(run);
    if (!b) return b;
    return Apply(op, a.value, b.value, run);
}

ScriptFailure BinaryOperator::ByZero(int32_t op, ScriptRun& run) {
    // Only Divide calls this, so any op other than Div here is Mod.
    return run.Fail(op == Div ? "Division by zero" : "Modulo zero");
}
