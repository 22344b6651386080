#include <gtest/gtest.h>

#include <climits>

#include "audio/SoundEffects.h"

// The product of a sound's volume and the profile's percentage never overflows and always
// lands in the library's 0-255.
TEST(ScaledVolume, StaysWithinTheLibrarysRange) {
    const struct {
        int32_t volume, percent, want;
    } cases[] = {
        {255, 100, 255}, {255, 50, 127},        {100, 100, 100},       {255, 0, 0},
        {-10, 100, 0},   {INT32_MAX, 100, 255}, {255, INT32_MAX, 255}, {INT32_MIN, INT32_MAX, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ScaledVolume(c.volume, c.percent), c.want) << c.volume << " x " << c.percent;
}
