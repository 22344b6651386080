/*
 * Runs every line of numeric_strings.txt through a Function round trip and requires at least one
 * line to have been checked.
 */
#include <gtest/gtest.h>

#include "script/corpus/RoundTrip.h"
#include "script/numeric/Function.h"

TEST(StringMeasuresCorpus, EveryLineRoundTrips) {
    EXPECT_GT(corpus::CheckRoundTrips<Function>("numeric_strings.txt"), 0);
}
