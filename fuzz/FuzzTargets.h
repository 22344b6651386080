#pragma once

// The fuzz targets of the game: one entry per kind of input a player can hand the game (an
// adventure, a level, a profile, the audio settings, a container file, a datafile of pictures or
// sounds, script text and script records). Each target takes any bytes and must neither crash, hang, leak nor use unbounded
// memory; each names the seeds it starts from, taken from the built game folder.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

struct FuzzTarget {
    const char* name;
    void (*run)(const std::string& input);
    // Well-formed inputs made from the game folder at `gameFolder`.
    std::vector<std::string> (*seeds)(const std::string& gameFolder);
};

const std::vector<FuzzTarget>& FuzzTargets();
const FuzzTarget* FindFuzzTarget(std::string_view name);

// The game folder the seeds and the played world come from: $KORVASTE_HOME, else the build's.
std::string FuzzGameFolder();
std::string ShippedAdventurePath();

// Once per process: the library headless, the type tables, the shipped adventure loaded and
// the live lists given their room. Safe to call again.
void PrepareFuzzWorld();
// Gives back what PrepareFuzzWorld holds (before the library goes at exit).
void ReleaseFuzzWorld();
// Level 1 of the shipped adventure started afresh, the play state reset.
void RestartFuzzLevel();
