// Number assignments kept in compact form: a script runs them as its tree would, fails with the
// same messages at the same lines, and gives back the same text and record.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "base/Random.h"
#include "levelscript/instructions/VariableAssignment.h"
#include "levelscript/readings/ObjectReadings.h"
#include "levelscript/readings/VariableReadings.h"
#include "script/core/Script.h"
#include "script/core/ScriptTimeBudget.h"
#include "script/corpus/RoundTrip.h"
#include "script/numeric/ArithmeticOperators.h"
#include "support/Bytes.h"
#include "support/CaseName.h"
#include "support/ScriptWorldFixture.h"
#include "world/Adventure.h"
#include "world/LiveMonsters.h"
#include "world/LiveObjects.h"

using testing_support::LoadFromBytes;
using testing_support::SaveToBytes;

namespace {

constexpr ScriptKindFlags kOwnFlags = ObjectScriptFlag | MonsterScriptFlag | HitObjectFlag;

// Everything a number assignment can change: the variables of the level, of every live object
// and monster, and where the random sequence stands.
struct Variables {
    std::array<int32_t, kNumberVariables> globals{};
    std::array<std::string, kStringVariables> globalTexts;
    std::vector<std::array<int32_t, 8>> objects;
    std::vector<std::array<std::string, 2>> objectTexts;
    std::vector<std::array<int32_t, 8>> monsters;
    std::vector<std::array<std::string, 2>> monsterTexts;
    uint32_t random = 0;

    static Variables Now() {
        Variables v;
        v.globals = ScriptNumberVariables;
        v.globalTexts = ScriptStringVariables;
        for (const Object& o : LiveObjects) {
            v.objects.push_back(o.numberVariables);
            v.objectTexts.push_back(o.stringVariables);
        }
        for (const Monster& m : LiveMonsters) {
            v.monsters.push_back(m.numberVariables);
            v.monsterTexts.push_back(m.stringVariables);
        }
        v.random = RandomState();
        return v;
    }
    void Restore() const {
        ScriptNumberVariables = globals;
        ScriptStringVariables = globalTexts;
        for (size_t i = 0; i < objects.size(); ++i) {
            LiveObjects[i].numberVariables = objects[i];
            LiveObjects[i].stringVariables = objectTexts[i];
        }
        for (size_t i = 0; i < monsters.size(); ++i) {
            LiveMonsters[i].numberVariables = monsters[i];
            LiveMonsters[i].stringVariables = monsterTexts[i];
        }
        SeedRandom(random);
    }
    bool operator==(const Variables&) const = default;
};

// The script of `text` twice: as parsed (its common lines compact), and as trees parsed line by
// line apart from the script, so that they owe nothing to the compact form.
struct BothForms {
    Script compact;
    Script tree;

    explicit BothForms(const std::string& text) {
        const ScriptResult parsed = compact.ParseText(text, kOwnFlags);
        EXPECT_EQ(parsed.status, 0) << text << "\n" << parsed.message;
        std::vector<Command>& lines = tree.Lines();
        for (size_t start = 0; start < text.size();) {
            const size_t end = std::min(text.find('\n', start), text.size());
            EXPECT_EQ(lines.emplace_back().Parse(text.substr(start, end - start), kOwnFlags).status,
                      0)
                << text;
            start = end + 1;
        }
    }
};

class CompactLineWords : public ScriptWorldTest {
  protected:
    void SetUp() override {
        ScriptWorldTest::SetUp();
        SeedRandom(12345);
        for (size_t i = 0; i < LiveObjects.size(); ++i)
            LiveObjects[i].numberVariables = {int32_t(i), 2, 3, 4, 5, 6, 7, -8};
        for (size_t i = 0; i < LiveMonsters.size(); ++i)
            LiveMonsters[i].numberVariables = {10, int32_t(i), 30, 40, 50, 60, 70, 80};
        for (size_t i = 0; i < ScriptNumberVariables.size(); ++i)
            ScriptNumberVariables[i] = int32_t(i * 7 - 100);
        for (size_t i = 0; i < ScriptStringVariables.size(); ++i)
            ScriptStringVariables[i] = "text " + std::to_string(i);
        ScriptStringVariables[2] = std::string(600, 'x');
        for (Object& o : LiveObjects) o.stringVariables = {o.name, "12 apples"};
        for (Monster& m : LiveMonsters) m.stringVariables = {"", m.name};
    }

