// The first load of the shipped adventure, each time in a fresh process (kvfirstload): the
// wait a player has when the game starts. Reports the median and the slowest of the runs in
// milliseconds (goal: at most 2 ms).

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "world/Adventure.h"

namespace {

std::string ShippedAdventure() {
    const char* home = std::getenv("KORVASTE_HOME");
    const std::filesystem::path folder = home ? home : KORVASTE_GAME_DIR;
    return (folder / AdventurePath(kDefaultAdventure)).string();
}

// The microseconds one fresh process took to load the adventure, or -1.
double LoadInFreshProcess(const std::string& adventure) {
    const std::string command = std::string(KORVASTE_FIRST_LOAD) + " '" + adventure + "'";
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return -1;
    long long micros = -1;
    if (std::fscanf(pipe, "%lld", &micros) != 1) micros = -1;
    const int status = pclose(pipe);
    return status == 0 ? double(micros) : -1;
}

void BM_FirstAdventureLoad(benchmark::State& state) {
    const std::string adventure = ShippedAdventure();
    if (!std::filesystem::exists(adventure)) {
        state.SkipWithError("the shipped adventure is not built");
        return;
    }
    std::vector<double> ms;
    for (auto _ : state) {
        const double micros = LoadInFreshProcess(adventure);
        if (micros < 0) {
            state.SkipWithError("the adventure did not load");
            return;
        }
        ms.push_back(micros / 1000.0);
    }
    std::sort(ms.begin(), ms.end());
    state.counters["median_ms"] = ms[ms.size() / 2];
    state.counters["max_ms"] = ms.back();
    state.counters["goal_ms"] = 2;
}
BENCHMARK(BM_FirstAdventureLoad)->Iterations(15)->Unit(benchmark::kMillisecond);

}  // namespace
