// Headless play, measured tick by tick with the player walking back and forth:
// - BM_GameTickMaxContent/clock_lines:<n>: a level at the most the game allows, every object
//   and monster running scripts: 1500 objects of kinds whose scripts run, each with a Clock
//   script of its own of 13, 52 or 208 lines (the 13-line script, then four and sixteen copies
//   of it with variables and constants of their own), and 100 monsters with the Scripted
//   pattern and a 5-line Move script. Reports p50 and p99 of one tick in CPU time (cpu_p50_ms,
//   cpu_p99_ms; goal up to 52 lines: p99 at most 0.2 ms) beside the same in wall time (p50_ms,
//   p99_ms: on a loaded machine these count the time other programs took), allocs_per_tick in
//   the steady ticks after the first seconds (goal: 0), realtime_x, how many times faster than
//   the game's own speed the ticks ran (goal up to 52 lines: at least 100), and level_mb, the MiB
//   the stored and the started level hold on the heap (goal at 208 lines: under 60). Past 52 lines
//   it also plays the 52-line level first, in the same run, and prints cpu_p99_vs_52, the CPU p99
//   over that level's (goal at 208 lines: at most 4.5). The suite's quick pass plays 13 lines only.
//   Beside them, steady_cpu_p50_ms and steady_cpu_p99_ms: the same percentiles of plain
//   arithmetic cut into as many pieces, each as long as the tick's CPU p50, measured right
//   after the ticks. What the machine adds to the CPU time of a piece of work that never
//   changes (a virtual machine charges the thread for time its host takes) shows in the
//   difference, and the ticks' p99 carries it too.
// - BM_GameTickScriptsInCache/clock_lines:52: the same level with only as many scripts as one
//   tick runs, shared from slice to slice, so that they stay in the core's own cache; the same
//   counters, no goal.
// - BM_LevelStartMaxContent: the start of that level (its lists, scripts and map made live),
//   start_ms in CPU time and the allocations of one start.
// - BM_HeadlessShippedLevels: the four levels of the shipped adventure in turn, realtime_x
//   (goal: at least 10,000).
// - BM_ShippedRecordings: every recording of the shipped adventure played tick by tick, each
//   until its level is won, its life is over or its keys run out. Reports allocs_per_tick in
//   the steady ticks (all but the first seconds; goal: 0) for all of them and for each
//   recording by name, and the CPU p99 of a tick.

#include <allegro.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "AllocationCount.h"
#include "ClockScript.h"
#include "audio/SoundEffects.h"
#include "base/Timing.h"
#include "bench/BenchSupport.h"
#include "platform/scripted/ScriptedDevices.h"
#include "play/ActionQueue.h"
#include "play/GameTick.h"
#include "play/Replay.h"
#include "play/ReplayKeyboard.h"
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

// Five lines that every monster runs when it has to choose a way.
constexpr const char* kMoveScript =
    "MV(1)=Add(MV(1),1)\n"
    "If MonsterX>PlayerX\n"
    "MV(2)=Sub(MonsterY,PlayerY)\n"
    "End If\n"
    "MV$(1)=Left$(\"monster\",Mod(MV(1),7))";

Script Parsed(std::string_view text, ScriptSlot slot) {
    Script script;
    if (script.ParseText(text, FlagsForScript(slot)).status) std::abort();
    return script;
}

