// Whole scripts run as the game runs them, once with their lines compact where they can be and
// once as trees: the character codes of Asc, Call Monster of an entry that isn't in the table,
// Hit scripts asking about other objects, the cell a monster steps from. And the record of a
// script whose load failed, saved alike in both forms.

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "play/MonsterMovement.h"
#include "play/PlayScripts.h"
#include "script/core/Script.h"
#include "script/core/ScriptKindFlags.h"
#include "support/Bytes.h"
#include "support/ScriptWorldFixture.h"
#include "system/MessageLine.h"
#include "world/Adventure.h"
#include "world/LiveWorld.h"
#include "world/TypeTables.h"

using testing_support::Bytes;
using testing_support::LoadFromBytes;
using testing_support::SaveToBytes;

namespace {

enum class Form { Compact, Tree };

// The script of `text` for `slot`, its lines compact where they can be or all trees.
Script Written(const char* text, ScriptSlot slot, Form form) {
    Script script;
    EXPECT_EQ(script.ParseText(text, FlagsForScript(slot)).status, 0) << text;
    if (form == Form::Tree) script.Lines();  // asked for as lines, the lines are trees again
    return script;
}

// The monster script table of a case: entries of a name and their Move and Hit scripts.
struct Entry {
    const char* name;
    const char* move;
    const char* hit;
};

// A case: the table (none: the level's own), what else the level needs, the script and who
// runs it as the game would (a monster's Move script, or the level's Move script when the
// runner is empty), then the global number variables it leaves (GV(n), n from 1) and the
// message line.
struct Case {
    const char* rule;
    std::vector<Entry> entries;
    void (*setup)();
    const char* runner;
    const char* script;
    std::vector<int32_t> globals;
    const char* messageLine;
};

Monster& Named(const char* name) {
    return LiveMonsters[size_t(MonsterByName(name, LiveMonsters, Search::InListOrder))];
}

// M1 names the entry `name`, to be looked up when it next runs a script (as Monster Script
// leaves it).
void M1Uses(const char* name) {
    Named("M1").scriptName = name;
    Named("M1").scriptIndex = -1;
}

void AddCrate(const std::string& name, const Point& cell) {
    Object crate;
    crate.type = kObjectCrate;
    crate.name = name;
    crate.cell = cell;
    AppendLiveObject(crate);
}

// M1 standing still at `pixel`.
void M1At(const Point& pixel) {
    Named("M1").pixelPosition = pixel;
    Named("M1").velocity = Point(0, 0);
}

// M1 standing on (5,3): the crate C5_4 south of it, a crate "East" on (6,3).
void BetweenTwoCrates() {
    M1At(Point(5, 3).Scale(48));
    AddCrate("East", {6, 3});
}

// Eleven monsters B1 to B11 on (8,2), a crate south of them.
void ElevenOverACrate() {
    AddCrate("Under", {8, 3});
    for (int n = 1; n <= 11; ++n) {
        Monster m;
        m.type = 1;
        m.name = "B" + std::to_string(n);
        m.cell = Point(8, 2);
        m.pixelPosition = m.cell.Scale(48);
        m.velocity = Point(0, 0);
        AppendLiveMonster(m);
    }
}

// M1 standing still on row 0 at pixel x.
template <int32_t x>
void M1AtX() {
    M1At({x, 0});
}

const char* const kAskEast = "If IsMonsterBlocked(East)\nGV(1)=1\nElse\nGV(1)=2\nEnd If";

const Case kCases[] = {
    {"AscReadsSignedBytesAssigned",
     {},
     nullptr,
     "",
     "GV(1)=Asc(Chr$(200))\nGV(2)=Asc(Chr$(255))\nGV(3)=Asc(Chr$(127))\nGV(4)=Asc(Chr$(128))\n"
     "GV(5)=Asc(\"\")",
     {-56, -1, 127, -128, -1},
     ""},
    {"AscReadsSignedBytesInAnIf",
     {},
     nullptr,
     "",
     "If Asc(Chr$(200))=-56\nGV(1)=1\nEnd If\nIf Asc(Chr$(255))<0\nGV(2)=1\nEnd If\n"
     "If Asc(Chr$(128))>127\nGV(3)=1\nElse\nGV(3)=2\nEnd If",
     {1, 1, 2},
     ""},
    // The entry M1 names isn't there: the first entry runs, the miss is told once (the Display
    // between the calls stays on the line) and the index kept.
    {"CallMonsterOfAMissingEntryRunsTheFirst",
     {{"First", "GV(1)=Add(GV(1),1)", ""}, {"Second", "GV(2)=Add(GV(2),1)", ""}},
     [] { M1Uses("Nope"); },
     "",
     "Call Monster M1 Move\nDisplay \"between\"\nCall Monster M1 Move\nGV(3)=1",
     {2, 0, 1},
     "between"},
    // Given an entry by name, the monster looks it up afresh.
    {"CallMonsterLooksUpAfreshAfterMonsterScript",
     {{"First", "GV(1)=Add(GV(1),1)", ""}, {"Second", "GV(2)=Add(GV(2),1)", ""}},
     [] { M1Uses("Nope"); },
     "",
     "Call Monster M1 Move\nMonster Script M1 To \"Second\"\nCall Monster M1 Move\n"
     "GV(3)=Add(GV(1),GV(2))",
     {1, 1, 2},
     "Monster \"M1\" couldn't find script \"Nope\" in table"},
    {"CallMonsterWithNoEntryRunsNothing",
     {},
     [] { LiveMonsterScriptTable.entries.clear(); },
     "",
     "Call Monster M1 Move\nGV(1)=1",
     {1},
     "Monster \"M1\" couldn't find script \"Empty\" in table"},
    // Hit for C5_4 asks about the crate East: East's Hit script runs inside it and opens only
    // East's way; then the outer script's Hit object is C5_4 again.
    {"AHitScriptAsksAboutASecondCrate",
     {{"Patrol", "",
       "If ObjectX(Hit)=6\nIf IsMonsterBlocked(East,Hit)\nGV(2)=1\nElse\nGV(2)=2\nEnd If\n"
       "GV(3)=ObjectX(Hit)\nElse\nGV(4)=ObjectX(Hit)\nUnblock\nEnd If"}},
     [] {
         BetweenTwoCrates();
         M1Uses("Patrol");
     },
     "M1",
     "If IsMonsterBlocked(South,Hit)\nGV(1)=1\nElse\nGV(1)=2\nEnd If",
     {1, 2, 6, 7},
     ""},
    // Asked about the crate it runs for, the Hit script (run once) fails; the outer question
    // answers.
    {"AHitScriptAskingAboutItsOwnCrateFails",
     {{"Patrol", "", "GV(2)=Add(GV(2),1)\nIf IsMonsterBlocked(South,Hit)\nEnd If"}},
     [] {
         BetweenTwoCrates();
         M1Uses("Patrol");
     },
     "M1",
     "If IsMonsterBlocked(South,Hit)\nGV(1)=1\nEnd If",
     {1, 1},
     "IsMonsterBlocked: Hit scripts nested too deeply at line 2\nin monster \"M1\" Hit script"},
    // Each Hit script starts without Unblock: the one that unblocks only on its first run lets
    // the monster through once.
    {"UnblockIsFreshForEachHitScript",
     {{"Patrol", "", "If GV(9)=0\nGV(9)=1\nUnblock\nEnd If"}},
     [] {
         BetweenTwoCrates();
         M1Uses("Patrol");
     },
     "M1",
     "If IsMonsterBlocked(South,Hit)\nGV(1)=1\nEnd If\nIf IsMonsterBlocked(South,Hit)\nGV(2)=1\n"
     "End If",
     {0, 1, 0, 0, 0, 0, 0, 0, 1},
     ""},
    // Each Hit script calls the next monster's Move script, which asks again: ten Hit scripts
    // run (GV(1) counts them from 1), and the eleventh is refused.
    {"HitScriptsNestTenDeep",
     {{"Chain", "If IsMonsterBlocked(South,Hit)\nEnd If",
       "GV(1)=Add(GV(1),1)\nCall Monster Name(Append$(\"B\",Str$(GV(1)))) Move"}},
     [] {
         ElevenOverACrate();
         for (Monster& m : LiveMonsters) m.scriptName = "Chain", m.scriptIndex = -1;
     },
     "B1",
     "GV(1)=1\nIf IsMonsterBlocked(South,Hit)\nEnd If",
     {11},
     "IsMonsterBlocked: Hit scripts nested too deeply at line 1 in monster \"B11\" Move script, "
     "called\nat line 2\nin monster \"B10\" Hit script"},
    // The cell a monster steps from is the movement's: -48 is column -2, still off the map
    // after a step east; -47 is column -1, whose step east reaches the map.
    {"AMonsterWholeCellLeftOfTheMap", {}, M1AtX<-48>, "M1", kAskEast, {1}, ""},
    {"AMonsterPartCellLeftOfTheMap", {}, M1AtX<-47>, "M1", kAskEast, {2}, ""},
    {"AMonsterInTheLastColumn", {}, M1AtX<432>, "M1", kAskEast, {1}, ""},
    {"AMonsterInTheColumnBefore", {}, M1AtX<431>, "M1", kAskEast, {2}, ""},
};

class PlayedScripts : public ScriptWorldTest,
                      public ::testing::WithParamInterface<std::tuple<size_t, Form>> {};

TEST_P(PlayedScripts, RunAsTheRulesSay) {
    const Case& c = kCases[std::get<0>(GetParam())];
    const Form form = std::get<1>(GetParam());
    if (!c.entries.empty()) {
        LiveMonsterScriptTable.entries.clear();
        for (const Entry& e : c.entries) {
            MonsterScriptEntry& entry = LiveMonsterScriptTable.entries.emplace_back(e.name);
            entry.moveScript = Written(e.move, ScriptSlot::MonsterMove, form);
            entry.hitScript = Written(e.hit, ScriptSlot::MonsterHit, form);
        }
    }
    if (c.setup) c.setup();
    ScriptNumberVariables.fill(0);
    ScriptErrorMessage.clear();

    const bool global = *c.runner == '\0';
    const Script script =
        Written(c.script, global ? ScriptSlot::GlobalMove : ScriptSlot::MonsterMove, form);
    if (form == Form::Compact) {
        EXPECT_GT(script.CompactLineCount(), 0u);
    }
    if (global) {
        EXPECT_TRUE(RunPlayScript(script, GlobalContext(), GlobalPlace("Move")));
    } else {
        const int32_t runner = MonsterNamed(c.runner);
        EXPECT_TRUE(
            RunPlayScript(script, MonsterContext(runner), MonsterScriptPlace(c.runner, "Move")));
    }
    for (size_t n = 0; n < c.globals.size(); ++n)
        EXPECT_EQ(ScriptNumberVariables[n], c.globals[n]) << "GV(" << n + 1 << ")";
    EXPECT_EQ(ScriptErrorMessage, c.messageLine);
    EXPECT_EQ(CallNestingDepth, 0);
}

std::string CaseName(const ::testing::TestParamInfo<std::tuple<size_t, Form>>& info) {
    return std::string(kCases[std::get<0>(info.param)].rule) +
           (std::get<1>(info.param) == Form::Compact ? "Compact" : "Tree");
}

INSTANTIATE_TEST_SUITE_P(Rules, PlayedScripts,
                         ::testing::Combine(::testing::Range<size_t>(0, std::size(kCases)),
                                            ::testing::Values(Form::Compact, Form::Tree)),
                         CaseName);

// A missing entry is looked up once: the monster keeps the first entry, which its own movement
// and a later call both use, until Monster Script names another.
class MissingEntry : public ScriptWorldTest {};

TEST_F(MissingEntry, LeavesTheMonsterWithTheFirst) {
    Monster& m1 = LiveMonsters[size_t(MonsterNamed("M1"))];
    m1.scriptName = "Nope";
    m1.scriptIndex = -1;
    ScriptErrorMessage.clear();
    ASSERT_EQ(Run("Call Monster M1 Move").status, 0);
    EXPECT_EQ(m1.scriptIndex, 0);
    EXPECT_EQ(FindMonsterScript(m1), 0);
    EXPECT_EQ(ScriptErrorMessage, "Monster \"M1\" couldn't find script \"Nope\" in table");
    LiveMonsterScriptTable.entries.emplace_back("Second");
    ASSERT_EQ(Run("Monster Script M1 To \"Second\"").status, 0);
    EXPECT_EQ(m1.scriptIndex, -1);
    EXPECT_EQ(FindMonsterScript(m1), 1);
}

// A stored line whose code names no instruction fails the load, and then the save: with a
// compact line before it or not, the same bytes are written and Save says false.
TEST(PlayedScriptRecords, SaveAfterAFailedLoadFailsInBothForms) {
    const struct {
        const char* first;
        size_t compact;
    } firsts[] = {{"GV(1)=Add(GV(1),1)", 1}, {"Stop", 0}};
    const int32_t unassigned[] = {24, 25, 26, 29, 52, -1};
    for (const auto& f : firsts) {
        Script parsed;
        ASSERT_EQ(parsed.ParseText(f.first, 0).status, 0);
        const std::string firstLine = SaveToBytes(parsed.Lines()[0]);
        for (int32_t code : unassigned) {
            SCOPED_TRACE(std::string(f.first) + " then code " + std::to_string(code));
            const std::string stored = std::string(Bytes().Tag("KVSc").I16(0).I32(2)) + firstLine +
                                       std::string(Bytes().Tag("Comm").I16(0).I32(code));
            Script compact, tree;
            EXPECT_FALSE(LoadFromBytes(compact, stored));
            EXPECT_FALSE(LoadFromBytes(tree, stored));
            EXPECT_EQ(compact.CompactLineCount(), f.compact);
            tree.Lines();
            EXPECT_EQ(tree.CompactLineCount(), 0u);
            bool compactSaved = true, treeSaved = true;
            const std::string fromCompact = SaveToBytes(compact, &compactSaved);
            EXPECT_FALSE(compactSaved);
            EXPECT_EQ(fromCompact, SaveToBytes(tree, &treeSaved));
            EXPECT_FALSE(treeSaved);
            EXPECT_EQ(fromCompact, stored);  // everything up to the line's code
        }
    }
}

// A line record of an older kind (version -1) loads nothing and leaves the line its code
// without an instruction: saved, it is the default instruction of that code, compact lines
// around it or not.
TEST(PlayedScriptRecords, ALineLeftWithoutItsInstructionSavesAlikeInBothForms) {
    for (const char* text : {"GV(1)=1\nIf True\nEnd If", "Stop\nIf True\nEnd If"}) {
        SCOPED_TRACE(text);
        Script parsed;
        ASSERT_EQ(parsed.ParseText(text, 0).status, 0);
        const std::vector<Command>& lines = parsed.Lines();
        const std::string stored = std::string(Bytes().Tag("KVSc").I16(0).I32(3)) +
                                   SaveToBytes(lines[0]) +
                                   std::string(Bytes().Tag("Comm").I16(-1)) + SaveToBytes(lines[2]);
        Script compact = parsed, tree = parsed;  // line 2 keeps its code, If, from before
        ASSERT_TRUE(LoadFromBytes(compact, stored));
        ASSERT_TRUE(LoadFromBytes(tree, stored));
        tree.Lines();
        bool compactSaved = false, treeSaved = false;
        const std::string fromCompact = SaveToBytes(compact, &compactSaved);
        EXPECT_TRUE(compactSaved);
        EXPECT_EQ(fromCompact, SaveToBytes(tree, &treeSaved));
        EXPECT_TRUE(treeSaved);
        EXPECT_NE(fromCompact.find(std::string(Bytes().Tag("Comm").I16(0).I32(11).Tag("IfD2"))),
                  std::string::npos);
    }
}

}  // namespace
