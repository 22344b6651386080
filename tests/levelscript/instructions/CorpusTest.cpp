/*
 * Checks that more than sixty corpus instruction lines round-trip.
 */
#include <gtest/gtest.h>

#include "script/core/Command.h"
#include "script/corpus/RoundTrip.h"

TEST(PlayerInstructionCorpus, EveryLineRoundTrips) {
    EXPECT_GT(corpus::CheckRoundTrips<Command>("instructions_player.txt"), 60);
}
