#include <gtest/gtest.h>

#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "PlayerWorld.h"
#include "play/ActionQueue.h"
#include "script/core/Command.h"
#include "script/corpus/Robustness.h"
#include "script/corpus/RoundTrip.h"
#include "support/Bytes.h"

namespace {

// Lines strung together at random from the words of these instructions: a parse fails at a
// column inside the line and leaves no instruction, or it succeeds, and the instruction's own
// canonical text (the line prints its kept text straight after it, which may run into a name)
// parses whole to the same text.
TEST(PlayerInstructionTexts, RandomLinesParseConsistently) {
    const std::vector<std::string> pieces = {
        "Call ",
        "Tile ",
        "Object ",
        "Monster ",
        "Global ",
        "Move",
        " Use",
        "Enter",
        "Teleport ",
        "Slide ",
        "Jump ",
        "To ",
        "By ",
        "For ",
        "Drop ",
        "At ",
        "Player ",
        "North",
        "Facing",
        "Obtain ",
        "Key ",
        "Change Object ",
        "Into ",
        "\"Crate\"",
        "Sound Effect ",
        "Boom",
        " Vol ",
        " Pan ",
        " Freq ",
        "%",
        "Video Effect ",
        "Lightning ",
        "Strength ",
        "On ",
        "Toggle",
        "Controls ",
        "Reversed",
        "Game Speed ",
        "Time ",
        "Kill Player",
        " Fire",
        "Get Sulphur ",
        "Score ",
        "1",
        "-2",
        ",",
        " ",
        "Add(1,2)",
    };
    std::mt19937 random(2207);
    int successes = 0;
    for (int round = 0; round < 5000; ++round) {
        std::string text;
        const int length = int(random() % 9u);
        for (int i = 0; i < length; ++i) text += pieces[random() % pieces.size()];
        Command line;
        const ScriptResult r = line.Parse(text, 0);
        ASSERT_GE(r.number, 0) << text;
        ASSERT_LE(r.number, int(text.size())) << text;
        if (r.status) {
            EXPECT_TRUE(line.Empty()) << text;
            continue;
        }
        ++successes;
        const std::string canonical = line.GetNode()->ToText();
        Command again;
        const ScriptResult back = again.Parse(canonical, 0);
        ASSERT_EQ(back.status, 0) << text << " -> " << canonical;
        EXPECT_EQ(back.number, int(canonical.size())) << text << " -> " << canonical;
        EXPECT_EQ(again.TypeCode(), line.TypeCode()) << text;
        EXPECT_EQ(again.ToText(), canonical) << text;
    }
    EXPECT_GT(successes, 300);
}

class PlayerInstructionRecords : public PlayerWorldTest {
  protected:
    void SetUp() override {
        PlayerWorldTest::SetUp();
        StartWorld({"S.k.C", "..o.R"});
    }
};

// Every byte of every corpus line's record damaged: loading, printing, running and saving the
// line never harm it, whatever the world makes of what it runs.
TEST_F(PlayerInstructionRecords, DamagedRecordsNeverHarmTheLine) {
    std::ifstream file(corpus::CorpusPath("instructions_player.txt"));
    std::string line;
    int checked = 0;
    while (std::getline(file, line)) {
        if (line.empty() || line[0] == '#' || line[0] == '@') continue;
        const std::string source = line.substr(0, line.find('\t'));
        Command parsed;
        if (parsed.Parse(source, ObjectScriptFlag).status) continue;
        SCOPED_TRACE(source);
        corpus::ExpectDamagedBytesNeverHarmTheHolder<Command>(testing_support::SaveToBytes(parsed));
        ClearActionQueue();
        ++checked;
    }
    EXPECT_GT(checked, 60);
}

}  // namespace
