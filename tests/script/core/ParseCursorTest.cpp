#include <gtest/gtest.h>

#include <string>

#include "TestFamily.h"
#include "script/core/ParseCursor.h"
#include "script/corpus/ParseCase.h"
#include "support/CaseName.h"

namespace {

class StopParse : public ::testing::TestWithParam<ParseCase> {};

TEST_P(StopParse, FollowsTheParseContract) {
    TestStop stop;
    const ScriptResult r = stop.Parse(GetParam().text, GetParam().flags);
    ExpectOutcome(GetParam(), r, r.status ? nullptr : &stop, r.status ? "" : stop.ToText());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, StopParse,
    ::testing::Values(ParseCase{"   STOP", 0, 0, 7, "", "scrinstop", "Stop", ""},
                      ParseCase{"stop now", 0, 0, 5, "", "scrinstop", "Stop", "now"},
                      ParseCase{"stop  Now ", 0, 0, 6, "", "scrinstop", "Stop", "now "},
                      ParseCase{"stopper", 0, 0, 4, "", "scrinstop", "Stop", "per"},
                      ParseCase{"halt", 0, 1, 0, "Not Stop", "scrinstop", "", ""},
                      ParseCase{"sto", 0, 1, 0, "Not Stop", "scrinstop", "", ""},
                      ParseCase{"", 0, 1, 0, "Not Stop", "scrinstop", "", ""},
                      ParseCase{"\xd3stop", 0, 1, 0, "Not Stop", "scrinstop", "", ""}),
    testing_support::CaseName());

// Parses through the holder, so members, misses and the fall-through to later kinds show.
class HolderParse : public ::testing::TestWithParam<ParseCase> {};

TEST_P(HolderParse, FollowsTheParseContract) {
    ExpectHolderParse<TestHolder>(GetParam());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, HolderParse,
    ::testing::Values(
        ParseCase{"Halt", 0, 0, 4, "", "testhalt", "Halt", ""},
        ParseCase{" PAIR( halt , HALT )  Rest", 0, 0, 22, "", "testpair", "Pair(Halt,Halt)",
                  "rest"},
        ParseCase{"swap(halt,pair(halt,halt))", 0, 0, 26, "", "testswap",
                  "Swap(Halt,Pair(Halt,Halt))", ""},
        // A separator that is missing: its column, the construct's help key.
        ParseCase{"pair(halt halt)", 0, 1, 10, "Missing ,", "testpair", "", ""},
        ParseCase{"pair(halt,halt", 0, 1, 14, "Missing )", "testpair", "", ""},
        // A member that matches nothing: the holder's message, the construct's help key.
        ParseCase{"pair( ?", 0, 1, 6, "Expected test value", "testpair", "", ""},
        // A member that fails after its keyword: its column and its help key.
        ParseCase{"pair(needy,halt)", 0, 1, 10, "Not an object script", "testneedy", "", ""},
        ParseCase{"pair(needy,halt)", ObjectScriptFlag, 0, 16, "", "testpair", "Pair(Needy,Halt)",
                  ""},
        ParseCase{"pair(pair(halt)", 0, 1, 14, "Missing ,", "testpair", "", ""},
        // No keyword: the first operand alone decides nothing; only the second fails.
        ParseCase{"halt = halt", 0, 0, 11, "", "testsame", "Halt=Halt", ""},
        ParseCase{"halt=", 0, 1, 5, "Expected test value", "testsame", "", ""},
        ParseCase{"halt x", 0, 0, 5, "", "testhalt", "Halt", "x"},
        ParseCase{"pair(halt halt)=halt", 0, 1, 10, "Missing ,", "testpair", "", ""},
        // Nothing matches: column 0, no help key.
        ParseCase{"", 0, 1, 0, "Expected test value", "", "", ""},
        ParseCase{"  \t", 0, 1, 0, "Expected test value", "", "", ""},
        ParseCase{"later", 0, 1, 0, "Expected test value", "", "", ""}),
    testing_support::CaseName());

// A holder trying its kinds reads only a miss's number: with MissUnreadFlag a miss makes no
// message, while a failure after the construct matched keeps its own, and members parse
// without the flag.
TEST(UnreadMiss, LeavesOnlyTheMissUnmade) {
    struct Case {
        const char* text;
        uint8_t status;
        int32_t number;
        const char* message;
    };
    for (const Case& c :
         {Case{"halt", 1, 0, ""}, Case{"stop", 0, 4, ""}, Case{"stop (", 1, 6, "Missing )"}}) {
        ParseCursor cursor(c.text, ObjectScriptFlag | MissUnreadFlag, "Stop", "scrinstop");
        EXPECT_EQ(cursor.Flags(), ObjectScriptFlag) << c.text;
        cursor.Keyword("stop") && (!cursor.Accept("(") || cursor.Expect(")"));
        const ScriptResult r = cursor.Finish();
        EXPECT_EQ(r.status, c.status) << c.text;
        EXPECT_EQ(r.number, c.number) << c.text;
        EXPECT_EQ(r.message, c.message) << c.text;
    }
}

}  // namespace
