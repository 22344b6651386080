#pragma once

// What the benchmarks of play share: a sound output that plays nothing, and the making of a
// level full of objects and monsters, each named by a letter and a number; whether this is the
// suite's quick pass.

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "audio/SoundEffects.h"
#include "world/Adventure.h"
#include "world/Level.h"

// True in the test suite's quick pass over every benchmark (KORVASTE_BENCH_SMOKE set and not
// "0"): the benchmarks leave out their largest sizes there.
inline bool SmokeRun() {
    const char* value = std::getenv("KORVASTE_BENCH_SMOKE");
    return value && *value && std::string(value) != "0";
}

class Silence : public SoundOutput {
  public:
    void Play(int32_t, int32_t, int32_t, int32_t) override {}
};

// A letter and a number (built in a buffer: GCC 12 warns falsely about string joins at -O3).
inline std::string Numbered(char letter, size_t n) {
    char buffer[24];
    std::snprintf(buffer, sizeof buffer, "%c%zu", letter, n);
    return buffer;
}

// Level 0 of the adventure, built object by object and monster by monster.
class BenchLevel {
  public:
    BenchLevel(Point size, int32_t timeLimit, int32_t sulphurNeeded)
        : level_(std::make_unique<Level>()) {
        level_->map.Resize(size);
        level_->timeLimit = timeLimit;
        level_->sulphurNeeded = sulphurNeeded;
        level_->monsterScripts.entries.emplace_back("Empty");
    }
    void AddObject(int32_t type, Point cell) { Append(level_->objects, 'O', type, cell); }
    void AddMonster(int32_t type, Point cell) { Append(level_->monsters, 'M', type, cell); }
    size_t Objects() const { return level_->objects.size(); }
    // Puts the level in slot 0 and makes it the one to play.
    void Install() {
        CurrentLevels[0] = std::move(level_);
        CurrentLevelIndex = 0;
    }

  private:
    template <class Thing>
    static void Append(std::vector<Thing>& list, char letter, int32_t type, Point cell) {
        Thing thing;
        thing.type = type;
        thing.cell = cell;
        thing.name = Numbered(letter, list.size());
        list.push_back(thing);
    }

    std::unique_ptr<Level> level_;
};
