// The shipped adventure played headless from recordings of the keyboard: each level is won by
// one recording and lost by another, through RunGame and the scripted devices.

#include <allegro.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <set>
#include <string>

#include "audio/SoundEffects.h"
#include "play/GameTick.h"
#include "play/ReplayKeyboard.h"
#include "play/RunGame.h"
#include "support/PlayFixture.h"
#include "support/Replay.h"
#include "support/ScopedVariable.h"
#include "world/Adventure.h"
#include "world/LiveMonsters.h"
#include "world/LiveWorld.h"
#include "world/Player.h"

namespace fs = std::filesystem;
using testing_support::ScopedVariable;

namespace {

// For recording new plays: with KV_TRACE=1 every frame in which the player's cell or the
// message line changed is printed, with KV_TRACE=2 the monsters' cells every tenth frame too.
class ReplayTrace {
  public:
    explicit ReplayTrace(bool monsters) : monsters_(monsters) {}

    void Frame(int wait) {
        if (monsters_ && wait % 10 == 0) {
            std::printf("%5d monsters", wait);
            for (const Monster& m : LiveMonsters)
                std::printf(" %s %d,%d", m.name.c_str(), m.pixelPosition.x / 48 + 1,
                            m.pixelPosition.y / 48 + 1);
            std::printf("\n");
        }
        const Point cell = (ThePlayer.position + Point(24, 24)).Divide(Point(48, 48)) + Point(1, 1);
        if (cell == last_ && message_ == ScriptErrorMessage) return;
        last_ = cell;
        message_ = ScriptErrorMessage;
        std::printf("%5d cell %d,%d sulphur %d score %d time %d lives %d pushes %d %s\n", wait,
                    cell.x, cell.y, ThePlayer.sulphur, ThePlayer.score, ThePlayer.timeLeft,
                    ThePlayer.lives, ThePlayer.cratePushes, message_.c_str());
    }

  private:
    bool monsters_;
    Point last_{-1, -1};
    std::string message_;
};

class AdventureReplay : public PlayTest {
  protected:
    void SetUp() override {
        PlayTest::SetUp();
        const char* home = std::getenv("KORVASTE_HOME");
        ASSERT_NE(home, nullptr);
        const std::string path = (fs::path(home) / AdventurePath(kDefaultAdventure)).string();
        ASSERT_TRUE(LoadAdventure(path));
    }

    static std::string RecordingPath(const std::string& recording) {
        return std::string(KORVASTE_TEST_SOURCE_DIR) + "/data/levels/duzadazu/replays/" + recording;
    }

    // Plays level `slot` from the recording until the level is won or the recording ends.
    void Play(int slot, const std::string& recording) {
        std::vector<ReplayStep> steps;
        std::string error;
        ASSERT_TRUE(ReadReplay(RecordingPath(recording), steps, error)) << error;
        const int end = ScheduleReplay(dev, steps);
        for (int wait = 1; wait < end; ++wait) dev.At(wait, [this] { Watch(); });
        const char* trace = std::getenv("KV_TRACE");
        if (trace) {
            trace_ = std::make_unique<ReplayTrace>(trace[0] == '2');
            for (int wait = 1; wait < end; ++wait)
                dev.At(wait, [this, wait] { trace_->Frame(wait); });
        }
        // A won level ends the run by itself; a lost life lets play go on, and the run ends
        // where the recording does.
        dev.At(end, [] { gTick.timeLimitOverruns = kMaxTimeLimitOverruns + 1; });
        CurrentLevelIndex = slot;
        RunGame();
    }

    // A script that fails names its place on the message line ("...\nin <place>").
    void Watch() {
        if (ScriptErrorMessage.find("\nin ") != std::string::npos)
            scriptErrors.insert(ScriptErrorMessage);
        if (!ThePlayer.escaping) clockBeforeRobot = ThePlayer.timeLeft;
    }

    std::set<std::string> scriptErrors;
    int32_t clockBeforeRobot = -1;  // seconds left on the level clock as the robot was taken
    std::unique_ptr<ReplayTrace> trace_;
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
    int32_t clock;    // seconds left as the robot was taken (a win), else -1
};

const ReplayCase kCases[] = {
    {1, "level1-win.kvr", true, 130, -1, 0, 292},
    {1, "level1-lose.kvr", false, 30, kSoundBoom, 1, -1},  // burnt beside the robot
    {2, "level2-win.kvr", true, 165, -1, 0, 262},
    {2, "level2-lose.kvr", false, 59, kSoundDie, 2, -1},  // the hunter, then the player
    {3, "level3-win.kvr", true, 135, -1, 0, 247},
    {3, "level3-lose.kvr", false, 0, kSoundBubbles, 1, -1},  // into the lake
    {4, "level4-win.kvr", true, 134, -1, 0, 242},
    {4, "level4-lose.kvr", false, 18, kSoundBoom, 1, -1},  // the live cable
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
        EXPECT_EQ(clockBeforeRobot, c.clock);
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

// The game's own replay (KORVASTE_REPLAY) presses the keys at the same ticks as the scripted
// keyboard does: it wins the first level alike, with no key scheduled.
TEST_F(AdventureReplay, TheRecordingNamedByTheEnvironmentWinsAsScripted) {
    const std::string path = RecordingPath("level1-win.kvr");
    std::vector<ReplayStep> steps;
    std::string error;
    ASSERT_TRUE(ReadReplay(path, steps, error)) << error;
    int end = 1;
    for (const ReplayStep& step : steps) end += step.ticks;
    dev.At(end, [] { gTick.timeLimitOverruns = kMaxTimeLimitOverruns + 1; });
    const ScopedVariable variable(kReplayVariable, path.c_str());
    CurrentLevelIndex = 0;
    RunGame();
    EXPECT_EQ(CurrentLevelIndex, kLevelsPerAdventure);
    EXPECT_EQ(ThePlayer.score, 130);
    EXPECT_EQ(ThePlayer.lives, 3);
    EXPECT_EQ(sounds.Count(kSoundPlatformClear), 1);
}

}  // namespace
