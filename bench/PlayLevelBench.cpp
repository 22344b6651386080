// A whole level of the shipped adventure played headless through RunGame: level start, the
// player walking rounds through the first level for 25 seconds of game time, then giving up
// every life (Shift+Esc) and the death that follows. With argument 1 each tick's frame is drawn
// by the real play screens into a memory page; with 0 the frames are the headless ones (the
// logic alone). Reports "ticks_per_second" and "times_real_time", the speed against the 60
// ticks a second of real play (goal: at least 1000 times real time), and how many frames of a
// run had to be drawn whole. Every frame is drawn into the same page the way the game draws on
// its display pages: over the frame drawn there before.

#include <allegro.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

#include "bench/ShippedGame.h"
#include "platform/Devices.h"
#include "platform/scripted/ScriptedDevices.h"
#include "play/ActionQueue.h"
#include "play/GameTick.h"
#include "play/RunGame.h"
#include "screens/PlayScreen.h"
#include "system/GameSpeed.h"
#include "world/Adventure.h"
#include "world/Player.h"

namespace {
constexpr int kWalkTicks = 25 * kNormalGameSpeed;
constexpr int kLegTicks = 40;
constexpr int kWalkKeys[] = {KEY_RIGHT, KEY_DOWN, KEY_LEFT, KEY_UP};

// The real play screens, each frame drawn into a memory page; a frame lets one tick pass.
class MemoryPageScreens : public GamePlayScreens {
  public:
    MemoryPageScreens() : page_(create_bitmap(640, 480)) {}
    ~MemoryPageScreens() override { destroy_bitmap(page_); }
    void Draw() override {
        if (DrawKept(page_)) ++wholeFrames;
        Devices().retrace->Wait();
    }
    int64_t wholeFrames = 0;

  private:
    BITMAP* page_;
};

// From wait `from` on: rounds of the four arrow keys, then Shift+Esc.
void ScriptLevel(ScriptedDevices& devices, int from) {
    for (int t = 0; t < kWalkTicks; t += kLegTicks) {
        const int key = kWalkKeys[(t / kLegTicks) % 4];
        devices.Hold(key, from + t, from + t + kLegTicks);
    }
    const int end = from + kWalkTicks;
    devices.At(end, [&devices] {
        devices.keyboard.Press(KEY_LSHIFT);
        devices.keyboard.Press(KEY_ESC);
    });
    devices.At(end + 2, [&devices] { devices.keyboard.ReleaseAll(); });
}

void BM_PlayWholeLevel(benchmark::State& state) {
    ShippedGame game;
    if (!game.Problem().empty()) {
        state.SkipWithError(game.Problem().c_str());
        return;
    }
    if (!LoadAdventure(AdventurePath(kDefaultAdventure))) {
        state.SkipWithError("no default adventure");
        return;
    }
    ScriptedDevices devices;
    MemoryPageScreens drawn;
    PlayScreens headless;
    ScopedPlayScreens inUse(state.range(0) != 0 ? static_cast<PlayScreens&>(drawn) : headless);
    int64_t ticks = 0;
    double seconds = 0;
    for (auto _ : state) {
        ClearActionQueue();
        ResetGameTickGlobals();
        ThePlayer = Player();
        CurrentLevelIndex = 0;
        const int from = devices.retrace.waits;
        ScriptLevel(devices, from + 1);
        const auto start = std::chrono::steady_clock::now();
        RunGame();
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        ticks += devices.retrace.waits - from;
    }
    const double perSecond = seconds > 0 ? double(ticks) / seconds : 0;
    const double runs = double(std::max<int64_t>(state.iterations(), 1));
    state.counters["ticks"] = double(ticks) / runs;
    state.counters["whole_frames"] = double(drawn.wholeFrames) / runs;
    state.counters["ticks_per_second"] = perSecond;
    state.counters["times_real_time"] = perSecond / kNormalGameSpeed;
}
BENCHMARK(BM_PlayWholeLevel)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);
}  // namespace
