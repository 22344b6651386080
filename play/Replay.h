#pragma once

// Recorded play: the keys of a level's play, read from a text file of steps, one a line, each a
// key word and how many game ticks it is held (1 when left out); "wait" holds nothing. "#"
// starts a comment. The steps follow one another from the first tick of play:
//
//   right 20      hold Right for 20 ticks
//   pick          P for one tick        (also: use, drop, throw, pocket1-3, left, up, down)
//   wait 30       no key for 30 ticks

#include <string>
#include <vector>

struct ReplayStep {
    int key;    // scancode, or 0 for none
    int ticks;  // how long it is held
};

// False with `error` as "<file>:<line>: <what>" when the file can't be read or a line is wrong.
bool ReadReplay(const std::string& path, std::vector<ReplayStep>& steps, std::string& error);

// Whether a recording can hold `scancode` (the keys of its key words).
bool IsReplayKey(int scancode);