// Row 0 is the player's corridor; objects fill the rows below, monsters the bottom rows. Every
// object gets a copy of the Clock script of `clockLines` lines, as when each has its own text;
// with `scripts` set, only the first `scripts` objects do, and each object after them shares
// the script of the object `scripts` places before it.
void BuildMaxLevel(int clockLines = kClockScriptLines, size_t scripts = 0) {
    auto level = std::make_unique<Level>();
    level->map.Resize(kWidth, kHeight);
    level->timeLimit = 1000000;
    level->sulphurNeeded = 1;
    level->monsterScripts.entries.emplace_back("Empty");
    MonsterScriptEntry& walker = level->monsterScripts.entries.emplace_back("Walker");
    walker.moveScript = Parsed(kMoveScript, ScriptSlot::MonsterMove);
    const Script clock =
        Parsed(ClockScript(clockLines / kClockScriptLines), ScriptSlot::ObjectClock);
    auto add = [&](int32_t type, Point cell) {
        Object& o = level->objects.emplace_back();
        o.type = type;
        o.cell = cell;
        o.name = Numbered('O', level->objects.size());
        const size_t index = level->objects.size() - 1;
        if (scripts > 0 && index >= scripts) {
            o.clockScript = level->objects[index - scripts].clockScript;
        } else {
            o.clockScript = clock;
        }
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

// The wall time and the CPU time of this thread, in milliseconds.
struct TickTime {
    double wall = 0;
    double cpu = 0;

    static TickTime Now() {
        timespec cpu{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &cpu);
        const auto wall = std::chrono::steady_clock::now().time_since_epoch();
        return {std::chrono::duration<double, std::milli>(wall).count(),
                double(cpu.tv_sec) * 1e3 + double(cpu.tv_nsec) / 1e6};
    }
    TickTime operator-(const TickTime& o) const { return {wall - o.wall, cpu - o.cpu}; }
};

// The times `work` takes.
template <class Work>
TickTime Timed(Work&& work) {
    const TickTime start = TickTime::Now();
    work();
    return TickTime::Now() - start;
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

    // One tick, the player turning every few seconds; its times. The allocations of the tick
    // itself (not of the scripted keys) are added to Allocations().
    TickTime Tick() {
        if (walked_ % kWalkTicks == 0) {
            devices_.keyboard.ReleaseAll();
            devices_.keyboard.Press((walked_ / kWalkTicks) % 2 == 0 ? KEY_RIGHT : KEY_LEFT);
        }
        ++walked_;
        return TimedTick();
    }
    // One tick with the keys as they are.
    TickTime TimedTick() {
        const uint64_t before = bench::Allocations();
        const TickTime took = Timed(GameTick);
        allocations_ += bench::Allocations() - before;
        return took;
    }
    uint64_t Allocations() const { return allocations_; }
    Keyboard& Keys() { return devices_.keyboard; }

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

// The times of many ticks, summed up as counters: wall and CPU percentiles side by side.
class TickTimes {
  public:
    void Reserve(size_t n) {
        wall_.reserve(n);
        cpu_.reserve(n);
    }
    void Add(const TickTime& t) {
        wall_.push_back(t.wall);
        cpu_.push_back(t.cpu);
        wallTotal_ += t.wall;
    }
    size_t Count() const { return wall_.size(); }
    double CpuPercentile(int percent) const { return Percentile(cpu_, percent); }
    double WallTotal() const { return wallTotal_; }
    void Report(benchmark::State& state) const {
        state.counters["p50_ms"] = Percentile(wall_, 50);
        state.counters["p99_ms"] = Percentile(wall_, 99);
        state.counters["cpu_p50_ms"] = Percentile(cpu_, 50);
        state.counters["cpu_p99_ms"] = Percentile(cpu_, 99);
    }

  private:
    std::vector<double> wall_;
    std::vector<double> cpu_;
    double wallTotal_ = 0;
};

// Plain arithmetic with the same work in every piece: the CPU time the machine itself adds to
// work that does not change shows in the spread of its pieces' times.
class SteadyLoad {
  public:
    // Pieces of about `ms` milliseconds of CPU time each.
    explicit SteadyLoad(double ms) {
        constexpr uint64_t kTrial = 1 << 16;
        TickTime took;
        do {
            took = Timed([this] { Run(kTrial); });
        } while (took.cpu <= 0);
        steps_ = std::max<uint64_t>(1, uint64_t(double(kTrial) * ms / took.cpu));
    }
    TickTime Piece() {
        return Timed([this] { Run(steps_); });
    }

  private:
    void Run(uint64_t steps) {
        uint64_t x = state_;
        for (uint64_t i = 0; i < steps; ++i)
            x = x * 6364136223846793005ULL + 1442695040888963407ULL;
        benchmark::DoNotOptimize(state_ = x);
    }
    uint64_t steps_ = 1;
    uint64_t state_ = 1;
};

// The CPU percentiles of steady work in as many pieces as `ticks`, each as long as their p50.
void ReportSteadyLoad(benchmark::State& state, const TickTimes& ticks) {
    SteadyLoad load(ticks.CpuPercentile(50));
    TickTimes pieces;
    pieces.Reserve(ticks.Count());
    while (pieces.Count() < ticks.Count()) pieces.Add(load.Piece());
    state.counters["steady_cpu_p50_ms"] = pieces.CpuPercentile(50);
    state.counters["steady_cpu_p99_ms"] = pieces.CpuPercentile(99);
}

// How many times faster than the game's own speed `ticks` ticks took `ms` milliseconds.
double RealTimeMultiple(size_t ticks, double ms) {
    return ms > 0 ? double(ticks) * 1000.0 / double(TicksPerSecond) / ms : 0;
}

// The level at the most content with Clock scripts of `clockLines` lines, started and played
// through its first seconds; what the level holds on the heap from before it was built.
class MaxContentPlay {
  public:
    explicit MaxContentPlay(int clockLines, size_t scripts = 0) {
        const int64_t before = bench::LiveBytes();
        BuildMaxLevel(clockLines, scripts);
        started_ = play_.Start();
        levelBytes_ = bench::LiveBytes() - before;
        for (int i = 0; started_ && i < kWarmTicks; ++i) play_.Tick();
    }
    bool Started() const { return started_; }
    double LevelMegabytes() const { return double(levelBytes_) / (1024.0 * 1024.0); }
    HeadlessPlay& Play() { return play_; }

  private:
    HeadlessPlay play_;
    bool started_ = false;
    int64_t levelBytes_ = 0;
};

constexpr int kReferenceClockLines = 52;

// The CPU p99 of `ticks` ticks of the level with 52-line Clock scripts.
double ReferenceCpuP99(size_t ticks) {
    MaxContentPlay reference(kReferenceClockLines);
    TickTimes times;
    times.Reserve(ticks);
    while (reference.Started() && times.Count() < ticks) times.Add(reference.Play().Tick());
    return times.CpuPercentile(99);
}

// Plays `level` for the benchmark's iterations and reports its ticks: times, allocations, the
// steady load beside them, the level's heap and how much scripted work ran. Gives the ticks'
// CPU p99.
double ReportMaxContentTicks(benchmark::State& state, MaxContentPlay& level) {
    HeadlessPlay& play = level.Play();
    TickTimes ticks;
    ticks.Reserve(size_t(state.max_iterations));
    const uint64_t allocationsBefore = play.Allocations();
    for (auto _ : state) ticks.Add(play.Tick());
    const uint64_t allocations = play.Allocations() - allocationsBefore;
    size_t scripted = 0;
    for (const Object& o : LiveObjects) scripted += o.Type().usesScripts && o.clockScript.HasCode();
    ticks.Report(state);
    ReportSteadyLoad(state, ticks);
    state.counters["level_mb"] = level.LevelMegabytes();
    state.counters["allocs_per_tick"] =
        ticks.Count() == 0 ? 0 : double(allocations) / double(ticks.Count());
    state.counters["realtime_x"] = RealTimeMultiple(ticks.Count(), ticks.WallTotal());
    state.counters["clock_scripts"] = double(scripted);
    state.counters["monsters"] = double(LiveMonsters.size());
    double moves = 0;  // each Move script counts its runs in its monster's first variable
    for (const Monster& m : LiveMonsters) moves += m.numberVariables[0];
    state.counters["move_scripts_run"] = moves;
    state.SetItemsProcessed(state.iterations());
    return ticks.CpuPercentile(99);
}

void BM_GameTickMaxContent(benchmark::State& state) {
    const int clockLines = int(state.range(0));
    const double referenceP99 =
        clockLines > kReferenceClockLines ? ReferenceCpuP99(size_t(state.max_iterations)) : 0;
    MaxContentPlay level(clockLines);
    if (!level.Started()) {
        state.SkipWithError("the level can't be started");
        return;
    }
    const double p99 = ReportMaxContentTicks(state, level);
    if (referenceP99 > 0) {
        state.counters["cpu_p99_52_ms"] = referenceP99;
        state.counters["cpu_p99_vs_52"] = p99 / referenceP99;
        state.counters["cpu_p99_vs_52_goal"] = 4.5;
    } else {
        state.counters["p99_goal_ms"] = 0.2;
        state.counters["realtime_goal"] = 100;
    }
    state.counters["level_mb_goal"] = 60;
    state.counters["allocs_goal"] = 0;
}
// 13, 52 and 208 lines (only 13 in the suite's quick pass).
void ClockLengths(benchmark::internal::Benchmark* b) {
    b->ArgName("clock_lines")->Arg(kClockScriptLines);
    if (!SmokeRun()) b->Arg(kReferenceClockLines)->Arg(16 * kClockScriptLines);
}
BENCHMARK(BM_GameTickMaxContent)
    ->Apply(ClockLengths)
    ->Iterations(3000)
    ->Unit(benchmark::kMicrosecond);

// The 52-line level with only as many scripts as one tick runs: each object shares the script
// of the object one slice of the clock before it, so every tick still runs 1500 / kClockSlices
// different scripts, but the same ones each tick. Beside clock_lines:52, whose 1500 scripts
// are more than a core's own cache of 2 MB holds, so that each tick reads its scripts from the
// cache the cores share, this shows the tick with its scripts close by. No goal.
void BM_GameTickScriptsInCache(benchmark::State& state) {
    MaxContentPlay level(int(state.range(0)), kMaxObjects / kClockSlices);
    if (!level.Started()) {
        state.SkipWithError("the level can't be started");
        return;
    }
    ReportMaxContentTicks(state, level);
}
// (13 lines in the suite's quick pass.)
void InCacheLength(benchmark::internal::Benchmark* b) {
    b->ArgName("clock_lines")->Arg(SmokeRun() ? kClockScriptLines : kReferenceClockLines);
}
BENCHMARK(BM_GameTickScriptsInCache)
    ->Apply(InCacheLength)
    ->Iterations(3000)
    ->Unit(benchmark::kMicrosecond);

void BM_LevelStartMaxContent(benchmark::State& state) {
    HeadlessPlay play;
    BuildMaxLevel();
    uint64_t allocations = 0;
    double cpu = 0;
    for (auto _ : state) {
        const uint64_t before = bench::Allocations();
        const TickTime start = TickTime::Now();
        if (!StartLevel(0, Point(48, 48))) {
            state.SkipWithError("the level can't be started");
            return;
        }
        cpu += (TickTime::Now() - start).cpu;
        allocations += bench::Allocations() - before;
    }
    const double starts = double(std::max<int64_t>(state.iterations(), 1));
    state.counters["start_ms"] = cpu / starts;
    state.counters["allocs_per_start"] = double(allocations) / starts;
    state.counters["objects"] = double(LiveObjects.size());
}
BENCHMARK(BM_LevelStartMaxContent)->Unit(benchmark::kMillisecond);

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
            for (int i = 0; i < kTicksPerLevel; ++i, ++ticks) total += play.Tick().wall;
        }
    }
    state.counters["realtime_x"] = RealTimeMultiple(ticks, total);
    state.counters["realtime_goal"] = 10000;
}
BENCHMARK(BM_HeadlessShippedLevels)->Unit(benchmark::kMillisecond);

