// The readings' canonical texts round-trip through text, record and copy; random texts of
// their words, in any case, parse consistently and keep their value through a record and a
// copy; damaged records never harm the holder.

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "ReadingTestSupport.h"
#include "script/conditions/BoolFunction.h"
#include "script/corpus/Robustness.h"
#include "script/corpus/RoundTrip.h"
#include "script/numeric/Function.h"
#include "script/string/StringFunction.h"
#include "support/Bytes.h"
#include "support/ReadingWorldFixture.h"

using namespace script_world;
using testing_support::LoadFromBytes;
using testing_support::SaveToBytes;

namespace {

// Each family's corpus is checked with its own holder type, and a result of zero fails the test,
// so none of the three checks can pass without reporting something above zero.
TEST(ReadingCorpus, EveryLineRoundTrips) {
    EXPECT_GT(corpus::CheckRoundTrips<Function>("readings_numbers.txt"), 0);
    EXPECT_GT(corpus::CheckRoundTrips<StringFunction>("readings_strings.txt"), 0);
    EXPECT_GT(corpus::CheckRoundTrips<BoolFunction>("readings_conditions.txt"), 0);
}

// Every line of a corpus file parsed through holder H: the kinds it gives; a line of one of the
// `readings` reports the catalogue's help key of its kind.
template <class H>
std::set<int32_t> KindsOfCorpus(const std::string& fileName, const std::set<int32_t>& readings) {
    // If the file cannot be opened, the loop below reads nothing and the empty set returned makes
    // the caller's inclusion check fail for any non-empty wanted set.
    std::ifstream file(corpus::CorpusPath(fileName));
    std::set<int32_t> kinds;
    // Flags start at 0 and stay in force for every following line until the next "@flags" line
    // replaces them.
    ScriptKindFlags flags = 0;
    for (std::string line; std::getline(file, line);) {
        if (line.empty() || line[0] == '#') continue;
        // rfind at position 0 is a prefix test; "@flags " is 7 characters, and stoul with base 0
        // accepts decimal or hex, so "@flags 0x28" sets the flags to 40.
        if (line.rfind("@flags ", 0) == 0) {
            flags = ScriptKindFlags(std::stoul(line.substr(7), nullptr, 0));
            continue;
        }
        // A fresh holder for each line keeps one line's parse from leaving state in the next.
        H h;
        // Only the text before the first tab is parsed; with no tab, find returns npos and substr
        // keeps the whole line.
        const ScriptResult r = h.Parse(line.substr(0, line.find('\t')), flags);
        if (r.status) continue;  // the round trip reports it
        // Only kinds in the given set have their parse result's text compared with the help key of
        // their catalogue row; other kinds are just collected.
        if (readings.count(h.Kind())) {
            EXPECT_EQ(r.text, H::Kinds().Find(h.Kind())->helpKey) << line;
        }
        // Every successfully parsed kind is recorded, not only the listed readings, so the set may
        // hold extra kinds.
        kinds.insert(h.Kind());
    }
    return kinds;
}

// The corpus holds every reading kind, and each reports its catalogue help key.
TEST(ReadingCorpus, EveryReadingKindWithItsHelpKey) {
    using namespace reading_test;
    // std::includes needs both ranges sorted, which std::set's ascending iteration gives; it is
    // true when every wanted kind was seen, whatever else was seen too.
    const auto includes = [](const std::set<int32_t>& seen, const std::set<int32_t>& wanted) {
        return std::includes(seen.begin(), seen.end(), wanted.begin(), wanted.end());
    };
    EXPECT_TRUE(includes(KindsOfCorpus<Function>("readings_numbers.txt", kNumberReadings),
                         kNumberReadings));
    EXPECT_TRUE(includes(KindsOfCorpus<StringFunction>("readings_strings.txt", kStringReadings),
                         kStringReadings));
    EXPECT_TRUE(includes(KindsOfCorpus<BoolFunction>("readings_conditions.txt", kConditionReadings),
                         kConditionReadings));
}

// The fixture's small level supplies the owners and names, such as Crate1, Guard and Ball, that
// the random texts and the owner list below refer to.
class ReadingRobustness : public ReadingWorldTest {
  protected:
    // A parsed holder, its record loaded back and its copy give the same text and, for every
    // owner, the same value or the same failure.
    template <class H>
    static void ExpectSameEverywhere(const H& h, const std::string& text) {
        // ASSERT in this static helper returns only from the helper, so a record that fails to
        // load skips the comparisons for that text.
        H loaded;
        ASSERT_TRUE(LoadFromBytes(loaded, SaveToBytes(h))) << text;
        const H copy(h);
        EXPECT_EQ(loaded.ToText(), h.ToText()) << text;
        EXPECT_EQ(copy.ToText(), h.ToText()) << text;
        // Five contexts, with no owner, two objects, a monster and a cell, make readings that
        // depend on their script's owner give different results to compare.
        for (const ScriptContext& owner : {NoOwner(), ObjectScript(kCrate1), MonsterScript(kGuard),
                                           ObjectScript(kBall), CellScript(1, 1)}) {
            // The original is evaluated once per owner and matched field by field against both the
            // loaded holder and the copy, so an identical failure and message counts as agreement.
            const ScriptResult a = h.Evaluate(owner);
            // The cast makes both list elements const H*, since &loaded is H* and &copy is const
            // H*, and mixed types would stop the initializer list from deducing.
            for (const H* other : {static_cast<const H*>(&loaded), &copy}) {
                const ScriptResult b = other->Evaluate(owner);
                EXPECT_EQ(b.status, a.status) << text;
                EXPECT_EQ(b.number, a.number) << text;
                EXPECT_EQ(b.text, a.text) << text;
                EXPECT_EQ(b.message, a.message) << text;
            }
        }
    }

