#pragma once

// The pictures the toolkit draws: the datafile's 8-bit images turned into bitmaps of the
// screen's 16-bit format with their own palettes, and the entries of the screen-graphics
// datafile (pictures, palettes, fonts) looked up safely by number.

#include <memory>

#include "base/Geometry.h"
#include "platform/OwnedBitmap.h"

struct BITMAP;
struct RGB;
struct FONT;

namespace gui {

// A 16-bit copy of `image` in the colours of `palette` (256 entries); an 8-bit image's mask
// index keeps the mask colour, so masked drawing works on the copy. Null without an image.
OwnedBitmap MakeScreenBitmap(const BITMAP* image, const RGB* palette);

// Entries of the loaded screen-graphics datafile; null when it isn't loaded, the number is
// out of range or the entry is of another kind.
BITMAP* GraphicsBitmap(int entry);
const RGB* GraphicsPalette(int entry);
FONT* GraphicsFont(int entry);

// 16-bit colour from 5-6-5 components.
constexpr int Rgb565(int r, int g, int b) {
    return (r << 11) | (g << 5) | b;
}
inline constexpr int kWhite = 0xFFFF;
inline constexpr int kBlack = 0;

// Fills the rectangle with 0xFFFF in XOR mode: every pixel beneath is inverted.
void InvertRect(BITMAP* page, int left, int top, int right, int bottom);
void InvertArea(BITMAP* page, const Rect& area);

}  // namespace gui
