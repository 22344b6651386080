/*
 * Tests the If instruction, which parses a condition after its keyword and prints as "If " plus
 * the condition's canonical text. When run, it reports the condition's truth as number 1 or 0.
 * Table rows check parse results; a failure raised inside the condition carries that condition's
 * own column and help key. Further tests pin the stored record byte for byte, check that every
 * cut-short record fails, and cover copying through Clone and emptying through Reset.
 */
#include <gtest/gtest.h>

#include <string>

#include "script/flow/FlowControl.h"
#include "support/Bytes.h"
#include "support/CaseName.h"

using testing_support::Bytes;
using testing_support::Hex;
using testing_support::LoadFromBytes;
using testing_support::SaveToBytes;

namespace {

const ScriptContext kNoOwner;

// printed and kept are checked only when the parse succeeds.
struct IfCase {
    std::string text;
    uint8_t status;
    int32_t number;
    std::string message;
    std::string helpKey;
    std::string printed;  // canonical text, when parsed
    std::string kept;
};

class IfParse : public ::testing::TestWithParam<IfCase> {};

TEST_P(IfParse, ParsesTheConditionInItsOwnCase) {
    const IfCase& c = GetParam();
    If node;
    const ScriptResult r = node.Parse(c.text, 0);
    EXPECT_EQ(r.status, c.status);
    EXPECT_EQ(r.number, c.number);
    EXPECT_EQ(r.message, c.message);
    EXPECT_EQ(r.text, c.helpKey);
    if (!r.status) {
        EXPECT_EQ(node.ToText(), c.printed);
        EXPECT_EQ(node.keptText, c.kept);
    }
}

// "IfTrue" needs no blank after the keyword. "If True rest" stops at column 8 and keeps "rest". "
// If Xyz" fails at 5, where the condition was expected. "Iffy" matches "If" and then fails at 2 on
// the condition. "If And(True False)" fails at 12 with the condition's "Missing ," and its help
// key "condand". "Stop" is not If at all, so it fails at 0.
INSTANTIATE_TEST_SUITE_P(
    Lines, IfParse,
    ::testing::Values(IfCase{"If True", 0, 7, "", "scrinif", "If True", ""},
                      IfCase{"IfTrue", 0, 6, "", "scrinif", "If True", ""},
                      IfCase{"  IF not(FALSE)", 0, 15, "", "scrinif", "If Not(False)", ""},
                      IfCase{"If True rest", 0, 8, "", "scrinif", "If True", "rest"},
                      IfCase{"If", 1, 2, "Expected condition", "scrinif", "", ""},
                      IfCase{"  If Xyz", 1, 5, "Expected condition", "scrinif", "", ""},
                      IfCase{"If And(True False)", 1, 12, "Missing ,", "condand", "", ""},
                      IfCase{"Iffy", 1, 2, "Expected condition", "scrinif", "", ""},
                      IfCase{"Stop", 1, 0, "Not If", "scrinif", "", ""}),
    testing_support::CaseName());

// Execute succeeds with empty text and gives number 1 for a true condition and 0 for a false one.
TEST(If, RunGivesTheConditionsValue) {
    const struct {
        const char* text;
        int32_t number;
    } cases[] = {{"if true", 1}, {"if false", 0}, {"if and(true,not(false))", 1}};
    for (const auto& c : cases) {
        If node;
        ASSERT_EQ(node.Parse(c.text, 0).status, 0) << c.text;
        const ScriptResult r = node.Execute(kNoOwner);
        EXPECT_EQ(r.status, 0) << c.text;
        EXPECT_EQ(r.number, c.number) << c.text;
        EXPECT_EQ(r.text, "") << c.text;
    }
}

// A default If holds an empty condition. It prints "If " with a trailing blank, fails when run
// with BoolFunction::kNoNode, and still saves.
TEST(If, EmptyConditionPrintsAndFails) {
    const If node;
    EXPECT_EQ(node.ToText(), "If ");
    const ScriptResult r = node.Execute(kNoOwner);
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.message, BoolFunction::kNoNode);
    // Stored, the empty condition is a "Fun%" record of kind 0.
    const std::string expected = Bytes().Tag("IfD2").I16(0).Tag("Fun%").I16(0).I32(0);
    EXPECT_EQ(Hex(SaveToBytes(node)), Hex(expected));
}

// The record nests: the IfD2 tag and version, then the condition as a Fun% record. That record
// holds a kind code (6 for Not, 1 for True), followed by the node's own record, which repeats the
// pattern for Not's operand.
TEST(If, Record) {
    If node;
    ASSERT_EQ(node.Parse("If Not(True)", 0).status, 0);
    // clang-format off
    const std::string expected = Bytes()
        .Tag("IfD2").I16(0)
            .Tag("Fun%").I16(0).I32(6).Tag("Not%").I16(0)
                .Tag("Fun%").I16(0).I32(1).Tag("Tru%").I16(0);
    // clang-format on
    EXPECT_EQ(Hex(SaveToBytes(node)), Hex(expected));
    If back;
    ASSERT_TRUE(LoadFromBytes(back, expected));
    EXPECT_EQ(back.ToText(), "If Not(True)");
    EXPECT_EQ(back.Execute(kNoOwner).number, 0);

    // Version -1 loads as success without reading anything, so the earlier condition stays in
    // place.
    EXPECT_TRUE(LoadFromBytes(back, Bytes().Tag("IfD2").I16(-1)));
    EXPECT_EQ(back.ToText(), "If Not(True)");  // nothing read
    EXPECT_FALSE(LoadFromBytes(back, Bytes().Tag("IfD2").I16(1)));
    // Every proper prefix, the empty one included, must fail to load.
    for (size_t n = 0; n < expected.size(); ++n) {
        If partial;
        EXPECT_FALSE(LoadFromBytes(partial, expected.substr(0, n))) << n;
    }
}

// The copy is made before source is parsed again and keeps its own condition: it still prints
// Or(False,Not(False)), which evaluates to 1, and it keeps "later" lower-cased. Reset then leaves
// the condition empty.
TEST(If, CopiesTheWholeConditionAndResetEmptiesIt) {
    If source;
    ASSERT_EQ(source.Parse("if or(false,not(false)) Later", 0).status, 0);
    const auto copy = source.Clone();
    ASSERT_EQ(source.Parse("if false", 0).status, 0);
    EXPECT_EQ(copy->ToText(), "If Or(False,Not(False))");
    EXPECT_EQ(copy->keptText, "later");
    EXPECT_EQ(copy->Execute(kNoOwner).number, 1);

    source.Reset();
    EXPECT_TRUE(source.condition.Empty());
}

}  // namespace
