#pragma once

// Play of the adventure from CurrentLevelIndex: the level starts, each life runs the game tick
// once per pending tick and draws a frame when none is pending, a lost life starts again on the
// start cell, and the level ends when it is completed, the lives are gone, the logic broke its
// time limit too often or the game is asked to end. What it shows goes through the PlayScreens
// in use.

#include <cstdint>

inline constexpr int32_t kDeathTicksWithLives = 180;
inline constexpr int32_t kDeathTicksLastLife = 240;
inline constexpr const char* kTimeLimitsTitle = "Level Exceeded Time Limits";
inline constexpr const char* kTimeLimitsText =
    "The game logic, including all scripts, exceeded the time limits\n"
    "allowed too often, and the level was terminated. If you are\n"
    "developing a new level, please check your scripts in case they\n"
    "have any infinite loops.";

// How a game ended, for the screens that follow it.
enum class GameEnd {
    Completed,   // the worker got away: the next level is open
    GameOver,    // the lives ran out
    TimeLimits,  // the logic broke its time limits too often
    NotStarted,  // the level could not be played
    Quit,        // the game was asked to end: play stopped where it was
};

struct GameResult {
    GameEnd end;
    int level;      // the level played, counted from 0
    int32_t score;  // the player's score when it ended
};

GameResult RunGame();

// A new level: StartLevel on CurrentLevelIndex, the monsters' Create scripts, the Life script.
// False when the level can't be played.
bool StartLevelForPlay();
// The death is over: the life can be taken.
bool DeathFinished();
// A lost life: a carried control robot goes back to the cell it was collected from.
void ReturnRobot();
