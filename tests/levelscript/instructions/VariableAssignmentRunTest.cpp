// The six variable assignments run: owner, number, range and value in this order, one variable
// written only when every step passed.

#include <gtest/gtest.h>

#include "support/CaseName.h"
#include "support/ScriptWorldFixture.h"
#include "world/Adventure.h"
#include "world/LiveWorld.h"

namespace {

// One row of the failure table: the line, who runs it, and the exact message expected, which is
// empty when the line succeeds.
struct AssignCase {
    std::string line;
    char runner;  // 'o' the crate C2_1 runs it, 'm' the monster M1, 'g' a global script
    std::string failure;
};

// Lets gtest print a failing case as its line.
void PrintTo(const AssignCase& c, std::ostream* os) {
    *os << c.line;
}

class VariableRun : public ScriptWorldTest, public ::testing::WithParamInterface<AssignCase> {};

TEST_P(VariableRun, FailsInItsOrderAndChangesNothingThen) {
    const AssignCase& c = GetParam();
    ScriptContext context;
    if (c.runner == 'o') context.objectIndex = ObjectNamed("C2_1");
    if (c.runner == 'm') context.monsterIndex = MonsterNamed("M1");
    // Copies taken before the run, so that a failure can be shown to have written nothing.
    const auto globals = ScriptNumberVariables;
    const auto strings = ScriptStringVariables;
    // Both object and monster flags are given, so every line parses and each failure comes from
    // running.
    const ScriptResult r = Run(c.line, ObjectScriptFlag | MonsterScriptFlag, context);
    EXPECT_EQ(r.message, c.failure);
    // Successful lines are not checked here; the tests below check what they write.
    if (!c.failure.empty()) {
        EXPECT_EQ(ScriptNumberVariables, globals);
        EXPECT_EQ(ScriptStringVariables, strings);
    }
}

// The owner is checked before the number. 'OV(9,Ghost)' reports the missing object rather than the
// 9, and 'OV(1)' run from a global script reports the owner. The ranges are GV 1-200, GV$ 1-50, OV
// 1-8, and OV$ and MV$ 1-2. 'MV(1,M2)' names its monster, so a global script may write it.
INSTANTIATE_TEST_SUITE_P(
    Lines, VariableRun,
    ::testing::Values(
        AssignCase{"GV(0)=1", 'g', "GV: Variable number out of range 1-200 (was 0)"},
        AssignCase{"GV(201)=1", 'g', "GV: Variable number out of range 1-200 (was 201)"},
        AssignCase{"GV(-3)=1", 'g', "GV: Variable number out of range 1-200 (was -3)"},
        // The range is tested before the value is evaluated.
        AssignCase{"GV(300)=Div(1,0)", 'g', "GV: Variable number out of range 1-200 (was 300)"},
        AssignCase{"GV$(51)=\"x\"", 'g', "GV$: Variable number out of range 1-50 (was 51)"},
        AssignCase{"OV(9,Ghost)=1", 'g', "Object \"Ghost\" not found"},
        AssignCase{"OV(9)=1", 'o', "OV: Variable number out of range 1-8 (was 9)"},
        AssignCase{"OV(1)=1", 'g', "OV: Not an object script"},
        AssignCase{"OV$(1)=\"a\"", 'm', "OV$: Not an object script"},
        AssignCase{"OV$(3,C2_1)=\"a\"", 'g', "OV$: Variable number out of range 1-2 (was 3)"},
        AssignCase{"MV(1)=2", 'g', "MV: Not an Monster script"},
        AssignCase{"MV$(1)=\"a\"", 'o', "MV$: Not a Monster script"},
        AssignCase{"MV$(3)=\"a\"", 'm', "MV$: Variable number out of range 1-2 (was 3)"},
        AssignCase{"MV(1,M2)=2", 'g', ""}, AssignCase{"GV(200)=7", 'g', ""}),
    testing_support::CaseName());

// Variable n is stored at index n-1: OV(8) writes numberVariables[7], and GV(200) writes [199].
TEST_F(ScriptWorldTest, AssignmentsWriteTheVariableOfTheirOwner) {
    const int32_t crate = ObjectNamed("C2_1");
    const int32_t m1 = MonsterNamed("M1");
    ASSERT_EQ(RunForObject("OV(8)=-5", crate).status, 0);
    EXPECT_EQ(LiveObject(crate)->numberVariables[7], -5);
    ASSERT_EQ(Run("OV$(2,C2_1)=Append$(\"a\",\"b\")").status, 0);
    EXPECT_EQ(LiveObject(crate)->stringVariables[1], "ab");
    ASSERT_EQ(RunForMonster("MV(1)=Add(2,3)", m1).status, 0);
    EXPECT_EQ(LiveMonster(m1)->numberVariables[0], 5);
    ASSERT_EQ(Run("MV$(2,M2)=\"far\"").status, 0);
    EXPECT_EQ(LiveMonster(MonsterNamed("M2"))->stringVariables[1], "far");
    ASSERT_EQ(Run("GV(200)=9").status, 0);
    EXPECT_EQ(ScriptNumberVariables[199], 9);
    // Preset so that assigning the empty string visibly overwrites it.
    ScriptStringVariables[49] = "old";
    ASSERT_EQ(Run("GV$(50)=\"\"").status, 0);
    EXPECT_EQ(ScriptStringVariables[49], "");
}

TEST_F(ScriptWorldTest, AStringVariableHoldsTheWholeString) {
    // A 998-character literal is stored without being cut.
    const std::string long998(998, 'x');
    ASSERT_EQ(Run("GV$(1)=\"" + long998 + "\"").status, 0);
    EXPECT_EQ(ScriptStringVariables[0], long998);
}

}  // namespace
