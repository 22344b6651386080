// Parsing of the string kinds through the holder: what is consumed, the help key or the
// error and its column, the canonical text and what is left over.

#include <gtest/gtest.h>

#include <string>

#include "StringTestSupport.h"

using namespace string_tests;

namespace {

struct ParseCase {
    std::string text;
    int status;
    int number;          // characters consumed, or the error column
    std::string answer;  // success: the canonical text; failure: the message
    std::string helpKey;
    int kind = 0;           // success: the kind held
    std::string kept = "";  // success: the node's kept text
};

void CheckParse(const ParseCase& c) {
    SCOPED_TRACE(c.text);
    StringFunction h;
    const ScriptResult r = h.Parse(c.text, 0);
    EXPECT_EQ(r.status, c.status);
    EXPECT_EQ(r.number, c.number);
    EXPECT_EQ(r.text, c.helpKey);
    if (c.status) {
        EXPECT_EQ(r.message, c.answer);
        EXPECT_TRUE(h.Empty());
        return;
    }
    EXPECT_EQ(r.message, "");
    EXPECT_EQ(h.ToText(), c.answer);
    EXPECT_EQ(h.Kind(), c.kind);
    ASSERT_NE(h.GetNode(), nullptr);
    EXPECT_EQ(h.GetNode()->keptText, c.kept);
}

const std::string kNoString = "Expected string or string-returning function";

TEST(StringParse, LiteralsAndAppend) {
    const ParseCase cases[] = {
        {"\"\"", 0, 2, "\"\"", "scrstring", 1},
        {"\"Hello World\"", 0, 13, "\"Hello World\"", "scrstring", 1},
        {"  \"a\"  More", 0, 5, "\"a\"", "scrstring", 1, "  more"},
        {"\"a\"\"b\"", 0, 3, "\"a\"", "scrstring", 1, "\"b\""},
        {"\"caf\xe9\"", 0, 6, "\"caf\xe9\"", "scrstring", 1},
        {"\"open", 1, 1, "Missing \"", "scrstring"},
        {"  \"open", 1, 3, "Missing \"", "scrstring"},

        {"Append$(\"a\")", 0, 12, "Append$(\"a\")", "strappend", 2},
        {"APPEND$( \"a\" , \"B\" ) Rest", 0, 21, "Append$(\"a\",\"B\")", "strappend", 2, "rest"},
        {"append$(append$(\"a\"),\"b\")", 0, 25, "Append$(Append$(\"a\"),\"b\")", "strappend", 2},
        {"Append$()", 1, 8, kNoString, "strappend"},
        {"Append$(\"a\",)", 1, 12, kNoString, "strappend"},
        {"Append$(\"a\" \"b\")", 1, 12, "Expected ) or ,", "strappend"},
        {"Append$(\"a\"", 1, 11, "Expected ) or ,", "strappend"},
        {"Append$(\"a\",\"b", 1, 13, "Missing \"", "scrstring"},
        {"Append$ (\"a\")", 1, 0, kNoString, ""},
    };
    for (const auto& c : cases) CheckParse(c);
}

}  // namespace
