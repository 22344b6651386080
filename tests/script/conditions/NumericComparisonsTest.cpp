/*
 * Tests the numeric comparisons Equal, Greater and Less, kind codes 10, 11 and 12, used as
 * conditions in a BoolFunction holder. A comparison is recognised only once its first operand
 * parses and an operator follows. Before that point it declines with number 0, so another kind may
 * take the text; after it, the second operand's error is the result. Evaluation compares signed
 * 32-bit values and passes on the first failing operand unchanged. The byte record holds both
 * operands' holder records in text order.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "ConditionTestSupport.h"
#include "script/conditions/BoolFunction.h"
#include "script/conditions/NumericComparisons.h"
#include "support/Bytes.h"

using condition_test::kNoOwner;
using condition_test::Parsed;
using testing_support::Bytes;
using testing_support::Hex;
using testing_support::LoadFromBytes;
using testing_support::SaveToBytes;

namespace {

// In "5==5" the second operand starts at the second "=", column 2, and fails there. In "1 > Add(2
// 3)" Add starts at column 4 and fails 6 further on, giving 10 with Add's help key.
TEST(NumericComparisons, ParseTable) {
    const condition_test::ParseCase cases[] = {
        {"Add(1,2)=3", 0, "", 10, "condvalues", 10, "Add(1,2)=3", ""},
        {"1 = 1 ", 0, "", 6, "condvalues", 10, "1=1", ""},
        {"  3 > 2", 0, "", 7, "condvalues", 11, "3>2", ""},
        {"3<-2 Then", 0, "", 5, "condvalues", 12, "3<-2", "then"},
        {"Neg(1)<Abs( -1 )", 0, "", 16, "condvalues", 12, "Neg(1)<Abs(-1)", ""},
        {"And(1<2,Not(2=1))", 0, "", 17, "condand", 3, "And(1<2,Not(2=1))", ""},
        // After the operator the comparison is recognised: the second operand's error stands.
        {"1 =", 1, "Expected function or number", 3, "condvalues", 0, "", ""},
        {"5==5", 1, "Expected function or number", 2, "condvalues", 0, "", ""},
        {"1=\"a\"", 1, "Expected function or number", 2, "condvalues", 0, "", ""},
        {"1 > Add(2 3)", 1, "Missing ,", 10, "valadd", 0, "", ""},
        // No operator, or a first operand that does not parse: not a comparison at all.
        {"1", 1, "Expected condition", 0, "", 0, "", ""},
        {"1 # 2", 1, "Expected condition", 0, "", 0, "", ""},
        {"Add(1 2)=3", 1, "Expected condition", 0, "", 0, "", ""},
        {"x = 1", 1, "Expected condition", 0, "", 0, "", ""},
    };
    condition_test::CheckParseTable(cases);
}

// Each comparison declines, with its own message and number 0, what is not its own; Equal
// and Greater decline what the next one takes.
TEST(NumericComparisons, MissesCarryNumberZero) {
    // Less also declines when its first operand fails to parse, as with the missing comma inside
    // Add.
    const condition_test::MissCase cases[] = {
        {std::make_unique<Equal>(), "3 > 2", "Not Equal"},
        {std::make_unique<Equal>(), "3<2", "Not Equal"},
        {std::make_unique<Greater>(), "3<2", "Not Greater"},
        {std::make_unique<Less>(), "Add(1 2)<3", "Not Less"},
        {std::make_unique<Equal>(), "x = 1", "Not Equal"},
        {std::make_unique<Greater>(), "", "Not Greater"},
    };
    condition_test::CheckMisses(cases);
}

// Arithmetic wraps at 32 bits: 65536 * 65536 is 2^32 and compares equal to 0, and 2147483647 + 1
// comes out below 0.
TEST(NumericComparisons, SignedComparisonTable) {
    const condition_test::ValueCase cases[] = {
        {"5=5", 1},
        {"5=6", 0},
        {"-1<0", 1},
        {"0>-1", 1},
        {"2147483647>-2147483648", 1},
        {"-2147483648<2147483647", 1},
        {"-2147483648>2147483647", 0},
        {"Mul(65536,65536)=0", 1},
        {"3<3", 0},
        {"3>3", 0},
        {"Add(2147483647,1)<0", 1},
    };
    condition_test::CheckValues(cases);
}

// The operands are probes: a failing first operand ends the evaluation before the second.
TEST(NumericComparisons, TheFirstFailingOperandIsTheResult) {
    // Each operand is a probe in a Function holder that answers 4 when it is not set to fail.
    condition_test::CheckFailingOperands<Equal, Function, Value>(MakeNumberResult(4));
    // Both operands would fail, but only the first one's division message arrives.
    EXPECT_EQ(Parsed("Div(1,0)=Mod(1,0)").Evaluate(kNoOwner).message, "Division by zero");
    // A good first operand lets the second's failure through.
    EXPECT_EQ(Parsed("1<Mod(1,0)").Evaluate(kNoOwner).message, "Modulo zero");
}

TEST(NumericComparisons, ResetEmptiesBothOperands) {
    BoolFunction h = Parsed("1>2 rest");
    h.GetNode()->Reset();
    // With both operands gone, only the operator is left to print.
    EXPECT_EQ(h.ToText(), ">");
    EXPECT_EQ(h.GetNode()->keptText, "rest");
}

// And(Not(3<-2),"a"="b") written out by hand: each operand's record in text order.
TEST(NumericComparisons, GoldenBytesOfANestedCondition) {
    // A number is a "Func" holder of kind 1 around an "IntV" value record and its 32-bit integer.
    const auto number = [](int32_t v) {
        return std::string(Bytes().Tag("Func").I16(0).I32(1).Tag("IntV").I16(0).I32(v));
    };
    const auto text = [](const char* s) {
        return std::string(Bytes().Tag("Fun$").I16(0).I32(1).Tag("StrV").I16(0).Str(s));
    };
    const std::string less =
        Bytes().Tag("Fun%").I16(0).I32(12).Tag("Lss%").I16(0).Raw(number(3)).Raw(number(-2));
    const std::string notLess = Bytes().Tag("Fun%").I16(0).I32(6).Tag("Not%").I16(0).Raw(less);
    const std::string strEqual =
        Bytes().Tag("Fun%").I16(0).I32(33).Tag("$Eq%").I16(0).Raw(text("a")).Raw(text("b"));
    const std::string expected =
        Bytes().Tag("Fun%").I16(0).I32(3).Tag("And%").I16(0).Raw(notLess).Raw(strEqual);

    const BoolFunction h = Parsed("and( not(3 < -2), \"a\" = \"b\" )");
    EXPECT_EQ(Hex(SaveToBytes(h)), Hex(expected));

    BoolFunction back;
    ASSERT_TRUE(LoadFromBytes(back, expected));
    EXPECT_EQ(back.ToText(), "And(Not(3<-2),\"a\"=\"b\")");
    // Not(3<-2) is 1 and "a"="b" is 0, so the And evaluates to 0.
    EXPECT_EQ(back.Evaluate(kNoOwner).number, 0);
    for (size_t n = 0; n < expected.size(); ++n) {
        BoolFunction cut;
        EXPECT_FALSE(LoadFromBytes(cut, expected.substr(0, n))) << n;
    }

    // Version -1 of a comparison ends after six bytes; the operands stay as they were.
    Less node;
    // Skipping the 10-byte holder header leaves the Less record by itself.
    ASSERT_TRUE(LoadFromBytes(node, less.substr(10)));
    EXPECT_TRUE(LoadFromBytes(node, Bytes().Tag("Lss%").I16(-1)));
    EXPECT_EQ(node.ToText(), "3<-2");
    // Versions above 0 and a different comparison's tag are both refused.
    EXPECT_FALSE(LoadFromBytes(node, Bytes().Tag("Lss%").I16(1).Raw(number(1)).Raw(number(2))));
    EXPECT_FALSE(LoadFromBytes(node, Bytes().Tag("Gtr%").I16(0).Raw(number(1)).Raw(number(2))));
}

}  // namespace
