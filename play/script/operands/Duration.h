#pragma once

// The time of an animated effect that a script queues (a slide, a wipe, an explosion): written
// in hundredths of a second, accepted from 10 to 500, and played for time × 60 / 100 ticks
// whatever the game speed is at the moment.

#include <cstdint>

inline constexpr int32_t kShortestEffectTime = 10;
inline constexpr int32_t kLongestEffectTime = 500;

// True when `time` is an effect time scripts may give.
constexpr bool EffectTimeInRange(int32_t time) {
    return time >= kShortestEffectTime && time <= kLongestEffectTime;
}

// The ticks an effect of `time` hundredths lasts (6 to 300 for the accepted times).
constexpr int32_t EffectTicks(int32_t time) {
    return time * 60 / 100;
}
