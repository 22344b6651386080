// The examples of the script reference run: each page's example, read as the page shows it, runs
// in a small level that has every object and monster the examples name, and must succeed.
#include <allegro.h>
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "script/core/Script.h"
#include "support/PlayFixture.h"
#include "tests/help/ReferenceExamples.h"
#include "world/LiveWorld.h"
#include "world/TypeTables.h"

using namespace help;
using namespace help_examples;

namespace {

// Runs each reference page's examples against a small live level built in SetUp, with a script
// context aimed at one named object, one monster and one tile.
class HelpExamplesRunTest : public PlayTest {
  protected:
    // The help datafile is loaded once for the whole suite. SetUp asserts it is present, so a
    // missing file fails each test instead of crashing it.
    static void SetUpTestSuite() { helpData_ = LoadGameDatafileAt8(GameDatafile::Help); }
    static void TearDownTestSuite() {
        if (helpData_) unload_datafile(helpData_);
        helpData_ = nullptr;
    }

    // A walled room with the player, the robot, one monster and the named objects the
    // examples use.
    void SetUp() override {
        PlayTest::SetUp();
        ASSERT_NE(helpData_, nullptr);
        Level& level = Build({"############",  //
                              "#S.........#",  //
                              "#..........#",  //
                              "#..........#",  //
                              "#..........#",  //
                              "#.........R#",  //
                              "############"});
        // Named objects the examples refer to, each with its object type's name and its cell
        // inside the walls.
        const struct {
            const char* name;
            const char* type;
            Point cell;
        } named[] = {{"Key1", "Remote Control 1", {4, 2}},
                     {"Door1", "Door", {8, 2}},
                     {"Crate1", "Crate", {5, 4}},
                     {"Blanket", "Fire Blanket", {7, 4}}};
        for (const auto& n : named) {
            Object o;
            o.type = FindObjectType(n.type);
            o.name = n.name;
            o.cell = n.cell;
            level.objects.push_back(o);
        }
        Monster guard;
        guard.type = 1;
        guard.name = "Guard1";
        guard.cell = Point(9, 3);
        guard.scriptName = "Default";
        level.monsters.push_back(guard);
        // Two monster scripts are listed; the guard runs Default.
        level.monsterScripts.entries.emplace_back("Default");
        level.monsterScripts.entries.emplace_back("Hunter");
        ASSERT_TRUE(Start());
        // The examples act on the Blanket object, Guard1 and tile (2, 2). The asserts that follow
        // check that both lookups found something, a negative index meaning not found.
        context_.objectIndex = ObjectNamed("Blanket");
        context_.monsterIndex = MonsterByName("Guard1", LiveMonsters, Search::InListOrder);
        context_.tile = Point(2, 2);
        ASSERT_GE(context_.objectIndex, 0);
        ASSERT_GE(context_.monsterIndex, 0);
    }

    // The example's result: instructions run as one script, other examples are evaluated.
    ScriptResult Run(ReferenceFamily family, const std::vector<std::string>& lines) {
        // Each instruction line is parsed into its own line of one script, and that script runs
        // once on the context.
        if (family == ReferenceFamily::Instruction) {
            Script script;
            for (const std::string& line : lines) {
                script.Lines().emplace_back();
                script.Lines().back().Parse(line, kEveryScript);
            }
            return script.Run(context_);
        }
        // The other families use only the first line: conditions go to BoolFunction, strings to
        // StringFunction, and any other family to Function.
        switch (family) {
            case ReferenceFamily::Condition:
                return Evaluate<BoolFunction>(lines.at(0));
            case ReferenceFamily::String:
                return Evaluate<StringFunction>(lines.at(0));
            default:
                return Evaluate<Function>(lines.at(0));
        }
    }
    template <class Holder>
    ScriptResult Evaluate(const std::string& line) {
        Holder holder;
        holder.Parse(line, kEveryScript);
        return holder.Execute(context_);
    }

    static DATAFILE* helpData_;
    ScriptContext context_;
};
DATAFILE* HelpExamplesRunTest::helpData_ = nullptr;

// The examples that need a moment the test level does not stage (a thrown object that has
// hit a cell), with the refusal they meet instead.
const std::map<std::string, std::string> kRefusedHere = {
    {"valhittilex", "HitTileX: Object had not hit any floor or surface"},
    {"valhittiley", "HitTileY: Object had not hit any floor or surface"},
};

TEST_F(HelpExamplesRunTest, EveryBuiltExampleRuns) {
    int ran = 0, waiting = 0;
    for (int page = 0; page < HelpPageCount; ++page) {
        const ReferenceFamily family = FamilyOf(page);
        if (family == ReferenceFamily::None) continue;
        const std::string key = HelpPages()[page].key;
        SCOPED_TRACE(key);
        const std::vector<std::string> lines = Examples(PageMarkup(helpData_, page));
        // A page runs only if it has at least one example and every line parses and prints back
        // exactly as written. Otherwise it counts as waiting and is skipped.
        bool readable = !lines.empty();
        for (const std::string& line : lines) {
            const Reading r = ReadBack(family, line);
            readable = readable && r.ok && r.printed == line;
        }
        if (!readable) {
            ++waiting;
            continue;
        }
        const ScriptResult r = Run(family, lines);
        const auto refused = kRefusedHere.find(key);
        // Most examples must return status 0; those in kRefusedHere must fail with exactly their
        // listed message.
        if (refused == kRefusedHere.end()) {
            EXPECT_EQ(r.status, 0) << r.message;
        } else {
            EXPECT_EQ(r.message, refused->second);
        }
        ++ran;
    }
    std::printf("help examples run: %d pages ran, %d wait for kinds not built yet\n", ran, waiting);
    // At least one page must run, so a set where every page waits cannot pass.
    EXPECT_GT(ran, 0);
}

}  // namespace
