/*
 * Tests the string comparisons StrEqual, StrGreater and StrLess, kind codes 33, 34 and 35, through
 * a BoolFunction holder. As with numbers, a text becomes a comparison only when its first string
 * operand parses and an operator follows; from then on the second operand's error is the result.
 * Values compare byte by byte as unsigned, case counts, and a prefix sorts below the longer
 * string. The record keeps the operands in text order.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "ConditionTestSupport.h"
#include "script/conditions/BoolFunction.h"
#include "script/conditions/StringComparisons.h"
#include "support/Bytes.h"

using condition_test::kNoOwner;
using condition_test::Parsed;
using testing_support::Bytes;
using testing_support::Hex;
using testing_support::LoadFromBytes;
using testing_support::SaveToBytes;

namespace {

TEST(StringComparisons, ParseTable) {
    // Append$ starts at column 6 and fails 12 further on, where its separator was expected, giving
    // column 18 with strappend. In "open="b" the literal swallows the "=", so no operator follows
    // it.
    const condition_test::ParseCase cases[] = {
        {"\"a\" = \"b\"", 0, "", 9, "condstrings", 33, "\"a\"=\"b\"", ""},
        {"\"a\">\"B\" Then", 0, "", 8, "condstrings", 34, "\"a\">\"B\"", "then"},
        {" \"\" <  \"x\"", 0, "", 10, "condstrings", 35, "\"\"<\"x\"", ""},
        {"Append$(\"a\",\"b\")=\"ab\"", 0, "", 21, "condstrings", 33, "Append$(\"a\",\"b\")=\"ab\"",
         ""},
        {"And(\"x\"=\"x\",Not(\"y\"<\"x\"))", 0, "", 25, "condand", 3,
         "And(\"x\"=\"x\",Not(\"y\"<\"x\"))", ""},
        // After the operator the comparison is recognised: the second operand's error stands.
        {"\"a\"=", 1, "Expected string or string-returning function", 4, "condstrings", 0, "", ""},
        {"\"a\" < Append$(\"b\" \"c\")", 1, "Expected ) or ,", 18, "strappend", 0, "", ""},
        // No operator, or a first operand that does not parse: not a comparison at all.
        {"\"a\"", 1, "Expected condition", 0, "", 0, "", ""},
        {"\"a\" ! \"b\"", 1, "Expected condition", 0, "", 0, "", ""},
        {"\"open=\"b\"", 1, "Expected condition", 0, "", 0, "", ""},
    };
    condition_test::CheckParseTable(cases);
}

// Each comparison declines, with its own message and number 0, what is not its own.
TEST(StringComparisons, MissesCarryNumberZero) {
    // StrLess declines both a literal that swallows its "<" and an Append$ first operand that
    // fails to parse.
    const condition_test::MissCase cases[] = {
        {std::make_unique<StrEqual>(), "\"a\">\"b\"", "Not StrEqual"},
        {std::make_unique<StrGreater>(), "\"a\"", "Not StrGreater"},
        {std::make_unique<StrLess>(), "\"open<\"b\"", "Not StrLess"},
        {std::make_unique<StrLess>(), "Append$(\"a\" \"b\")<\"c\"", "Not StrLess"},
    };
    condition_test::CheckMisses(cases);
}

// "B" sorts below "a" because case is compared by byte value. The byte 0xC8 sorts above "z" only
// because bytes compare unsigned.
TEST(StringComparisons, BytesCompareUnsignedAndCaseCounts) {
    const condition_test::ValueCase cases[] = {
        {"\"\"=\"\"", 1},         {"\"\"<\"a\"", 1},        {"\"a\">\"\"", 1},
        {"\"ab\"<\"abc\"", 1},    {"\"abc\">\"ab\"", 1},    {"\"ab\"=\"abc\"", 0},
        {"\"B\"<\"a\"", 1},       {"\"a\"=\"A\"", 0},       {"\"\xC8\">\"z\"", 1},
        {"\"z\"<\"\xC8\"", 1},    {"\"abc\"<\"abd\"", 1},   {"\"abd\"<\"abc\"", 0},
        {"\"same\"=\"same\"", 1}, {"\"same\">\"same\"", 0}, {"\"same\"<\"same\"", 0},
    };
    condition_test::CheckValues(cases);
}

// The operands are probes: a failing first operand ends the evaluation before the second.
TEST(StringComparisons, TheFirstFailingOperandIsTheResult) {
    // The probes sit in StringFunction holders and answer the string "x" unless they are set to
    // fail.
    condition_test::CheckFailingOperands<StrGreater, StringFunction, StringValue>(
        MakeStringResult(0, "x"));
}

TEST(StringComparisons, ResetEmptiesBothOperands) {
    BoolFunction h = Parsed("\"a\"<\"b\" rest");
    h.GetNode()->Reset();
    // Only the operator is left to print.
    EXPECT_EQ(h.ToText(), "<");
    EXPECT_EQ(h.GetNode()->keptText, "rest");
}

TEST(StringComparisons, RecordKeepsTheOperandsInTextOrder) {
    const auto text = [](const char* s) {
        return std::string(Bytes().Tag("Fun$").I16(0).I32(1).Tag("StrV").I16(0).Str(s));
    };
    const std::string expected =
        Bytes().Tag("Fun%").I16(0).I32(35).Tag("$Ls%").I16(0).Raw(text("b")).Raw(text("a"));
    // "b" stays first in the record even though it sorts after "a", which is why the evaluation
    // gives 0.
    const BoolFunction h = Parsed("\"b\" < \"a\"");
    EXPECT_EQ(Hex(SaveToBytes(h)), Hex(expected));
    BoolFunction back;
    ASSERT_TRUE(LoadFromBytes(back, expected));
    EXPECT_EQ(back.ToText(), "\"b\"<\"a\"");
    EXPECT_EQ(back.Evaluate(kNoOwner).number, 0);

    // Version -1 ends after six bytes with the operands as they were; above 0 fails.
    StrLess node;
    // Skipping the 10-byte holder header leaves the StrLess record by itself.
    ASSERT_TRUE(LoadFromBytes(node, expected.substr(10)));
    EXPECT_TRUE(LoadFromBytes(node, Bytes().Tag("$Ls%").I16(-1)));
    EXPECT_EQ(node.ToText(), "\"b\"<\"a\"");
    EXPECT_FALSE(LoadFromBytes(node, Bytes().Tag("$Ls%").I16(1).Raw(text("x")).Raw(text("y"))));
    EXPECT_FALSE(LoadFromBytes(node, Bytes().Tag("$Gt%").I16(0).Raw(text("x")).Raw(text("y"))));
}

}  // namespace
