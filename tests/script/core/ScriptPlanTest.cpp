#include <gtest/gtest.h>

#include <string>

#include "base/Timing.h"
#include "script/core/Script.h"
#include "script/core/ScriptTimeBudget.h"

namespace {

const ScriptContext kNoOwner;

Script Parsed(const std::string& text) {
    Script script;
    EXPECT_EQ(script.ParseText(text, 0).status, 0) << text;
    return script;
}

// The interpreter remembers where its blocks end; changing the lines makes it look again.
TEST(ScriptPlan, ChangedLinesAreLookedAtAfresh) {
    Script script = Parsed("If True\nElse\nEnd If");
    EXPECT_EQ(script.Run(kNoOwner).status, 0);
    script.Lines().pop_back();
    EXPECT_EQ(script.Run(kNoOwner).message, "No matching \"End If\"\nat line 2");

    Script copy = Parsed("If False\nStop\nElse\nIf Div(1,0)=1\nEnd If\nEnd If");
    EXPECT_EQ(copy.Run(kNoOwner).message, "Division by zero at line 4");
    const Script again = copy;
    EXPECT_EQ(again.Run(kNoOwner).message, "Division by zero at line 4");
}

// Lines that do nothing are passed over together, but not past the time limit.
TEST(ScriptPlan, LinesThatDoNothingStillMeetTheTimeLimit) {
    const Script script = Parsed("\nEnd If\n\nEnd If");
    EXPECT_EQ(script.Run(kNoOwner).status, 0);
    StartScriptTimeBudget();
    gScriptBudget.scriptStartTick = TickCounter.load() - kLogicTimeLimitTicks - 1;
    EXPECT_EQ(script.Run(kNoOwner).message, kLogicTimeLimitMessage);
    ResetScriptTimeBudget();
}

}  // namespace
