// The play screen drawn over the frame before on the same page must be the very picture a whole
// redraw gives. Every tick of the shipped adventure's recordings is drawn both ways and the
// pages compared byte for byte, on one page and on three pages handed out in turn as a display
// does; and a frame after a screen drew over play, or after the tile set changed, is whole again.
#include <allegro.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "ScreensFixture.h"
#include "base/Random.h"
#include "graphics/LevelGraphics.h"
#include "platform/Devices.h"
#include "play/GameTick.h"
#include "play/Replay.h"
#include "play/RunGame.h"
#include "screens/PlayScreen.h"
#include "support/Replay.h"
#include "system/DisplayModes.h"
#include "world/Adventure.h"
#include "world/Level.h"

namespace {
bool SamePixels(BITMAP* a, BITMAP* b) {
    const size_t row = size_t(a->w) * size_t((bitmap_color_depth(a) + 7) / 8);
    for (int y = 0; y < a->h; ++y)
        if (std::memcmp(a->line[y], b->line[y], row) != 0) return false;
    return true;
}

// The smallest rectangle around the pixels that differ.
std::string DifferingArea(BITMAP* a, BITMAP* b) {
    int left = a->w, top = a->h, right = -1, bottom = -1;
    for (int y = 0; y < a->h; ++y)
        for (int x = 0; x < a->w; ++x)
            if (getpixel(a, x, y) != getpixel(b, x, y)) {
                left = std::min(left, x), right = std::max(right, x);
                top = std::min(top, y), bottom = std::max(bottom, y);
            }
    return std::to_string(left) + "," + std::to_string(top) + " to " + std::to_string(right) + "," +
           std::to_string(bottom);
}

// Real play screens that draw each frame over the last one on the page of the moment (the
// pages taken in turn) and whole on a page of their own, and count the frames that differ.
class ComparingScreens : public GamePlayScreens {
  public:
    explicit ComparingScreens(int pageCount) : whole(create_bitmap(640, 480)) {
        for (int i = 0; i < pageCount; ++i) pages.push_back(create_bitmap(640, 480));
    }
    ~ComparingScreens() override {
        for (BITMAP* p : pages) destroy_bitmap(p);
        destroy_bitmap(whole);
    }
    ComparingScreens(const ComparingScreens&) = delete;
    ComparingScreens& operator=(const ComparingScreens&) = delete;

    void Draw() override {
        BITMAP* page = pages[size_t(frames) % pages.size()];
        // Both draw the same sparks; play goes on as after the one frame the game draws.
        const uint32_t random = RandomState();
        lastWhole = DrawKept(page);
        const uint32_t afterFrame = RandomState();
        SeedRandom(random);
        DrawGameFrame(whole, Art());
        SeedRandom(afterFrame);
        ++frames;
        if (lastWhole) ++wholeFrames;
        if (!SamePixels(page, whole)) {
            if (differing++ == 0) {
                firstDifference = frames;
                difference = DifferingArea(page, whole);
                save_bmp("kept-frame.bmp", page, nullptr);
                save_bmp("whole-frame.bmp", whole, nullptr);
            }
        }
        Devices().retrace->Wait();
    }
    // The run ends where the recording does, which play tells in a dialog.
    void Message(const std::string&, const std::string&) override {}

    std::vector<BITMAP*> pages;
    BITMAP* whole;
    int frames = 0;
    int wholeFrames = 0;
    int differing = 0;
    int firstDifference = -1;
    std::string difference;
    bool lastWhole = true;
};

struct RecordingCase {
    int level;  // 1-4
    const char* recording;
    int pages;
};

class KeptFrames : public ScreensTest, public ::testing::WithParamInterface<RecordingCase> {};

TEST_P(KeptFrames, EveryTickOfARecordingMatchesAWholeRedraw) {
    const RecordingCase& c = GetParam();
    std::vector<ReplayStep> steps;
    std::string error;
    const std::string path =
        std::string(KORVASTE_TEST_SOURCE_DIR) + "/data/levels/duzadazu/replays/" + c.recording;
    ASSERT_TRUE(ReadReplay(path, steps, error)) << error;
    ComparingScreens screens(c.pages);
    const ScopedPlayScreens inUse(screens);
    const int end = ScheduleReplay(dev, steps);
    dev.At(end, [] { gTick.timeLimitOverruns = kMaxTimeLimitOverruns + 1; });
    CurrentLevelIndex = c.level - 1;
    RunGame();
    EXPECT_EQ(screens.differing, 0)
        << "first at frame " << screens.firstDifference << " in " << screens.difference;
    // Many frames are drawn over the last one, or this would compare whole redraws only.
    EXPECT_GT(screens.frames - screens.wholeFrames, screens.frames / 5);
}

INSTANTIATE_TEST_SUITE_P(
    Duzadazu, KeptFrames,
    ::testing::Values(RecordingCase{1, "level1-win.kvr", 1}, RecordingCase{1, "level1-lose.kvr", 3},
                      RecordingCase{2, "level2-win.kvr", 1}, RecordingCase{2, "level2-lose.kvr", 1},
                      RecordingCase{3, "level3-win.kvr", 3}, RecordingCase{3, "level3-lose.kvr", 1},
                      RecordingCase{4, "level4-win.kvr", 1},
                      RecordingCase{4, "level4-lose.kvr", 1}),
    [](const auto& info) {
        std::string name = info.param.recording;
        name = name.substr(0, name.find('.'));
        std::erase(name, '-');
        return name + "On" + std::to_string(info.param.pages) + "Pages";
    });

// What happens between two frames besides play.
struct ChangeCase {
    const char* name;
    std::function<void(GamePlayScreens&)> change;
};

class FramesAfterAChange : public ScreensTest {};

TEST_F(FramesAfterAChange, AreTheSameAsAWholeRedraw) {
    const ChangeCase cases[] = {
        {"help", [](GamePlayScreens& s) { s.Help(); }},
        {"options", [](GamePlayScreens& s) { s.Options(); }},
        {"map", [](GamePlayScreens& s) { s.Map(); }},
        {"tile set recoloured",
         [](GamePlayScreens&) {
             TheLevelGraphics.LoadTileSet(CurrentLevels[0]->tileSetName, 120);
         }},
    };
    ComparingScreens screens(1);
    const ScopedPlayScreens inUse(screens);
    // The stand-ins of the options and map screens draw over the page, as the real ones do.
    auto scribble = [&screens] { clear_to_color(screens.pages[0], makecol(200, 30, 90)); };
    screens.runOptions = scribble;
    screens.runMap = scribble;
    gDisplayModes.inGame = true;
    ASSERT_TRUE(StartLevelForPlay());
    screens.Open();
    screens.StartView();
    for (const ChangeCase& c : cases) {
        SCOPED_TRACE(c.name);
        TheLevelGraphics.animationTick = 500;  // past the level's name
        screens.Draw();
        screens.Draw();
        ASSERT_FALSE(screens.lastWhole);  // the second frame was drawn over the first
        c.change(screens);
        screens.Draw();
        EXPECT_EQ(screens.differing, 0) << screens.difference;
    }
    screens.Close();
}
}  // namespace
