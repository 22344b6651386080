/*
 * Checks the volume messages that MusicVolumeMessages builds for a volume percentage, and that the
 * music calls do nothing harmful when no music file is loaded.
 */
#include "engine/Music.h"

#include <gtest/gtest.h>

TEST(Music, ChannelVolumesScaleTheirBase) {
    const auto half = MusicVolumeMessages(50);
    // Each of the 16 channels takes three bytes starting at index ch*3. half[45] is the first byte
    // of channel 15's triple, and the third byte is the channel's base scaled by the percentage.
    EXPECT_EQ(half[0], 0xB0);
    EXPECT_EQ(half[1], 7);
    EXPECT_EQ(half[2], 63);  // 127 * 50 / 100
    EXPECT_EQ(half[3], 0xB1);
    EXPECT_EQ(half[5], 57);  // 114 * 50 / 100
    EXPECT_EQ(half[45], 0xBF);
    const auto full = MusicVolumeMessages(100);
    const int base[16] = {127, 114, 97,  99,  118, 94,  120, 99,
                          125, 96,  116, 127, 127, 127, 127, 127};
    for (int ch = 0; ch < 16; ++ch) EXPECT_EQ(full[ch * 3 + 2], base[ch]) << ch;
    // At 0 every channel's scaled byte is 0, whatever its base.
    const auto off = MusicVolumeMessages(0);
    for (int ch = 0; ch < 16; ++ch) EXPECT_EQ(off[ch * 3 + 2], 0) << ch;
}

TEST(Music, MissingMusicFileLeavesTheGameSilent) {
    // The tests run in a folder without "kvmidi.dat".
    LoadMusic();
    EXPECT_EQ(MusicDatafile, nullptr);
    EXPECT_EQ(MusicTune, nullptr);
    StartMusic();
    EXPECT_FALSE(MusicPlaying());
    FreeMusic();
}
