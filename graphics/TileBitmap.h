#pragma once

// A picture ready for the screen. Every picture of the game is stored as an 8-bit image with a
// palette of its own; a TileBitmap converts it once, when it is made, into a bitmap of the
// screen's colour depth (rotating the palette's hue on the way when asked), so that drawing it
// later is a single plain or masked blit. The palette colour (63, 0, 63) is the transparent one.

#include <array>
#include <cstdint>

#include "base/Geometry.h"
#include "platform/OwnedBitmap.h"

struct BITMAP;
struct RGB;
struct RLE_SPRITE;

using Palette256 = std::array<PaletteColour, 256>;

// Whether a picture's transparent colour lets what lies under it show through.
enum class Masking { Opaque, Masked };
// Where a picture goes when it is made: among the driver's system bitmaps, or in video memory
// when the driver blits from there in hardware.
enum class Storage { System, PreferVideo };

inline constexpr PaletteColour kTransparentColour{63, 0, 63};

constexpr bool SameColour(const PaletteColour& a, const PaletteColour& b) {
    return a.r == b.r && a.g == b.g && a.b == b.b;
}

Palette256 ToPalette(const RGB* palette);
// Whether any of the 256 colours is the transparent one.
bool HasTransparentColour(const Palette256& palette);
// The palette with its hue turned by `hueShift` degrees (360 a full turn; negative turns the
// other way). Greys stay grey; when masked the transparent colour stays as it is and no other
// colour becomes it.
Palette256 RotateHue(const Palette256& palette, Masking masking, int32_t hueShift);

// The palette with every colour but the transparent one scaled by red / 255, green / 255 and
// blue / 255 per component (0-255 each): the tint of the lightning frames.
Palette256 TintPalette(const Palette256& palette, int32_t red, int32_t green, int32_t blue);

class TileBitmap {
  public:
    TileBitmap() = default;
    TileBitmap(const BITMAP* image, const Palette256& palette, Masking masking, Storage storage,
               int32_t hueShift);
    TileBitmap(const TileBitmap&) = delete;
    TileBitmap& operator=(const TileBitmap&) = delete;
    TileBitmap(TileBitmap&& other) noexcept;
    TileBitmap& operator=(TileBitmap&& other) noexcept;
    virtual ~TileBitmap();

    // Replaces the picture by `image` (8-bit) converted through `palette`, hue-rotated.
    void Create(const BITMAP* image, const Palette256& palette, Masking masking, Storage storage,
                int32_t hueShift);
    void Release();
    // Copies `source` (inclusive corners) of the picture to `at` on `destination`; nothing when
    // the picture is empty. The whole of a picture in memory drawn masked goes through a
    // run-length copy of it, made on its first such drawing: the same pixels, drawn faster.
    void Draw(BITMAP* destination, const Rect& source, const Point& at, Masking masking) const;

    bool Empty() const { return bitmap_ == nullptr; }
    const BITMAP* Bitmap() const { return bitmap_; }
    Point Size() const;

    // A bitmap in video memory when the driver blits video to video in hardware, otherwise one
    // of the driver's system bitmaps, otherwise a memory bitmap.
    static BITMAP* CreateDisplayBitmap(int width, int height);

  private:
    // The run-length copy for masked drawing of the whole picture, or null when there is none.
    RLE_SPRITE* RunLengthCopy() const;

    BITMAP* bitmap_ = nullptr;
    mutable RLE_SPRITE* runLength_ = nullptr;
};
