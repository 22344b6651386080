// The stored form of the string kinds, byte for byte, and loading it back.

#include <gtest/gtest.h>

#include <string>

#include "StringTestSupport.h"
#include "support/Bytes.h"

using namespace string_tests;
using testing_support::Bytes;
using testing_support::Hex;
using testing_support::LoadFromBytes;
using testing_support::SaveToBytes;

namespace {

// The 10-byte header every string holder writes: the Fun$ tag, version 0 and the kind code.
Bytes Holder(int32_t kind) {
    return Bytes().Tag("Fun$").I16(0).I32(kind);
}

// A literal holder: kind 1, then a StrV node at version 0 and the text written by Str.
std::string Literal(const std::string& s) {
    return Holder(1).Tag("StrV").I16(0).Str(s);
}

// Saves the parse of `text`, compares with `expected`, loads the bytes back and checks that
// they print as `text` and save as the same bytes.
void CheckGolden(const std::string& text, const std::string& expected) {
    SCOPED_TRACE(text);
    const StringFunction h = Parsed(text);
    EXPECT_EQ(Hex(SaveToBytes(h)), Hex(expected));
    StringFunction back;
    ASSERT_TRUE(LoadFromBytes(back, expected));
    EXPECT_EQ(back.Kind(), h.Kind());
    EXPECT_EQ(back.ToText(), text);
    EXPECT_EQ(Hex(SaveToBytes(back)), Hex(expected));
}

TEST(StringRecord, LiteralsAndAppend) {
    CheckGolden("\"\"", Literal(""));
    // The node tag begins at byte 10, right after the holder header, in the byte order shown.
    EXPECT_EQ(Literal("Hi").substr(10, 4), std::string("\x56\x72\x74\x53", 4));
    CheckGolden("\"Hi \xff\"", Literal("Hi \xff"));
    // Append$ writes its operand count before its operands, 2 for the outer call and 1 for the
    // inner, and each operand is a full holder record.
    CheckGolden("Append$(\"a\",Append$(\"b\"))",
                Holder(2)
                    .Tag("Cat$")
                    .I16(0)
                    .I32(2)
                    .Raw(Literal("a"))
                    .Raw(Holder(2).Tag("Cat$").I16(0).I32(1).Raw(Literal("b"))));
    EXPECT_EQ(Holder(2).Tag("Cat$").str().substr(10, 4), std::string("\x24\x74\x61\x43", 4));
}

// A count of 0 or below reads no operands and loads as Append$(), which evaluates to empty. A
// count beyond the records present fails, including 0x7fffffff with a single record. Version -1
// stops right after the version.
TEST(StringRecord, AppendCounts) {
    const struct {
        const char* what;
        std::string bytes;
        bool ok;
        std::string text;
    } cases[] = {
        {"count 0", Holder(2).Tag("Cat$").I16(0).I32(0), true, "Append$()"},
        {"count -3", Holder(2).Tag("Cat$").I16(0).I32(-3), true, "Append$()"},
        {"count beyond the records", Holder(2).Tag("Cat$").I16(0).I32(2).Raw(Literal("a")), false,
         ""},
        {"huge count", Holder(2).Tag("Cat$").I16(0).I32(0x7fffffff).Raw(Literal("a")), false, ""},
        {"version -1", Holder(2).Tag("Cat$").I16(-1), true, "Append$()"},
        {"version 1", Holder(2).Tag("Cat$").I16(1).I32(0), false, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        StringFunction h;
        EXPECT_EQ(LoadFromBytes(h, c.bytes), c.ok);
        if (!c.ok) continue;
        EXPECT_EQ(h.ToText(), c.text);
        EXPECT_EQ(h.Evaluate(kNoOwner).text, "");
    }
}

// The stored text ends with a zero byte, and without it the literal cannot load.
TEST(StringRecord, LiteralWithoutItsZeroByteFails) {
    StringFunction h;
    EXPECT_FALSE(LoadFromBytes(h, Holder(1).Tag("StrV").I16(0).Raw("abc")));
}

TEST(StringRecord, EveryProperPrefixFailsToLoad) {
    // A nested expression whose every shorter prefix, the empty one included, must be rejected.
    const std::string bytes = SaveToBytes(Parsed("Append$(\"ab\",Append$(\"c\",\"\"))"));
    for (size_t n = 0; n < bytes.size(); ++n) {
        StringFunction h;
        EXPECT_FALSE(LoadFromBytes(h, bytes.substr(0, n))) << n;
    }
}

// Stored form of a numeric holder of kind 1 with an IntV node holding n, used here for numeric
// operands.
std::string Number(int32_t n) {
    return Bytes().Tag("Func").I16(0).I32(1).Tag("IntV").I16(0).I32(n);
}

// Single-operand kinds write their node tag and version and then the operand holder. Left$ and
// Right$ write the string first and the count second.
TEST(StringRecord, ConversionsAndSubstrings) {
    CheckGolden("Str$(-5)", Holder(3).Tag("ISt$").I16(0).Raw(Number(-5)));
    CheckGolden("Chr$(65)", Holder(17).Tag("Chr$").I16(0).Raw(Number(65)));
    CheckGolden("Left$(\"abc\",2)",
                Holder(7).Tag("Lft$").I16(0).Raw(Literal("abc")).Raw(Number(2)));
    CheckGolden("Right$(\"abc\",1)",
                Holder(8).Tag("Rgt$").I16(0).Raw(Literal("abc")).Raw(Number(1)));
    // Mid$ stores its count before its start.
    CheckGolden("Mid$(\"abcdef\",2,3)",
                Holder(9).Tag("Mid$").I16(0).Raw(Literal("abcdef")).Raw(Number(3)).Raw(Number(2)));
    EXPECT_EQ(Holder(3).Tag("ISt$").str().substr(10, 4), std::string("\x24\x74\x53\x49", 4));
    EXPECT_EQ(Holder(17).Tag("Chr$").str().substr(10, 4), std::string("\x24\x72\x68\x43", 4));
}

// Loading puts the first stored number in the count and the second in the start. So 3 then 2
// prints as Mid$("abcdef",2,3) and evaluates to "bcd", characters 2 to 4.
TEST(StringRecord, MidKeepsStartAndCountApart) {
    StringFunction mid;
    ASSERT_TRUE(LoadFromBytes(
        mid, Holder(9).Tag("Mid$").I16(0).Raw(Literal("abcdef")).Raw(Number(3)).Raw(Number(2))));
    EXPECT_EQ(mid.ToText(), "Mid$(\"abcdef\",2,3)");
    EXPECT_EQ(mid.Evaluate(kNoOwner).text, "bcd");
}

TEST(StringRecord, NodeVersions) {
    // A negative version stores nothing more: the node keeps its defaults.
    StringFunction h;
    // Kind 9 is kept even though the node stores nothing, and all three operands print empty.
    ASSERT_TRUE(LoadFromBytes(h, Holder(9).Tag("Mid$").I16(-1)));
    EXPECT_EQ(h.Kind(), 9);
    EXPECT_EQ(h.ToText(), "Mid$(,,)");
    // Node version 1 fails, and so does an Rgt$ node under kind 7.
    EXPECT_FALSE(LoadFromBytes(h, Holder(3).Tag("ISt$").I16(1).Raw(Number(1))));
    EXPECT_FALSE(LoadFromBytes(h, Holder(7).Tag("Rgt$").I16(0).Raw(Literal("a")).Raw(Number(1))));
}

}  // namespace
