/*
 * Tests the stored record of AudioConfig and its file. Saving writes version 2 with driver, window
 * flag and profile name. Loading accepts versions 0 to 2, each adding one field, and rejects newer
 * versions and other tags. The file functions fill the global TheAudioConfig and fall back to
 * defaults on a damaged file.
 */
#include "settings/AudioConfig.h"

#include <gtest/gtest.h>

#include <fstream>

#include "support/Bytes.h"
#include "support/LoopFixture.h"

using testing_support::Bytes;
using testing_support::Hex;
using testing_support::LoadFromBytes;
using testing_support::SaveToBytes;

using AudioConfigTest = LoopTest;

// Version 2 layout: the driver as I32, windowed as one byte, then the name.
TEST_F(AudioConfigTest, SavesVersionTwoWithTheWindowFlag) {
    AudioConfig config;
    config.digitalDriver = 0x414C5341;
    config.lastProfileName = "Mira";
    config.windowed = true;
    const std::string want = Bytes().Tag("RAuC").I16(2).I32(0x414C5341).U8(1).Str("Mira").str();
    EXPECT_EQ(Hex(SaveToBytes(config)), Hex(want));
}

TEST_F(AudioConfigTest, ReadsAllThreeVersions) {
    struct Case {
        const char* what;
        std::string bytes;
        bool ok;
        int32_t driver;
        bool windowed;
        const char* name;
    };
    // Fields a version lacks keep their prior values, driver 3 and name "old". A negative version
    // reads nothing past the version. A newer version or wrong tag changes nothing. A record cut
    // inside the name fails after driver 7 and the flag are set, and leaves the partial name "An".
    const Case cases[] = {
        {"version 0", Bytes().Tag("RAuC").I16(0).I32(7), true, 7, false, "old"},
        {"version 1", Bytes().Tag("RAuC").I16(1).I32(7).U8(1), true, 7, true, "old"},
        {"version 2", Bytes().Tag("RAuC").I16(2).I32(7).U8(1).Str("Ana"), true, 7, true, "Ana"},
        {"negative version", Bytes().Tag("RAuC").I16(-1).I32(7), true, 3, false, "old"},
        {"too new", Bytes().Tag("RAuC").I16(3).I32(7).U8(1).Str("Ana"), false, 3, false, "old"},
        {"wrong tag", Bytes().Tag("RAuD").I16(2).I32(7).U8(1).Str("Ana"), false, 3, false, "old"},
        {"cut in the name", Bytes().Tag("RAuC").I16(2).I32(7).U8(1).Raw("An"), false, 7, true,
         "An"},
    };
    for (const auto& c : cases) {
        AudioConfig config;
        config.digitalDriver = 3;
        config.lastProfileName = "old";
        EXPECT_EQ(LoadFromBytes(config, c.bytes), c.ok) << c.what;
        EXPECT_EQ(config.digitalDriver, c.driver) << c.what;
        EXPECT_EQ(config.windowed, c.windowed) << c.what;
        EXPECT_EQ(config.lastProfileName, c.name) << c.what;
    }
}

TEST_F(AudioConfigTest, FileRoundTripAndDamage) {
    TheAudioConfig = AudioConfig();
    LoadAudioConfig();  // no file: the defaults stay
    EXPECT_EQ(TheAudioConfig.digitalDriver, -1);
    EXPECT_FALSE(TheAudioConfig.windowed);

    // A save followed by a fresh load through the file restores all three fields.
    TheAudioConfig.digitalDriver = 5;
    TheAudioConfig.lastProfileName = "Kit";
    TheAudioConfig.windowed = true;
    SaveAudioConfig();
    TheAudioConfig = AudioConfig();
    LoadAudioConfig();
    EXPECT_EQ(TheAudioConfig.digitalDriver, 5);
    EXPECT_EQ(TheAudioConfig.lastProfileName, "Kit");
    EXPECT_TRUE(TheAudioConfig.windowed);

    // A damaged file asks for autodetection; what was read before the damage stays.
    std::ofstream(kAudioConfigFile, std::ios::binary)
        << Bytes().Tag("RAuC").I16(2).I32(9).U8(0).Raw("Jo").str();
    // The record fails inside the name, and the driver ends at -1 rather than the 9 stored in the
    // file.
    LoadAudioConfig();
    EXPECT_EQ(TheAudioConfig.digitalDriver, -1);
    EXPECT_FALSE(TheAudioConfig.windowed);
    // The global is reset so later tests start from defaults.
    TheAudioConfig = AudioConfig();
}
