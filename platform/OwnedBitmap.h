#pragma once

// A bitmap of the game library held by the game: freed with its owner while the library runs,
// and left to the process when the owner outlives the library (a global destroyed at exit).
// Also the game's own palette entry, so that records can hold a palette without the library.

#include <cstdint>
#include <memory>

struct BITMAP;

struct BitmapDeleter {
    void operator()(BITMAP* b) const;
};
using OwnedBitmap = std::unique_ptr<BITMAP, BitmapDeleter>;

// One palette entry, 0-63 per channel as the library keeps them.
struct PaletteColour {
    uint8_t r = 0;
    uint8_t g = 0;
    uint8_t b = 0;
};

// The bytes of row `y` of an 8-bit bitmap.
uint8_t* BitmapRow(BITMAP* bitmap, int y);
