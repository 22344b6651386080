// Text brought down to a width, on the library's own font: eight pixels a letter.
#include "gui/FitText.h"

#include <allegro.h>
#include <gtest/gtest.h>

namespace {
struct FitCase {
    const char* text;
    int width;
    const char* shown;
};

const FitCase kFits[] = {
    {"Anna", 32, "Anna"},                       // just fits
    {"Annabel", 56, "Annabel"},                 // just fits
    {"Annabel", 55, "Ann..."},                  // a pixel short: the dots take three letters' room
    {"Annabel", 48, "Ann..."},                  // three letters and the dots
    {"Annabel", 47, "An..."},                   // a pixel short of that
    {"Annabel", 24, "..."},                     // room for the dots alone
    {"Annabel", 23, ""},                        // not even the dots
    {"", 0, ""},                                //
    {"Editing \"Annabel\"", 80, "Editing..."},  // marks count as letters do
};
}  // namespace

TEST(FitText, ATextWiderThanItsRoomEndsInDotsWithinIt) {
    ASSERT_EQ(text_length(font, "W"), 8);
    for (const FitCase& c : kFits) {
        const std::string shown = gui::FitToWidth(font, c.text, c.width);
        EXPECT_EQ(shown, c.shown) << c.text << " in " << c.width;
        EXPECT_LE(text_length(font, shown.c_str()), c.width) << c.text;
    }
}
