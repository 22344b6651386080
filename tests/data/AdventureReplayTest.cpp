// The shipped adventure played headless from recordings of the keyboard: each level is won by
// one recording and lost by another, through RunGame and the scripted devices.

#include <allegro.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>

#include "audio/SoundEffects.h"
#include "play/GameTick.h"
#include "play/RunGame.h"
#include "support/PlayFixture.h"
#include "support/Replay.h"
#include "world/Adventure.h"
#include "world/LiveMonsters.h"
#include "world/LiveWorld.h"
#include "world/Player.h"

namespace fs = std::filesystem;

namespace {

class AdventureReplay : public PlayTest {
  protected:
    void SetUp() override {
        PlayTest::SetUp();
        const char* home = std::getenv("KORVASTE_HOME");
        ASSERT_NE(home, nullptr);
        const std::string path = (fs::path(home) / AdventurePath(kDefaultAdventure)).string();
        ASSERT_TRUE(LoadAdventure(path));
    }

    // Plays level `slot` from the recording; false when it can't be read.
    void Play(int slot, const std::string& recording) {
        std::vector<ReplayStep> steps;
        std::string error;
        const std::string path =
            std::string(KORVASTE_TEST_SOURCE_DIR) + "/data/levels/duzadazu/replays/" + recording;
        ASSERT_TRUE(ReadReplay(path, steps, error)) << error;
        const int end = ScheduleReplay(dev, steps);
        // A script that fails names its place on the message line ("...\nin <place>").
        for (int wait = 1; wait < end; ++wait)
            dev.At(wait, [this] {
                if (ScriptErrorMessage.find("\nin ") != std::string::npos)
                    scriptErrors.insert(ScriptErrorMessage);
            });
        if (std::getenv("KV_TRACE")) {
            for (int wait = 1; wait < end + 1500; ++wait)
                dev.At(wait, [wait] {
                    static Point last(-1, -1);
                    static std::string message;
                    const Point cell =
                        (ThePlayer.position + Point(24, 24)).Divide(Point(48, 48)) + Point(1, 1);
                    if (std::getenv("KV_TRACE")[0] == '2' && wait % 10 == 0) {
                        std::printf("%5d monsters", wait);
                        for (const Monster& m : LiveMonsters)
                            std::printf(" %s %d,%d", m.name.c_str(), m.pixelPosition.x / 48 + 1,
                                        m.pixelPosition.y / 48 + 1);
                        std::printf("\n");
                    }
                    if (cell == last && message == ScriptErrorMessage) return;
                    last = cell;
                    message = ScriptErrorMessage;
                    std::printf(
                        "%5d cell %d,%d sulphur %d score %d time %d lives %d pushes %d %s\n", wait,
                        cell.x, cell.y, ThePlayer.sulphur, ThePlayer.score, ThePlayer.timeLeft,
                        ThePlayer.lives, ThePlayer.cratePushes, message.c_str());
                });
        }
        // A won level ends the run by itself; a lost life lets play go on, and the run ends
        // where the recording does.
        dev.At(end, [] { TimeLimitOverruns = kMaxTimeLimitOverruns + 1; });
        CurrentLevelIndex = slot;
        RunGame();
    }
    std::set<std::string> scriptErrors;
};

// What a recording must come to: a won level with its score, or a life lost in a known way
// (the sound of that death) with the level still to play.
struct ReplayCase {
    int level;  // 1-4
    const char* recording;
    bool won;
    int32_t score;
    int deathSound;   // that tells how the life was lost, -1 for none
    int deathSounds;  // how often it plays in the whole recording
};

const ReplayCase kCases[] = {
    {1, "level1-win.kvr", true, 130, -1, 0},
    {1, "level1-lose.kvr", false, 30, kSoundBoom, 1},  // burnt beside the robot
    {2, "level2-win.kvr", true, 165, -1, 0},
    {2, "level2-lose.kvr", false, 59, kSoundDie, 2},  // the hunter, then the player
    {3, "level3-win.kvr", true, 135, -1, 0},
    {3, "level3-lose.kvr", false, 0, kSoundBubbles, 1},  // into the lake
    {4, "level4-win.kvr", true, 134, -1, 0},
    {4, "level4-lose.kvr", false, 18, kSoundBoom, 1},  // the live cable
};

class AdventureRecordings : public AdventureReplay,
                            public ::testing::WithParamInterface<ReplayCase> {};

TEST_P(AdventureRecordings, EndAsRecorded) {
    const ReplayCase& c = GetParam();
    Play(c.level - 1, c.recording);
    EXPECT_EQ(ThePlayer.score, c.score);
    EXPECT_TRUE(scriptErrors.empty()) << *scriptErrors.begin();
    if (c.won) {
        EXPECT_EQ(CurrentLevelIndex, kLevelsPerAdventure);
        EXPECT_EQ(ThePlayer.lives, 3);
        EXPECT_EQ(ThePlayer.timeLeft, 0);  // the robot's ten seconds ran out far enough away
        EXPECT_EQ(sounds.Count(kSoundPlatformClear), 1);
    } else {
        EXPECT_EQ(CurrentLevelIndex, c.level - 1);
        EXPECT_EQ(ThePlayer.lives, 2);
        EXPECT_EQ(sounds.Count(kSoundPlatformClear), 0);
        EXPECT_EQ(sounds.Count(c.deathSound), c.deathSounds);
    }
}

INSTANTIATE_TEST_SUITE_P(Duzadazu, AdventureRecordings, ::testing::ValuesIn(kCases),
                         [](const auto& info) {
                             std::string name = info.param.recording;
                             name = name.substr(0, name.find('.'));
                             name.erase(std::remove(name.begin(), name.end(), '-'), name.end());
                             return name;
                         });

}  // namespace
