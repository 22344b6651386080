// Headless play, measured tick by tick with the player walking back and forth:
// - BM_GameTickMaxContent: a level at the most the game allows, every object and monster
//   running scripts: 1500 objects of kinds whose scripts run, each with a 13-line Clock script,
//   and 100 monsters with the Scripted pattern and a 5-line Move script. Reports p50_ms and
//   p99_ms of one tick (goal: p99 at most 0.2 ms), allocs_per_tick in the steady ticks after
//   the first seconds (goal: 0) and realtime_x, how many times faster than the game's own
//   speed the ticks ran (goal: at least 100).
// - BM_HeadlessShippedLevels: the four levels of the shipped adventure in turn, realtime_x
//   (goal: at least 10,000).

#include <allegro.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "AllocationCount.h"
#include "audio/SoundEffects.h"
#include "base/Timing.h"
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
constexpr int kWarmTicks = 240;  // the first seconds: lists and buffers reach their size

// Thirteen lines that every object runs on its Clock: its variables, readings of the world,
// arithmetic, strings and logic.
constexpr const char* kClockScript =
    "# The clock of every object\n"
    "OV(1)=Add(OV(1),1)\n"
    "If OV(1)>Mul(60,5)\n"
    "OV(1)=0\n"
    "OV(2)=Mod(Add(OV(2),1),1000)\n"
    "OV$(1)=Append$(\"tick \",Str$(OV(2)))\n"
    "End If\n"
    "If And(ObjectX(This)<PlayerX,Not(\"abc\"=OV$(1)))\n"
    "GV(1)=Add(GV(1),1)\n"
    "Else\n"
    "If Len(OV$(1))>Len(\"tick 99\")\n"
    "End If\n"
    "End If";

// Five lines that every monster runs when it has to choose a way.
constexpr const char* kMoveScript =
    "MV(1)=Add(MV(1),1)\n"
    "If MonsterX>PlayerX\n"
    "MV(2)=Sub(MonsterY,PlayerY)\n"
    "End If\n"
    "MV$(1)=Left$(\"monster\",Mod(MV(1),7))";

Script Parsed(const char* text, ScriptSlot slot) {
    Script script;
    if (script.ParseText(text, FlagsForScript(slot)).status) std::abort();
    return script;
}

// Row 0 is the player's corridor; objects fill the rows below, monsters the bottom rows.
void BuildMaxLevel() {
    auto level = std::make_unique<Level>();
    level->map.Resize(kWidth, kHeight);
    level->timeLimit = 1000000;
    level->sulphurNeeded = 1;
    level->monsterScripts.entries.emplace_back("Empty");
    MonsterScriptEntry& walker = level->monsterScripts.entries.emplace_back("Walker");
    walker.moveScript = Parsed(kMoveScript, ScriptSlot::MonsterMove);
    const Script clock = Parsed(kClockScript, ScriptSlot::ObjectClock);
    auto add = [&](int32_t type, Point cell) {
        Object& o = level->objects.emplace_back();
        o.type = type;
        o.cell = cell;
        o.name = Numbered('O', level->objects.size());
        o.clockScript = clock;
    };
    add(kObjectPlayerStart, Point(0, 0));
    add(kObjectControlRobot, Point(0, 1));
    // The pocket items (Blueprints to Explosives): their scripts run.
    for (int32_t i = 2; i < int32_t(kMaxObjects); ++i)
        add(6 + i % 12, Point(1 + i % (kWidth - 1), 1 + i / (kWidth - 1)));
    for (int32_t i = 0; i < int32_t(kMaxMonsters); ++i) {
        Monster& m = level->monsters.emplace_back();
        m.type = 1;
        m.cell = Point(i % kWidth, kHeight - 1 - i / kWidth);
        m.name = Numbered('M', size_t(i));
        m.pattern = int32_t(MonsterPattern::Scripted);
        m.scriptName = "Walker";
    }
    CurrentLevels[0] = std::move(level);
    CurrentLevelIndex = 0;
}

// The library installed headless, once (the shipped adventure has a title picture).
void EnsureHeadlessLibrary() {
    static const bool installed = [] {
        const bool ok = install_allegro(SYSTEM_NONE, &errno, atexit) == 0;
        set_color_depth(16);
        return ok;
    }();
    (void)installed;
}

// Play without a window: silent sounds, scripted keys, the tick run by hand.
class HeadlessPlay {
  public:
    HeadlessPlay() : silenceInUse_(silence_) {
        EnsureHeadlessLibrary();
        InitTypeTables();
        ReserveLiveLists();
        gDisplayModes.inGame = true;
    }
    ~HeadlessPlay() {
        gDisplayModes.inGame = false;
        ClearLiveState();
        FreeAdventure();
    }
    HeadlessPlay(const HeadlessPlay&) = delete;
    HeadlessPlay& operator=(const HeadlessPlay&) = delete;

