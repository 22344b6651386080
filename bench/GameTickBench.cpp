// Ticks of play on a level at the most content the game allows: 1500 objects and 100 monsters,
// headless, with the player walking back and forth. Reports the 99th percentile of one tick as
// "p99_ms" (goal: at most 0.5 ms) and ticks per second as the item rate.

#include <allegro.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "audio/SoundEffects.h"
#include "bench/BenchSupport.h"
#include "platform/scripted/ScriptedDevices.h"
#include "play/ActionQueue.h"
#include "play/GameTick.h"
#include "play/RunGame.h"
#include "system/DisplayModes.h"
#include "world/Adventure.h"
#include "world/LiveMonsters.h"
#include "world/LiveObjects.h"
#include "world/Player.h"
#include "world/TypeTables.h"

namespace {
constexpr int32_t kWidth = 60;
constexpr int32_t kHeight = 40;
constexpr int kWalkTicks = 300;

// Row 0 is the player's corridor; objects and monsters fill the rows below.
void BuildFullLevel() {
    BenchLevel level(Point(kWidth, kHeight), 1000000, 1);
    level.AddObject(kObjectPlayerStart, Point(0, 0));
    level.AddObject(kObjectControlRobot, Point(0, 1));
    const int32_t kinds[] = {18, 25, 8, 27, 19, 26, 12};
    for (int32_t i = 2; i < int32_t(kMaxObjects); ++i)
        level.AddObject(kinds[i % 7], Point(1 + i % (kWidth - 1), 1 + i / (kWidth - 1)));
    for (int32_t i = 0; i < int32_t(kMaxMonsters); ++i)
        level.AddMonster(1, Point(i % kWidth, kHeight - 1 - i / kWidth));
    level.Install();
}

void BM_GameTickFullLevel(benchmark::State& state) {
    InitTypeTables();
    ReserveLiveLists();
    ScriptedDevices devices;
    Silence silence;
    ScopedSounds silenceInUse(silence);
    InGame = true;
    BuildFullLevel();
    ClearActionQueue();
    ResetGameTickGlobals();
    if (!StartLevelForPlay()) {
        state.SkipWithError("the level can't be started");
        return;
    }
    std::vector<double> ticks;
    int walked = 0;
    for (auto _ : state) {
        if (walked % kWalkTicks == 0) {
            const bool right = (walked / kWalkTicks) % 2 == 0;
            devices.keyboard.ReleaseAll();
            devices.keyboard.Press(right ? KEY_RIGHT : KEY_LEFT);
        }
        ++walked;
        const auto start = std::chrono::steady_clock::now();
        GameTick();
        const auto end = std::chrono::steady_clock::now();
        ticks.push_back(std::chrono::duration<double, std::milli>(end - start).count());
    }
    if (!ticks.empty()) {
        std::sort(ticks.begin(), ticks.end());
        state.counters["p99_ms"] = ticks[std::min(ticks.size() - 1, ticks.size() * 99 / 100)];
    }
    state.counters["objects"] = double(LiveObjects.size());
    state.counters["monsters"] = double(LiveMonsters.size());
    state.SetItemsProcessed(state.iterations());
    InGame = false;
    ClearLiveState();
    FreeAdventure();
}
BENCHMARK(BM_GameTickFullLevel);
}  // namespace
