/*
 * Tests the script container: building scripts from text or from hand-made lines, running them
 * with If/Else/End If flow, call nesting and time or step limits, and storing them as tagged
 * records. BuildWithFailures lets a test plant lines that fail when reached, so the line number in
 * the error shows how far a run got. Run reads and changes TickCounter, CallNestingDepth and the
 * tick globals, so ScriptRunTest resets them before and after each test. The storage tests compare
 * saves against a golden byte string and check that bad headers, counts, cut-off bytes and deep
 * nesting are refused.
 */
#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "base/Timing.h"
#include "play/GameTickState.h"
#include "script/conditions/BoolFunction.h"
#include "script/core/Script.h"
#include "support/Bytes.h"
#include "support/CaseName.h"

using testing_support::Bytes;
using testing_support::Hex;
using testing_support::LoadFromBytes;
using testing_support::SaveToBytes;

namespace {

// A default context names no object, tile or monster and has called 0, so Run treats it as a
// script the game starts and puts the call depth back to 0.
const ScriptContext kNoOwner;

// An If whose condition is empty: it fails when it runs.
const std::string kEmptyIf =
    Bytes().Tag("Comm").I16(0).I32(11).Tag("IfD2").I16(0).Tag("Fun%").I16(0).I32(0);

// The script of a text. For BuildWithFailures a line "!fail" becomes a line without
// instruction, which fails with the internal error when it runs, so a test sees which lines
// ran, and a line "!if" an If whose condition fails.
Script Build(const std::string& text) {
    Script script;
    // ParseText leaves the script as it was on a bad line, so a failed EXPECT here still returns
    // an empty script and the test goes on.
    const ScriptResult r = script.ParseText(text, 0);
    EXPECT_EQ(r.status, 0) << text << ": " << r.message;
    return script;
}

Script BuildWithFailures(const std::string& text) {
    Script script;
    size_t start = 0;
    // Splits on '\n' by hand. A trailing newline adds no empty line, because the loop ends once
    // start passes the end: "a\n" gives one line, "" none, and "\n\nEnd If\n" three.
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        const std::string line = text.substr(start, end - start);
        // The Command is added before parsing, so a "!fail" line stays a default Command with no
        // node, which Run reports with kBroken.
        Command& command = script.Lines().emplace_back();
        if (line == "!if") {
            EXPECT_TRUE(LoadFromBytes(command, kEmptyIf));
        } else if (line != "!fail") {
            EXPECT_EQ(command.Parse(line, 0).status, 0) << line;
        }
        start = end + 1;
    }
    return script;
}

// The messages that a line without instruction and an empty condition give when run; the expected
// results below are built from them.
const std::string kBroken = Command::kNoNode;
const std::string kNoCondition = BoolFunction::kNoNode;

class ScriptRunTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ResetGameTickGlobals();
        TickCounter = 0;
        CallNestingDepth = 0;
    }
    // The reset is repeated after each test so that a depth or tick count set by one test can't
    // reach a test of another suite.
    void TearDown() override { SetUp(); }
};

// status 1 is a failed run. message carries the line as "\nat line N", or as " at line N" when the
// failure is in a condition.
struct RunCase {
    std::string text;
    uint8_t status;
    std::string message;
};

class ScriptRuns : public ScriptRunTest, public ::testing::WithParamInterface<RunCase> {};

TEST_P(ScriptRuns, LineByLine) {
    const Script script = BuildWithFailures(GetParam().text);
    const ScriptResult r = script.Run(kNoOwner);
    EXPECT_EQ(r.status, GetParam().status);
    EXPECT_EQ(r.message, GetParam().message);
    // Neither a failure nor a normal end leaves a number or text in the result.
    EXPECT_EQ(r.number, 0);
    EXPECT_EQ(r.text, "");
}

