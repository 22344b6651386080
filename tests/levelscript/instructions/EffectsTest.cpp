/*
 * Tests the Sound Effect and Video Effect instructions. It covers parsing with defaults and fixed
 * option order, the single Action each successful run queues with its values scaled, refusals that
 * queue nothing, stored numbers outside the sound and effect tables, and the record layout, which
 * puts pan before volume. Run tests use a one-row world whose action queue is cleared first.
 */
#include <gtest/gtest.h>

#include "InstructionCases.h"
#include "PlayerWorld.h"
#include "play/ActionQueue.h"
#include "support/CaseName.h"

using testing_support::Bytes;

namespace {

enum : int32_t { kVideoEffect = 9, kSoundEffect = 10 };

class EffectParse : public ::testing::TestWithParam<KindParseCase> {};

TEST_P(EffectParse, ReadsTheEffectAndItsParts) {
    ExpectKindParse(GetParam());
}

// The canonical text of a bare Boom. Parsing fills in Vol 100%, Pan 0 and Freq 100% when they are
// left out.
constexpr const char* kBoom = "Sound Effect Boom Vol 100% Pan 0 Freq 100%";

// Options must come in the order Vol, Pan, Freq. "Freq 200% Vol 50%" stops at 28 after Freq and
// leaves "vol 50%" unread. "Boomerang" reads Boom and leaves "erang". Lightning with only two
// colours fails at 26, where a comma was wanted.
INSTANTIATE_TEST_SUITE_P(
    Lines, EffectParse,
    ::testing::Values(
        KindParseCase{kSoundEffect, {"Sound Effect Boom", 0, 0, 17, "", "scrinsoundeffect", kBoom}},
        KindParseCase{kSoundEffect,
                      {"sound effect boom vol 50% pan -100 freq 200%", 0, 0, 44, "",
                       "scrinsoundeffect", "Sound Effect Boom Vol 50% Pan -100 Freq 200%"}},
        KindParseCase{kSoundEffect,
                      {"SoundEffect Tick", 0, 0, 16, "", "scrinsoundeffect",
                       "Sound Effect Tick Vol 100% Pan 0 Freq 100%"}},
        KindParseCase{
            kSoundEffect,
            {"Sound Effect", 0, 1, 12, "Unknown Sound Effect type", "scrinsoundeffect", ""}},
        KindParseCase{kSoundEffect, {"Sound", 0, 1, 0, "Not SoundEffect", "scrinsoundeffect", ""}},
        KindParseCase{kSoundEffect,
                      {"Sound Effect Boom Vol 50", 0, 1, 24, "Missing %", "scrinsoundeffect", ""}},
        KindParseCase{kSoundEffect,
                      {"Sound Effect Boom Freq 200% Vol 50%", 0, 0, 28, "", "scrinsoundeffect",
                       "Sound Effect Boom Vol 100% Pan 0 Freq 200%", "vol 50%"}},
        KindParseCase{kSoundEffect,
                      {"Sound Effect Boomerang", 0, 0, 17, "", "scrinsoundeffect", kBoom, "erang"}},
        KindParseCase{kVideoEffect,
                      {"Video Effect HStripes 255,0,0", 0, 0, 29, "", "scrinvideo",
                       "Video Effect HStripes 255,0,0"}},
        KindParseCase{kVideoEffect,
                      {"video effect lightning 1 , 2 , 3", 0, 0, 32, "", "scrinvideo",
                       "Video Effect Lightning 1,2,3"}},
        KindParseCase{kVideoEffect,
                      {"Video Effect Lightning 0,0", 0, 1, 26, "Missing ,", "scrinvideo", ""}},
        KindParseCase{
            kVideoEffect,
            {"Video Effect Flash 1,2,3", 0, 1, 13, "Unknown video effect", "scrinvideo", ""}},
        KindParseCase{kVideoEffect, {"Video 1,2,3", 0, 1, 0, "Not VideoEffect", "scrinvideo", ""}}),
    testing_support::CaseName());

class EffectRun : public PlayerWorldTest {
  protected:
    void SetUp() override {
        PlayerWorldTest::SetUp();
        StartWorld({"S..R"});
        // Starts every test from an empty queue, since the checks count queued actions.
        ClearActionQueue();
    }
};

// Volume maps 0..100% to 0..255, so 50% truncates to 127. Pan maps -100..100 to 0..255, so 0
// becomes 127, -100 becomes 0 and 100 becomes 255. Frequency is the percentage times 10, so 25%
// becomes 250 and 200% becomes 2000.
TEST_F(EffectRun, ASoundQueuesItsScaledValues) {
    const struct {
        const char* line;
        int32_t sample, pan, volume, frequency;
    } cases[] = {
        {"Sound Effect Boom", 6, 127, 255, 1000},
        {"sound effect boom vol 50% pan -100 freq 200%", 6, 0, 127, 2000},
        {"Sound Effect VCRLoadMotor Vol 0% Pan 100 Freq 25%", 30, 255, 0, 250},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        ClearActionQueue();
        ASSERT_EQ(RunLine(c.line).status, 0);
        ASSERT_EQ(ActionQueue.size(), 1u);
        const Action& a = ActionQueue.front();
        EXPECT_EQ(a.Kind(), ActionKind::Sound);
        EXPECT_EQ(a.sample, c.sample);
        EXPECT_EQ(a.pan, c.pan);
        EXPECT_EQ(a.volume, c.volume);
        EXPECT_EQ(a.frequency, c.frequency);
    }
}

// "Vol 101% Pan -101" reports the pan, so pan is checked before volume. Colours are evaluated and
// checked one at a time, in order. A green of 256 is reported before blue's Div(1,0) is reached,
// while a green Div(1,0) fails before blue's 300 is checked.
TEST_F(EffectRun, ValuesOutOfRangeQueueNothing) {
    const struct {
        const char* line;
        const char* message;
    } cases[] = {
        {"Sound Effect Boom Pan 101",
         "Sound Effect: Pan value was out of range -100 to 100 (was 101)"},
        {"Sound Effect Boom Freq 20%",
         "Sound Effect: Frequency value was out of range 25% to 400% (was 20%)"},
        {"Sound Effect Boom Vol 101% Pan -101",
         "Sound Effect: Pan value was out of range -100 to 100 (was -101)"},
        {"Sound Effect Boom Vol -1%",
         "Sound Effect: Volume value was out of range 0 to 100 (was -1)"},
        {"Video Effect VStripes 300,0,0",
         "Video Effect: Red value must be in range 0-255 (was 300)"},
        {"Video Effect VStripes 0,256,Div(1,0)",
         "Video Effect: Green value must be in range 0-255 (was 256)"},
        {"Video Effect VStripes 0,0,-1",
         "Video Effect: Blue value must be in range 0-255 (was -1)"},
        {"Video Effect VStripes 1,Div(1,0),300", "Division by zero"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        EXPECT_EQ(RunLine(c.line).message, c.message);
        EXPECT_TRUE(ActionQueue.empty());
    }
}

TEST_F(EffectRun, AVideoEffectQueuesItsKindAndColour) {
    ASSERT_EQ(RunLine("Video Effect HStripes 255,10,20").status, 0);
    ASSERT_EQ(ActionQueue.size(), 1u);
    const Action& a = ActionQueue.front();
    EXPECT_EQ(a.Kind(), ActionKind::VideoEffect);
    EXPECT_EQ(a.effectType, 1);
    EXPECT_EQ(a.red, 255);
    EXPECT_EQ(a.green, 10);
    EXPECT_EQ(a.blue, 20);
}

// A damaged record may hold a sound or an effect the game doesn't have: refused when run,
// never looked up.
TEST_F(EffectRun, StoredNumbersOutsideTheTablesAreRefused) {
    // The same three operands read as pan 1, volume 2 and frequency 3 in the sound text, which
    // shows that pan is stored first.
    const std::string colours = FunctionRecord("1") + FunctionRecord("2") + FunctionRecord("3");
    const struct {
        int32_t code;
        std::string record;
        const char* text;
        const char* message;
    } cases[] = {
        {kSoundEffect, std::string(Bytes().Tag("SFXD").I16(0).I32(31)) + colours,
         "Sound Effect !!!ERROR!!! Vol 2% Pan 1 Freq 3%",
         "Sound Effect: Unknown sound effect (was 31)"},
        {kSoundEffect,
         std::string(Bytes().Tag("SFXD").I16(0).I32(-1)) + FunctionRecord("0") +
             FunctionRecord("100") + FunctionRecord("100"),
         "Sound Effect !!!ERROR!!! Vol 100% Pan 0 Freq 100%",
         "Sound Effect: Unknown sound effect (was -1)"},
        {kVideoEffect, std::string(Bytes().Tag("VFXD").I16(0).I32(3)) + colours,
         "Video Effect 1,2,3", "Video Effect: Unknown video effect (was 3)"},
    };
    // Each record loads and prints with an error mark in place of the name. Running it fails and
    // queues nothing.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const auto node = LoadInstruction(c.code, c.record);
        ASSERT_TRUE(node);
        EXPECT_EQ(node->ToText(), c.text);
        const ScriptResult r = node->Execute(ScriptContext());
        EXPECT_EQ(r.status, 1);
        EXPECT_EQ(r.message, c.message);
        EXPECT_TRUE(ActionQueue.empty());
    }
}

// Tick is stored as 29 and Lightning as 2, each followed by its three function operands. A 16-bit
// field of 1 is refused, while -1 loads a Video Effect. A Video Effect record whose colour
// operands are absent fails to load.
TEST(EffectRecords, TheSoundStoresPanBeforeVolume) {
    EXPECT_EQ(InstructionRecord("Sound Effect Tick Vol 50% Pan -20 Freq 150%"),
              std::string(Bytes().Tag("SFXD").I16(0).I32(29)) + FunctionRecord("-20") +
                  FunctionRecord("50") + FunctionRecord("150"));
    EXPECT_EQ(InstructionRecord("Video Effect Lightning 1,2,3"),
              std::string(Bytes().Tag("VFXD").I16(0).I32(2)) + FunctionRecord("1") +
                  FunctionRecord("2") + FunctionRecord("3"));
    EXPECT_FALSE(LoadInstruction(kSoundEffect, Bytes().Tag("SFXD").I16(1).I32(0)));
    EXPECT_TRUE(LoadInstruction(kVideoEffect, Bytes().Tag("VFXD").I16(-1)));
    EXPECT_FALSE(LoadInstruction(kVideoEffect, Bytes().Tag("VFXD").I16(0).I32(0)));
}

}  // namespace
