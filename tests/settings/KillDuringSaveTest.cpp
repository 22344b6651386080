// A save killed at any moment leaves the old file or the new one, never a mix, and the
// leftovers of the killed save are gone after the next start's clean-up.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <random>
#include <thread>

#include "platform/TempFile.h"
#include "settings/AudioConfig.h"
#include "settings/Profile.h"
#include "support/ScratchFolder.h"

namespace fs = std::filesystem;
using testing_support::ScratchFolder;

namespace {

// Two versions of what gets saved, told apart by a value both files keep.
Profile Version(int32_t v) {
    Profile p;
    p.name = "Bob";
    p.musicVolume = v;
    p.AccessFor("Duzadazu").levelPasswords[0] = std::string(size_t(200 * v), 'p');
    return p;
}

// Runs `save(n)` for n = 0, 1, 0, 1, ... in a child process until it is killed, `after` later.
template <class Save>
void KillDuringSaves(Save save, std::chrono::microseconds after) {
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        for (int n = 0;; n = 1 - n) save(n);
    }
    std::this_thread::sleep_for(after);
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
}

size_t CountLeftovers(const std::string& folder) {
    size_t n = 0;
    for (const auto& e : fs::directory_iterator(folder))
        if (e.path().filename().string().find(".kvtmp-") != std::string::npos) ++n;
    return n;
}

}  // namespace

TEST(KillDuringSave, AProfileIsOldOrNewAndNothingIsLeftAfterTheNextStart) {
    ScratchFolder dir;
    ASSERT_TRUE(SaveProfile(Version(0), dir.Path()));
    std::mt19937 rng(3);
    for (int round = 0; round < 40; ++round) {
        KillDuringSaves([&](int n) { SaveProfile(Version(1 + n), dir.Path()); },
                        std::chrono::microseconds(2000 + rng() % 20000));
        Profile loaded;
        ASSERT_TRUE(LoadProfile(loaded, "Bob", dir.Path())) << round;
        EXPECT_EQ(loaded.AccessFor("Duzadazu").levelPasswords[0].size(),
                  size_t(200 * loaded.musicVolume))
            << round;
        RemoveStaleTemporaries(dir.Path());
        RemoveStaleTemporaries(TempFolder());
        EXPECT_EQ(CountLeftovers(dir.Path()), 0u) << round;
    }
}

TEST(KillDuringSave, TheAudioSettingsAreOldOrNew) {
    ScratchFolder dir;
    const fs::path before = fs::current_path();
    fs::current_path(dir.Path());
    const AudioConfig saved = TheAudioConfig;
    std::mt19937 rng(5);
    TheAudioConfig.digitalDriver = 100;
    TheAudioConfig.lastProfileName = std::string(100, 'x');
    SaveAudioConfig();
    for (int round = 0; round < 40; ++round) {
        KillDuringSaves(
            [](int n) {
                TheAudioConfig.digitalDriver = 100 + 200 * n;
                TheAudioConfig.lastProfileName = std::string(size_t(100 + 200 * n), 'x');
                SaveAudioConfig();
            },
            std::chrono::microseconds(1000 + rng() % 10000));
        TheAudioConfig = AudioConfig();
        LoadAudioConfig();
        EXPECT_EQ(TheAudioConfig.lastProfileName.size(), size_t(TheAudioConfig.digitalDriver))
            << round;
        RemoveStaleTemporaries(".");
        EXPECT_EQ(CountLeftovers("."), 0u) << round;
    }
    TheAudioConfig = saved;
    fs::current_path(before);
}
