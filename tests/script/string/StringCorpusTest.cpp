/*
 * Round-trips every line of strings.txt through StringFunction and requires at least one line to
 * have been checked.
 */
#include <gtest/gtest.h>

#include "script/corpus/RoundTrip.h"
#include "script/string/StringFunction.h"

TEST(StringCorpus, EveryLineRoundTrips) {
    EXPECT_GT(corpus::CheckRoundTrips<StringFunction>("strings.txt"), 0);
}
