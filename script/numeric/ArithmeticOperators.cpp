#include "script/numeric/ArithmeticOperators.h"

#include <array>
#include <climits>

#include "base/Random.h"

int32_t WrappingNeg(int32_t v) {
    return int32_t(0u - uint32_t(v));
}
int32_t WrappingAdd(int32_t a, int32_t b) {
    return int32_t(uint32_t(a) + uint32_t(b));
}
int32_t WrappingSub(int32_t a, int32_t b) {
    return int32_t(uint32_t(a) - uint32_t(b));
}
int32_t WrappingMul(int32_t a, int32_t b) {
    return int32_t(uint32_t(a) * uint32_t(b));
}
int32_t WrappingDiv(int32_t a, int32_t b) {
    return b == -1 ? WrappingNeg(a) : a / b;
}
int32_t WrappingMod(int32_t a, int32_t b) {
    return b == -1 ? 0 : a % b;
}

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

std::string CallName(std::span<const ParseCursor::Choice> words, int32_t op) {
    if (op < 0 || size_t(op) >= words.size()) return std::string();
    std::string name(words[size_t(op)].word);
    name[0] = char(name[0] - 'a' + 'A');
    return name;
}

}  // namespace

ScriptResult UnaryOperator::Parse(std::string_view text, ScriptKindFlags flags) {
    ParseCursor c(text, flags, "UnaryOperator", "scrvalues");
    c.KeywordOf(std::span(kUnaryWords), op) && c.Member(operand) && c.Expect(")");
    return c.Finish(*this);
}

std::string UnaryOperator::ToText() const {
    return CallName(kUnaryWords, op) + operand.ToText() + ")";
}

ScriptResult UnaryOperator::Evaluate(const ScriptContext& context) const {
    ScriptResult r = operand.Evaluate(context);
    if (r.status) return r;
    const int32_t v = r.number;
    switch (op) {
        case Neg:
            r.number = WrappingNeg(v);
            break;
        case Sgn:
            r.number = (v > 0) - (v < 0);
            break;
        case Abs:
            r.number = v < 0 ? WrappingNeg(v) : v;
            break;
        case Rnd:
            if (v <= 0) {
                return ScriptResult("Rnd: argument must be greater than zero (was " +
                                    std::to_string(v) + ")");
            }
            r.number = NextRandom() % v + 1;
            break;
        default:
            break;
    }
    return r;
}

ScriptResult BinaryOperator::Parse(std::string_view text, ScriptKindFlags flags) {
    ParseCursor c(text, flags, "BinaryOperator", "scrvalues");
    c.KeywordOf(std::span(kBinaryWords), op) && c.Member(left) && c.Expect(",") &&
        c.Member(right) && c.Expect(")");
    return c.Finish(*this);
}

std::string BinaryOperator::ToText() const {
    return CallName(kBinaryWords, op) + left.ToText() + "," + right.ToText() + ")";
}

ScriptResult BinaryOperator::Evaluate(const ScriptContext& context) const {
    ScriptResult a = left.Evaluate(context);
    if (a.status) return a;
    const ScriptResult b = right.Evaluate(context);
    if (b.status) return b;
    switch (op) {
        case Add:
            a.number = WrappingAdd(a.number, b.number);
            break;
        case Sub:
            a.number = WrappingSub(a.number, b.number);
            break;
        case Mul:
            a.number = WrappingMul(a.number, b.number);
            break;
        case Div:
            if (b.number == 0) return ScriptResult(std::string("Division by zero"));
            a.number = WrappingDiv(a.number, b.number);
            break;
        case Mod:
            if (b.number == 0) return ScriptResult(std::string("Modulo zero"));
            a.number = WrappingMod(a.number, b.number);
            break;
        default:
            break;
    }
    return a;
}
