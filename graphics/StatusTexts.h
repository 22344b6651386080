#pragma once

// What the play screen's status panel says, worked out apart from the drawing: the clock with
// its blinking colon, the sulphur count, the objective of the moment, the large notice that
// shows, and the message line broken into lines that fit the screen.

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class Player;

struct ClockTexts {
    std::string minutes;  // "02:" (the colon blinks: a space in the second half of a second)
    std::string seconds;  // "05"
};
ClockTexts ClockText(int32_t timeLeft, int32_t animationTick);

// "3/10".
std::string SulphurText(int32_t held, int32_t needed);

struct ObjectiveLines {
    std::array<std::string, 3> lines;
    int32_t red = 0, green = 0, blue = 0;  // the screen's fields: 0-31, 0-63, 0-31
};
ObjectiveLines CurrentObjective(const Player& player, int32_t sulphurNeeded, int32_t animationTick);

enum class Notice { None, Paused, GameOver, LevelName };
// At most one: paused before game over before the level's name (the first 120 ticks of a life).
Notice CurrentNotice(bool paused, const Player& player, int32_t animationTick);

// An object's name under its pocket: whole on one line when it is at most `maxWidth` wide as
// `width` measures it, otherwise split at spaces into lines that fit (a word too wide for any
// line keeps a line of its own).
std::vector<std::string> PocketNameLines(const std::string& name,
                                         const std::function<int(const std::string&)>& width,
                                         int maxWidth);

// The message split at spaces and line feeds into lines narrower than `maxWidth` as `width`
// measures them; a word too wide for any line gets a line of its own.
std::vector<std::string> WrapMessage(const std::string& message,
                                     const std::function<int(const std::string&)>& width,
                                     int maxWidth);
