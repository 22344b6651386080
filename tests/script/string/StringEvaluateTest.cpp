// Evaluation of the string kinds: the value, or the failure and its message.

#include <gtest/gtest.h>

#include <string>

#include "StringTestSupport.h"
#include "script/string/AppendStr.h"

using namespace string_tests;

namespace {

// One row: status 0 expects answer as the result text, and any other status expects it as the
// message.
struct EvalCase {
    std::string text;
    int status;
    std::string answer;  // success: the value; failure: the message
};

void CheckEvaluate(const EvalCase& c) {
    SCOPED_TRACE(c.text.substr(0, 80));
    const ScriptResult r = Evaluated(c.text);
    EXPECT_EQ(r.status, c.status);
    // String kinds never set the number, on success or failure.
    EXPECT_EQ(r.number, 0);
    // A failure must leave the text empty and a success the message, so no value appears in the
    // wrong field.
    if (c.status) {
        EXPECT_EQ(r.message, c.answer);
        EXPECT_EQ(r.text, "");
    } else {
        EXPECT_EQ(r.message, "");
        EXPECT_EQ(r.text, c.answer);
    }
}

// The error for any string value past 999 characters, whether it comes from a literal or is built
// by Append$.
const std::string kTooLong = "String too long";

TEST(StringEvaluate, LiteralsAndAppend) {
    // The limit is 999 characters in each operand and in the result. Append$ of 500 and 499 passes
    // at 999, while 500 and 500 fail at 1000. A lone 600 passes because only the joined length
    // matters.
    const EvalCase cases[] = {
        {"\"\"", 0, ""},
        {"\"Hello World\"", 0, "Hello World"},
        {Quoted(999), 0, std::string(999, 'x')},
        {Quoted(1000), 1, kTooLong},
        {"Append$(\"a\",\"\",\"bc\")", 0, "abc"},
        {"Append$(" + Quoted(600) + ")", 0, std::string(600, 'x')},
        {"Append$(" + Quoted(600) + "," + Quoted(600) + ")", 1, kTooLong},
        {"Append$(" + Quoted(500) + "," + Quoted(499) + ")", 0, std::string(999, 'x')},
        {"Append$(" + Quoted(500) + "," + Quoted(500) + ")", 1, kTooLong},
        // The first failing operand is the answer, even past the limit.
        {"Append$(" + Quoted(600) + "," + Quoted(600) + "," + Quoted(1000, 'y') + ")", 1, kTooLong},
    };
    for (const auto& c : cases) CheckEvaluate(c);
}

// Operands are evaluated in order and the first failure is returned. Swapping the empty holder and
// the too-long literal swaps the message, so only the order of the failing operands decides it.
TEST(StringEvaluate, AppendStopsAtTheFirstFailingOperand) {
    // Built in code without the parser, this literal still fails only at evaluation, with String
    // too long.
    const StringFunction tooLong = StringFunction::Literal(std::string(1000, 'x'));
    const StringFunction empty;  // fails with the internal error
    AppendStr append;
    append.operands = {StringFunction::Literal("a"), tooLong, empty};
    EXPECT_EQ(append.Evaluate(kNoOwner).message, kTooLong);
    append.operands = {StringFunction::Literal("a"), empty, tooLong};
    EXPECT_EQ(append.Evaluate(kNoOwner).message, StringFunction::kNoNode);
}

// Numeric failures inside Str$ and Chr$ come through with their own messages. Chr$ accepts 0 to
// 255 and names the rejected value in its error.
TEST(StringEvaluate, Conversions) {
    const EvalCase cases[] = {
        {"Str$(-5)", 0, "-5"},
        {"Str$(0)", 0, "0"},
        {"Str$(-2147483648)", 0, "-2147483648"},
        {"Str$(Add(2,3))", 0, "5"},
        {"Str$(Div(1,0))", 1, "Division by zero"},
        {"Chr$(65)", 0, "A"},
        {"Chr$(0)", 0, std::string(1, '\0')},
        {"Chr$(200)", 0, "\xc8"},
        {"Chr$(255)", 0, "\xff"},
        {"Chr$(256)", 1, "Chr$: Value must be from 0 to 255 (was 256)"},
        {"Chr$(-1)", 1, "Chr$: Value must be from 0 to 255 (was -1)"},
        {"Chr$(Mod(1,0))", 1, "Modulo zero"},
    };
    for (const auto& c : cases) CheckEvaluate(c);
}

// Left$ and Right$ accept counts from 0 to the length. Mid$ needs a 1-based start within
// 1..length, so any Mid$ on an empty string fails. Start plus count must also stay inside the
// string: Mid$("abc",3,2) would need positions 3 and 4 of 3. The string operand is evaluated
// first, so a 1000-character literal reports String too long before Div(1,0). Latin bytes count as
// one character each.
TEST(StringEvaluate, Substrings) {
    const std::string left = "Left$: Asked for more characters than the length of the string ";
    const std::string right = "Right$: Asked for more characters than the length of the string ";
    const std::string range = "Mid$: Starting index must be within the string length (range 1-";
    const std::string mid = "Mid$: Asked for more characters than available at that position ";
    const EvalCase cases[] = {
        {"Left$(\"abc\",0)", 0, ""},
        {"Left$(\"abc\",2)", 0, "ab"},
        {"Left$(\"abc\",3)", 0, "abc"},
        {"Left$(\"abc\",4)", 1, left + "(string length 3, asked for 4)"},
        {"Left$(\"abc\",-1)", 1, left + "(string length 3, asked for -1)"},
        {"Left$(\"\",0)", 0, ""},
        {"Left$(" + Quoted(1000) + ",Div(1,0))", 1, "String too long"},
        {"Left$(\"abc\",Div(1,0))", 1, "Division by zero"},
        {"Right$(\"abc\",2)", 0, "bc"},
        {"Right$(\"abc\",0)", 0, ""},
        {"Right$(\"abc\",3)", 0, "abc"},
        {"Right$(\"\",0)", 0, ""},
        {"Right$(\"abc\",4)", 1, right + "(string length 3, asked for 4)"},
        {"Right$(\"abc\",-2147483648)", 1, right + "(string length 3, asked for -2147483648)"},
        {"Mid$(\"abcdef\",2,3)", 0, "bcd"},
        {"Mid$(\"abc\",3,1)", 0, "c"},
        {"Mid$(\"abc\",1,3)", 0, "abc"},
        {"Mid$(\"abc\",2,0)", 0, ""},
        {"Mid$(\"abc\",3,2)", 1, mid + "(pos 3, length 2, string length 3)"},
        {"Mid$(\"abc\",1,-1)", 1, mid + "(pos 1, length -1, string length 3)"},
        {"Mid$(\"abc\",0,1)", 1, range + "3)"},
        {"Mid$(\"abc\",4,0)", 1, range + "3)"},
        {"Mid$(\"abc\",-1,1)", 1, range + "3)"},
        {"Mid$(\"\",1,0)", 1, range + "0)"},
        {"Mid$(\"\",1,-5)", 1, range + "0)"},
        // Every operand is evaluated before the tests.
        {"Mid$(\"abc\",9,Div(1,0))", 1, "Division by zero"},
        {"Mid$(\"abc\",Mod(1,0),Div(1,0))", 1, "Modulo zero"},
        {"Mid$(\"\xe9t\xe9\",3,1)", 0, "\xe9"},
    };
    for (const auto& c : cases) CheckEvaluate(c);
}

}  // namespace
