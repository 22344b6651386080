#pragma once

// The state of the game tick that the script interpreter and the play screen share: when the
// current tick's logic began, whether its time limit applies, how often this level broke it,
// and the play screen's one message line.

#include <cstdint>
#include <string>

// The timer ticks that the logic of one game tick may take.
inline constexpr int32_t kLogicTimeLimitTicks = 300;
// The overruns a level survives; one more ends it.
inline constexpr int32_t kMaxTimeLimitOverruns = 5;
inline constexpr const char* kLogicTimeLimitMessage = "Game logic exceeded the allowed time limit";

// TickCounter when the current tick's logic began; set again after every in-game screen.
extern int32_t ScriptStartTick;
// Set at the start of every tick: the time limit applies.
extern uint8_t LogicTimeLimitOn;
// Ticks of this level whose logic took too long.
extern int32_t TimeLimitOverruns;
// The play screen's message line: game messages, script errors with their place.
extern std::string ScriptErrorMessage;

// True when the limit applies and more than kLogicTimeLimitTicks timer ticks have passed since
// ScriptStartTick (a signed 32-bit difference, so a counter that wraps still measures right).
bool LogicTimeExceeded();

// The end-of-tick check: an exceeded limit replaces the message line and counts one overrun.
void CountLogicOverrun();

// Back to the state before any level ran (tests).
void ResetGameTickState();
