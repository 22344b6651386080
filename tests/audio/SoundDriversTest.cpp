/*
 * Tests sound driver choice against a scripted device that records each id it is asked to install
 * and succeeds only for ids in its `working` set. InstallSoundFromConfig tries the stored driver,
 * then autodetection (-1), and keeps the stored id unless the retry is what worked.
 * SwitchSoundDriver tries the chosen driver, then the previous one, then autodetection.
 * ListSoundDrivers puts autodetection first.
 */
#include "audio/SoundDrivers.h"

#include <gtest/gtest.h>

#include <set>

#include "platform/scripted/ScriptedDevices.h"

TEST(SoundDrivers, SoundFallsBackToAutodetectionOnce) {
    struct Case {
        const char* what;
        int32_t stored;
        std::set<int32_t> working;
        bool wantInstalled;
        int32_t wantStored;
        std::vector<int32_t> wantTried;
    };
    // Traces: with 7 failing and -1 working, two ids are tried and -1 is stored. With neither
    // working, 7 stays stored. A stored -1 is still retried once, so -1 appears twice.
    const Case cases[] = {
        {"stored works", 7, {7, -1}, true, 7, {7}},
        {"retry works", 7, {-1}, true, -1, {7, -1}},
        {"no sound at all", 7, {}, false, 7, {7, -1}},
        {"autodetect stored", -1, {}, false, -1, {-1, -1}},
    };
    for (const auto& c : cases) {
        // A fresh ScriptedDevices per case starts with empty `tried` and `installed` state.
        ScriptedDevices d;
        d.sound.working = c.working;
        AudioConfig config;
        config.digitalDriver = c.stored;
        EXPECT_EQ(InstallSoundFromConfig(config), c.wantInstalled) << c.what;
        EXPECT_EQ(config.digitalDriver, c.wantStored) << c.what;
        EXPECT_EQ(d.sound.tried, c.wantTried) << c.what;
    }
}

TEST(SoundDrivers, ListStartsWithAutodetect) {
    const auto list = ListSoundDrivers();
    ASSERT_FALSE(list.empty());
    EXPECT_EQ(list[0].id, -1);
    EXPECT_EQ(list[0].name, "Autodetect");
    // No listed driver after the first uses id 0.
    for (size_t i = 1; i < list.size(); ++i) EXPECT_NE(list[i].id, 0);
}

TEST(SoundDrivers, ChangingDriverFallsBackToThePreviousThenToAutodetection) {
    struct Case {
        const char* what;
        int32_t previous, chosen;
        std::set<int32_t> working;
        DriverOutcome want;
        int32_t wantStored;
        std::vector<int32_t> wantTried;
    };
    // Unlike InstallSoundFromConfig's "no sound at all", the silent switch leaves -1 stored, not
    // the previous 3.
    const Case cases[] = {
        {"chosen works", 3, 5, {3, 5, -1}, DriverOutcome::Chosen, 5, {5}},
        {"back to the previous", 3, 5, {3, -1}, DriverOutcome::Previous, 3, {5, 3}},
        {"autodetection", 3, 5, {-1}, DriverOutcome::Autodetect, -1, {5, 3, -1}},
        {"silent", 3, 5, {}, DriverOutcome::Silent, -1, {5, 3, -1}},
    };
    for (const auto& c : cases) {
        ScriptedDevices d;
        d.sound.working = c.working;
        AudioConfig config;
        config.digitalDriver = c.previous;
        EXPECT_EQ(SwitchSoundDriver(config, c.chosen), c.want) << c.what;
        EXPECT_EQ(config.digitalDriver, c.wantStored) << c.what;
        EXPECT_EQ(d.sound.tried, c.wantTried) << c.what;
        // Sound ends installed exactly when some attempt succeeded.
        EXPECT_EQ(d.sound.installed, c.want != DriverOutcome::Silent) << c.what;
    }
}
