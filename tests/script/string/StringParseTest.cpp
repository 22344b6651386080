// Parsing of the string kinds through the holder: what is consumed, the help key or the
// error and its column, the canonical text and what is left over.

#include <gtest/gtest.h>

#include <string>

#include "StringTestSupport.h"
#include "script/corpus/ParseCase.h"

using namespace string_tests;

namespace {

// Reported when no string kind starts at a position. At top level the help key stays empty, and
// inside a function it names that function.
const std::string kNoString = "Expected string or string-returning function";

// Parsing stops after one expression: "\"a\"\"b\"" consumes 3 and leaves "\"b\"". The leftover is
// given in lower case, as in "  more". An unclosed literal inside Append$ fails at the end of the
// text with the literal's own key. A missing separator is reported at the first character after
// the spaces, for example column 12 in "Append$(\"a\" \"b\")".
TEST(StringParse, LiteralsAndAppend) {
    const ParseCase cases[] = {
        ParseCase{"\"\"", 0, 0, 2, "", "scrstring", "\"\""},
        ParseCase{"\"Hello World\"", 0, 0, 13, "", "scrstring", "\"Hello World\""},
        ParseCase{"  \"a\"  More", 0, 0, 5, "", "scrstring", "\"a\"", "  more"},
        ParseCase{"\"a\"\"b\"", 0, 0, 3, "", "scrstring", "\"a\"", "\"b\""},
        ParseCase{"\"caf\xe9\"", 0, 0, 6, "", "scrstring", "\"caf\xe9\""},
        ParseCase{"\"open", 0, 1, 1, "Missing \"", "scrstring", ""},
        ParseCase{"  \"open", 0, 1, 3, "Missing \"", "scrstring", ""},

        ParseCase{"Append$(\"a\")", 0, 0, 12, "", "strappend", "Append$(\"a\")"},
        ParseCase{"APPEND$( \"a\" , \"B\" ) Rest", 0, 0, 21, "", "strappend",
                  "Append$(\"a\",\"B\")", "rest"},
        ParseCase{"append$(append$(\"a\"),\"b\")", 0, 0, 25, "", "strappend",
                  "Append$(Append$(\"a\"),\"b\")"},
        ParseCase{"Append$()", 0, 1, 8, kNoString, "strappend", ""},
        ParseCase{"Append$(\"a\",)", 0, 1, 12, kNoString, "strappend", ""},
        ParseCase{"Append$(\"a\" \"b\")", 0, 1, 12, "Expected ) or ,", "strappend", ""},
        ParseCase{"Append$(\"a\"", 0, 1, 11, "Expected ) or ,", "strappend", ""},
        ParseCase{"Append$(\"a\",\"b", 0, 1, 13, "Missing \"", "scrstring", ""},
        ParseCase{"Append$ (\"a\")", 0, 1, 0, kNoString, "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // Each case starts from a holder that already holds a literal, so every parse begins from
        // held content.
        ExpectHolderParse(c, StringFunction::Literal("held before"));
    }
}

// Reported when a numeric operand is expected but no numeric kind matches.
const std::string kNoNumber = "Expected function or number";

// Numeric operands go through the numeric parser, so an error inside Add carries the numeric
// message, the valadd key and the column of its ')' (18). Str$ and Chr$ take exactly one operand:
// "Str$(1,2)" gives Missing ) at the comma, column 6. Mid$ needs three operands, and Right$
// rejects ';' as a separator.
TEST(StringParse, ConversionsAndSubstrings) {
    const ParseCase cases[] = {
        ParseCase{"Str$(5)", 0, 0, 7, "", "strstr", "Str$(5)"},
        ParseCase{"STR$( Add(1,2) ) x", 0, 0, 17, "", "strstr", "Str$(Add(1,2))", "x"},
        ParseCase{"Str$ (1)", 0, 1, 0, kNoString, "", ""},
        ParseCase{"Str$()", 0, 1, 5, kNoNumber, "strstr", ""},
        ParseCase{"Str$(1", 0, 1, 6, "Missing )", "strstr", ""},
        ParseCase{"Str$(1,2)", 0, 1, 6, "Missing )", "strstr", ""},
        ParseCase{"chr$(65)", 0, 0, 8, "", "strchr", "Chr$(65)"},
        ParseCase{"Chr$( 65 )", 0, 0, 10, "", "strchr", "Chr$(65)"},
        ParseCase{"Chr$(x)", 0, 1, 5, kNoNumber, "strchr", ""},

        ParseCase{"Left$(\"abc\",2)", 0, 0, 14, "", "strleft", "Left$(\"abc\",2)"},
        ParseCase{"LEFT$( \"abc\" , 2 ) ", 0, 0, 19, "", "strleft", "Left$(\"abc\",2)"},
        ParseCase{"Left$ (\"a\",1)", 0, 1, 0, kNoString, "", ""},
        ParseCase{"Left$(\"abc\" 2)", 0, 1, 12, "Missing ,", "strleft", ""},
        ParseCase{"Left$(\"abc\",2", 0, 1, 13, "Missing )", "strleft", ""},
        ParseCase{"Left$(\"abc\",)", 0, 1, 12, kNoNumber, "strleft", ""},
        ParseCase{"Left$(\"abc\",Add(1,)", 0, 1, 18, kNoNumber, "valadd", ""},
        ParseCase{"Left$(,1)", 0, 1, 6, kNoString, "strleft", ""},
        ParseCase{"Left$(\"ab,1)", 0, 1, 7, "Missing \"", "scrstring", ""},
        ParseCase{"Right$(\"abc\",1)", 0, 0, 15, "", "strright", "Right$(\"abc\",1)"},
        ParseCase{"right$(\"abc\";1)", 0, 1, 12, "Missing ,", "strright", ""},
        ParseCase{"Mid$(\"abcdef\",2,3)", 0, 0, 18, "", "strmid", "Mid$(\"abcdef\",2,3)"},
        ParseCase{"mid$( \"a\" , 1 , 1 ) Then", 0, 0, 20, "", "strmid", "Mid$(\"a\",1,1)", "then"},
        ParseCase{"Mid$(\"abc\",2)", 0, 1, 12, "Missing ,", "strmid", ""},
        ParseCase{"Mid$(\"abc\",2,1", 0, 1, 14, "Missing )", "strmid", ""},
        ParseCase{"Mid$(Left$(\"abc\",1),1,Neg(1))", 0, 0, 29, "", "strmid",
                  "Mid$(Left$(\"abc\",1),1,Neg(1))"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        ExpectHolderParse(c, StringFunction::Literal("held before"));
    }
}

TEST(StringParse, KindsHeld) {
    // MPriority$ is tried before Chr$, yet each keeps its own code.
    const struct {
        const char* text;
        int32_t kind;
    } cases[] = {{"\"a\"", 1},          {"Append$(\"a\")", 2},  {"Str$(1)", 3},
                 {"Left$(\"a\",1)", 7}, {"Right$(\"a\",1)", 8}, {"Mid$(\"a\",1,1)", 9},
                 {"Chr$(1)", 17}};
    // Kind codes are not consecutive: Left$ is 7 and Chr$ 17, the same codes the stored records
    // carry.
    for (const auto& c : cases) EXPECT_EQ(Parsed(c.text).Kind(), c.kind) << c.text;
}

}  // namespace
