// The status panel's texts and the message line's wrapping.
#include <gtest/gtest.h>

#include "graphics/StatusTexts.h"
#include "world/Player.h"

namespace {
// For 125 seconds the parts are "02:" and "05". The colon shows at ticks 0, 29 and 120 and is a
// space at 30 and 90. At 6000 seconds the minutes grow to three digits rather than being capped.
TEST(Clock, ShowsMinutesAndSecondsWithABlinkingColon) {
    EXPECT_EQ(ClockText(125, 0).minutes, "02:");
    EXPECT_EQ(ClockText(125, 29).minutes, "02:");
    EXPECT_EQ(ClockText(125, 30).minutes, "02 ");
    EXPECT_EQ(ClockText(125, 90).minutes, "02 ");
    EXPECT_EQ(ClockText(125, 120).minutes, "02:");
    EXPECT_EQ(ClockText(125, 0).seconds, "05");
    EXPECT_EQ(ClockText(0, 0).minutes + ClockText(0, 0).seconds, "00:00");
    EXPECT_EQ(ClockText(6000, 0).minutes + ClockText(6000, 0).seconds, "100:00");
}

// Neither number is padded, and a level needing no sulphur still reads "0/0".
TEST(Sulphur, IsHeldSlashNeeded) {
    EXPECT_EQ(SulphurText(3, 10), "3/10");
    EXPECT_EQ(SulphurText(0, 0), "0/0");
}

// The third argument decides the outcome here: 3 of 10 sulphur asks for sulphur, and reaching 10
// switches to the robot. Once escaping is set, every line reads ESCAPE!, and the colour changes
// with it: (0, 63, 31) at 10 and (12, 25, 31) at 45.
TEST(Objective, FollowsTheLevelFromSulphurToRobotToEscape) {
    Player p;
    p.sulphur = 3;
    ObjectiveLines o = CurrentObjective(p, 10, 0);
    EXPECT_EQ(o.lines, (std::array<std::string, 3>{"Collect", "Sulphur", ""}));
    EXPECT_EQ(std::tie(o.red, o.green, o.blue), std::make_tuple(31, 63, 31));
    p.sulphur = 10;
    o = CurrentObjective(p, 10, 0);
    EXPECT_EQ(o.lines, (std::array<std::string, 3>{"Collect", "Control", "Robot"}));
    EXPECT_EQ(std::tie(o.red, o.green, o.blue), std::make_tuple(12, 63, 31));
    p.escaping = 1;
    o = CurrentObjective(p, 10, 10);
    EXPECT_EQ(o.lines, (std::array<std::string, 3>{"ESCAPE!", "ESCAPE!", "ESCAPE!"}));
    EXPECT_EQ(std::tie(o.red, o.green, o.blue), std::make_tuple(0, 63, 31));
    o = CurrentObjective(p, 10, 45);
    EXPECT_EQ(std::tie(o.red, o.green, o.blue), std::make_tuple(12, 25, 31));
}

TEST(Notice, PausedBeatsGameOverBeatsTheLevelName) {
    struct Case {
        bool paused;
        int32_t lives, deathTicks, tick;
        Notice expected;
    };
    // Pausing wins even with lives left. With no lives, a non-zero deathTicks means GameOver,
    // while 0 gives the level name. With lives left, the name shows through tick 119 and is gone
    // at 120.
    const Case cases[] = {
        {true, 0, 10, 0, Notice::Paused},    {false, 0, 10, 0, Notice::GameOver},
        {false, 0, 0, 0, Notice::LevelName}, {false, 1, 10, 119, Notice::LevelName},
        {false, 1, 10, 120, Notice::None},   {false, 0, 1, 500, Notice::GameOver},
        {true, 3, 0, 500, Notice::Paused},
    };
    for (const Case& c : cases) {
        Player p;
        p.lives = c.lives;
        p.deathTicks = c.deathTicks;
        EXPECT_EQ(CurrentNotice(c.paused, p, c.tick), c.expected)
            << c.paused << " " << c.lives << " " << c.deathTicks << " " << c.tick;
    }
}

// Every character is 10 pixels wide.
int Width(const std::string& text) {
    // A width in the cases below is the character count times 10, for example "Fire Blanket" is 12
    // characters and so 120.
    return int(text.size()) * 10;
}

TEST(PocketName, StaysWholeWhenItFitsAndIsSplitAtSpacesOtherwise) {
    struct Case {
        const char* name;
        std::vector<std::string> lines;
    };
    // The limit is 100 and inclusive, as "Blueprints" shows. "A B C D E" is 90, so adding " F"
    // would pass 100. A lone word too wide is never cut, and an empty name still gives one empty
    // line.
    const Case cases[] = {
        {"RCD 1", {"RCD 1"}},                   // 50: fits
        {"Blueprints", {"Blueprints"}},         // 100: just fits
        {"Fire Blanket", {"Fire", "Blanket"}},  // 120
        {"Extinguisher", {"Extinguisher"}},     // one word too wide keeps its line
        {"A B C D E F G H", {"A B C D E", "F G H"}},
        {"", {""}},
    };
    for (const Case& c : cases) EXPECT_EQ(PocketNameLines(c.name, Width, 100), c.lines) << c.name;
}

struct WrapCase {
    const char* text;
    int width;
    std::vector<std::string> lines;
};

class Wrap : public ::testing::TestWithParam<WrapCase> {};

TEST_P(Wrap, BreaksAtSpacesAndLineFeeds) {
    // Each line gains a trailing space, and a line feed becomes a space. At width 80, "one" and
    // "two" do not share a line, although "one two " measures 80. A word wider than the limit gets
    // a leading empty line, but not when a shorter word comes first. Doubled and trailing spaces
    // are kept.
    EXPECT_EQ(WrapMessage(GetParam().text, Width, GetParam().width), GetParam().lines);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, Wrap,
    ::testing::Values(WrapCase{"", 640, {" "}}, WrapCase{"Hello", 640, {"Hello "}},
                      WrapCase{"one two three", 100, {"one two ", "three "}},
                      WrapCase{"one two three", 80, {"one ", "two ", "three "}},
                      WrapCase{"one\ntwo", 640, {"one two "}},
                      WrapCase{"abcdefghijklmnop x", 100, {"", "abcdefghijklmnop ", "x "}},
                      WrapCase{"ab abcdefghijklmnop x", 100, {"ab ", "abcdefghijklmnop ", "x "}},
                      WrapCase{"a  b", 640, {"a  b "}},
                      WrapCase{"trailing ", 640, {"trailing  "}}));
}  // namespace