INSTANTIATE_TEST_SUITE_P(
    Flow, ScriptRuns,
    ::testing::Values(
        RunCase{"", 0, ""}, RunCase{"\n\nEnd If\n", 0, ""}, RunCase{"Stop\n!fail", 0, ""},
        RunCase{"\n\n\n\n\n\n!fail\nStop", 1, kBroken + "\nat line 7"},
        // An Else reached in normal flow skips to its End If, over nested blocks.
        RunCase{"Else\n!fail\nEnd If\n!fail", 1, kBroken + "\nat line 4"},
        RunCase{"Else\n!fail\nEnd If\nStop", 0, ""},
        RunCase{"\nElse\n!fail\nElse\n!fail\nEnd If\n!fail", 1, kBroken + "\nat line 7"},
        RunCase{"Else\n!fail\n!fail", 1, "No matching \"End If\"\nat line 1"},
        RunCase{"\n\nElse\nEnd If\nElse", 1, "No matching \"End If\"\nat line 5"},
        // If blocks: a false condition goes on after its Else or End If.
        RunCase{"If False\n!fail\nEnd If\nStop\n!fail", 0, ""},
        RunCase{"If True\n!fail\nEnd If", 1, kBroken + "\nat line 2"},
        RunCase{"If True\nEnd If\n!fail", 1, kBroken + "\nat line 3"},
        RunCase{"If True\n\nElse\n!fail\nEnd If\n!fail", 1, kBroken + "\nat line 6"},
        RunCase{"If False\n!fail\nElse\n!fail\nEnd If", 1, kBroken + "\nat line 4"},
        // Nested blocks inside a skipped branch are skipped whole, their Else included.
        RunCase{"If False\nIf True\n!fail\nElse\n!fail\nEnd If\n!fail\nElse\nStop\nEnd If\n!fail",
                0, ""},
        RunCase{"If True\nIf False\nElse\nStop\nEnd If\nEnd If\n!fail", 0, ""},
        RunCase{"\nIf False\nIf True\nEnd If\n!fail", 1,
                "No matching \"Else\" or \"End If\"\nat line 2"},
        RunCase{"If True\nElse\nIf True\nEnd If", 1, "No matching \"End If\"\nat line 2"},
        // A failing condition gets its line after a blank, not a line break.
        RunCase{"\n!if\nEnd If", 1, kNoCondition + " at line 2"},
        RunCase{"If False\n!if\nEnd If\nEnd If\n!if", 1, kNoCondition + " at line 5"}),
    testing_support::CaseName());

TEST_F(ScriptRunTest, EmptyScriptIsOk) {
    // An empty script returns status 0 even with a call depth left over from elsewhere.
    CallNestingDepth = 4;
    EXPECT_EQ(Script().Run(kNoOwner).status, 0);
}

TEST_F(ScriptRunTest, ScriptsTheGameStartsStartTheCallCountAgain) {
    const Script script = Build("\n");
    // A context with called = 1 is a run from another script and leaves the depth at 7. The
    // default context, with called 0, sets it back to 0.
    CallNestingDepth = 7;
    ScriptContext called;
    called.called = 1;
    EXPECT_EQ(script.Run(called).status, 0);
    EXPECT_EQ(CallNestingDepth, 7);
    EXPECT_EQ(script.Run(kNoOwner).status, 0);
    EXPECT_EQ(CallNestingDepth, 0);
}

TEST_F(ScriptRunTest, CalledScriptsAreCountedAndLimited) {
    const Script script = BuildWithFailures("!fail");
    // One below MaxCallNesting the call still runs and reaches the broken line. At MaxCallNesting
    // it is refused with kTooManyCallsMessage. In both cases RunCalled leaves the depth as it
    // found it.
    CallNestingDepth = MaxCallNesting - 1;
    EXPECT_EQ(script.RunCalled(kNoOwner).message, kBroken + "\nat line 1");
    EXPECT_EQ(CallNestingDepth, MaxCallNesting - 1);
    CallNestingDepth = MaxCallNesting;
    EXPECT_EQ(script.RunCalled(kNoOwner).message, kTooManyCallsMessage);
    EXPECT_EQ(CallNestingDepth, MaxCallNesting);
}

// A run without a clock (the fuzz harness) is bounded by a budget of lines instead.
TEST_F(ScriptRunTest, AStepBudgetStopsARunWithoutAClock) {
    // Four steps up to the Stop: three Ifs that hold, then the Stop.
    const Script script = Build("If True\nIf True\nIf True\nStop\nEnd If\nEnd If\nEnd If");
    // Budget 3 runs out before the Stop, so the run ends with the time-limit message. Budget 4
    // reaches the Stop, which ends the run with status 0.
    for (int64_t budget : {3, 4}) {
        SetScriptStepBudget(budget);
        const ScriptResult r = script.Run(kNoOwner);
        EXPECT_EQ(r.status, budget < 4 ? 1 : 0) << budget;
        EXPECT_EQ(r.message, budget < 4 ? kLogicTimeLimitMessage : "") << budget;
    }
    ResetScriptTimeBudget();
    EXPECT_EQ(script.Run(kNoOwner).status, 0) << "no budget after the reset";
}

