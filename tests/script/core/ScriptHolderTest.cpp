/*
 * Tests the shared holder machinery through the test family: TestHolder, which drops its node on
 * any failure, and TestLine, a statement holder whose code survives a failed parse or load.
 * Records are built by hand and compared as hex; a holder record is tag, version and kind,
 * followed by the node's own record. The tests cover header and truncation failures, the nesting
 * limit in parse and load, deep copies, empty holders and the kind-table checks, and the statement
 * tests at the end mirror the holder ones.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "TestFamily.h"
#include "support/Bytes.h"

using testing_support::Bytes;
using testing_support::Hex;
using testing_support::LoadFromBytes;
using testing_support::SaveToBytes;

namespace {

// A failed parse is reported with its message, but the holder is still returned so that later
// checks run.
TestHolder Parsed(const std::string& text, ScriptKindFlags flags = 0) {
    TestHolder h;
    const ScriptResult r = h.Parse(text, flags);
    EXPECT_EQ(r.status, 0) << text << ": " << r.message;
    return h;
}

const ScriptContext kNoOwner;

// A 4-byte tag, a 2-byte version and a 4-byte kind make 10 bytes with kind 0 and no node; loading
// them into a holder with Halt empties it.
TEST(ScriptHolder, EmptyHolderRecordIsTenBytes) {
    const TestHolder empty;
    const std::string expected = Bytes().Tag("Tst#").I16(0).I32(0);
    EXPECT_EQ(SaveToBytes(empty), expected);
    TestHolder loaded = Parsed("halt");
    EXPECT_TRUE(LoadFromBytes(loaded, expected));
    EXPECT_TRUE(loaded.Empty());
    EXPECT_EQ(loaded.Kind(), 0);
}

// Swap is stored as a Pair (kind 2) with 1 in its flag field, so the text comes back as Swap.
TEST(ScriptHolder, GoldenBytesFollowTheFieldList) {
    const TestHolder h = Parsed("swap(halt,pair(halt,halt))");
    const std::string halt = Bytes().Tag("Tst#").I16(0).I32(1).Tag("Halt").I16(0);
    const std::string inner =
        Bytes().Tag("Tst#").I16(0).I32(2).Tag("Pair").I16(0).I32(0).Raw(halt).Raw(halt);
    // Stored b before a: the inner pair first.
    const std::string expected =
        Bytes().Tag("Tst#").I16(0).I32(2).Tag("Pair").I16(0).I32(1).Raw(inner).Raw(halt);
    EXPECT_EQ(Hex(SaveToBytes(h)), Hex(expected));

    TestHolder back;
    ASSERT_TRUE(LoadFromBytes(back, expected));
    EXPECT_EQ(back.Kind(), 2);
    EXPECT_EQ(back.ToText(), "Swap(Halt,Pair(Halt,Halt))");
    EXPECT_EQ(back.Evaluate(kNoOwner).number, 777);
}

// Each case starts from a parsed Halt; every outcome, including the accepted version -1, leaves
// the holder empty at kind 0. Kind 3 has a row and a tag but no builder, so it fails too.
TEST(ScriptHolder, HeaderFailuresLeaveItEmpty) {
    const struct {
        const char* what;
        std::string bytes;
        bool ok;
    } cases[] = {
        {"version -1", Bytes().Tag("Tst#").I16(-1), true},
        {"version 1", Bytes().Tag("Tst#").I16(1).I32(0), false},
        {"wrong tag", Bytes().Tag("Func").I16(0).I32(0), false},
        {"unknown kind", Bytes().Tag("Tst#").I16(0).I32(6), false},
        {"negative kind", Bytes().Tag("Tst#").I16(0).I32(-1), false},
        {"kind not built", Bytes().Tag("Tst#").I16(0).I32(3).Tag("Late").I16(0), false},
    };
    for (const auto& c : cases) {
        TestHolder h = Parsed("halt");
        EXPECT_EQ(LoadFromBytes(h, c.bytes), c.ok) << c.what;
        EXPECT_TRUE(h.Empty()) << c.what;
        EXPECT_EQ(h.Kind(), 0) << c.what;
    }
}

// The nested record gives many cut points inside inner holders; each must fail, and the full
// record must still load.
TEST(ScriptHolder, EveryProperPrefixOfARecordFailsToLoad) {
    const std::string bytes = SaveToBytes(Parsed("pair(swap(halt,halt),pair(halt,halt))"));
    for (size_t n = 0; n < bytes.size(); ++n) {
        TestHolder h;
        EXPECT_FALSE(LoadFromBytes(h, bytes.substr(0, n))) << n;
    }
    TestHolder whole;
    EXPECT_TRUE(LoadFromBytes(whole, bytes));
}

// Nested n pairs deep: pair(pair(...(halt,halt)...),halt).
std::string DeepText(int n) {
    std::string text;
    for (int i = 0; i < n; ++i) text += "pair(";
    text += "halt";
    for (int i = 0; i < n; ++i) text += ",halt)";
    return text;
}

std::string DeepRecord(int n) {
    // Only the openings of n nested pairs, each waiting for a holder.
    Bytes b;
    for (int i = 0; i < n; ++i) b.Tag("Tst#").I16(0).I32(2).Tag("Pair").I16(0).I32(0);
    return b.str();  // truncated: the innermost holders never come
}

// One below kMaxDepth still parses; 100000 levels fail with kNestedTooDeeply at a positive column
// and leave the holder empty, and the same depth fails on load.
TEST(ScriptHolder, DeepNestingFailsCleanly) {
    TestHolder ok;
    EXPECT_EQ(ok.Parse(DeepText(NestingGuard::kMaxDepth - 1), 0).status, 0);

    TestHolder h;
    const ScriptResult r = h.Parse(DeepText(100000), 0);
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.message, kNestedTooDeeply);
    EXPECT_GT(r.number, 0);
    EXPECT_TRUE(h.Empty());

    EXPECT_FALSE(LoadFromBytes(h, DeepRecord(100000)));
    // A failed deep load leaves the counter as it was: a shallow parse still works.
    EXPECT_EQ(Parsed("pair(halt,halt)").Kind(), 2);
}

// Copy and assignment must survive both a reparse and the destruction of the source, and the two
// copies must own separate kept text.
TEST(ScriptHolder, CopiesAreDeepAndIndependent) {
    auto source = std::make_unique<TestHolder>(Parsed("pair(halt,swap(halt,halt))"));
    TestHolder copy(*source);
    TestHolder assigned;
    assigned = *source;
    ASSERT_TRUE(source->Parse("halt", 0).status == 0);
    source.reset();
    for (const TestHolder* h : {&copy, &assigned}) {
        EXPECT_EQ(h->Kind(), 2);
        EXPECT_EQ(h->ToText(), "Pair(Halt,Swap(Halt,Halt))");
        EXPECT_EQ(h->Evaluate(kNoOwner).number, 147);
    }
    EXPECT_NE(&copy.GetNode()->keptText, &assigned.GetNode()->keptText);
}

// Self-assignment keeps the pair; assigning an empty holder empties the target and resets its kind
// to 0.
TEST(ScriptHolder, AssignmentFromEmptyEmptiesAndSelfAssignmentKeeps) {
    TestHolder h = Parsed("pair(halt,halt)");
    const TestHolder& alias = h;
    h = alias;
    EXPECT_EQ(h.ToText(), "Pair(Halt,Halt)");
    h = TestHolder();
    EXPECT_TRUE(h.Empty());
    EXPECT_EQ(h.Kind(), 0);
}

// Unlike TestLine, a failed parse drops the earlier Halt and its kind.
TEST(ScriptHolder, FailedParseLosesTheOldNode) {
    TestHolder h = Parsed("halt");
    EXPECT_EQ(h.Parse("pair(halt", 0).status, 1);
    EXPECT_TRUE(h.Empty());
    EXPECT_EQ(h.Kind(), 0);
}

// Evaluate on an empty holder fails with a message naming the class, and ToText is empty;
// ReleaseNode empties a full holder the same way.
TEST(ScriptHolder, EmptyHolderRunsIntoItsInternalError) {
    TestHolder h;
    const ScriptResult r = h.Evaluate(kNoOwner);
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.message, "Internal Error: TestHolder is empty");
    EXPECT_EQ(h.ToText(), "");
    h = Parsed("halt");
    h.ReleaseNode();
    EXPECT_TRUE(h.Empty());
    EXPECT_EQ(h.Kind(), 0);
}

// Reset clears the flag and both members but leaves keptText at "more".
TEST(ScriptHolder, ResetRestoresDefaultsButKeepsTheKeptText) {
    Pair p;
    ASSERT_EQ(p.Parse("swap(halt,halt) more", 0).status, 0);
    p.Reset();
    EXPECT_EQ(p.swapped, 0);
    EXPECT_TRUE(p.a.Empty());
    EXPECT_TRUE(p.b.Empty());
    EXPECT_EQ(p.keptText, "more");
}

// Both tables must report no problems, and each built kind's record must begin with its tag
// reversed.
TEST(ScriptHolder, TablesAreConsistent) {
    EXPECT_TRUE(TestHolder::Kinds().Problems().empty());
    EXPECT_TRUE(TestLine::Kinds().Problems().empty());
    // Every built kind stores the tag of its row.
    for (const auto& row : TestHolder::Kinds().Rows()) {
        if (!row.make) continue;
        const std::string bytes = SaveToBytes(*row.make());
        const std::string tag = row.recordTag;
        EXPECT_EQ(bytes.substr(0, 4), std::string(tag.rbegin(), tag.rend())) << row.className;
    }
}

TEST(ScriptHolder, ProblemsNameDuplicatesAndMissingOrder) {
    using Row = KindRow<TestValue>;
    const Row rows[] = {
        {1, "A", "Aaaa", "", nullptr}, {1, "B", "Aaaa", "", nullptr}, {2, "C", "Ccc", "", nullptr}};
    const int32_t order[] = {1};
    // Problems reports one entry for each fault in the rows and the parse order.
    const KindTable<TestValue> table(rows, order);
    EXPECT_EQ(table.Problems().size(), 4u);  // code 1 twice, tag twice, short tag, order
}

// Statement rules: the code outlives the node.
TEST(StatementHolder, FailedParseKeepsTheCodeWithoutNode) {
    // After the failure the line keeps code 1 with no node: column 0, no help key and empty text.
    TestLine line;
    ASSERT_EQ(line.Parse("Stop", 0).status, 0);
    EXPECT_EQ(line.Kind(), 1);
    const ScriptResult r = line.Parse("frobnicate", 0);
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.number, 0);
    EXPECT_EQ(r.message, "Unrecognised instruction");
    EXPECT_EQ(r.text, "");
    EXPECT_TRUE(line.Empty());
    EXPECT_EQ(line.Kind(), 1);
    EXPECT_EQ(line.ToText(), "");
}

// Blank lines take kind 0 with a node, and the column is their whole length, for example 4 for "
// \t ".
TEST(StatementHolder, BlankLinesAreTheEmptyInstruction) {
    for (const std::string text : {"", "  \t "}) {
        TestLine line;
        const ScriptResult r = line.Parse(text, 0);
        EXPECT_EQ(r.status, 0);
        EXPECT_EQ(r.number, int(text.size()));
        EXPECT_EQ(r.text, "");
        EXPECT_EQ(line.Kind(), 0);
        EXPECT_FALSE(line.Empty());
    }
}

// The rest after STOP is lower-cased and printed straight after the keyword; Execute still returns
// "STOP".
TEST(StatementHolder, PrintsKeptTextAfterTheInstruction) {
    TestLine line;
    ASSERT_EQ(line.Parse("  STOP Here", 0).status, 0);
    EXPECT_EQ(line.ToText(), "Stophere");
    EXPECT_EQ(line.Execute(kNoOwner).message, "STOP");
}

// Saving after the failed parse writes the Stop record of code 1 and installs it; kind 2 is not
// built, so its save reports failure.
TEST(StatementHolder, SaveWithoutNodeStoresAndKeepsTheDefault) {
    TestLine line;
    ASSERT_EQ(line.Parse("stop", 0).status, 0);
    ASSERT_EQ(line.Parse("??", 0).status, 1);
    EXPECT_EQ(SaveToBytes(line), std::string(Bytes().Tag("TLin").I16(0).I32(1).Tag("Stop").I16(0)));
    EXPECT_FALSE(line.Empty());

    TestLine unbuilt;
    ASSERT_FALSE(LoadFromBytes(unbuilt, Bytes().Tag("TLin").I16(0).I32(2)));
    bool saved = true;
    SaveToBytes(unbuilt, &saved);
    EXPECT_FALSE(saved);
}

// A load keeps the code it read even when it fails (9, 2); a refused tag and version -1 both keep
// the earlier 1.
TEST(StatementHolder, LoadKeepsTheCodeItRead) {
    const struct {
        const char* what;
        std::string bytes;
        bool ok;
        int32_t code;
    } cases[] = {
        {"unknown code", Bytes().Tag("TLin").I16(0).I32(9), false, 9},
        {"not built", Bytes().Tag("TLin").I16(0).I32(2), false, 2},
        {"version -1", Bytes().Tag("TLin").I16(-1), true, 1},
        {"wrong tag", Bytes().Tag("Comm").I16(0).I32(0), false, 1},
        {"blank", Bytes().Tag("TLin").I16(0).I32(0).Tag("Nop_").I16(0), true, 0},
    };
    for (const auto& c : cases) {
        TestLine line;
        ASSERT_EQ(line.Parse("stop", 0).status, 0);
        EXPECT_EQ(LoadFromBytes(line, c.bytes), c.ok) << c.what;
        EXPECT_EQ(line.Kind(), c.code) << c.what;
    }
}

// Copying a line that holds a code but no node empties the target and resets it to kind 0 instead
// of taking code 1.
TEST(StatementHolder, AssignmentFromALineWithoutNodeEmpties) {
    TestLine full;
    ASSERT_EQ(full.Parse("stop", 0).status, 0);
    TestLine codeOnly;
    ASSERT_EQ(codeOnly.Parse("stop", 0).status, 0);
    ASSERT_EQ(codeOnly.Parse("??", 0).status, 1);
    ASSERT_EQ(codeOnly.Kind(), 1);
    full = codeOnly;
    EXPECT_TRUE(full.Empty());
    EXPECT_EQ(full.Kind(), 0);
}

}  // namespace