// The recording's level (1-4) from its name, "level<N>-...", as a slot; -1 for none.
int RecordingSlot(const std::filesystem::path& file) {
    const std::string name = file.stem().string();
    if (name.size() < 6 || name.compare(0, 5, "level") != 0) return -1;
    const int level = name[5] - '0';
    return level >= 1 && level <= kLevelsPerAdventure ? level - 1 : -1;
}

std::vector<std::filesystem::path> ShippedRecordings() {
    std::vector<std::filesystem::path> files;
    std::error_code missing;
    for (const auto& entry : std::filesystem::directory_iterator(KORVASTE_RECORDINGS, missing))
        if (entry.path().extension() == ".kvr" && RecordingSlot(entry.path()) >= 0)
            files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    return files;
}

// The recording's keys in front of the scripted keyboard while the scope lasts.
class RecordedKeys {
  public:
    RecordedKeys(Keyboard& inner, std::vector<ReplayStep> steps)
        : keyboard_(inner, std::move(steps)) {
        DeviceSet devices = Devices();
        devices.keyboard = &keyboard_;
        previous_ = UseDevices(devices);
    }
    ~RecordedKeys() { UseDevices(previous_); }
    RecordedKeys(const RecordedKeys&) = delete;
    RecordedKeys& operator=(const RecordedKeys&) = delete;
    void NextTick() { keyboard_.NextTick(); }