TEST_F(ScriptRunTest, StopsWhenTheTicksLogicTakesTooLong) {
    const Script script = Build("\nStop");
    // With the limit on, 300 ticks since the start still run and 301 stop the run; with it off,
    // 4000 ticks don't. Elapsed time is taken across the int32 wrap: from INT32_MAX - 10 to
    // INT32_MIN + 289 is 10 ticks up to INT32_MAX, plus 1 to INT32_MIN, plus 289, which is 300.
    const struct {
        uint8_t limitOn;
        int32_t start;
        int32_t now;
        bool stopped;
    } cases[] = {
        {1, 1000, 1300, false},
        {1, 1000, 1301, true},
        {0, 1000, 5000, false},
        {1, INT32_MAX - 10, INT32_MIN + 289, false},  // 300 ticks across the wrap
        {1, INT32_MAX - 10, INT32_MIN + 290, true},
    };
    for (const auto& c : cases) {
        gScriptBudget.logicTimeLimitOn = c.limitOn;
        gScriptBudget.scriptStartTick = c.start;
        TickCounter = c.now;
        const ScriptResult r = script.Run(kNoOwner);
        EXPECT_EQ(r.status, c.stopped ? 1 : 0) << c.now;
        EXPECT_EQ(r.message, c.stopped ? kLogicTimeLimitMessage : "") << c.now;
    }
    // The end of the tick counts the overrun and shows it.
    CountLogicOverrun();
    CountLogicOverrun();
    EXPECT_EQ(gTick.timeLimitOverruns, 2);
    EXPECT_EQ(ScriptErrorMessage, kLogicTimeLimitMessage);
    // The loop left TickCounter at the last case, 301 ticks after the start, so both calls above
    // counted. At 300 ticks nothing is over the limit and the count stays 2.
    TickCounter = INT32_MIN + 289;
    CountLogicOverrun();
    EXPECT_EQ(gTick.timeLimitOverruns, 2);
}

// Blank and white-space-only lines don't count as code; an End If line does.
TEST(Script, HasCodeOnlyBeyondEmptyLines) {
    EXPECT_FALSE(Script().HasCode());
    EXPECT_FALSE(Build("\n  \n").HasCode());
    EXPECT_TRUE(Build("\nEnd If\n").HasCode());
}

// A small script stored byte for byte: an If, Stop, an empty line, End If.
// clang-format off
const std::string kGolden = Bytes()
    .Tag("KVSc").I16(0).I32(4)
    .Tag("Comm").I16(0).I32(11).Tag("IfD2").I16(0)
        .Tag("Fun%").I16(0).I32(6).Tag("Not%").I16(0)
            .Tag("Fun%").I16(0).I32(1).Tag("Tru%").I16(0)
    .Tag("Comm").I16(0).I32(1).Tag("Stop").I16(0)
    .Tag("Comm").I16(0).I32(0).Tag("Nop_").I16(0)
    .Tag("Comm").I16(0).I32(13).Tag("EnIf").I16(0);
// clang-format on

TEST(Script, GoldenBytes) {
    // Parsing ignores case and extra spaces: the saved bytes match kGolden, whose header count 4
    // is the line count. Loading those bytes prints the canonical text.
    const Script script = Build("if NOT( true )\n  stop\n\nEND IF");
    EXPECT_EQ(Hex(SaveToBytes(script)), Hex(kGolden));
    Script back;
    ASSERT_TRUE(LoadFromBytes(back, kGolden));
    EXPECT_EQ(back.ToText(), "If Not(True)\nStop\n\nEnd If\n");
}

TEST(Script, RoundTripKeepsTheText) {
    const std::string text =
        "If And(True,Not(False))\nStop\nElse\n\nIf Xor(False,Or(True,False))\nEnd If\n\n"
        "End If\nStop\n";
    const Script script = Build(text);
    EXPECT_EQ(script.ToText(), text);
    Script back;
    ASSERT_TRUE(LoadFromBytes(back, SaveToBytes(script)));
    EXPECT_EQ(back.ToText(), text);
    // Saving what was loaded gives the same bytes as the first save, so nothing is lost or added
    // on the way.
    EXPECT_EQ(SaveToBytes(back), SaveToBytes(script));
}