    // Runs both forms from the same variables for `context`; they must end alike.
    void ExpectSameRun(const std::string& text, const ScriptContext& context) {
        BothForms both(text);
        const Script copy(both.compact);  // a copy runs as its original
        const Variables before = Variables::Now();
        // Once before: a script learns where its skips land on its first run.
        EXPECT_EQ(copy.Run(context).message, copy.Run(context).message) << text;
        before.Restore();
        const ScriptResult fromCompact = copy.Run(context);
        const Variables afterCompact = Variables::Now();
        before.Restore();
        const ScriptResult fromTree = both.tree.Run(context);
        EXPECT_EQ(fromCompact.status, fromTree.status) << text;
        EXPECT_EQ(fromCompact.message, fromTree.message) << text;
        EXPECT_TRUE(afterCompact == Variables::Now()) << text;
    }

    // Each script is run by the crate C2_1, by the monster M1 and by no owner.
    std::array<ScriptContext, 3> Runners() const {
        std::array<ScriptContext, 3> runners{};
        runners[0].objectIndex = ObjectNamed("C2_1");
        runners[1].monsterIndex = MonsterNamed("M1");
        return runners;
    }
};

// Lines of every element the form has and of the kinds it keeps whole, with the failures of
// each piece: the owner, the variable number (assigned and read), the operators, Rnd. A piece
// that fails ends the line before the next is evaluated: Rnd, which moves the random sequence,
// shows it.
const char* const kScripts[] = {
    "OV(1)=Add(Mul(OV(2),5),Sub(Div(5,7),Mod(Neg(OV(3)),5)))",
    "GV(1)=Add(GV(1),1)\nGV(2)=Sub(GV(1),GV(200))\nGV(3)=Mul(65536,65536)",
    "MV(1)=Add(MV(1),1)\nMV(2)=Sub(MonsterY,PlayerY)",
    "OV(8)=Abs(Sgn(Neg(-2147483648)))\nOV(7)=Div(-2147483648,-1)\nOV(6)=Mod(-7,2)",
    "GV(4)=Rnd(6)\nGV(5)=Add(Rnd(100),Rnd(100))",
    "GV(6)=Add(PlayerX,Len(\"abc\"))\nGV(7)=OV(1,C2_1)",
    // Readings answered from the run alone (bare, This, Hit, no operand) and one kept whole.
    "GV(3)=ObjectX(C2_1)\nGV(1)=Add(ObjectX,PlayerScore)",
    "GV(1)=MonsterX(This)",
    "GV(2)=ObjectY(Hit)",
    "GV(0)=1",
    "GV(300)=Div(1,0)",
    "GV(300)=Rnd(5)",
    "OV(1)=Rnd(5)\nMV(1)=Rnd(5)",
    "GV(1)=Add(OV(0),Rnd(5))",
    "GV(1)=Div(1,0)",
    "GV(1)=Mod(7,Sub(2,2))",
    "GV(1)=Rnd(0)",
    "GV(1)=1\nOV(9)=1",
    "OV(1)=OV(0)",
    "GV(1)=GV(201)",
    "MV(1)=MV(9)",
    "GV(1)=Add(OV(1),MV(1))",
    "OV(2)=5\nIf OV(2)>4\nOV(3)=Mul(OV(2),OV(2))\nElse\nOV(3)=0\nEnd If\nStop\nOV(4)=1",
    // If lines: And and Or decide on their first condition without the second (Rnd shows
    // whether the second ran), Xor takes both, a failing condition fails the line.
    "If And(OV(1)>Rnd(9),Or(GV(3)<Rnd(50),Not(MV(2)=Rnd(3))))\nGV(1)=1\nElse\nGV(1)=2\nEnd If",
    "If Or(Rnd(2)=1,Xor(GV(1)=Rnd(4),True))\nGV(2)=Rnd(7)\nEnd If\nIf False\nGV(3)=1\nEnd If",
    "If And(False,Div(1,0)=0)\nGV(1)=1\nEnd If\nIf Or(True,Div(1,0)=0)\nGV(2)=1\nEnd If",
    "If And(True,Div(1,0)=0)\nGV(1)=1\nEnd If",
    "If Xor(False,OV(0)>1)\nGV(1)=1\nEnd If",
    "If And(ObjectX(This)<PlayerX,Not(\"abc\"=OV$(1)))\nGV(1)=7\nElse\nGV(1)=8\nEnd If",
    "If Len(OV$(1))>Len(\"tick 99\")\nEnd If\nIf OV(1)>Mul(60,5)\nOV(1)=0\nEnd If",
    "If 2147483647>-2147483648\nIf 5=5\nIf 4<4\nGV(1)=1\nEnd If\nEnd If\nEnd If",
    // Texts: each piece checks what its holder would, a failing piece ends the line.
    "OV$(1)=Append$(Left$(\"abc\",2),Str$(Add(OV(1),7)),Right$(OV$(2),3))",
    "GV$(1)=Append$(\"tick \",Str$(OV(2)))\nMV$(2)=Append$(MV$(2),Chr$(65),GV$(1))",
    "GV$(4)=Append$(GV$(3),GV$(3))",
    "GV$(4)=Append$(Left$(GV$(3),500),Left$(GV$(3),499))\nGV(1)=Len(GV$(4))",
    "GV$(4)=Left$(\"abc\",4)",
    "GV$(4)=Right$(\"abc\",-1)",
    "GV$(4)=Chr$(300)",
    "GV$(4)=Mid$(\"abcdef\",2,3)\nGV(2)=Add(Val(OV$(2)),Asc(GV$(4)))",
    "GV(1)=Add(Len(OV$(1)),Len(Append$(MV$(2),\"!\")))",
    // Characters above 127: Asc reads them as signed bytes, comparisons as 128 to 255.
    "GV(1)=Asc(Chr$(200))\nOV$(2)=Append$(Chr$(128),OV$(1))\n"
    "GV(2)=Add(Asc(OV$(2)),Asc(Chr$(255)))\nGV(3)=Asc(\"\xe9t\xe9\")\n"
    "GV(4)=Asc(Right$(OV$(2),Len(OV$(2))))",
    "If Asc(Chr$(200))<0\nGV(1)=1\nElse\nGV(1)=2\nEnd If\n"
    "If Chr$(233)>\"z\"\nGV(2)=Asc(Append$(Chr$(233),\"a\"))\nEnd If\n"
    "If And(Asc(GV$(1))=-1,\"\xff\"=Chr$(255))\nGV(3)=3\nEnd If",
    "GV$(0)=\"a\"",
    "OV$(3)=\"a\"",
    "GV$(1)=OV$(3)",
    "GV$(1)=OV$(Rnd(3))",
    "MV$(1)=Append$(OV$(1),Str$(Rnd(9)))",
    "If And(OV$(1)<\"b\",Or(\"\"=GV$(5),GV$(1)>Left$(GV$(1),4)))\nGV(1)=1\nElse\nGV(1)=2\nEnd If",
    "If \"a b\"=Append$(\"a\",\" \",\"b\")\nGV$(2)=\"\"\nEnd If",
    // Compact lines run on past blank lines, comments and Else, and hand back the lines that
    // keep their tree (Stop, Display) and the skips that have nowhere to land.
    ("GV(1)=1\n\n# note\nGV(2)=2\nIf GV(1)=1\nGV(3)=3\nElse\nGV(3)=4\nElse\n"
     "GV(3)=5\nEnd If\nGV(4)=4"),
    "If GV(1)=99\nGV(2)=1",
    "GV(1)=1\nElse\nGV(2)=2",
    "If True\nGV(1)=1\nElse\nGV(1)=2",
    "If 1=1\nDisplay \"a\"\nIf 2=2\nStop\nEnd If\nEnd If\nGV(1)=5",
};

TEST_F(CompactLineWords, EveryScriptRunsAsItsTreeForEveryRunner) {
    for (const char* text : kScripts) {
        for (const ScriptContext& context : Runners()) ExpectSameRun(text, context);
    }
}

// The time budget is asked once a line (once for lines that do nothing in a row): a run cut
// short after any number of steps has done what the tree's has, and fails alike.
TEST_F(CompactLineWords, AStepBudgetCutsTheRunWhereItCutsTheTree) {
    const std::string text =
        "GV(1)=Add(GV(1),300)\n\n# note\n\nIf GV(1)>0\nGV(2)=Rnd(9)\nIf False\nGV(3)=1\nElse\n"
        "GV(3)=Rnd(9)\nEnd If\nElse\nGV(4)=1\nEnd If\nDisplay \"a\"\nGV$(1)=Str$(Rnd(9))\n"
        "If Rnd(2)=3\nGV(5)=1\nEnd If";
    BothForms both(text);
    const Variables before = Variables::Now();
    for (int64_t budget = 1; budget <= 14; ++budget) {
        before.Restore();
        SetScriptStepBudget(budget);
        const ScriptResult fromCompact = both.compact.Run(Runners()[0]);
        const Variables afterCompact = Variables::Now();
        before.Restore();
        SetScriptStepBudget(budget);
        const ScriptResult fromTree = both.tree.Run(Runners()[0]);
        EXPECT_EQ(fromCompact.message, fromTree.message) << budget;
        EXPECT_TRUE(afterCompact == Variables::Now()) << budget;
        // Eleven steps: the blank lines and the comment are one, the skipped lines none.
        EXPECT_EQ(fromTree.message, budget < 11 ? kLogicTimeLimitMessage : "") << budget;
    }
    ResetScriptTimeBudget();
}

// A literal of 999 bytes is taken wherever it stands, copied or compared in place, as the tree
// takes it; one of 1000 is too long.
TEST_F(CompactLineWords, LiteralsAtTheLengthLimitRunAsInTheTree) {
    for (const size_t length : {size_t(999), size_t(1000)}) {
        const std::string literal = "\"" + std::string(length, 'z') + "\"";
        for (const std::string& text :
             {"If " + literal + "=\"a\"\nGV(2)=1\nEnd If",
              "If \"a\"<" + literal + "\nGV(2)=1\nEnd If",
              "If OV$(1)>" + literal + "\nGV(2)=1\nEnd If", "GV$(1)=" + literal,
              "GV(1)=Len(Append$(" + literal + "))"}) {
            SCOPED_TRACE(std::to_string(length) + ": " + text.substr(0, 12));
            for (const ScriptContext& context : Runners()) ExpectSameRun(text, context);
            ScriptContext crate;
            crate.objectIndex = ObjectNamed("C2_1");
            BothForms both(text);
            EXPECT_GT(both.compact.CompactLineCount(), 0u);
            const std::string message = both.compact.Run(crate).message;
            if (length == 1000) {
                EXPECT_EQ(message.rfind("String too long", 0), 0u) << message;
            } else {
                EXPECT_EQ(message, "");
            }
        }
    }
}

// Nested as deep as a script may be, each level's left operand waiting for its right: the
// stack of the compact form holds them all.
TEST_F(CompactLineWords, TheDeepestExpressionRunsAsItsTree) {
    std::string expression = "OV(2)";
    for (int depth = 0; depth < 30; ++depth) expression = "Add(OV(1),Sub(" + expression + ",1))";
    ExpectSameRun("OV(3)=" + expression, Runners()[0]);
    BothForms both("OV(3)=" + expression);
    EXPECT_EQ(both.compact.CompactLineCount(), 1u);
    EXPECT_EQ(SaveToBytes(both.compact), SaveToBytes(both.tree));
}

TEST_F(CompactLineWords, TextRecordAndCopyAreTheTrees) {
    for (const char* text : kScripts) {
        BothForms both(text);
        EXPECT_GT(both.compact.CompactLineCount(), 0u) << text;
        EXPECT_EQ(both.tree.CompactLineCount(), 0u) << text;
        EXPECT_EQ(both.compact.ToText(), both.tree.ToText());
        const std::string bytes = SaveToBytes(both.tree);
        EXPECT_EQ(SaveToBytes(both.compact), bytes) << text;
        const Script copy(both.compact);
        EXPECT_EQ(copy.CompactLineCount(), both.compact.CompactLineCount());
        EXPECT_EQ(copy.HasCode(), both.tree.HasCode());
        EXPECT_EQ(SaveToBytes(copy), bytes) << text;
        for (size_t i = 0; i < copy.Lines().size(); ++i)
            EXPECT_EQ(copy.Lines()[i].TypeCode(), both.tree.Lines()[i].TypeCode()) << text;
        Script loaded;
        ASSERT_TRUE(LoadFromBytes(loaded, bytes));
        EXPECT_EQ(loaded.CompactLineCount(), both.compact.CompactLineCount());
        EXPECT_EQ(SaveToBytes(loaded), bytes);
    }
}

// Every number expression of the corpus, assigned to a variable of each kind.
TEST_F(CompactLineWords, CorpusExpressionsAssignedRunAsTheirTrees) {
    int checked = 0;
    for (const std::string& expression : corpus::CanonicalTexts("numeric.txt")) {
        const std::string text = "GV(1)=" + expression + "\nOV(1)=" + expression +
                                 "\nMV(1)=" + expression + "\nGV(2)=Add(" + expression + ",OV(3))";
        for (const ScriptContext& context : Runners()) ExpectSameRun(text, context);
        BothForms both(text);
        EXPECT_EQ(SaveToBytes(both.compact), SaveToBytes(both.tree)) << text;
        ++checked;
    }
    EXPECT_GT(checked, 20);
}

// Every string expression of the corpus, assigned and measured.
TEST_F(CompactLineWords, CorpusStringsRunAsTheirTrees) {
    int checked = 0;
    for (const std::string& expression : corpus::CanonicalTexts("strings.txt")) {
        const std::string text = "GV$(1)=" + expression + "\nOV$(2)=" + expression +
                                 "\nGV(1)=Len(" + expression + ")\nIf " + expression +
                                 "<GV$(1)\nGV(2)=1\nEnd If";
        for (const ScriptContext& context : Runners()) ExpectSameRun(text, context);
        BothForms both(text);
        EXPECT_EQ(SaveToBytes(both.compact), SaveToBytes(both.tree)) << text;
        EXPECT_EQ(both.compact.ToText(), both.tree.ToText()) << text;
        ++checked;
    }
    EXPECT_GT(checked, 10);
}

// Every condition of the corpus as an If line with both branches.
TEST_F(CompactLineWords, CorpusConditionsRunAsTheirTrees) {
    int checked = 0;
    for (const std::string& condition : corpus::CanonicalTexts("conditions.txt")) {
        const std::string text = "If " + condition + "\nGV(1)=1\nElse\nGV(1)=2\nEnd If\nIf Not(" +
                                 condition + ")\nGV(2)=3\nEnd If";
        for (const ScriptContext& context : Runners()) ExpectSameRun(text, context);
        BothForms both(text);
        EXPECT_EQ(both.compact.CompactLineCount(), 5u) << text;
        EXPECT_EQ(SaveToBytes(both.compact), SaveToBytes(both.tree)) << text;
        EXPECT_EQ(both.compact.ToText(), both.tree.ToText()) << text;
        ++checked;
    }
    EXPECT_GT(checked, 20);
}

// A loaded line may hold what no parse gives: an owner beside the bare form's flag. Such a line
// keeps its tree, so its record stays as it was.
TEST_F(CompactLineWords, LinesNoParseGivesKeepTheirTrees) {
    Script script;
    ASSERT_EQ(script.ParseText("OV(1,This)=OV(2,This)", kOwnFlags).status, 0);
    auto* assignment = dynamic_cast<SetObjectVariable*>(script.Lines()[0].GetNode());
    ASSERT_NE(assignment, nullptr);
    auto* reading = dynamic_cast<ObjectVariable*>(assignment->value.GetNode());
    ASSERT_NE(reading, nullptr);
    reading->own = 1;  // the reading still names This
    const std::string readingBytes = SaveToBytes(script);
    assignment->implicitTarget = 1;  // and so does the assignment
    const std::string bothBytes = SaveToBytes(script);

    Script loaded;
    ASSERT_TRUE(LoadFromBytes(loaded, readingBytes));
    EXPECT_EQ(loaded.CompactLineCount(), 0u);
    EXPECT_EQ(SaveToBytes(loaded), readingBytes);
    ASSERT_TRUE(LoadFromBytes(loaded, bothBytes));
    EXPECT_EQ(loaded.CompactLineCount(), 0u);
    EXPECT_EQ(SaveToBytes(loaded), bothBytes);
}

// The reading whose owner a loaded record names beside the bare flag, inside a compact line,
// is kept whole in it and still saved as it was.
TEST_F(CompactLineWords, AnOddReadingInsideACompactLineIsKeptWhole) {
    Script script;
    ASSERT_EQ(script.ParseText("GV(1)=Add(OV(2,This),1)", kOwnFlags).status, 0);
    auto* assignment = dynamic_cast<SetGlobalVariable*>(script.Lines()[0].GetNode());
    ASSERT_NE(assignment, nullptr);
    auto* sum = dynamic_cast<BinaryOperator*>(assignment->value.GetNode());
    ASSERT_NE(sum, nullptr);
    dynamic_cast<ObjectVariable&>(*sum->left.GetNode()).own = 1;
    const std::string bytes = SaveToBytes(script);

    Script loaded;
    ASSERT_TRUE(LoadFromBytes(loaded, bytes));
    EXPECT_EQ(loaded.CompactLineCount(), 1u);
    EXPECT_EQ(SaveToBytes(loaded), bytes);
    ScriptContext context;
    context.objectIndex = ObjectNamed("C2_1");
    ASSERT_EQ(loaded.Run(context).status, 0);
    EXPECT_EQ(ScriptNumberVariables[0],
              LiveObjects[size_t(context.objectIndex)].numberVariables[1] + 1);
}

// A reading of the running owner answers inside a compact line without its node only when the
// node is what its kind and form make again. A loaded record may hold what no parse gives (a
// bare flag of 2, the bare flag beside an operand): that reading is kept whole and saved as it
// was.
TEST_F(CompactLineWords, OddOwnerReadingsInsideACompactLineAreKeptWhole) {
    struct Case {
        const char* text;
        uint8_t bare;
    };
    for (const Case& c : {Case{"GV(1)=Add(ObjectX(This),1)", 1}, Case{"GV(1)=Add(ObjectX,1)", 2}}) {
        Script script;
        ASSERT_EQ(script.ParseText(c.text, kOwnFlags).status, 0);
        auto* assignment = dynamic_cast<SetGlobalVariable*>(script.Lines()[0].GetNode());
        ASSERT_NE(assignment, nullptr);
        auto* sum = dynamic_cast<BinaryOperator*>(assignment->value.GetNode());
        ASSERT_NE(sum, nullptr);
        dynamic_cast<ObjectX&>(*sum->left.GetNode()).bare = c.bare;
        const std::string bytes = SaveToBytes(script);

        Script loaded;
        ASSERT_TRUE(LoadFromBytes(loaded, bytes)) << c.text;
        EXPECT_EQ(loaded.CompactLineCount(), 1u) << c.text;
        EXPECT_EQ(SaveToBytes(loaded), bytes) << c.text;
    }
}

}  // namespace
