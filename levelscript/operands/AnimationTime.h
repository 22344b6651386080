#pragma once

// The time of every instruction that queues a timed animation (a slide of the player or of an
// object, a wipe, an explosion): scripts give it in hundredths of a second, from 10 to 500,
// and the queue counts it in game ticks at the fixed rate of 60 a second, whatever the game
// speed, so 10 lasts 6 ticks and 500 lasts 300.

#include <cstdint>
#include <string_view>

#include "script/core/ScriptRun.h"
#include "script/numeric/Function.h"

inline constexpr int32_t kShortestAnimationTime = 10;
inline constexpr int32_t kLongestAnimationTime = 500;

// The ticks of `time` as evaluated now; a value outside 10-500 fails with
// "<instruction>: Time was out of range 10-500 (was <value>)".
IntOutcome EvalAnimationTicks(ScriptRun& run, const Function& time, std::string_view instruction);
