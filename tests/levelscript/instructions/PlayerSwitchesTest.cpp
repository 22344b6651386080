/*
 * Checks the player switch instructions Strength, Controls, Autocontrols and Automapping: reading
 * each line from text, the flags a run sets on ThePlayer and gTick, records whose stored mode has
 * no word, and the record layout by version. Run cases share one PlayerWorldTest world, so each
 * case sets the flags it depends on before its line and checks them after through a closure.
 * Records are built with Bytes and either compared with InstructionRecord or loaded through
 * LoadInstruction by code.
 */
#include <gtest/gtest.h>

#include <functional>

#include "InstructionCases.h"
#include "PlayerWorld.h"
#include "play/GameTick.h"
#include "support/CaseName.h"
#include "world/Player.h"

using testing_support::Bytes;

namespace {

// Instruction codes that ExpectKindParse and LoadInstruction take to pick the kind.
enum : int32_t { kControls = 6, kStrength = 14, kAutocontrols = 28, kAutomapping = 49 };

class SwitchParse : public ::testing::TestWithParam<KindParseCase> {};

TEST_P(SwitchParse, ReadsItsKeywordAndSetting) {
    ExpectKindParse(GetParam());
}

// Setting words are matched as prefixes and the rest is left unread: "controls normally" reads
// Normal and leaves "ly", and "Automapping offline" leaves "line". Strength On takes a count only
// when something readable follows, so "xyz" is left over. Off takes no count, so it leaves "5".
INSTANTIATE_TEST_SUITE_P(
    Lines, SwitchParse,
    ::testing::Values(
        KindParseCase{kStrength, {"Strength On", 0, 0, 11, "", "scrinstrength", "Strength On"}},
        KindParseCase{kStrength, {"Strength On 5", 0, 0, 13, "", "scrinstrength", "Strength On 5"}},
        KindParseCase{kStrength,
                      {"Strength On xyz", 0, 0, 12, "", "scrinstrength", "Strength On", "xyz"}},
        KindParseCase{kStrength,
                      {"strength   TOGGLE", 0, 0, 17, "", "scrinstrength", "Strength Toggle"}},
        KindParseCase{kStrength,
                      {"Strength Off 5", 0, 0, 13, "", "scrinstrength", "Strength Off", "5"}},
        KindParseCase{kStrength,
                      {"Strength", 0, 1, 8, "Unknown strength setting", "scrinstrength", ""}},
        KindParseCase{kStrength,
                      {"Strength Maybe", 0, 1, 9, "Unknown strength setting", "scrinstrength", ""}},
        KindParseCase{kStrength, {"Strong On", 0, 1, 0, "Not StrengthData", "scrinstrength", ""}},
        KindParseCase{kControls,
                      {"Controls Reversed", 0, 0, 17, "", "scrincontrols", "Controls Reversed"}},
        KindParseCase{
            kControls,
            {"controls normally", 0, 0, 15, "", "scrincontrols", "Controls Normal", "ly"}},
        KindParseCase{kControls,
                      {"Controls On", 0, 1, 9, "Unknown control mode", "scrincontrols", ""}},
        KindParseCase{kControls, {"Control On", 0, 1, 0, "Not Controls", "scrincontrols", ""}},
        KindParseCase{
            kAutocontrols,
            {"Autocontrols Toggle", 0, 0, 19, "", "scrinautocontrols", "Autocontrols Toggle"}},
        KindParseCase{
            kAutocontrols,
            {"Autocontrols", 0, 1, 12, "Unknown Autocontrols setting", "scrinautocontrols", ""}},
        KindParseCase{
            kAutomapping,
            {"Automapping offline", 0, 0, 15, "", "scrinautomapping", "Automapping Off", "line"}},
        KindParseCase{
            kAutomapping,
            {"Automapping x", 0, 1, 12, "Unknown Automapping setting", "scrinautomapping", ""}}),
    testing_support::CaseName());

class SwitchRun : public PlayerWorldTest {
  protected:
    void SetUp() override {
        PlayerWorldTest::SetUp();
        StartWorld({"S..R"});
    }
};

TEST_F(SwitchRun, EachSettingSetsItsFlag) {
    struct Case {
        std::function<void()> before;
        std::string line;
        std::function<void()> check;
    };
    // Each of these builds a case's check, which compares the fields its line should have set.
    const auto strength = [](uint8_t strong, int32_t pushes) {
        return [=] {
            EXPECT_EQ(ThePlayer.strong, strong);
            EXPECT_EQ(ThePlayer.cratePushes, pushes);
        };
    };
    const auto reversed = [](int32_t flag) {
        return [=] { EXPECT_EQ(gTick.controlsReversedFlag, flag); };
    };
    const auto weak = [] {
        ThePlayer.strong = 0;
        ThePlayer.cratePushes = 7;
    };
    const auto strong = [] {
        ThePlayer.strong = 1;
        ThePlayer.cratePushes = 7;
    };
    // Every Strength line except a counted On leaves cratePushes at -1, and a negative count such
    // as Sub(0,3) also gives -1, while 0 is kept. Toggle treats any nonzero reversal flag as on,
    // so 5 becomes 0. With autocontrols on, Controls Reversed leaves the flag at 0.
    const Case cases[] = {
        {weak, "Strength On", strength(1, -1)},
        {weak, "Strength On 5", strength(1, 5)},
        {weak, "Strength On Sub(0,3)", strength(1, -1)},
        {weak, "Strength On 0", strength(1, 0)},
        {strong, "Strength Off", strength(0, -1)},
        {strong, "Strength Toggle", strength(0, -1)},
        {weak, "Strength Toggle", strength(1, -1)},
        {[] { gTick.controlsReversedFlag = 0; }, "Controls Reversed", reversed(1)},
        {[] { gTick.controlsReversedFlag = 0; }, "Controls Toggle", reversed(1)},
        {[] { gTick.controlsReversedFlag = 5; }, "Controls Toggle", reversed(0)},
        {[] { gTick.controlsReversedFlag = 1; }, "Controls Normal", reversed(0)},
        {[] { ThePlayer.autocontrols = 1; }, "Controls Reversed", reversed(0)},
        {[] { ThePlayer.autocontrols = 0; }, "Autocontrols On",
         [] { EXPECT_EQ(ThePlayer.autocontrols, 1); }},
        {[] { ThePlayer.autocontrols = 1; }, "Autocontrols Toggle",
         [] { EXPECT_EQ(ThePlayer.autocontrols, 0); }},
        {[] { ThePlayer.automapping = 0; }, "Automapping Toggle",
         [] { EXPECT_EQ(ThePlayer.automapping, 1); }},
        {[] { ThePlayer.automapping = 1; }, "Automapping Off",
         [] { EXPECT_EQ(ThePlayer.automapping, 0); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        // Cleared before each case because autocontrols being on keeps Controls Reversed from
        // setting the flag; the one case that wants it on sets it in its before closure.
        ThePlayer.autocontrols = 0;
        c.before();
        const ScriptResult r = RunLine(c.line);
        EXPECT_EQ(r.status, 0) << r.message;
        c.check();
    }
}

TEST_F(SwitchRun, ACountThatFailsLeavesThePlayerStrongWithItsOldPushes) {
    ThePlayer.strong = 0;
    ThePlayer.cratePushes = 4;
    // strong is already 1 when the count fails, so it is set before the count is worked out, and
    // the old pushes stay.
    const ScriptResult r = RunLine("Strength On Div(1,0)");
    EXPECT_EQ(r.message, "Division by zero");
    EXPECT_EQ(ThePlayer.strong, 1);
    EXPECT_EQ(ThePlayer.cratePushes, 4);
}

TEST_F(SwitchRun, AStoredModeNoWordHasPrintsAnErrorAndChangesNothing) {
    // Mode 7 matches no setting word: the record still loads, writes back its "!!!!" error text,
    // and runs with status 0 without changing any flag.
    const struct {
        int32_t code;
        const char* tag;
        const char* text;
    } cases[] = {
        {kStrength, "Stre", "!!!!StrengthData error"},
        {kControls, "Cont", "!!!!ControlsData error"},
        {kAutocontrols, "AuCo", "!!!!Autocontrols error"},
        {kAutomapping, "AuMa", "!!!!Automapping error"},
    };
    for (const auto& c : cases) {
        const std::string tag = c.tag;
        Bytes record;
        // The tag goes in reversed through Raw, followed by version 0 and mode 7.
        record.Raw(std::string(tag.rbegin(), tag.rend())).I16(0).I32(7);
        const auto node = LoadInstruction(c.code, record);
        ASSERT_TRUE(node) << c.tag;
        EXPECT_EQ(node->ToText(), c.text);
        ThePlayer.strong = 1;
        ThePlayer.cratePushes = 3;
        ThePlayer.autocontrols = 1;
        ThePlayer.automapping = 1;
        gTick.controlsReversedFlag = 0;
        EXPECT_EQ(node->Execute(ScriptContext()).status, 0);
        EXPECT_EQ(ThePlayer.strong, 1);
        EXPECT_EQ(ThePlayer.cratePushes, 3);
        EXPECT_EQ(ThePlayer.autocontrols, 1);
        EXPECT_EQ(ThePlayer.automapping, 1);
    }
    // With autocontrols on, a Controls line of any mode still clears the reversal.
    gTick.controlsReversedFlag = 1;
    // autocontrols is still 1, left there by the last pass of the loop.
    const auto controls = LoadInstruction(kControls, Bytes().Tag("Cont").I16(0).I32(7));
    EXPECT_EQ(controls->Execute(ScriptContext()).status, 0);
    EXPECT_EQ(gTick.controlsReversedFlag, 0);
}

TEST(SwitchRecords, StrengthStoresItsCountFromVersionOne) {
    const std::string count = FunctionRecord("5");
    // From version 1, a Strength record holds the mode, then a byte that is 1 for On with a count
    // and 0 for Off, then the count as a function record.
    EXPECT_EQ(InstructionRecord("Strength On 5"),
              std::string(Bytes().Tag("Stre").I16(1).I32(0).U8(1)) + count);
    // Off and Toggle store the count holder too, empty.
    EXPECT_EQ(InstructionRecord("Strength Off"),
              std::string(Bytes().Tag("Stre").I16(1).I32(1).U8(0)) +
                  std::string(Bytes().Tag("Func").I16(0).I32(0)));
    // A version 0 record has no count and loads as plain Strength On. Version 2 is refused, and a
    // header of version -1 loads.
    const auto old = LoadInstruction(kStrength, Bytes().Tag("Stre").I16(0).I32(0));
    ASSERT_TRUE(old);
    EXPECT_EQ(old->ToText(), "Strength On");
    EXPECT_FALSE(LoadInstruction(kStrength, Bytes().Tag("Stre").I16(2).I32(0)));
    EXPECT_TRUE(LoadInstruction(kStrength, Bytes().Tag("Stre").I16(-1)));
    // Automapping On is stored as mode 0 at version 0, and a Controls record of version 1 is
    // refused.
    EXPECT_EQ(InstructionRecord("Automapping On"), std::string(Bytes().Tag("AuMa").I16(0).I32(0)));
    EXPECT_FALSE(LoadInstruction(kControls, Bytes().Tag("Cont").I16(1).I32(0)));
}

}  // namespace
