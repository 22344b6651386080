/*
 * Tests the four marker instructions Nop, Stop, Else and EndIf through the common
 * ScriptInstruction interface. A table of lines checks each one's Parse result (status, column,
 * message, help key) and the text it keeps after its keyword. Further tests check their canonical
 * text and Execute result, their stored records, and that Clone carries the kept text. Make builds
 * an instruction from a name, so each table row picks its kind with a string.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "script/flow/FlowControl.h"
#include "support/Bytes.h"
#include "support/CaseName.h"

using testing_support::Bytes;
using testing_support::LoadFromBytes;
using testing_support::SaveToBytes;

namespace {

// Default-constructed context handed to every Execute call in this file.
const ScriptContext kNoOwner;

// One Parse expectation. On success number is the column just past the keyword and any blanks
// after it; on failure it is 0. helpKey is compared with the result's text field, and kept is
// checked only on success.
struct ParseCase {
    const char* kind;  // which instruction parses the line
    std::string text;
    uint8_t status;
    int32_t number;
    std::string message;
    std::string helpKey;
    std::string kept;
};

// Any name other than the first three yields EndIf, so a misspelt kind in a row would quietly test
// EndIf.
std::unique_ptr<ScriptInstruction> Make(const std::string& kind) {
    if (kind == "Nop") return std::make_unique<Nop>();
    if (kind == "Stop") return std::make_unique<Stop>();
    if (kind == "Else") return std::make_unique<Else>();
    return std::make_unique<EndIf>();
}

class MarkerParse : public ::testing::TestWithParam<ParseCase> {};

TEST_P(MarkerParse, FollowsTheParseContract) {
    const ParseCase& c = GetParam();
    auto node = Make(c.kind);
    const ScriptResult r = node->Parse(c.text, 0);
    EXPECT_EQ(r.status, c.status);
    EXPECT_EQ(r.number, c.number);
    EXPECT_EQ(r.message, c.message);
    EXPECT_EQ(r.text, c.helpKey);
    // keptText is only compared after a successful parse, so failing rows leave kept empty.
    if (!r.status) {
        EXPECT_EQ(node->keptText, c.kept);
    }
}

// Keywords match in any case, with any run of blanks between words. For "END   IF  later": 3
// letters, 3 blanks, 2 letters and 2 blanks give column 10, and "later" is kept. "stopper" shows
// the keyword need not end a word: column 4, kept "per". Kept text comes back lower-cased, as in
// "if playerstrong".
INSTANTIATE_TEST_SUITE_P(
    Lines, MarkerParse,
    ::testing::Values(ParseCase{"Nop", "", 0, 0, "", "", ""},
                      ParseCase{"Nop", " \t \r ", 0, 5, "", "", ""},
                      ParseCase{"Nop", " x", 1, 0, "Not Nop", "", ""},
                      ParseCase{"Stop", "STOP", 0, 4, "", "scrinstop", ""},
                      ParseCase{"Stop", "  Stop", 0, 6, "", "scrinstop", ""},
                      ParseCase{"Stop", "Stop now", 0, 5, "", "scrinstop", "now"},
                      ParseCase{"Stop", "stopper", 0, 4, "", "scrinstop", "per"},
                      ParseCase{"Stop", "halt", 1, 0, "Not Stop", "scrinstop", ""},
                      ParseCase{"Else", "Else if PlayerStrong", 0, 5, "", "scrinif",
                                "if playerstrong"},
                      ParseCase{"Else", "els", 1, 0, "Not Else", "scrinif", ""},
                      ParseCase{"EndIf", "End If", 0, 6, "", "scrinif", ""},
                      ParseCase{"EndIf", "endif", 0, 5, "", "scrinif", ""},
                      ParseCase{"EndIf", "END   IF  later", 0, 10, "", "scrinif", "later"},
                      ParseCase{"EndIf", "End", 1, 0, "Not EndIf", "scrinif", ""},
                      ParseCase{"EndIf", "End Of", 1, 0, "Not EndIf", "scrinif", ""},
                      ParseCase{"EndIf", "If", 1, 0, "Not EndIf", "scrinif", ""}),
    testing_support::CaseName());

// Each marker prints as its keyword alone, and Nop prints nothing. Only Stop fails when run, with
// status 1 and message "STOP". Every marker reports number 0.
TEST(FlowControl, CanonicalTextAndRun) {
    const struct {
        const char* kind;
        const char* text;
        uint8_t status;
        const char* message;
    } cases[] = {
        {"Nop", "", 0, ""},
        {"Stop", "Stop", 1, "STOP"},
        {"Else", "Else", 0, ""},
        {"EndIf", "End If", 0, ""},
    };
    for (const auto& c : cases) {
        const auto node = Make(c.kind);
        EXPECT_EQ(node->ToText(), c.text) << c.kind;
        const ScriptResult r = node->Execute(kNoOwner);
        EXPECT_EQ(r.status, c.status) << c.kind;
        EXPECT_EQ(r.message, c.message) << c.kind;
        EXPECT_EQ(r.number, 0) << c.kind;
    }
}

// A marker's record is a four-character tag and a 16-bit version 0 with no body. Loading accepts
// version -1, refuses version 1, and refuses another marker's record.
TEST(FlowControl, RecordsAreTagAndVersionAlone) {
    const struct {
        const char* kind;
        std::string record;
        std::string otherTag;
    } cases[] = {
        {"Nop", Bytes().Tag("Nop_").I16(0), Bytes().Tag("Stop").I16(0)},
        {"Stop", Bytes().Tag("Stop").I16(0), Bytes().Tag("Else").I16(0)},
        {"Else", Bytes().Tag("Else").I16(0), Bytes().Tag("EnIf").I16(0)},
        {"EndIf", Bytes().Tag("EnIf").I16(0), Bytes().Tag("Nop_").I16(0)},
    };
    for (const auto& c : cases) {
        auto node = Make(c.kind);
        EXPECT_EQ(SaveToBytes(*node), c.record) << c.kind;
        EXPECT_TRUE(LoadFromBytes(*node, c.record)) << c.kind;
        // The first four bytes of the record are the tag.
        const std::string tag = c.record.substr(0, 4);
        EXPECT_TRUE(LoadFromBytes(*node, tag + Bytes().I16(-1).str())) << c.kind;
        EXPECT_FALSE(LoadFromBytes(*node, tag + Bytes().I16(1).str())) << c.kind;
        EXPECT_FALSE(LoadFromBytes(*node, c.otherTag)) << c.kind;
        // Five bytes cut the 16-bit version in half, so the load must fail.
        EXPECT_FALSE(LoadFromBytes(*node, c.record.substr(0, 5))) << c.kind;
    }
}

// Clone keeps the lower-cased remainder "here", while ToText still prints only the keyword.
TEST(FlowControl, CopiesKeepTheKeptText) {
    Stop stop;
    ASSERT_EQ(stop.Parse("stop Here", 0).status, 0);
    const auto copy = stop.Clone();
    EXPECT_EQ(copy->keptText, "here");
    EXPECT_EQ(copy->ToText(), "Stop");
}

}  // namespace
