/*
 * Tests the condition holder BoolFunction: the table of its 44 kinds, parsing that fails, the
 * ten-byte record of an empty holder, the checks made when a record is loaded, deep copying on
 * assignment, and the round trip of every corpus line. Parsed builds a holder from text, and
 * SaveToBytes and LoadFromBytes carry it through the record bytes.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "ConditionTestSupport.h"
#include "script/conditions/BoolFunction.h"
#include "script/conditions/LogicalConditions.h"
#include "script/corpus/RoundTrip.h"
#include "support/Bytes.h"

using condition_test::kNoOwner;
using condition_test::Parsed;
using testing_support::Bytes;
using testing_support::Hex;
using testing_support::LoadFromBytes;
using testing_support::SaveToBytes;

namespace {

TEST(ConditionKinds, TableHasAll44KindsInTheirParseOrder) {
    const auto& kinds = BoolFunction::Kinds();
    EXPECT_TRUE(kinds.Problems().empty());
    ASSERT_EQ(kinds.Rows().size(), 44u);
    // Codes 1 to 44 are all present, and 0 and 45 fall outside the table.
    for (int32_t code = 1; code <= 44; ++code) EXPECT_NE(kinds.Find(code), nullptr) << code;
    EXPECT_EQ(kinds.Find(0), nullptr);
    EXPECT_EQ(kinds.Find(45), nullptr);

    std::vector<int32_t> expected;
    // Parsing tries 1 to 25, then 28 to 36, then 26 and 27, then 37 to 44: 25 + 9 + 2 + 8 = 44
    // kinds.
    for (int32_t c = 1; c <= 25; ++c) expected.push_back(c);
    for (int32_t c = 28; c <= 36; ++c) expected.push_back(c);
    expected.push_back(26);
    expected.push_back(27);
    for (int32_t c = 37; c <= 44; ++c) expected.push_back(c);
    const auto order = kinds.ParseOrder();
    EXPECT_EQ(std::vector<int32_t>(order.begin(), order.end()), expected);

    const std::set<std::string> sharedKeys{"condvalues", "condstrings"};
    std::set<std::string> keys;
    for (const auto& row : kinds.Rows()) {
        const std::string key = row.helpKey;
        // rfind at position 0 tests that the key begins with "cond".
        EXPECT_EQ(key.rfind("cond", 0), 0u) << row.className;
        // A help key may repeat only when it is condvalues or condstrings.
        EXPECT_TRUE(keys.insert(key).second || sharedKeys.count(key)) << key;
        // Each kind's record tag has '%' as its fourth character.
        EXPECT_EQ(row.recordTag[3], '%') << row.className;
    }
}

// Every built kind saves its own tag and answers its row's help key.
TEST(ConditionKinds, BuiltKindsMatchTheirRows) {
    const struct {
        int32_t code;
        const char* text;
    } cases[] = {
        {1, "true"},           {2, "false"},        {3, "and(true,true)"}, {4, "or(true,true)"},
        {5, "xor(true,true)"}, {6, "not(true)"},    {10, "1=1"},           {11, "1>1"},
        {12, "1<1"},           {33, "\"a\"=\"b\""}, {34, "\"a\">\"b\""},   {35, "\"a\"<\"b\""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const auto* row = BoolFunction::Kinds().Find(c.code);
        ASSERT_NE(row, nullptr);
        ASSERT_NE(row->make, nullptr);
        BoolFunction h;
        const ScriptResult r = h.Parse(c.text, 0);
        EXPECT_EQ(r.status, 0);
        EXPECT_EQ(r.text, row->helpKey);
        EXPECT_EQ(h.Kind(), c.code);
        const std::string bytes = SaveToBytes(h);
        ASSERT_GE(bytes.size(), 14u);
        const std::string tag = row->recordTag;
        // The holder's record is a 4-byte tag, a 2-byte version and a 4-byte kind, so the node's
        // tag starts at byte 10; it is compared there reversed.
        EXPECT_EQ(bytes.substr(10, 4), std::string(tag.rbegin(), tag.rend()));
    }
}

TEST(BoolFunction, NothingRecognisedIsExpectedCondition) {
    // Empty text, blanks, an unknown word, a keyword followed by a space and a bare number all
    // fail the same way, and the holder that held "true" is emptied.
    for (const char* text : {"", "   ", "fish", "and (true,false)", "1"}) {
        SCOPED_TRACE(text);
        BoolFunction h = Parsed("true");
        const ScriptResult r = h.Parse(text, 0);
        EXPECT_EQ(r.status, 1);
        EXPECT_EQ(r.message, "Expected condition");
        EXPECT_EQ(r.number, 0);
        EXPECT_EQ(r.text, "");
        EXPECT_TRUE(h.Empty());
        EXPECT_EQ(h.Kind(), 0);
    }
}

TEST(BoolFunction, ErrorAfterAKeywordEndsTheSearchAndEmptiesTheHolder) {
    BoolFunction h = Parsed("not(false)");
    const ScriptResult r = h.Parse("Not(True", 0);
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.message, "Missing )");
    // The column is 8, the length of "Not(True", where the closing bracket was expected. The
    // keyword matched without regard to case, so the help key is condnot.
    EXPECT_EQ(r.number, 8);
    EXPECT_EQ(r.text, "condnot");
    EXPECT_TRUE(h.Empty());
}

TEST(BoolFunction, EmptyHolderRecordAndEvaluation) {
    const BoolFunction empty;
    // The tag, version 0 and kind 0 make 4 + 2 + 4 = 10 bytes.
    const std::string tenBytes = Bytes().Tag("Fun%").I16(0).I32(0);
    EXPECT_EQ(Hex(SaveToBytes(empty)), Hex(tenBytes));
    EXPECT_EQ(Hex(tenBytes), Hex("\x25\x6E\x75\x46" + std::string(6, '\0')));
    EXPECT_EQ(empty.ToText(), "");

    const ScriptResult r = empty.Evaluate(kNoOwner);
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.message, "Internal Error: BoolFunction doesn't have an associated BoolValue");
    EXPECT_EQ(r.number, 0);
    EXPECT_EQ(r.text, "");

    BoolFunction loaded = Parsed("true");
    // Loading the empty record over a parsed holder empties it.
    EXPECT_TRUE(LoadFromBytes(loaded, tenBytes));
    EXPECT_TRUE(loaded.Empty());
}

TEST(BoolFunction, HolderRecordHeaderAndKindChecks) {
    const std::string tru = Bytes().Tag("Tru%").I16(0);
    const struct {
        const char* what;
        std::string bytes;
        bool ok;
    } cases[] = {
        {"version -1 reads nothing more", Bytes().Tag("Fun%").I16(-1), true},
        {"version 1", Bytes().Tag("Fun%").I16(1).I32(1).Raw(tru), false},
        {"numeric holder's tag", Bytes().Tag("Func").I16(0).I32(0), false},
        {"kind 45", Bytes().Tag("Fun%").I16(0).I32(45), false},
        {"kind -1", Bytes().Tag("Fun%").I16(0).I32(-1), false},
        {"kind 1 with another kind's record", Bytes().Tag("Fun%").I16(0).I32(1).Tag("Fls%").I16(0),
         false},
        {"short kind", Bytes().Tag("Fun%").I16(0).U8(1), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        BoolFunction h = Parsed("and(true,false)");
        EXPECT_EQ(LoadFromBytes(h, c.bytes), c.ok);
        // Emptiness is checked for the cases that load and for failures of at most 14 bytes; the
        // two 16-byte cases, which carry a node record, are not checked.
        if (c.ok || c.bytes.size() <= 14) {
            EXPECT_TRUE(h.Empty());
        }
    }
}

TEST(BoolFunction, AssignmentCopiesDeeply) {
    BoolFunction source = Parsed("And(Not(True),Xor(False,True))");
    BoolFunction target = Parsed("Not(False)");
    target = source;
    EXPECT_EQ(target.Kind(), 3);
    const std::string bytes = SaveToBytes(target);
    // Kind 3 at byte 6, followed by And's tag, shows that the copy saves as an And.
    EXPECT_EQ(bytes.substr(6, 8), std::string(Bytes().I32(3).Tag("And%")));

    source = Parsed("False");  // the source's old tree goes; the copy stays whole
    EXPECT_EQ(target.ToText(), "And(Not(True),Xor(False,True))");
    // Not(True) is false, so the And gives 0.
    EXPECT_EQ(target.Evaluate(kNoOwner).number, 0);

    BoolFunction copy(target);
    auto* inner = static_cast<And*>(copy.GetNode());
    // Releasing the copy's second condition leaves the target's text whole, so the copy owns a
    // subtree of its own.
    inner->second.ReleaseNode();
    EXPECT_EQ(copy.ToText(), "And(Not(True),)");
    EXPECT_EQ(target.ToText(), "And(Not(True),Xor(False,True))");

    const BoolFunction& same = target;
    target = same;  // self-assignment keeps the node
    EXPECT_EQ(target.Kind(), 3);
    target = BoolFunction();
    EXPECT_TRUE(target.Empty());
    EXPECT_EQ(target.Kind(), 0);
}

TEST(BoolFunction, EveryCorpusLineRoundTrips) {
    EXPECT_GT(corpus::CheckRoundTrips<BoolFunction>("conditions.txt"), 0);
}

}  // namespace
