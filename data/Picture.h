#pragma once

// 8-bit pictures with their 256-entry palettes, as the game's datafiles hold them, and the one
// palette every picture of the game is reduced to.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "data/Canvas.h"

struct PaletteEntry {
    uint8_t r = 0, g = 0, b = 0;  // 0-63, the library's scale
    bool operator==(const PaletteEntry&) const = default;
};
using Palette = std::array<PaletteEntry, 256>;

inline constexpr PaletteEntry MaskColour{63, 0, 63};
inline constexpr int MaskIndex = 255;  // where masked pictures keep the mask colour

// The game's palette: ramps of dark metal, hazard yellow, sulphur, rust, fire and a few more.
// A masked picture's palette has the mask colour at MaskIndex; an opaque one has no such entry.
const Palette& GamePalette(bool masked);

struct IndexedImage {
    int width = 0, height = 0;
    std::vector<uint8_t> pixels;
    Palette palette{};
    bool masked = false;
};

// Reduces a canvas to the game palette (with a light ordered dither when asked); transparent
// pixels become the mask index, and the picture is masked exactly when it has any.
enum class Dither { Off, On };
IndexedImage Reduce(const Canvas& canvas, Dither dither);
// Reduces and marks the picture masked even when no pixel is transparent.
IndexedImage ReduceMasked(const Canvas& canvas, Dither dither);

bool SaveIndexedBmp(const std::string& path, const IndexedImage& image);
bool SaveTrueColourBmp(const std::string& path, const Canvas& canvas);
