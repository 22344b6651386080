#include <gtest/gtest.h>

#include <string>

#include "play/PlayScripts.h"

namespace {

TEST(ScriptPlace, WritesEachKindOfPlace) {
    const std::string longName(60, 'n');
    const struct {
        ScriptPlace place;
        std::string text;
    } cases[] = {
        {ScriptPlace::Global("Life"), "\nin Global Life script"},
        {ScriptPlace::Named("O12", "Clock"), "\nin \"O12\" Clock script"},
        {ScriptPlace::Named("M1", "Move", "\nin monster \""), "\nin monster \"M1\" Move script"},
        {ScriptPlace::Named(longName, "Use"), "\nin \"" + longName + "\" Use script"},
        {ScriptPlace::Named("", "Drop"), "\nin \"\" Drop script"},
        {ScriptPlace::Cell(Point(0, 9), "Enter"), "\nin 1,10 Enter script"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.place.Text(), c.text);
}

// The owner may be renamed or gone by the time its script fails: the place keeps the name it
// had when the script started.
TEST(ScriptPlace, KeepsTheNameAsItWasWhenNoted) {
    std::string name = "Lever";
    const ScriptPlace place = ScriptPlace::Named(name, "Use");
    name = "Something else entirely, and long enough to leave the short buffer";
    EXPECT_EQ(place.Text(), "\nin \"Lever\" Use script");
}

}  // namespace
