// The instruction catalogue as this part of the language leaves it, and the corpus of canonical
// level and monster lines through the script-line holder.

#include <gtest/gtest.h>

#include <set>

#include "script/core/Command.h"
#include "script/corpus/RoundTrip.h"

namespace {

// The codes that no instruction has.
const std::set<int32_t> kUnassigned = {24, 25, 26, 29};
// The level and monster instructions.
const std::set<int32_t> kLevelCodes = {2,  4,  18, 19, 20, 21, 23, 27, 34, 35, 37, 38,
                                       39, 40, 41, 42, 43, 44, 45, 46, 47, 48, 50, 51};

TEST(LevelInstructionCatalogue, EveryAssignedCodeHasItsRowAndTheLevelOnesAreBuilt) {
    const auto& kinds = Command::Kinds();
    EXPECT_TRUE(kinds.Problems().empty());
    for (int32_t code = 0; code <= 51; ++code) {
        SCOPED_TRACE(code);
        EXPECT_EQ(kinds.Find(code) != nullptr, kUnassigned.count(code) == 0);
        if (kLevelCodes.count(code)) {
            EXPECT_TRUE(kinds.Built(code));
        }
    }
    EXPECT_EQ(kinds.Find(52), nullptr);
}

TEST(LevelInstructionCatalogue, CanonicalLinesSurviveTheRoundTrip) {
    EXPECT_GT(corpus::CheckRoundTrips<Command>("instructions_level.txt"), 50);
}

}  // namespace
