/*
 * Tests Command, the holder of one script line, against its table of instruction codes, its "Comm"
 * record and its parse and run paths. Records are built by hand with Bytes and compared as hex, so
 * a layout change shows byte by byte. The type code outlives the instruction: failed parses and
 * loads keep a code while leaving the line empty, and saving such a line builds that code's
 * default instruction. Several tests parse a good line first, so a later failure shows which code
 * survived.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "script/core/Command.h"
#include "support/Bytes.h"
#include "support/CaseName.h"

using testing_support::Bytes;
using testing_support::Hex;
using testing_support::LoadFromBytes;
using testing_support::SaveToBytes;

namespace {

// Default context with no owner; the Stop line is run under it.
const ScriptContext kNoOwner;

TEST(CommandTable, HasTheFortyEightInstructionCodes) {
    const auto& kinds = Command::Kinds();
    EXPECT_TRUE(kinds.Problems().empty());
    std::set<int32_t> codes;
    for (const auto& row : kinds.Rows()) codes.insert(row.code);
    // Codes 0 to 51 without the four gaps 24, 25, 26 and 29 give 52 − 4 = 48 codes, while -1 and
    // 52 check that both ends stay unassigned.
    for (int32_t code = -1; code <= 52; ++code) {
        const bool assigned =
            code >= 0 && code <= 51 && code != 24 && code != 25 && code != 26 && code != 29;
        EXPECT_EQ(codes.count(code) == 1, assigned) << code;
    }
    // The empty line is tried last, so every other instruction sees a non-blank line first.
    EXPECT_EQ(kinds.ParseOrder().back(), NopInstruction);
    // Every built instruction stores the tag of its row.
    for (const auto& row : kinds.Rows()) {
        // Rows without a builder have no instruction to save, so they are skipped.
        if (!row.make) continue;
        const std::string tag = row.recordTag;
        // A record starts with its tag reversed, so a row tagged "EnIf" shows "fInE" in the first
        // four bytes.
        EXPECT_EQ(SaveToBytes(*row.make()).substr(0, 4), std::string(tag.rbegin(), tag.rend()))
            << row.className;
    }
}

TEST(Command, LoadsOnlyAssignedCodesAndKeepsTheCodeItRead) {
    const struct {
        int32_t code;
        std::string instruction;
        bool ok;
    } cases[] = {
        {0, Bytes().Tag("Nop_").I16(0), true},
        {13, Bytes().Tag("EnIf").I16(0), true},
        {13, Bytes().Tag("Else").I16(0), false},  // record of another instruction
        {24, Bytes().Tag("Nop_").I16(0), false},
        {25, "", false},
        {26, "", false},
        {29, "", false},
        {52, "", false},
        {-1, "", false},
    };
    for (const auto& c : cases) {
        Command line;
        // Line record: tag, version 0, the code as I32, then the instruction's record, which must
        // belong to that code's row.
        const std::string bytes = Bytes().Tag("Comm").I16(0).I32(c.code).Raw(c.instruction);
        EXPECT_EQ(LoadFromBytes(line, bytes), c.ok) << c.code;
        // The code read is kept even when the load fails, including the unassigned -1 and 52.
        EXPECT_EQ(line.TypeCode(), c.code) << c.code;
    }
}

TEST(Command, HeaderVersions) {
    Command line;
    ASSERT_EQ(line.Parse("else", 0).status, 0);
    // A negative version reads nothing and succeeds without instruction; the code stays.
    EXPECT_TRUE(LoadFromBytes(line, Bytes().Tag("Comm").I16(-1)));
    EXPECT_TRUE(line.Empty());
    EXPECT_EQ(line.TypeCode(), ElseInstruction);
    // Versions above 0 are refused.
    EXPECT_FALSE(LoadFromBytes(line, Bytes().Tag("Comm").I16(1).I32(0).Tag("Nop_").I16(0)));
}

TEST(Command, SavesTheDefaultInstructionOfALineWithoutOne) {
    Command line;
    ASSERT_EQ(line.Parse("end if", 0).status, 0);
    // The failed parse keeps code 13 from "end if" but drops the instruction.
    ASSERT_EQ(line.Parse("?", 0).status, 1);
    ASSERT_TRUE(line.Empty());
    const std::string expected = Bytes().Tag("Comm").I16(0).I32(13).Tag("EnIf").I16(0);
    // Saving writes the default EnIf record for code 13 and leaves it in the line, so the line is
    // no longer empty and prints again.
    EXPECT_EQ(Hex(SaveToBytes(line)), Hex(expected));
    EXPECT_FALSE(line.Empty());
    EXPECT_EQ(line.ToText(), "End If");

    Command unassigned;
    // Code 29 has no instruction, so the load fails yet keeps the code; saving then writes only
    // header and code and reports failure through the flag.
    ASSERT_FALSE(LoadFromBytes(unassigned, Bytes().Tag("Comm").I16(0).I32(29)));
    bool saved = true;
    EXPECT_EQ(SaveToBytes(unassigned, &saved), std::string(Bytes().Tag("Comm").I16(0).I32(29)));
    EXPECT_FALSE(saved);
}

// Expected outcome of one parse: number is the column where parsing stopped, helpKey is compared
// with the result's text, printed is ToText afterwards.
struct LineCase {
    std::string text;
    uint8_t status;
    int32_t number;
    std::string message;
    std::string helpKey;
    int32_t code;  // after the parse, starting from a Stop line
    std::string printed;
};

class CommandParse : public ::testing::TestWithParam<LineCase> {};

TEST_P(CommandParse, FindsTheInstructionOfALine) {
    const LineCase& c = GetParam();
    Command line;
    // Starting from Stop lets failing cases show that the code stays at 1.
    ASSERT_EQ(line.Parse("stop", 0).status, 0);
    const ScriptResult r = line.Parse(c.text, 0);
    EXPECT_EQ(r.status, c.status);
    EXPECT_EQ(r.number, c.number);
    EXPECT_EQ(r.message, c.message);
    EXPECT_EQ(r.text, c.helpKey);
    EXPECT_EQ(line.TypeCode(), c.code);
    EXPECT_EQ(line.Empty(), c.status != 0);
    EXPECT_EQ(line.ToText(), c.printed);
}

// Leading blanks count in the column ("   STOP" stops at 7), the rest after a keyword is printed
// lower-cased and joined without a space ("Stopnow"), and blank lines parse as code 0 with the
// column at their length.
INSTANTIATE_TEST_SUITE_P(
    Lines, CommandParse,
    ::testing::Values(LineCase{"", 0, 0, "", "", 0, ""}, LineCase{" \t  ", 0, 4, "", "", 0, ""},
                      LineCase{"   STOP", 0, 7, "", "scrinstop", 1, "Stop"},
                      LineCase{"Stop now", 0, 5, "", "scrinstop", 1, "Stopnow"},
                      LineCase{"ELSE", 0, 4, "", "scrinif", 12, "Else"},
                      LineCase{"Else if PlayerStrong", 0, 5, "", "scrinif", 12,
                               "Elseif playerstrong"},
                      LineCase{"  end   IF", 0, 10, "", "scrinif", 13, "End If"},
                      // Failures keep the code of the Stop the line held before.
                      LineCase{"q", 1, 0, "Unrecognised instruction", "", 1, ""},
                      LineCase{"End", 1, 0, "Unrecognised instruction", "", 1, ""}),
    testing_support::CaseName());

// Execute needs an instruction: after the failed parse the line keeps its Stop code, but running
// it yields status 1 and kNoNode.
TEST(Command, RunsItsInstructionAndFailsWithoutOne) {
    Command line;
    ASSERT_EQ(line.Parse("stop", 0).status, 0);
    EXPECT_EQ(line.Execute(kNoOwner).message, kStopMessage);
    ASSERT_EQ(line.Parse("?", 0).status, 1);
    const ScriptResult r = line.Execute(kNoOwner);
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.message, Command::kNoNode);
}

}  // namespace
