// The numbers of strings (Val, Len, Asc, InStr) through the numeric holder.

#include <gtest/gtest.h>

#include <string>

#include "script/corpus/ParseCase.h"
#include "script/numeric/Function.h"
#include "support/Bytes.h"

using testing_support::Bytes;
using testing_support::Hex;
using testing_support::LoadFromBytes;
using testing_support::SaveToBytes;

namespace {

// A default-constructed context shared by every evaluation in this file.
const ScriptContext kNoOwner;

// Parses from column 0 with no flags and records a test failure on a nonzero status, showing the
// message and the column held in r.number. The holder is returned even after a failed parse.
Function ParsedNumber(const std::string& text) {
    Function f;
    const ScriptResult r = f.Parse(text, 0);
    EXPECT_EQ(r.status, 0) << text << ": " << r.message << " at " << r.number;
    return f;
}

// Builds a script literal of n 'x' characters. The quotes add two to the text but nothing to the
// value, so Quoted(999) evaluates to a 999-character string.
std::string Quoted(size_t n) {
    return '"' + std::string(n, 'x') + '"';
}

// One expectation: status 0 means success with value as the number. Any other status expects
// message as the error, with number 0. message defaults to empty so successful rows can leave it
// out.
struct EvalCase {
    std::string text;
    int status;
    int32_t value;
    std::string message = "";
};

TEST(StringMeasures, Evaluation) {
    // Val reads an optionally signed integer after leading whitespace, tab included, and gives 0
    // when no digit follows the sign or the value leaves the int32 range: "2147483648" gives 0
    // while "-2147483648" gives INT32_MIN. Len counts bytes, but a 1000-character literal fails
    // with String too long. Asc of an empty string gives -1. InStr is 1-based and case-sensitive,
    // returns 0 when the needle is absent and 1 for an empty needle.
    const EvalCase cases[] = {
        {"Val(\"42\")", 0, 42},
        {"Val(\"  -12abc\")", 0, -12},
        {"Val(\"+7\")", 0, 7},
        {"Val(\"12.9\")", 0, 12},
        {"Val(\"abc\")", 0, 0},
        {"Val(\"\")", 0, 0},
        {"Val(\"   \")", 0, 0},
        {"Val(\"-\")", 0, 0},
        {"Val(\"+-5\")", 0, 0},
        {"Val(\"2147483647\")", 0, 2147483647},
        {"Val(\"2147483648\")", 0, 0},
        {"Val(\"-2147483648\")", 0, -2147483647 - 1},
        {"Val(\"-2147483649\")", 0, 0},
        {"Val(\"00000000000000000000042x\")", 0, 42},
        {"Val(Str$(-77))", 0, -77},
        {"Val(Append$(Chr$(9),\"5\"))", 0, 5},
        {"Len(\"\")", 0, 0},
        {"Len(" + Quoted(999) + ")", 0, 999},
        {"Len(Chr$(0))", 0, 1},
        {"Len(" + Quoted(1000) + ")", 1, 0, "String too long"},
        {"Asc(\"A\")", 0, 65},
        {"Asc(\"abc\")", 0, 97},
        {"Asc(\"\")", 0, -1},
        {"Asc(Chr$(0))", 0, 0},
        {"Asc(Chr$(127))", 0, 127},
        // Read as a signed byte: above 127 the codes come out negative.
        {"Asc(Chr$(128))", 0, -128},
        {"Asc(Chr$(200))", 0, -56},
        {"Asc(Chr$(255))", 0, -1},
        {"Asc(Chr$(256))", 1, 0, "Chr$: Value must be from 0 to 255 (was 256)"},
        {"InStr(\"hello\",\"l\")", 0, 3},
        {"InStr(\"hello\",\"lo\")", 0, 4},
        {"InStr(\"hello\",\"z\")", 0, 0},
        {"InStr(\"Hello\",\"h\")", 0, 0},
        {"InStr(\"hello\",\"\")", 0, 1},
        {"InStr(\"\",\"\")", 0, 1},
        {"InStr(\"\",\"a\")", 0, 0},
        {"InStr(\"hello\",\"hello!\")", 0, 0},
        {"InStr(Chr$(200),Chr$(200))", 0, 1},
        // The text is evaluated first.
        {"InStr(Chr$(300),Chr$(-1))", 1, 0, "Chr$: Value must be from 0 to 255 (was 300)"},
        {"InStr(\"a\",Chr$(-1))", 1, 0, "Chr$: Value must be from 0 to 255 (was -1)"},
    };
    // The text field must stay empty for successes and failures alike, since these kinds return
    // only a number.
    for (const auto& c : cases) {
        // The trace is cut to 60 characters so the rows holding 999- and 1000-character literals
        // stay readable.
        SCOPED_TRACE(c.text.substr(0, 60));
        const ScriptResult r = ParsedNumber(c.text).Evaluate(kNoOwner);
        EXPECT_EQ(r.status, c.status);
        EXPECT_EQ(r.number, c.value);
        EXPECT_EQ(r.message, c.message);
        EXPECT_EQ(r.text, "");
    }
}

// Every character comes back from Chr$ through Asc as its code, less 256 above 127.
TEST(StringMeasures, EveryCharacterSurvivesChrAndAsc) {
    // Covers all 256 codes Chr$ accepts. For example, n = 200 expects 200 - 256 = -56, matching
    // the signed reading in Evaluation.
    for (int n = 0; n <= 255; ++n) {
        const std::string text = "Asc(Chr$(" + std::to_string(n) + "))";
        EXPECT_EQ(ParsedNumber(text).Evaluate(kNoOwner).number, n < 128 ? n : n - 256) << text;
    }
}

// In each row the third value is the status and the fourth the column: characters consumed on
// success, the error position on failure. "Len( \"Ab\" ) " consumes all 12 characters, trailing
// space included. The canonical text fixes case and drops spaces. "LEN (\"a\")" fails at column 0
// with no help key, because a space before the parenthesis stops any name from matching.
TEST(StringMeasures, Parsing) {
    // The two generic messages: one when no numeric kind starts at a position, one when a string
    // operand is missing.
    const std::string noNumber = "Expected function or number";
    const std::string noString = "Expected string or string-returning function";
    const ParseCase cases[] = {
        ParseCase{"Val(\"42\")", 0, 0, 9, "", "valval", "Val(\"42\")"},
        ParseCase{"Len( \"Ab\" ) ", 0, 0, 12, "", "vallen", "Len(\"Ab\")"},
        ParseCase{"ASC(\"a\")", 0, 0, 8, "", "valasc", "Asc(\"a\")"},
        ParseCase{"instr( \"abc\" , \"B\" )", 0, 0, 20, "", "valinstr", "InStr(\"abc\",\"B\")"},
        ParseCase{"LEN (\"a\")", 0, 1, 0, noNumber, "", ""},
        ParseCase{"Len()", 0, 1, 4, noString, "vallen", ""},
        ParseCase{"Len(\"a\"", 0, 1, 7, "Missing )", "vallen", ""},
        ParseCase{"Len(\"a", 0, 1, 5, "Missing \"", "scrstring", ""},
        ParseCase{"Val(Left$(\"a\",))", 0, 1, 14, noNumber, "strleft", ""},
        ParseCase{"InStr(\"a\" \"b\")", 0, 1, 10, "Missing ,", "valinstr", ""},
        ParseCase{"InStr(\"a\",\"b\"", 0, 1, 13, "Missing )", "valinstr", ""},
        ParseCase{"InStr(\"a\",)", 0, 1, 10, noString, "valinstr", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // Every case parses into a holder that already holds Literal(99), so each parse starts
        // from non-empty content.
        ExpectHolderParse(c, Function::Literal(99));
    }
}

// Stored form of a string holder of kind 1, a literal, followed by its StrV node at version 0 and
// the text.
std::string Literal(const std::string& s) {
    return Bytes().Tag("Fun$").I16(0).I32(1).Tag("StrV").I16(0).Str(s);
}

// Each measure saves a Func header with its kind code (20 Val, 21 Len, 25 Asc, 22 InStr), then its
// own tag at version 0, then its string operands in order.
TEST(StringMeasures, Records) {
    const struct {
        std::string text;
        std::string bytes;
    } cases[] = {
        {"Val(\"7\")", Bytes().Tag("Func").I16(0).I32(20).Tag("ValV").I16(0).Raw(Literal("7"))},
        {"Len(\"\")", Bytes().Tag("Func").I16(0).I32(21).Tag("LenV").I16(0).Raw(Literal(""))},
        {"Asc(\"A\")", Bytes().Tag("Func").I16(0).I32(25).Tag("AscV").I16(0).Raw(Literal("A"))},
        {"InStr(\"ab\",\"b\")", Bytes()
                                    .Tag("Func")
                                    .I16(0)
                                    .I32(22)
                                    .Tag("InSV")
                                    .I16(0)
                                    .Raw(Literal("ab"))
                                    .Raw(Literal("b"))},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(Hex(SaveToBytes(ParsedNumber(c.text))), Hex(c.bytes));
        Function back;
        ASSERT_TRUE(LoadFromBytes(back, c.bytes));
        EXPECT_EQ(back.ToText(), c.text);
        // Every proper prefix of a valid record, down to zero bytes, must fail to load, so a cut
        // record is never taken as a shorter expression.
        for (size_t n = 0; n < c.bytes.size(); ++n) {
            Function cut;
            EXPECT_FALSE(LoadFromBytes(cut, c.bytes.substr(0, n))) << n;
        }
    }
    Function f;
    // Kind 21 with a ValV node fails: the node tag has to match the kind code.
    EXPECT_FALSE(LoadFromBytes(f, Bytes().Tag("Func").I16(0).I32(21).Tag("ValV").I16(0)));
    // InStr at node version 1 is rejected.
    EXPECT_FALSE(LoadFromBytes(f, Bytes().Tag("Func").I16(0).I32(22).Tag("InSV").I16(1)));
    // A negative node version reads no operands, so both print empty as InStr(,).
    ASSERT_TRUE(LoadFromBytes(f, Bytes().Tag("Func").I16(0).I32(22).Tag("InSV").I16(-1)));
    EXPECT_EQ(f.ToText(), "InStr(,)");
}

}  // namespace
