/*
 * Tests the music code through its shared globals: LoadMusic fills MusicDatafile and MusicTune,
 * StartMusic and UpdateMusicVolume act on MusicTune according to CurrentProfile, and FreeMusic
 * clears both. ScriptedDevices stands in for the sound device and records what it is asked to play
 * and send. Each test must put the globals back, so later tests start with no tune and the saved
 * profile.
 */
#include "audio/Music.h"

#include <allegro.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "platform/scripted/ScriptedDevices.h"
#include "settings/Profile.h"

TEST(Music, ChannelVolumesScaleTheirBase) {
    // The messages are three bytes per channel for sixteen channels: a status byte rising from
    // 0xB0 to 0xBF, the number 7, then the scaled volume.
    const auto half = MusicVolumeMessages(50);
    EXPECT_EQ(half[0], 0xB0);
    EXPECT_EQ(half[1], 7);
    EXPECT_EQ(half[2], 63);  // 127 * 50 / 100
    EXPECT_EQ(half[3], 0xB1);
    EXPECT_EQ(half[5], 57);  // 114 * 50 / 100
    EXPECT_EQ(half[45], 0xBF);
    const auto full = MusicVolumeMessages(100);
    const int base[16] = {127, 114, 97,  99,  118, 94,  120, 99,
                          125, 96,  116, 127, 127, 127, 127, 127};
    // At 100 percent each channel keeps its base exactly, and at 0 every channel is 0.
    for (int ch = 0; ch < 16; ++ch) EXPECT_EQ(full[ch * 3 + 2], base[ch]) << ch;
    const auto off = MusicVolumeMessages(0);
    for (int ch = 0; ch < 16; ++ch) EXPECT_EQ(off[ch * 3 + 2], 0) << ch;
}

// Nothing is loaded, so both pointers stay null, StartMusic has no tune to play, and FreeMusic is
// called with nothing to free.
TEST(Music, MissingMusicFileLeavesTheGameSilent) {
    // The tests run in a folder without "kvmidi.dat".
    LoadMusic();
    EXPECT_EQ(MusicDatafile, nullptr);
    EXPECT_EQ(MusicTune, nullptr);
    StartMusic();
    EXPECT_FALSE(MusicPlaying());
    FreeMusic();
}

namespace {
class MusicPlayTest : public ::testing::Test {
  protected:
    void SetUp() override {
        saved_ = CurrentProfile;
        // Installs the scripted sound under -1, the autodetect id, so StartMusic has a device to
        // play on.
        dev.sound.Install(-1);
        // TearDown clears this pointer before tune_ is destroyed, so no later test sees a dangling
        // tune.
        MusicTune = &tune_;
    }
    void TearDown() override {
        MusicTune = nullptr;
        // Restores musicOn and musicVolume, which the tests change.
        CurrentProfile = saved_;
    }
    ScriptedDevices dev;

  private:
    MIDI tune_{};
    Profile saved_;
};
}  // namespace

TEST_F(MusicPlayTest, PlaysLoopedOnlyWithMusicOn) {
    CurrentProfile.musicOn = 1;
    StartMusic();
    EXPECT_TRUE(MusicPlaying());
    // StartMusic asks for a looped play, and the scripted device records the loop bounds it was
    // given.
    EXPECT_EQ(dev.sound.loop, std::make_pair(21, 437));
    CurrentProfile.musicOn = 0;
    StartMusic();  // only stops
    EXPECT_FALSE(MusicPlaying());
}

TEST_F(MusicPlayTest, VolumeFollowsTheProfileEveryUpdateWhileMusicIsOn) {
    CurrentProfile.musicOn = 1;
    CurrentProfile.musicVolume = 50;
    UpdateMusicVolume();  // nothing plays yet
    EXPECT_TRUE(dev.sound.sent.empty());
    StartMusic();
    UpdateMusicVolume();
    // One UpdateMusicVolume while playing sends exactly one batch, equal to MusicVolumeMessages
    // for the profile's 50.
    ASSERT_EQ(dev.sound.sent.size(), 1u);
    const auto want = MusicVolumeMessages(50);
    EXPECT_EQ(dev.sound.sent[0], std::vector<uint8_t>(want.begin(), want.end()));
    CurrentProfile.musicOn = 0;
    // With musicOn at 0, neither this update nor SetMusicVolume(80) sends anything, so the count
    // stays at one.
    UpdateMusicVolume();
    SetMusicVolume(80);
    EXPECT_EQ(dev.sound.sent.size(), 1u);
}

TEST(Music, WithoutSoundNothingPlays) {
    ScriptedDevices dev;  // sound never installed
    MIDI tune{};
    MusicTune = &tune;
    // A tune alone is not enough: without an installed sound, StartMusic leaves MusicPlaying
    // false.
    StartMusic();
    EXPECT_FALSE(MusicPlaying());
    MusicTune = nullptr;
}

TEST(Music, LoadsTheTuneOfTheBuiltMusicFile) {
    const char* home = std::getenv("KORVASTE_HOME");
    if (home == nullptr || !std::filesystem::exists(std::filesystem::path(home) / "kvmidi.dat"))
        GTEST_SKIP() << "game data not built yet";
    const auto before = std::filesystem::current_path();
    // LoadMusic looks in the working directory. The old directory is restored before any ASSERT
    // can return early.
    std::filesystem::current_path(home);
    LoadMusic();
    std::filesystem::current_path(before);
    ASSERT_NE(MusicDatafile, nullptr);
    EXPECT_NE(MusicTune, nullptr);
    // FreeMusic must null both the datafile and the tune taken from it.
    FreeMusic();
    EXPECT_EQ(MusicDatafile, nullptr);
    EXPECT_EQ(MusicTune, nullptr);
}
