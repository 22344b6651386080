// Evaluation of the string kinds: the value, or the failure and its message.

#include <gtest/gtest.h>

#include <string>

#include "StringTestSupport.h"
#include "script/string/AppendStr.h"

using namespace string_tests;

namespace {

struct EvalCase {
    std::string text;
    int status;
    std::string answer;  // success: the value; failure: the message
};

void CheckEvaluate(const EvalCase& c) {
    SCOPED_TRACE(c.text.substr(0, 80));
    const ScriptResult r = Evaluated(c.text);
    EXPECT_EQ(r.status, c.status);
    EXPECT_EQ(r.number, 0);
    if (c.status) {
        EXPECT_EQ(r.message, c.answer);
        EXPECT_EQ(r.text, "");
    } else {
        EXPECT_EQ(r.message, "");
        EXPECT_EQ(r.text, c.answer);
    }
}

const std::string kTooLong = "String too long";

TEST(StringEvaluate, LiteralsAndAppend) {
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

TEST(StringEvaluate, AppendStopsAtTheFirstFailingOperand) {
    const StringFunction tooLong = StringFunction::Literal(std::string(1000, 'x'));
    const StringFunction empty;  // fails with the internal error
    AppendStr append;
    append.operands = {StringFunction::Literal("a"), tooLong, empty};
    EXPECT_EQ(append.Evaluate(kNoOwner).message, kTooLong);
    append.operands = {StringFunction::Literal("a"), empty, tooLong};
    EXPECT_EQ(append.Evaluate(kNoOwner).message, StringFunction::kNoNode);
}

}  // namespace
