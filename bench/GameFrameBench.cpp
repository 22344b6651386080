// One whole frame of the play screen at the most content a level may hold: 1500 objects and 100
// monsters packed around the player, the 640x480 panel, the status texts, three full pockets and
// a message, drawn with the shipped art into a memory page. Reports the mean frame as
// "frame_ms" (goal: at most 1 ms) and "ratio_to_blit", the frame against one plain 640x480 blit
// of a memory bitmap measured in the same run.

#include <allegro.h>
#include <benchmark/benchmark.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "audio/SoundEffects.h"
#include "bench/BenchSupport.h"
#include "bench/ShippedGame.h"
#include "content/GameDatafiles.h"
#include "graphics/LevelGraphics.h"
#include "platform/scripted/ScriptedDevices.h"
#include "play/ActionQueue.h"
#include "play/GameTick.h"
#include "play/GameTickState.h"
#include "play/RunGame.h"
#include "screens/PlayScreen.h"
#include "system/DialogPatterns.h"
#include "system/DisplayModes.h"
#include "world/Adventure.h"
#include "world/LiveMonsters.h"
#include "world/LiveObjects.h"
#include "world/Player.h"
#include "world/TypeTables.h"

namespace {
constexpr int32_t kWidth = 50;
constexpr int32_t kHeight = 32;
constexpr int kBlitRuns = 200;

// Objects on every cell but the player's corridor (row 15), monsters along it.
void BuildPackedLevel() {
    BenchLevel level(Point(kWidth, kHeight), 1000, 10);
    level.AddObject(kObjectPlayerStart, Point(25, 15));
    level.AddObject(kObjectControlRobot, Point(0, 0));
    const int32_t kinds[] = {18, 25, 8, 27, 19, 26, 12, 3};
    for (int32_t i = 0; level.Objects() < kMaxObjects; ++i) {
        const Point cell(i % kWidth, 1 + i / kWidth);
        if (cell.y != 15) level.AddObject(kinds[i % 8], cell);
    }
    for (int32_t i = 0; i < int32_t(kMaxMonsters); ++i)
        level.AddMonster(1 + i % 4, Point(i % kWidth, 14 + 2 * (i / kWidth)));
    level.Install();
}

double MeanMilliseconds(const std::chrono::steady_clock::time_point& start, int runs) {
    const auto end = std::chrono::steady_clock::now();
    return std::chrono::duration<double, std::milli>(end - start).count() / runs;
}

double PlainBlitMilliseconds(BITMAP* page) {
    BITMAP* picture = create_bitmap(640, 480);
    clear_to_color(picture, makecol(40, 80, 120));
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < kBlitRuns; ++i) blit(picture, page, 0, 0, 0, 0, 640, 480);
    const double ms = MeanMilliseconds(start, kBlitRuns);
    destroy_bitmap(picture);
    return ms;
}

void BM_GameFrameFullLevel(benchmark::State& state) {
    ShippedGame game;
    if (!game.Problem().empty()) {
        state.SkipWithError(game.Problem().c_str());
        return;
    }
    ScriptedDevices devices;
    gDisplayModes.inGame = true;
    BuildPackedLevel();
    ClearActionQueue();
    ResetGameTickGlobals();
    if (GraphicsDatafile == nullptr || !StartLevelForPlay()) {
        state.SkipWithError("the level can't be started");
        return;
    }
    GamePlayScreens& screens = TheGamePlayScreens();
    screens.Open();
    screens.StartView();
    for (int32_t k = 0; k < kPocketCount; ++k) ThePlayer.pockets.Take(10 + k);
    ThePlayer.automapping = 1;
    ScriptErrorMessage = "Every object and monster of a full level around the player, drawn.";
    BITMAP* page = create_bitmap(640, 480);
    const double blitMs = PlainBlitMilliseconds(page);
    int frames = 0;
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        screens.DrawOn(page);
        TheLevelGraphics.AdvanceAnimation();
        ++frames;
    }
    const double frameMs = MeanMilliseconds(start, std::max(frames, 1));
    state.counters["frame_ms"] = frameMs;
    state.counters["blit_ms"] = blitMs;
    state.counters["ratio_to_blit"] = blitMs > 0 ? frameMs / blitMs : 0;
    state.counters["objects"] = double(LiveObjects.size());
    state.SetItemsProcessed(state.iterations());
    destroy_bitmap(page);
    screens.Close();
}
BENCHMARK(BM_GameFrameFullLevel);
}  // namespace