    // Each test passes its own fixed seed, so the random texts it builds repeat from run to run,
    // and each parsed text is checked with ExpectSameEverywhere.
    template <class H>
    static void Check(const std::vector<std::string>& pieces, unsigned seed) {
        corpus::ExpectRandomTextsParseConsistently<H>(pieces, seed, 10, ExpectSameEverywhere<H>);
    }
};

// Pieces mix letter cases, openings with and without "(", owner names, digits including -1, commas
// and unbalanced brackets, so joined texts include both valid and broken forms.
TEST_F(ReadingRobustness, RandomNumbers) {
    Check<Function>({"GV(",
                     "ov(",
                     "Mv(",
                     "ObjectX(",
                     "OBJECTY",
                     "monsterx",
                     "MonsterVelY(",
                     "InvPosition(",
                     "PlayerX",
                     "timeleft",
                     "GAMESPEED",
                     "LevelNumber",
                     "Crate1",
                     "Guard",
                     "Key",
                     "inv(",
                     "From(",
                     ",",
                     ")",
                     "(",
                     "1",
                     "8",
                     "-1",
                     " ",
                     "Add("},
                    21);
}

// Besides string readings, the pieces include a quoted literal and Name(, so the number-taking
// operands can also receive strings.
TEST_F(ReadingRobustness, RandomStrings) {
    Check<StringFunction>(
        {"GV$(",    "OV$(",        "mv$(",        "OName$(",    "mtype$(",   "FTYPE$(",
         "SType$(", "MPriority$(", "PlayerName$", "levelname$", "MScript$(", "Crate1",
         "Guard",   "Ball",        "1",           "2",          "12",        ",",
         ")",       " ",           "\"Drum\"",    "Name("},
        22);
}

// Pieces such as " To ", " in " and " walk" carry their surrounding spaces, so the keyword
// separators of the range and Collectable readings can appear in place.
TEST_F(ReadingRobustness, RandomConditions) {
    Check<BoolFunction>({"Blocked(",
                         "onlevel(",
                         "PlayerWithin(",
                         " To ",
                         "ObjectWithin(",
                         " in ",
                         "MONSTERWITHIN(",
                         "AnyMonsterAt(",
                         "anyobjectwithin(",
                         "HitTile",
                         "Called",
                         "PLAYERSTRONG",
                         "PlayerInPipe",
                         "autocontrols",
                         "MapEnabled",
                         "Automapping",
                         "PlayerHolds(",
                         "ObjectVisible(",
                         "Collectable(",
                         " walk",
                         "PickUp",
                         "MonsterPattern(",
                         "special",
                         "Occupied(",
                         "LocInRange(",
                         "MonsterDying(",
                         "Crate1",
                         "Guard",
                         "Shade",
                         "Key",
                         "1",
                         "3",
                         "12",
                         ",",
                         ")",
                         " "},
                        23);
}

// The parsed condition nests object, monster, inventory, variable and name readings, so damage can
// land in many different record layouts; its parse must succeed before its bytes are used.
TEST_F(ReadingRobustness, DamagedBytesNeverHarmTheHolder) {
    BoolFunction h;
    ASSERT_EQ(h.Parse("And(ObjectWithin(Inv(3) In 1,OV(1,Crate1) To MonsterX(Guard),12),"
                      "Collectable(Name(MName$(Guard)) Walk))",
                      0)
                  .status,
              0);
    corpus::ExpectDamagedBytesNeverHarmTheHolder<BoolFunction>(
        SaveToBytes(h), [](const ScriptResult& value, size_t i) {
            // Whatever the damage, an evaluation must either fail or give a truth value of 0 or 1;
            // i identifies the failing damaged case.
            EXPECT_TRUE(value.status || value.number == 0 || value.number == 1) << i;
        });
}

}  // namespace
