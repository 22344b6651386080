// The recording's keyboard: the steering keys from the recording at their game ticks, every
// other key and the key buffer from the keyboard behind it; and its installation from the
// environment for a scope.

#include "play/ReplayKeyboard.h"

#include <allegro.h>
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "platform/scripted/ScriptedDevices.h"
#include "support/ScopedVariable.h"
#include "support/ScratchFolder.h"

namespace {

using testing_support::ScopedVariable;
using testing_support::ScratchFolder;

// The steering key down at this tick: R, P, T or "." for none.
std::string Held(const Keyboard& k) {
    return k.IsDown(KEY_RIGHT) ? "R" : k.IsDown(KEY_P) ? "P" : k.IsDown(KEY_T) ? "T" : ".";
}

TEST(ReplayKeyboard, HoldsEachStepForItsTicksThenNothing) {
    ScriptedKeyboard real;
    ReplayKeyboard replay(real, {{KEY_RIGHT, 2}, {KEY_P, 1}, {0, 2}, {KEY_T, 1}});
    std::string seen = Held(replay);  // before the first tick
    for (int tick = 1; tick <= 8; ++tick) {
        replay.NextTick();
        seen += Held(replay);
    }
    EXPECT_EQ(seen, ".RRP..T..");
}

TEST(ReplayKeyboard, TheRealKeysOfTheRecordingAreIgnoredAndTheOthersPassed) {
    ScriptedKeyboard real;
    real.Press(KEY_LEFT);
    real.Press(KEY_ESC, 27);
    ReplayKeyboard replay(real, {{KEY_RIGHT, 1}});
    replay.NextTick();
    EXPECT_TRUE(replay.IsDown(KEY_RIGHT));
    EXPECT_FALSE(replay.IsDown(KEY_LEFT));  // held on the real keyboard, not in the recording
    EXPECT_TRUE(replay.IsDown(KEY_ESC));
    replay.Poll();
    EXPECT_EQ(real.polls, 1);
    ASSERT_TRUE(replay.HasKey());
    EXPECT_EQ(replay.ReadKey() >> 8, KEY_LEFT);
    EXPECT_EQ(replay.ReadKey() >> 8, KEY_ESC);
    EXPECT_FALSE(replay.HasKey());
}

TEST(ReplayKeyboard, TheEnvironmentsRecordingIsTheKeyboardForItsScope) {
    ScriptedDevices dev;
    ScratchFolder dir;
    std::ofstream(dir.File("good.kvr")) << "pick 2\n";
    std::ofstream(dir.File("bad.kvr")) << "jump\n";
    const struct {
        const char* file;  // nullptr: the variable unset
        bool installed;
    } cases[] = {{nullptr, false}, {"good.kvr", true}, {"bad.kvr", false}, {"none.kvr", false}};
    for (const auto& c : cases) {
        const std::string path = c.file ? dir.File(c.file) : "";
        const ScopedVariable variable(kReplayVariable, c.file ? path.c_str() : nullptr);
        {
            ReplayFromEnvironment replay;
            EXPECT_EQ(Devices().keyboard != &dev.keyboard, c.installed) << path;
            replay.NextTick();
            EXPECT_EQ(Devices().keyboard->IsDown(KEY_P), c.installed) << path;
        }
        EXPECT_EQ(Devices().keyboard, &dev.keyboard) << path;
    }
}

}  // namespace
