/*
 * Tests the six logical condition kinds, parsed into a BoolFunction holder with kind codes 1 to 6:
 * parsing, each kind's miss, printing, evaluation and the byte record. The evaluation tests
 * replace the operands with counting probes. Each table row therefore states both the truth value
 * and how often the second operand ran, which pins down short-circuiting and the passing on of a
 * probe's failure unchanged. The record tests build bytes by hand: a holder header of tag, version
 * and kind code, then the node's tag and version, then each operand's holder record in text order.
 */
#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "ConditionTestSupport.h"
#include "script/conditions/BoolFunction.h"
#include "script/conditions/LogicalConditions.h"
#include "support/Bytes.h"

using condition_test::kNoOwner;
using condition_test::Parsed;
using condition_test::ProbeFailure;
using condition_test::ProbeHolder;
using testing_support::Bytes;
using testing_support::Hex;
using testing_support::LoadFromBytes;
using testing_support::SaveToBytes;

namespace {

// The number is the column where parsing stopped, after any trailing blanks, so "True False" stops
// at 5 and keeps the rest lowercased as "false". For a failure inside an operand, the operand's
// column is added to where that operand starts, and the help key is the innermost kind's. For
// example, "Or(True,And(True))" fails at 8 + 8 = 16 with condand. A failed parse leaves the holder
// empty, with kind 0 and no text.
TEST(LogicalConditions, ParseTable) {
    const condition_test::ParseCase cases[] = {
        {"true", 0, "", 4, "condtrue", 1, "True", ""},
        {"  TRUE  ", 0, "", 8, "condtrue", 1, "True", ""},
        {"trueish", 0, "", 4, "condtrue", 1, "True", "ish"},
        {"True False", 0, "", 5, "condtrue", 1, "True", "false"},
        {"fAlSe", 0, "", 5, "condfalse", 2, "False", ""},
        {" And( true , NOT(false) ) ", 0, "", 26, "condand", 3, "And(True,Not(False))", ""},
        {"or(false,true) Then", 0, "", 15, "condor", 4, "Or(False,True)", "then"},
        {"XOR(Xor(true,false),Not(Not(True)))", 0, "", 35, "condxor", 5,
         "Xor(Xor(True,False),Not(Not(True)))", ""},
        {"not( true )", 0, "", 11, "condnot", 6, "Not(True)", ""},
        // Errors after a keyword: the column where the separator was expected.
        {"And(True False)", 1, "Missing ,", 9, "condand", 0, "", ""},
        {"And(True,False", 1, "Missing )", 14, "condand", 0, "", ""},
        {"Not(True", 1, "Missing )", 8, "condnot", 0, "", ""},
        {"Or(True,", 1, "Expected condition", 8, "condor", 0, "", ""},
        // An operand's failure: its message, its column added to its start, its help key.
        {"Not(Fish)", 1, "Expected condition", 4, "condnot", 0, "", ""},
        {"Xor(True, Fish)", 1, "Expected condition", 10, "condxor", 0, "", ""},
        {"And(Not(True ,False)", 1, "Missing )", 13, "condnot", 0, "", ""},
        {"Or(True,And(True))", 1, "Missing ,", 16, "condand", 0, "", ""},
        // No blank may stand inside a keyword: nothing recognises these.
        {"and (True,False)", 1, "Expected condition", 0, "", 0, "", ""},
        {"not (true)", 1, "Expected condition", 0, "", 0, "", ""},
        {"tru", 1, "Expected condition", 0, "", 0, "", ""},
    };
    condition_test::CheckParseTable(cases);
}

// Each node is asked directly, without a holder, and its miss reports column 0 even though the
// text starts with blanks.
TEST(LogicalConditions, EachKindAnswersItsOwnMissWithNumberZero) {
    const condition_test::MissCase cases[] = {
        {std::make_unique<True>(), "  maybe", "Not True"},
        {std::make_unique<False>(), "  maybe", "Not False"},
        {std::make_unique<And>(), "  maybe", "Not And"},
        {std::make_unique<Or>(), "  maybe", "Not Or"},
        {std::make_unique<Xor>(), "  maybe", "Not Xor"},
        {std::make_unique<Not>(), "  maybe", "Not Not"},
    };
    condition_test::CheckMisses(cases);
}

// Empty operands print as nothing, so only the separators show how many operands a kind takes.
TEST(LogicalConditions, EmptyOperandsPrintAsNothing) {
    EXPECT_EQ(Not().ToText(), "Not()");
    EXPECT_EQ(And().ToText(), "And(,)");
    EXPECT_EQ(Or().ToText(), "Or(,)");
}

// The operands are probes: each answers a fixed result and counts how often it was asked.
enum Answer { T, F, Fails };

// A failure carries number 17 and text "probe text", so CheckJoin can tell that it arrived
// unchanged rather than rebuilt.
ScriptResult AnswerOf(Answer a) {
    if (a == Fails) return ProbeFailure("probe failed");
    return MakeNumberResult(a == T ? 1 : 0);
}

// The node is evaluated through a holder set with code 3 for every kind, so the result is what the
// holder passes on from the node.
template <class Kind>
ScriptResult RunJoin(Answer a, Answer b, int& callsA, int& callsB) {
    auto node = std::make_unique<Kind>();
    node->first = ProbeHolder(AnswerOf(a), &callsA);
    node->second = ProbeHolder(AnswerOf(b), &callsB);
    BoolFunction h;
    h.Set(3, std::move(node));
    return h.Evaluate(kNoOwner);
}

// The first probe is expected to be evaluated exactly once in every row; only the second probe's
// count varies.
struct JoinCase {
    Answer a, b;
    int expected;  // the truth value, or -1 for the probe's failure
    int secondCalls;
};

template <class Kind>
void CheckJoin(const char* name, const std::vector<JoinCase>& cases) {
    for (const auto& c : cases) {
        // The trace prints the enum values as numbers: T is 0, F is 1 and Fails is 2.
        SCOPED_TRACE(std::string(name) + " " + std::to_string(c.a) + "," + std::to_string(c.b));
        int callsA = 0, callsB = 0;
        const ScriptResult r = RunJoin<Kind>(c.a, c.b, callsA, callsB);
        EXPECT_EQ(callsA, 1);
        EXPECT_EQ(callsB, c.secondCalls);
        if (c.expected < 0) {
            EXPECT_EQ(r.status, 1);
            EXPECT_EQ(r.message, "probe failed");
            EXPECT_EQ(r.number, 17);
            EXPECT_EQ(r.text, "probe text");
        } else {
            EXPECT_EQ(r.status, 0);
            EXPECT_EQ(r.number, c.expected);
            EXPECT_EQ(r.message, "");
            EXPECT_EQ(r.text, "");
        }
    }
}

// A false first operand decides 0 without asking the second, even when the second would fail. A
// true first operand makes the second's value or failure the result.
TEST(LogicalConditions, AndStopsAtTheFirstFalse) {
    CheckJoin<And>("And", {{T, T, 1, 1},
                           {T, F, 0, 1},
                           {F, T, 0, 0},
                           {F, Fails, 0, 0},
                           {T, Fails, -1, 1},
                           {Fails, T, -1, 0},
                           {Fails, Fails, -1, 0}});
}

// This is the mirror of And: a true first operand gives 1 and hides a failing second, while a
// false one hands the result to the second.
TEST(LogicalConditions, OrStopsAtTheFirstTrue) {
    CheckJoin<Or>("Or", {{F, F, 0, 1},
                         {F, T, 1, 1},
                         {T, F, 1, 0},
                         {T, Fails, 1, 0},
                         {F, Fails, -1, 1},
                         {Fails, F, -1, 0}});
}

// Xor needs both values, so only a failing first operand spares the second, and two trues give 0.
TEST(LogicalConditions, XorAlwaysEvaluatesBothUnlessTheFirstFails) {
    CheckJoin<Xor>("Xor", {{F, F, 0, 1},
                           {F, T, 1, 1},
                           {T, F, 1, 1},
                           {T, T, 0, 1},
                           {T, Fails, -1, 1},
                           {Fails, T, -1, 0}});
}

// Not has a single operand, evaluated once in each case. A failure arrives with the probe's
// message, number and text.
TEST(LogicalConditions, NotInvertsOrPassesTheFailureOn) {
    const struct {
        Answer a;
        int expected;
    } cases[] = {{T, 0}, {F, 1}, {Fails, -1}};
    for (const auto& c : cases) {
        int calls = 0;
        auto node = std::make_unique<Not>();
        node->condition = ProbeHolder(AnswerOf(c.a), &calls);
        const ScriptResult r = node->Evaluate(kNoOwner);
        EXPECT_EQ(calls, 1);
        if (c.expected < 0) {
            EXPECT_EQ(r.message, "probe failed");
            EXPECT_EQ(r.number, 17);
            EXPECT_EQ(r.text, "probe text");
        } else {
            EXPECT_EQ(r.status, 0);
            EXPECT_EQ(r.number, c.expected);
        }
    }
}

// The bytes are a holder of kind 3 with an And node. Its first operand is a holder of kind 1 with
// a True node; its second is a holder of kind 0 with no node at all. That loads as an And whose
// second operand is empty: it prints as nothing, and evaluating it yields the empty holder's
// internal error.
TEST(LogicalConditions, AnEmptyOperandIsTheHoldersInternalError) {
    BoolFunction h;
    ASSERT_TRUE(LoadFromBytes(h, Bytes()
                                     .Tag("Fun%")
                                     .I16(0)
                                     .I32(3)
                                     .Tag("And%")
                                     .I16(0)
                                     .Tag("Fun%")
                                     .I16(0)
                                     .I32(1)
                                     .Tag("Tru%")
                                     .I16(0)
                                     .Tag("Fun%")
                                     .I16(0)
                                     .I32(0)));
    EXPECT_EQ(h.ToText(), "And(True,)");
    EXPECT_EQ(h.Evaluate(kNoOwner).message,
              "Internal Error: BoolFunction doesn't have an associated BoolValue");
    // A parsed And(False,True), with both operands present, evaluates to 0 as usual.
    EXPECT_EQ(Parsed("And(False,True)").Evaluate(kNoOwner).number, 0);
}

// Not(Xor(True,And(False,Or(True,False)))) written out by hand, outermost first.
TEST(LogicalConditions, GoldenBytesOfANestedCondition) {
    // A leaf is a holder header followed by the constant's tag and version, with no operand
    // records.
    const auto leaf = [](int32_t kind, const char(&tag)[5]) {
        return std::string(Bytes().Tag("Fun%").I16(0).I32(kind).Tag(tag).I16(0));
    };
    const std::string orBytes = Bytes()
                                    .Tag("Fun%")
                                    .I16(0)
                                    .I32(4)
                                    .Tag("Or_%")
                                    .I16(0)
                                    .Raw(leaf(1, "Tru%"))
                                    .Raw(leaf(2, "Fls%"));
    const std::string andBytes =
        Bytes().Tag("Fun%").I16(0).I32(3).Tag("And%").I16(0).Raw(leaf(2, "Fls%")).Raw(orBytes);
    const std::string xorBytes =
        Bytes().Tag("Fun%").I16(0).I32(5).Tag("Xor%").I16(0).Raw(leaf(1, "Tru%")).Raw(andBytes);
    const std::string expected = Bytes().Tag("Fun%").I16(0).I32(6).Tag("Not%").I16(0).Raw(xorBytes);

    // Mixed case and extra blanks must give the same bytes as the canonical text.
    const BoolFunction h = Parsed("not(xor( TRUE, and(false,or(true,false)) ))");
    EXPECT_EQ(Hex(SaveToBytes(h)), Hex(expected));

    BoolFunction back;
    ASSERT_TRUE(LoadFromBytes(back, expected));
    EXPECT_EQ(back.Kind(), 6);
    EXPECT_EQ(back.ToText(), "Not(Xor(True,And(False,Or(True,False))))");
    // Working from the inside out: Or(True,False) is 1, And(False,1) is 0, Xor(True,0) is 1, and
    // Not makes it 0.
    EXPECT_EQ(back.Evaluate(kNoOwner).number, 0);

    // Every proper prefix fails to load cleanly.
    for (size_t n = 0; n < expected.size(); ++n) {
        BoolFunction cut;
        // Every truncation, including the empty string, must fail rather than load part of the
        // tree.
        EXPECT_FALSE(LoadFromBytes(cut, expected.substr(0, n))) << n;
    }
}

TEST(LogicalConditions, NodeRecordVersions) {
    const std::string notTrue = Bytes().Tag("Fun%").I16(0).I32(6).Tag("Not%").I16(0).Raw(
        Bytes().Tag("Fun%").I16(0).I32(1).Tag("Tru%").I16(0));

    Not node;
    // Skipping 10 bytes (the holder's 4-byte tag, 2-byte version and 4-byte kind code) leaves the
    // Not node's own record.
    ASSERT_TRUE(LoadFromBytes(node, notTrue.substr(10)));
    EXPECT_EQ(node.ToText(), "Not(True)");
    // Version -1: six bytes, the member as it was.
    std::istringstream older(std::string(Bytes().Tag("Not%").I16(-1)) + "rest");
    EXPECT_TRUE(node.Load(older));
    // Six bytes are the tag and the version, so "rest" is left unread.
    EXPECT_EQ(older.tellg(), 6);
    EXPECT_EQ(node.ToText(), "Not(True)");
    // Offset 16 is past the holder header and Not's own tag and version, so a valid operand
    // follows version 1, and the load still fails.
    EXPECT_FALSE(LoadFromBytes(node, Bytes().Tag("Not%").I16(1).Raw(notTrue.substr(16))));
    // A record under another kind's tag is refused.
    EXPECT_FALSE(LoadFromBytes(node, Bytes().Tag("And%").I16(0)));

    And join;
    // Version -5 also loads without reading operands, so the fresh And stays empty.
    EXPECT_TRUE(LoadFromBytes(join, Bytes().Tag("And%").I16(-5)));
    EXPECT_EQ(join.ToText(), "And(,)");
    True constant;
    // A constant has no operands, but its version is checked the same way: -1 loads and 1 fails.
    EXPECT_TRUE(LoadFromBytes(constant, Bytes().Tag("Tru%").I16(-1)));
    EXPECT_FALSE(LoadFromBytes(constant, Bytes().Tag("Tru%").I16(1)));
}

TEST(LogicalConditions, ResetEmptiesTheOperands) {
    BoolFunction h = Parsed("Or(True,False) rest");
    // Reset clears the operands but keeps the text left over from parsing.
    h.GetNode()->Reset();
    EXPECT_EQ(h.ToText(), "Or(,)");
    EXPECT_EQ(h.GetNode()->keptText, "rest");
}

}  // namespace