    bool Start() {
        ClearActionQueue();
        ResetGameTickGlobals();
        walked_ = 0;
        return StartLevelForPlay();
    }

    // One tick, the player turning every few seconds; its time in milliseconds. The
    // allocations of the tick itself (not of the scripted keys) are added to Allocations().
    double Tick() {
        if (walked_ % kWalkTicks == 0) {
            devices_.keyboard.ReleaseAll();
            devices_.keyboard.Press((walked_ / kWalkTicks) % 2 == 0 ? KEY_RIGHT : KEY_LEFT);
        }
        ++walked_;
        const uint64_t before = bench::Allocations();
        const auto start = std::chrono::steady_clock::now();
        GameTick();
        const auto end = std::chrono::steady_clock::now();
        allocations_ += bench::Allocations() - before;
        return std::chrono::duration<double, std::milli>(end - start).count();
    }
    uint64_t Allocations() const { return allocations_; }

  private:
    ScriptedDevices devices_;
    Silence silence_;
    ScopedSounds silenceInUse_;
    int walked_ = 0;
    uint64_t allocations_ = 0;
};

double Percentile(std::vector<double> values, int percent) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    return values[std::min(values.size() - 1, values.size() * size_t(percent) / 100)];
}

// How many times faster than the game's own speed `ticks` ticks took `ms` milliseconds.
double RealTimeMultiple(size_t ticks, double ms) {
    return ms > 0 ? double(ticks) * 1000.0 / double(TicksPerSecond) / ms : 0;
}

void BM_GameTickMaxContent(benchmark::State& state) {
    HeadlessPlay play;
    BuildMaxLevel();
    if (!play.Start()) {
        state.SkipWithError("the level can't be started");
        return;
    }
    for (int i = 0; i < kWarmTicks; ++i) play.Tick();
    std::vector<double> ticks;
    ticks.reserve(size_t(state.max_iterations));
    const uint64_t allocationsBefore = play.Allocations();
    for (auto _ : state) ticks.push_back(play.Tick());
    const uint64_t allocations = play.Allocations() - allocationsBefore;
    double total = 0;
    for (double t : ticks) total += t;
    size_t scripted = 0;
    for (const Object& o : LiveObjects) scripted += o.Type().usesScripts && o.clockScript.HasCode();
    state.counters["p50_ms"] = Percentile(ticks, 50);
    state.counters["p99_ms"] = Percentile(ticks, 99);
    state.counters["p99_goal_ms"] = 0.2;
    state.counters["allocs_per_tick"] =
        ticks.empty() ? 0 : double(allocations) / double(ticks.size());
    state.counters["allocs_goal"] = 0;
    state.counters["realtime_x"] = RealTimeMultiple(ticks.size(), total);
    state.counters["realtime_goal"] = 100;
    state.counters["clock_scripts"] = double(scripted);
    state.counters["monsters"] = double(LiveMonsters.size());
    double moves = 0;  // each Move script counts its runs in its monster's first variable
    for (const Monster& m : LiveMonsters) moves += m.numberVariables[0];
    state.counters["move_scripts_run"] = moves;
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_GameTickMaxContent)->Iterations(3000)->Unit(benchmark::kMicrosecond);

std::string ShippedAdventurePath() {
    const char* home = std::getenv("KORVASTE_HOME");
    const std::filesystem::path folder = home ? home : KORVASTE_GAME_DIR;
    return (folder / AdventurePath(kDefaultAdventure)).string();
}

void BM_HeadlessShippedLevels(benchmark::State& state) {
    constexpr int kTicksPerLevel = 600;
    HeadlessPlay play;
    if (!LoadAdventure(ShippedAdventurePath())) {
        state.SkipWithError("the shipped adventure is not built");
        return;
    }
    double total = 0;
    size_t ticks = 0;
    for (auto _ : state) {
        for (int level = 0; level < kLevelsPerAdventure; ++level) {
            CurrentLevelIndex = level;
            if (!play.Start()) {
                state.SkipWithError("a shipped level can't be started");
                return;
            }
            for (int i = 0; i < kTicksPerLevel; ++i, ++ticks) total += play.Tick();
        }
    }
    state.counters["realtime_x"] = RealTimeMultiple(ticks, total);
    state.counters["realtime_goal"] = 10000;
}
BENCHMARK(BM_HeadlessShippedLevels)->Unit(benchmark::kMillisecond);

}  // namespace
