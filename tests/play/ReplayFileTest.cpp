// The recordings' reader: steps and their ticks, comments, and the lines it refuses; and the
// keys the scheduled steps hold at each frame.

#include <allegro.h>
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "platform/scripted/ScriptedDevices.h"
#include "support/Replay.h"
#include "support/ScratchFolder.h"

namespace {

using testing_support::ScratchFolder;

// The scratch folder lasts only for this call, so the file written here still exists while
// ReadReplay reads it back.
bool ReadText(const std::string& text, std::vector<ReplayStep>& steps, std::string& error) {
    ScratchFolder dir;
    std::ofstream(dir.File("r.kvr")) << text;
    return ReadReplay(dir.File("r.kvr"), steps, error);
}

TEST(ReplayFile, StepsHoldTheirKeysForTheirTicks) {
    std::vector<ReplayStep> steps;
    std::string error;
    // The text mixes a whole-line comment, a blank line, a trailing comment and a line with
    // leading spaces, and exactly four steps must come out. "pick" has no count, so it gets one
    // tick, and "wait" holds key 0, meaning no key.
    ASSERT_TRUE(
        ReadText("# a comment\n\nright 3   # three ticks\npick\n  wait 2\nthrow 1\n", steps, error))
        << error;
    ASSERT_EQ(steps.size(), 4u);
    EXPECT_EQ(steps[0].key, KEY_RIGHT);
    EXPECT_EQ(steps[0].ticks, 3);
    EXPECT_EQ(steps[1].key, KEY_P);
    EXPECT_EQ(steps[1].ticks, 1);
    EXPECT_EQ(steps[2].key, 0);
    EXPECT_EQ(steps[3].key, KEY_T);

    ScriptedDevices dev;
    // The four steps add up to 3+1+2+1 = 7 ticks, yet 8 is expected. The seen list below shows
    // why: the eighth wait finds no key held.
    EXPECT_EQ(ScheduleReplay(dev, steps), 8);
    std::vector<std::string> seen;
    for (int wait = 1; wait <= 8; ++wait)
        dev.At(wait, [&] {
            seen.push_back(dev.keyboard.IsDown(KEY_RIGHT) ? "R"
                           : dev.keyboard.IsDown(KEY_P)   ? "P"
                           : dev.keyboard.IsDown(KEY_T)   ? "T"
                                                          : ".");
        });
    // Each wait reaches the next scheduled frame, so each callback above samples the keyboard
    // exactly once.
    for (int i = 0; i < 8; ++i) dev.retrace.Wait();
    EXPECT_EQ(seen, (std::vector<std::string>{"R", "R", "R", "P", ".", ".", "T", "."}));
}

TEST(ReplayFile, AWrongLineIsNamed) {
    const struct {
        const char* text;
        const char* want;
    } cases[] = {
        {"right 2\njump 3\n", ":2: not a step: jump 3"},
        {"left two\n", ":1: not a step: left two"},
        {"up 0\n", ":1: not a step: up 0"},
        {"down 5 6\n", ":1: not a step: down 5 6"},
        {"wait 3x\n", ":1: not a step: wait 3x"},
        {"right 216001\n", ":1: not a step: right 216001"},  // longer than an hour
        {"right 4294967297\n", ":1: not a step: right 4294967297"},
    };
    // The refused lines are: an unknown word, a count that is not a number, a zero count, an extra
    // field, trailing letters, 216001 (one past 216000 ticks), and 2^32+1, which wrapped to 32
    // bits would read as 1. Each error must name the line number and the line as written.
    for (const auto& c : cases) {
        std::vector<ReplayStep> steps;
        std::string error;
        EXPECT_FALSE(ReadText(c.text, steps, error)) << c.text;
        // Only the part after the path is searched for, because the scratch path differs on each
        // run.
        EXPECT_NE(error.find(c.want), std::string::npos) << error;
    }
    std::vector<ReplayStep> steps;
    std::string error;
    // A missing file fails before any parsing, and the message starts with the full path as given.
    EXPECT_FALSE(ReadReplay("/no/such/folder/r.kvr", steps, error));
    EXPECT_EQ(error, "/no/such/folder/r.kvr: cannot be read (the file is missing)");
}

}  // namespace