TEST(Script, LoadHeaderAndCount) {
    const Script original = Build("Stop\nStop\n");
    const struct {
        const char* what;
        std::string bytes;
        bool ok;
        // Version -1 reads no count and keeps the old two lines. A failure at the header, a
        // negative count or the huge count leaves the script untouched. A count of 5 over four
        // stored lines fails after the lines were already replaced, so five remain.
        size_t lines;  // afterwards, from a script of two lines
    } cases[] = {
        {"version -1", Bytes().Tag("KVSc").I16(-1), true, 2},
        {"version 1", Bytes().Tag("KVSc").I16(1).I32(0), false, 2},
        {"wrong tag", Bytes().Tag("Comm").I16(0).I32(0), false, 2},
        {"no lines", Bytes().Tag("KVSc").I16(0).I32(0), true, 0},
        {"negative count", Bytes().Tag("KVSc").I16(0).I32(-1), false, 2},
        {"huge count", Bytes().Tag("KVSc").I16(0).I32(INT32_MAX).Raw(kGolden.substr(10)), false, 2},
        {"count beyond the lines", Bytes().Tag("KVSc").I16(0).I32(5).Raw(kGolden.substr(10)), false,
         5},
    };
    for (const auto& c : cases) {
        Script script = original;
        EXPECT_EQ(LoadFromBytes(script, c.bytes), c.ok) << c.what;
        EXPECT_EQ(script.Lines().size(), c.lines) << c.what;
    }
}

TEST(Script, EveryProperPrefixFailsToLoad) {
    // Every cut of kGolden, from empty up to one byte short, has to fail to load.
    for (size_t n = 0; n < kGolden.size(); ++n) {
        Script script;
        EXPECT_FALSE(LoadFromBytes(script, kGolden.substr(0, n))) << n;
    }
}

TEST(Script, CopiesAreDeep) {
    // Changing and then replacing the source leaves the copy as it was built. "Stop now" is
    // accepted and prints back as "Stopnow".
    Script source = Build("Stop now\nElse");
    const Script copy = source;
    ASSERT_EQ(source.ParseText("End If", 0).status, 0);
    source = Script();
    EXPECT_EQ(copy.ToText(), "Stopnow\nElse\n");
}

TEST(Script, ParseTextNamesTheFailingLineAndKeepsTheScript) {
    Script script = Build("Stop\n");
    const ScriptResult r = script.ParseText("\r\nElse\r\n  nonsense\nStop", 0);
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.message, "Unrecognised instruction\nat line 3");
    EXPECT_EQ(r.number, 0);
    EXPECT_EQ(script.ToText(), "Stop\n");

    ASSERT_EQ(script.ParseText("\r\nElse\r\nStop", 0).status, 0);
    EXPECT_EQ(script.ToText(), "\nElse\nStop\n");
}

TEST_F(ScriptRunTest, DeepBlocksRunAndSkipWithoutRecursion) {
    std::string open, close;
    for (int i = 0; i < 3000; ++i) {
        open += "If True\n";
        close += "End If\n";
    }
    EXPECT_EQ(BuildWithFailures(open + "Stop\n" + close + "!fail").Run(kNoOwner).status, 0);
    EXPECT_EQ(BuildWithFailures("If False\n" + open + "Stop\n" + close + "End If\nStop")
                  .Run(kNoOwner)
                  .status,
              0);
    EXPECT_EQ(BuildWithFailures("If False\n" + open + close).Run(kNoOwner).message,
              "No matching \"Else\" or \"End If\"\nat line 1");
}

// A condition nested far deeper than any script needs, in a stored script.
std::string DeepConditionScript(int depth) {
    Bytes b;
    // Header count 1, then a single If line. Each level adds one Not record around the final True.
    b.Tag("KVSc").I16(0).I32(1).Tag("Comm").I16(0).I32(11).Tag("IfD2").I16(0);
    for (int i = 0; i < depth; ++i) b.Tag("Fun%").I16(0).I32(6).Tag("Not%").I16(0);
    b.Tag("Fun%").I16(0).I32(1).Tag("Tru%").I16(0);
    return b.str();
}

TEST(Script, DeeplyNestedRecordsAndTextsFailCleanly) {
    Script script;
    EXPECT_TRUE(LoadFromBytes(script, DeepConditionScript(10)));
    EXPECT_FALSE(LoadFromBytes(script, DeepConditionScript(5000)));

    std::string text = "If ";
    for (int i = 0; i < 5000; ++i) text += "Not(";
    text += "True";
    text += std::string(5000, ')');
    const ScriptResult r = script.ParseText(text, 0);
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.message, std::string(kNestedTooDeeply) + "\nat line 1");
}

}  // namespace
