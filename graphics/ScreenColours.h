#pragma once

// The colours the game draws with, given as the 16-bit screen's own fields: red 0-31, green
// 0-63, blue 0-31. They are made for the current colour depth, so they are asked for each time.

#include <cstdint>

int ScreenColour(int32_t red, int32_t green, int32_t blue);
// A colour given as 0-255 per component, cut down to the screen's fields (red / 8, green / 4,
// blue / 8).
int ScreenColourOf8Bit(int32_t red, int32_t green, int32_t blue);
int ScreenWhite();
int ScreenBlack();
