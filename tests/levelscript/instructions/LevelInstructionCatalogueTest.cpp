// The instruction catalogue as this part of the language leaves it, and the corpus of canonical
// level and monster lines through the script-line holder.

#include <gtest/gtest.h>

#include <set>

#include "script/core/Command.h"
#include "script/corpus/RoundTrip.h"

namespace {

// The codes that no instruction has.
const std::set<int32_t> kUnassigned = {24, 25, 26, 29};

// With the level and monster instructions the language is whole: every code that an
// instruction has is built, and the four others have no row.
TEST(LevelInstructionCatalogue, EveryAssignedCodeHasItsBuiltRow) {
    const auto& kinds = Command::Kinds();
    EXPECT_TRUE(kinds.Problems().empty());
    for (int32_t code = 0; code <= 51; ++code) {
        SCOPED_TRACE(code);
        EXPECT_EQ(kinds.Find(code) != nullptr, kUnassigned.count(code) == 0);
        EXPECT_EQ(kinds.Built(code), kUnassigned.count(code) == 0);
    }
    EXPECT_EQ(kinds.Find(-1), nullptr);
    EXPECT_EQ(kinds.Find(52), nullptr);
    EXPECT_EQ(kinds.Rows().size(), 48u);
}

TEST(LevelInstructionCatalogue, CanonicalLinesSurviveTheRoundTrip) {
    EXPECT_GT(corpus::CheckRoundTrips<Command>("instructions_level.txt"), 50);
}

}  // namespace
