/*
 * Shifts 5-6-5 field values up to makecol's 0-255 range after masking each to its field width,
 * e.g. green 63 gives 252.
 */
#include "graphics/ScreenColours.h"

#include <allegro.h>

int ScreenColour(int32_t red, int32_t green, int32_t blue) {
    return makecol((red & 31) << 3, (green & 63) << 2, (blue & 31) << 3);
}

int ScreenColourOf8Bit(int32_t red, int32_t green, int32_t blue) {
    return ScreenColour((red & 255) / 8, (green & 255) / 4, (blue & 255) / 8);
}

int ScreenWhite() {
    return ScreenColour(31, 63, 31);
}

int ScreenBlack() {
    return ScreenColour(0, 0, 0);
}
