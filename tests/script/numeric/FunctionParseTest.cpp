/*
 * Tests Function parsing in five ways. Table rows go through ExpectHolderParse for literals and
 * operators. Every line of numeric.txt goes through the round-trip check. The kinds table is
 * checked against itself and against each kind's saved tag. Random texts built from the language's
 * pieces must parse consistently, and a 50000-deep nesting must fail with kNestedTooDeeply and
 * leave the holder empty.
 */
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "script/corpus/ParseCase.h"
#include "script/corpus/Robustness.h"
#include "script/corpus/RoundTrip.h"
#include "script/numeric/Function.h"
#include "support/CaseName.h"

namespace {

class FunctionParse : public ::testing::TestWithParam<ParseCase> {};

TEST_P(FunctionParse, GivesItsResultAndCanonicalText) {
    // Each row is checked through ExpectHolderParse, with Function::Literal(99) passed as the
    // holder.
    ExpectHolderParse(GetParam(), Function::Literal(99));
}

const char kExpected[] = "Expected function or number";

// The 32-bit range is exact: 2147483647 and -2147483648 parse, while one past either end fails at
// column 0. A literal does not take the blanks after it, so "2147483647 " stops at 10. "  -12xyz"
// stops at 5 and prints -12, and "+7" prints 7. The sign must touch the digits, so "- 5" fails.
INSTANTIATE_TEST_SUITE_P(
    Literals, FunctionParse,
    ::testing::Values(
        ParseCase{"12", 0, 0, 2, "", "", "12"}, ParseCase{"  -453", 0, 0, 6, "", "", "-453"},
        ParseCase{"  -12xyz", 0, 0, 5, "", "", "-12"}, ParseCase{"+7", 0, 0, 2, "", "", "7"},
        ParseCase{"-2147483648", 0, 0, 11, "", "", "-2147483648"},
        ParseCase{"2147483647 ", 0, 0, 10, "", "", "2147483647"},
        ParseCase{"2147483648", 0, 1, 0, kExpected, "", ""},
        ParseCase{"-2147483649", 0, 1, 0, kExpected, "", ""},
        ParseCase{"99999999999999999999", 0, 1, 0, kExpected, "", ""},
        ParseCase{"-", 0, 1, 0, kExpected, "", ""}, ParseCase{"+x", 0, 1, 0, kExpected, "", ""},
        ParseCase{"- 5", 0, 1, 0, kExpected, "", ""}, ParseCase{"x1", 0, 1, 0, kExpected, "", ""},
        ParseCase{"", 0, 1, 0, kExpected, "", ""}, ParseCase{" \t\r\n", 0, 1, 0, kExpected, "", ""},
        ParseCase{"\xff\x80", 0, 1, 0, kExpected, "", ""}),
    testing_support::CaseName());

// An operator name must be followed directly by '(', so "Neg (5)" fails at 0. Operators take the
// blanks after their closing ')': "Sub( 1 , 2 ) rest" stops at 13 and keeps "rest". When an
// operand fails, its own column and help key are reported; "Add(Rnd(x),1)" fails at 8 with valrnd.
INSTANTIATE_TEST_SUITE_P(
    Operators, FunctionParse,
    ::testing::Values(ParseCase{"Add(1,2)", 0, 0, 8, "", "valadd", "Add(1,2)"},
                      ParseCase{"NEG( 5 )  ", 0, 0, 10, "", "valneg", "Neg(5)"},
                      ParseCase{"Sub( 1 , 2 ) rest", 0, 0, 13, "", "valsub", "Sub(1,2)", "rest"},
                      ParseCase{"mul(div(7,2),mod(-7,2))", ObjectScriptFlag, 0, 23, "", "valmul",
                                "Mul(Div(7,2),Mod(-7,2))"},
                      ParseCase{"rnd(sgn(abs(-3)))", 0, 0, 17, "", "valrnd", "Rnd(Sgn(Abs(-3)))"},
                      ParseCase{"Neg (5)", 0, 1, 0, kExpected, "", ""},
                      ParseCase{"Add(1", 0, 1, 5, "Missing ,", "valadd", ""},
                      ParseCase{"Add(1 2)", 0, 1, 6, "Missing ,", "valadd", ""},
                      ParseCase{"Add(1,2", 0, 1, 7, "Missing )", "valadd", ""},
                      ParseCase{"Abs(", 0, 1, 4, kExpected, "valabs", ""},
                      ParseCase{"Div(1, )", 0, 1, 7, kExpected, "valdiv", ""},
                      // An operand's own error: its column and its help key.
                      ParseCase{"Add(Rnd(x),1)", 0, 1, 8, kExpected, "valrnd", ""},
                      ParseCase{"Add( Mod(1,2 ,3)", 0, 1, 13, "Missing )", "valmod", ""}),
    testing_support::CaseName());

// The corpus must contain at least one checked line, so an empty or missing file cannot pass.
TEST(FunctionCorpus, EveryLineRoundTrips) {
    EXPECT_GT(corpus::CheckRoundTrips<Function>("numeric.txt"), 0);
}

// There are 34 kind rows, with codes 1 to 34, and Problems must report nothing. Each row that has
// a maker saves a record whose first four bytes are the row's recordTag written in reverse order.
TEST(FunctionKinds, TablesAgree) {
    const auto& kinds = Function::Kinds();
    EXPECT_EQ(kinds.Rows().size(), 34u);
    for (const std::string& problem : kinds.Problems()) ADD_FAILURE() << problem;
    for (const auto& row : kinds.Rows()) {
        EXPECT_GE(row.code, 1);
        EXPECT_LE(row.code, 34);
        if (!row.make) continue;
        const std::string bytes = testing_support::SaveToBytes(*row.make());
        const std::string tag = row.recordTag;
        EXPECT_EQ(bytes.substr(0, 4), std::string(tag.rbegin(), tag.rend())) << row.className;
    }
}

// Texts strung together from the language's pieces at random: a parse either fails with a
// column inside the text, or succeeds, and then its canonical text parses to itself.
TEST(FunctionParse, RandomTextsParseConsistently) {
    // The pieces include a non-ASCII byte and an out-of-range literal, so failing paths are built
    // too.
    corpus::ExpectRandomTextsParseConsistently<Function>(
        {"Add(", "sub(", "MOD(", "neg(", "Rnd(", "1", "-2", "+", ",", ")", " ", "\t", "x", "\xe9",
         "2147483648"},
        4, 12);
}

// Nested far deeper than any script: fails with a column instead of exhausting the stack.
TEST(FunctionNesting, DeepTextsFailCleanly) {
    const int depth = 50000;
    std::string text;
    // 50000 copies of "Neg(", then 1 and the same number of ')'.
    for (int i = 0; i < depth; ++i) text += "Neg(";
    text += "1" + std::string(depth, ')');
    Function f;
    const ScriptResult r = f.Parse(text, 0);
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.message, kNestedTooDeeply);
    EXPECT_GT(r.number, 0);
    // A parse that fails this way leaves the holder with no node.
    EXPECT_TRUE(f.Empty());
}

}  // namespace
