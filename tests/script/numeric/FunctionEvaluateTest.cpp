/*
 * Checks Function evaluation: 32-bit wrapping and truncating arithmetic, failures passed up from
 * the first operand that fails, the error from an empty holder, and Rnd's use of the shared seeded
 * generator. EvaluateText parses a text with flags 0 and evaluates it, so each table row gives
 * only the text and the expected number or message.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "base/Random.h"
#include "script/numeric/ArithmeticOperators.h"
#include "script/numeric/Function.h"

namespace {

const ScriptContext kNoOwner;

// A failed parse is reported, but evaluation still runs on whatever the holder then holds.
ScriptResult EvaluateText(const std::string& text) {
    Function f;
    const ScriptResult parsed = f.Parse(text, 0);
    EXPECT_EQ(parsed.status, 0) << text << ": " << parsed.message;
    return f.Evaluate(kNoOwner);
}

// Results wrap in 32 bits: Add(2147483647,1) gives INT32_MIN, and Neg and Abs of INT32_MIN stay
// INT32_MIN. Division truncates toward zero: Div(-7,2) is -3, and Mod(-7,2) is -1, with the
// remainder taking the dividend's sign. Div(INT32_MIN,-1) gives INT32_MIN and Mod(INT32_MIN,-1)
// gives 0, rather than failing.
TEST(FunctionEvaluate, ArithmeticWrapsAndTruncates) {
    const struct {
        const char* text;
        int32_t value;
    } cases[] = {
        {"Add(2147483647,1)", INT32_MIN},
        {"Mul(65536,65536)", 0},
        {"Mul(-2147483648,-1)", INT32_MIN},
        {"Sub(-2147483648,1)", INT32_MAX},
        {"Div(7,2)", 3},
        {"Div(-7,2)", -3},
        {"Mod(-7,2)", -1},
        {"Mod(7,-2)", 1},
        {"Div(-2147483648,-1)", INT32_MIN},
        {"Mod(-2147483648,-1)", 0},
        {"Neg(-2147483648)", INT32_MIN},
        {"Abs(-2147483648)", INT32_MIN},
        {"Abs(-5)", 5},
        {"Abs(5)", 5},
        {"Sgn(-9)", -1},
        {"Sgn(0)", 0},
        {"Sgn(12)", 1},
        {"Rnd(1)", 1},
        {"Add(Mul(3,4),Neg(2))", 10},
        {"-12", -12},
    };
    for (const auto& c : cases) {
        const ScriptResult r = EvaluateText(c.text);
        EXPECT_EQ(r.status, 0) << c.text << ": " << r.message;
        EXPECT_EQ(r.number, c.value) << c.text;
        EXPECT_EQ(r.message, "") << c.text;
        EXPECT_EQ(r.text, "") << c.text;
    }
}

// Div(Rnd(0),0) reports Rnd's message, not division by zero, so the left operand's failure comes
// first. Every failure here gives status 1, number 0 and empty text.
TEST(FunctionEvaluate, FailuresComeFromTheFirstFailingOperand) {
    const struct {
        const char* text;
        const char* message;
    } cases[] = {
        {"Div(5,0)", "Division by zero"},
        {"Mod(5,0)", "Modulo zero"},
        {"Rnd(0)", "Rnd: argument must be greater than zero (was 0)"},
        {"Rnd(-3)", "Rnd: argument must be greater than zero (was -3)"},
        {"Div(Rnd(0),0)", "Rnd: argument must be greater than zero (was 0)"},
        {"Add(1,Mod(1,0))", "Modulo zero"},
        {"Neg(Div(1,Sub(2,2)))", "Division by zero"},
    };
    for (const auto& c : cases) {
        const ScriptResult r = EvaluateText(c.text);
        EXPECT_EQ(r.status, 1) << c.text;
        EXPECT_EQ(r.message, c.message) << c.text;
        EXPECT_EQ(r.number, 0) << c.text;
        EXPECT_EQ(r.text, "") << c.text;
    }
}

// A holder with no node fails with a fixed internal-error message and prints as empty text.
TEST(FunctionEvaluate, EmptyHolderIsAnInternalError) {
    const Function empty;
    const ScriptResult r = empty.Evaluate(kNoOwner);
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.message, "Internal Error: Function doesn't have an associated Value");
    EXPECT_EQ(empty.ToText(), "");
}

// After seeding with 1234, 600 throws of Rnd(6) produce exactly the faces 1 to 6. Reseeding with
// the same value repeats the same throws.
TEST(FunctionEvaluate, RndDrawsFromTheGameGenerator) {
    Function dice;
    ASSERT_EQ(dice.Parse("Rnd(6)", 0).status, 0);
    std::set<int32_t> seen;
    SeedRandom(1234);
    for (int i = 0; i < 600; ++i) seen.insert(dice.Evaluate(kNoOwner).number);
    EXPECT_EQ(seen, (std::set<int32_t>{1, 2, 3, 4, 5, 6}));

    // The same seed gives the same throws.
    SeedRandom(77);
    const int32_t first = dice.Evaluate(kNoOwner).number;
    const int32_t second = dice.Evaluate(kNoOwner).number;
    SeedRandom(77);
    EXPECT_EQ(dice.Evaluate(kNoOwner).number, first);
    EXPECT_EQ(dice.Evaluate(kNoOwner).number, second);

    // 15 bits: a range wider than the generator never goes past 32768.
    Function wide;
    ASSERT_EQ(wide.Parse("Rnd(40000)", 0).status, 0);
    int32_t highest = 0;
    for (int i = 0; i < 5000; ++i) highest = std::max(highest, wide.Evaluate(kNoOwner).number);
    // Draws from Rnd(40000) never exceed kRandomMax + 1 but do pass half of it, so the generator's
    // range, not the argument, caps the result.
    EXPECT_LE(highest, kRandomMax + 1);
    EXPECT_GT(highest, kRandomMax / 2);
}

// A failing Rnd(0) takes no number from the generator: after reseeding with 5, the next draw is
// the same one it would have been.
TEST(FunctionEvaluate, FailingRndDrawsNothing) {
    Function bad;
    ASSERT_EQ(bad.Parse("Rnd(0)", 0).status, 0);
    SeedRandom(5);
    const int32_t expected = NextRandom();
    SeedRandom(5);
    bad.Evaluate(kNoOwner);
    EXPECT_EQ(NextRandom(), expected);
}

// Function::Literal builds a kind-1 holder without parsing.
TEST(FunctionEvaluate, LiteralMadeByCode) {
    const Function f = Function::Literal(-8);
    EXPECT_EQ(f.Kind(), 1);
    EXPECT_EQ(f.ToText(), "-8");
    EXPECT_EQ(f.Evaluate(kNoOwner).number, -8);
}

}  // namespace