  private:
    ReplayKeyboard keyboard_;
    DeviceSet previous_{};
};

// Plays `file` from its level's start: the steady ticks' times go to `times`; gives the steady
// ticks' allocations and count, or false when the recording or level can't be played.
bool PlayRecording(const std::filesystem::path& file, TickTimes& times, uint64_t& allocations,
                   size_t& steadyTicks) {
    std::vector<ReplayStep> steps;
    std::string error;
    if (!ReadReplay(file.string(), steps, error)) return false;
    int64_t length = 0;
    for (const ReplayStep& step : steps) length += step.ticks;
    HeadlessPlay play;
    if (!LoadAdventure(ShippedAdventurePath())) return false;
    CurrentLevelIndex = RecordingSlot(file);
    if (!play.Start()) return false;
    RecordedKeys keys(play.Keys(), std::move(steps));
    for (int64_t tick = 0; tick < length; ++tick) {
        keys.NextTick();
        const uint64_t before = play.Allocations();
        const TickTime time = play.TimedTick();
        if (tick >= kWarmTicks) {
            times.Add(time);
            allocations += play.Allocations() - before;
            ++steadyTicks;
        }
        if (gTick.levelCompleted || DeathFinished()) break;
    }
    return true;
}

void BM_ShippedRecordings(benchmark::State& state) {
    const std::vector<std::filesystem::path> files = ShippedRecordings();
    if (files.empty()) {
        state.SkipWithError("no recordings of the shipped adventure");
        return;
    }
    TickTimes times;
    uint64_t allocations = 0;
    size_t steadyTicks = 0;
    for (auto _ : state) {
        for (const auto& file : files) {
            uint64_t fileAllocations = 0;
            size_t fileTicks = 0;
            if (!PlayRecording(file, times, fileAllocations, fileTicks)) {
                state.SkipWithError("a recording can't be played");
                return;
            }
            state.counters["allocs_" + file.stem().string()] =
                fileTicks ? double(fileAllocations) / double(fileTicks) : 0;
            allocations += fileAllocations;
            steadyTicks += fileTicks;
        }
    }
    times.Report(state);
    state.counters["recordings"] = double(files.size());
    state.counters["steady_ticks"] = double(steadyTicks) / double(state.iterations());
    state.counters["allocs_per_tick"] = steadyTicks ? double(allocations) / double(steadyTicks) : 0;
    state.counters["allocs_goal"] = 0;
}
BENCHMARK(BM_ShippedRecordings)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
