/*
 * Tests the StringFunction holder itself: its table of 20 kinds and the order they are tried in,
 * and the empty holder's text, evaluation error and stored bytes. It also covers how a failed
 * parse or load empties the holder, deep copying on assignment, and setting a literal from code.
 * Several tests start from a holder parsed from "held" so that the emptying is visible.
 */
#include <gtest/gtest.h>

#include <string>

#include "StringTestSupport.h"
#include "script/string/StringLiteral.h"
#include "support/Bytes.h"

using namespace string_tests;
using testing_support::Bytes;
using testing_support::Hex;
using testing_support::LoadFromBytes;
using testing_support::SaveToBytes;

namespace {

TEST(StringFunction, KindTableIsWhole) {
    const auto& kinds = StringFunction::Kinds();
    // An empty Problems() list is taken as the table being consistent, and the row count pins it
    // at 20 kinds.
    EXPECT_TRUE(kinds.Problems().empty());
    EXPECT_EQ(kinds.Rows().size(), 20u);
    // MPriority$ (18) is tried before Chr$ (17).
    const std::vector<int32_t> order(kinds.ParseOrder().begin(), kinds.ParseOrder().end());
    const std::vector<int32_t> expected{1,  2,  3,  4,  5,  6,  7,  8,  9,  10,
                                        11, 12, 13, 14, 15, 16, 18, 17, 19, 20};
    EXPECT_EQ(order, expected);
}

TEST(StringFunction, EmptyHolder) {
    const StringFunction empty;
    EXPECT_EQ(empty.ToText(), "");
    const ScriptResult r = empty.Evaluate(kNoOwner);
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.message, "Internal Error: String Function doesn't have an associated String Value");
    // An empty holder still saves a full 10-byte header: a 4-byte tag, a 2-byte version 0 and a
    // 4-byte kind 0.
    EXPECT_EQ(SaveToBytes(empty), std::string("\x24\x6E\x75\x46\x00\x00\x00\x00\x00\x00", 10));
}

TEST(StringFunction, TextThatIsNoStringExpression) {
    // Each text fails at column 0 with the generic message and no help key. A name followed by a
    // space, or with no parenthesis, matches nothing.
    for (const char* text : {"", "   ", "12", "Left", "Str$ (1)", "Append$"}) {
        StringFunction h = Parsed("\"held\"");
        const ScriptResult r = h.Parse(text, 0);
        EXPECT_EQ(r.status, 1) << text;
        EXPECT_EQ(r.message, "Expected string or string-returning function") << text;
        EXPECT_EQ(r.number, 0) << text;
        EXPECT_EQ(r.text, "") << text;
        // The failed parse also drops the literal the holder held before.
        EXPECT_TRUE(h.Empty()) << text;
    }
}

// Once the literal kind matches at column 2, its own error and help key are returned and no other
// kind is tried. Column 3 is just past the opening quote.
TEST(StringFunction, AFailureAfterAMatchEndsTheSearchAndEmptiesTheHolder) {
    StringFunction h = Parsed("\"held\"");
    const ScriptResult r = h.Parse("  \"open", 0);
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.message, "Missing \"");
    EXPECT_EQ(r.number, 3);
    EXPECT_EQ(r.text, "scrstring");
    EXPECT_TRUE(h.Empty());
}

// Whether the load fails or succeeds, the holder ends empty with kind 0. Version -1 reads only the
// tag and version, while version 1 and kinds outside 0..20 are rejected.
TEST(StringFunction, RecordHeaders) {
    const struct {
        const char* what;
        std::string bytes;
        bool ok;
    } cases[] = {
        {"version -1 reads only the header", Bytes().Tag("Fun$").I16(-1), true},
        {"version 1", Bytes().Tag("Fun$").I16(1).I32(0), false},
        {"numeric tag", Bytes().Tag("Func").I16(0).I32(0), false},
        {"kind 21", Bytes().Tag("Fun$").I16(0).I32(21), false},
        {"kind -1", Bytes().Tag("Fun$").I16(0).I32(-1), false},
        {"kind 0", Bytes().Tag("Fun$").I16(0).I32(0), true},
    };
    for (const auto& c : cases) {
        StringFunction h = Parsed("\"held\"");
        EXPECT_EQ(LoadFromBytes(h, c.bytes), c.ok) << c.what;
        EXPECT_TRUE(h.Empty()) << c.what;
        EXPECT_EQ(h.Kind(), 0) << c.what;
    }
}

// After assignment the target saves the same bytes, and reparsing the source later leaves the
// target unchanged, so the two share no tree.
TEST(StringFunction, AssignmentCopiesDeeply) {
    StringFunction source = Parsed("Append$(\"a\",\"b\")");
    StringFunction target = Parsed("\"old\"");
    target = source;
    EXPECT_EQ(target.Kind(), 2);
    EXPECT_EQ(Hex(SaveToBytes(target)), Hex(SaveToBytes(source)));

    ASSERT_EQ(source.Parse("\"changed\"", 0).status, 0);
    EXPECT_EQ(target.ToText(), "Append$(\"a\",\"b\")");
    EXPECT_EQ(target.Evaluate(kNoOwner).text, "ab");

    target = StringFunction();
    EXPECT_TRUE(target.Empty());
    EXPECT_EQ(target.Kind(), 0);

    // Self-assignment through a reference must keep the held content.
    StringFunction& alias = source;
    source = alias;
    EXPECT_EQ(source.ToText(), "\"changed\"");
}

TEST(StringFunction, LiteralMadeByCode) {
    StringFunction h = Parsed("Append$(\"x\")");
    // SetStringLiteral replaces the Append$ tree with kind 1, and an empty literal prints as two
    // quotes.
    h.SetStringLiteral(StringLiteral(""));
    EXPECT_EQ(h.Kind(), 1);
    EXPECT_EQ(h.ToText(), "\"\"");
    EXPECT_EQ(StringFunction::Literal("Door").Evaluate(kNoOwner).text, "Door");
}

}  // namespace
