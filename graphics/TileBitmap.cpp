/*
 * Converts 8-bit paletted pictures into bitmaps of the screen's colour depth and owns them.
 * Palettes are first hue-rotated (through RotateColour's hue model with a brightness correction)
 * or tinted. Convert then maps all 256 entries to screen colours once and writes each pixel
 * through that table. TileBitmap::Create decides where the result lives: either the memory
 * conversion is kept, or it is copied into a video or system bitmap when the driver can blit from
 * there. The class owns its bitmap and a run-length sprite made lazily for masked whole-picture
 * draws; it can be moved but not copied.
 */
#include "graphics/TileBitmap.h"

#include <allegro.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/Devices.h"

namespace {
constexpr double kOneSixtyThird = 0.015873015873015872;
// Converts degrees to the 0-6 hue scale, on which 360 degrees is 6, a full turn.
constexpr double kSixthOfTurnPerDegree = 0.016666666666666666;
constexpr double kOneSixth = 0.16666666666666666;
// Close to a third of pi, and kept so: the brightness of a hue depends on it.
constexpr double kHueToRadians = 1.0476190476190474;

// How bright a hue looks, 0 (yellow) to 1 (blue), on the hue scale 0-6.
double Brightness(double hue) {
    // kHueToRadians is about pi/3, so hue 1.5 gives about 0, hue 4.5 about 1, and hues 0 and 3
    // give 0.5.
    return (1.0 - std::sin(hue * kHueToRadians)) * 0.5;
}

uint8_t ToSixtyThirds(double value) {
    // Truncates, so 0.999 becomes 62 and 1.0 gives 63.
    return static_cast<uint8_t>(std::trunc(value * 63.0));
}

PaletteColour FromComponents(double r, double g, double b) {
    return PaletteColour{ToSixtyThirds(r), ToSixtyThirds(g), ToSixtyThirds(b)};
}

double HueOf(double r, double g, double b, double max, double min) {
    // The hue is picked by which component is smallest: red (1,0,0) gives 6, yellow (1,1,0) 1,
    // green 2, cyan 3, blue 4 and magenta 5. max must differ from min, which RotateColour checks
    // first.
    if (r == min) return 3.0 - (g - b) / (max - min);
    if (g == min) return 5.0 - (b - r) / (max - min);
    return 1.0 - (r - g) / (max - min);
}

double TurnHue(double hue, int32_t hueShift) {
    double turned = hue + hueShift * kSixthOfTurnPerDegree;
    // Whole turns are removed toward zero, and a negative result is then lifted into 0-6. For
    // example, 1 turned by -120 degrees is -1, which becomes 5, and 5 turned by 120 is 7, which
    // becomes 1.
    turned -= 6.0 * std::trunc(turned * kOneSixth);
    return turned < 0.0 ? turned + 6.0 : turned;
}

PaletteColour RotateColour(const PaletteColour& colour, int32_t hueShift) {
    const double r = colour.r * kOneSixtyThird;
    const double g = colour.g * kOneSixtyThird;
    const double b = colour.b * kOneSixtyThird;
    double max = std::max({r, g, b});
    double min = std::min({r, g, b});
    double white = 1.0 - max;
    // Greys have no hue, so they come back as they were and the shift is ignored.
    if (max == min) {
        const double grey = 1.0 - white;
        return FromComponents(grey, grey, grey);
    }
    const double hue = HueOf(r, g, b, max, min);
    const double turned = TurnHue(hue, hueShift);
    // d is how much lower the turned hue's Brightness value is than the original's. When d is
    // positive, white grows and min rises, so max = 1 - white falls. When d is negative, both
    // shrink in proportion, so max rises and min falls.
    const double d = Brightness(hue) - Brightness(turned);
    if (d >= 0.0) {
        white += (1.0 - white) * d * 0.5;
        min += (1.0 - min) * d * 0.25;
    } else {
        white -= white * -d * 0.5;
        min -= min * -d * 0.25;
    }
    max = 1.0 - white;
    // turned lies in 0-6, so sector is 0-5. In odd sectors the middle component falls as the hue
    // grows, so f is mirrored: at turned 1.25, f becomes 0.75, and red, the middle component
    // there, sits three quarters of the way from min to max.
    const int sector = static_cast<int>(std::floor(turned));
    double f = turned - sector;
    if (sector % 2 == 1) f = 1.0 - f;
    const double mid = min + f * (max - min);
    switch (sector % 6) {
        case 0:
            return FromComponents(max, mid, min);
        case 1:
            return FromComponents(mid, max, min);
        case 2:
            return FromComponents(min, max, mid);
        case 3:
            return FromComponents(min, mid, max);
        case 4:
            return FromComponents(mid, min, max);
        default:
            return FromComponents(max, min, mid);
    }
}

template <class Pixel>
void WriteLine(Pixel* to, const uint8_t* from, int width, const std::array<int, 256>& colours) {
    // Each source byte indexes the colour table, and Pixel sets the width of one destination
    // pixel.
    for (int x = 0; x < width; ++x) to[x] = Pixel(colours[from[x]]);
}

// A memory bitmap of the current colour depth with `image` converted through `palette`.
BITMAP* Convert(const BITMAP* image, const Palette256& palette) {
    BITMAP* out = create_bitmap(image->w, image->h);
    // Gives null when allocation fails, which Create treats as no picture.
    if (out == nullptr) return nullptr;
    const int depth = bitmap_color_depth(out);
    std::array<int, 256> colours{};
    for (size_t i = 0; i < colours.size(); ++i) {
        const PaletteColour& c = palette[i];
        // Palette components are 0-63; the mask keeps the index in range, and _rgb_scale_6 widens
        // each component to 0-255 for makecol_depth.
        colours[i] = makecol_depth(depth, _rgb_scale_6[c.r & 63], _rgb_scale_6[c.g & 63],
                                   _rgb_scale_6[c.b & 63]);
    }
    // A new memory bitmap's lines are written straight at the depths the game uses.
    for (int y = 0; y < image->h; ++y) {
        const uint8_t* from = image->line[y];
        switch (depth) {
            case 15:
            case 16:
                WriteLine(reinterpret_cast<uint16_t*>(out->line[y]), from, image->w, colours);
                break;
            case 32:
                WriteLine(reinterpret_cast<uint32_t*>(out->line[y]), from, image->w, colours);
                break;
            default:
                // Any other depth, such as 24 bits, goes pixel by pixel through putpixel.
                for (int x = 0; x < image->w; ++x) putpixel(out, x, y, colours[from[x]]);
        }
    }
    return out;
}

BITMAP* CreateSystemBitmap(int width, int height) {
    BITMAP* b = Devices().display->CreateSystemBitmap(width, height);
    // Falls back to a plain memory bitmap when the display device gives none.
    return b != nullptr ? b : create_bitmap(width, height);
}
}  // namespace

Palette256 ToPalette(const RGB* palette) {
    Palette256 out;
    for (size_t i = 0; i < out.size(); ++i)
        out[i] = PaletteColour{palette[i].r, palette[i].g, palette[i].b};
    return out;
}

bool HasTransparentColour(const Palette256& palette) {
    for (const PaletteColour& c : palette)
        if (SameColour(c, kTransparentColour)) return true;
    return false;
}

Palette256 RotateHue(const Palette256& palette, Masking masking, int32_t hueShift) {
    // A zero shift returns the palette unchanged, so unrotated pictures never pass through
    // RotateColour's rounding.
    if (hueShift == 0) return palette;
    const bool masked = masking == Masking::Masked;
    Palette256 out;
    for (size_t i = 0; i < palette.size(); ++i) {
        if (masked && SameColour(palette[i], kTransparentColour)) {
            out[i] = palette[i];
            continue;
        }
        out[i] = RotateColour(palette[i], hueShift);
        // A rotated colour that lands on (63, 0, 63) is nudged to green 1, so it stays visible
        // instead of becoming see-through.
        if (masked && SameColour(out[i], kTransparentColour)) out[i].g = 1;
    }
    return out;
}

Palette256 TintPalette(const Palette256& palette, int32_t red, int32_t green, int32_t blue) {
    // The factors are clamped to 0-255, and each component is scaled with integer division: 63
    // with factor 128 gives 63 * 128 / 255 = 31.
    red = std::clamp(red, 0, 255);
    green = std::clamp(green, 0, 255);
    blue = std::clamp(blue, 0, 255);
    Palette256 out = palette;
    for (PaletteColour& c : out) {
        if (SameColour(c, kTransparentColour)) continue;
        c = PaletteColour{uint8_t(c.r * red / 255), uint8_t(c.g * green / 255),
                          uint8_t(c.b * blue / 255)};
    }
    return out;
}

TileBitmap::TileBitmap(const BITMAP* image, const Palette256& palette, Masking masking,
                       Storage storage, int32_t hueShift) {
    Create(image, palette, masking, storage, hueShift);
}

// The moved-from object is left empty, so its destructor frees nothing.
TileBitmap::TileBitmap(TileBitmap&& other) noexcept
    : bitmap_(std::exchange(other.bitmap_, nullptr)),
      runLength_(std::exchange(other.runLength_, nullptr)) {}

TileBitmap& TileBitmap::operator=(TileBitmap&& other) noexcept {
    // The self check keeps Release from freeing the bitmap that is about to be taken over.
    if (this != &other) {
        Release();
        bitmap_ = std::exchange(other.bitmap_, nullptr);
        runLength_ = std::exchange(other.runLength_, nullptr);
    }
    return *this;
}

TileBitmap::~TileBitmap() {
    Release();
}

void TileBitmap::Create(const BITMAP* image, const Palette256& palette, Masking masking,
                        Storage storage, int32_t hueShift) {
    // Releasing first means any early return leaves the object empty. Only 8-bit images are
    // accepted.
    Release();
    if (image == nullptr || bitmap_color_depth(const_cast<BITMAP*>(image)) != 8) return;
    BITMAP* converted = Convert(image, RotateHue(palette, masking, hueShift));
    if (converted == nullptr) return;
    // Masked pictures stay in memory when the hardware cannot do masked blits from video memory.
    // Memory pictures are also the only ones RunLengthCopy turns into run-length sprites.
    const bool memory = masking == Masking::Masked && !(gfx_capabilities & GFX_HW_VRAM_BLIT_MASKED);
    if (memory) {
        bitmap_ = converted;
        return;
    }
    bitmap_ = storage == Storage::PreferVideo ? CreateDisplayBitmap(image->w, image->h)
                                              : CreateSystemBitmap(image->w, image->h);
    // When the requested bitmap could not be made, or is just another memory bitmap, the
    // conversion itself is kept rather than copied.
    if (bitmap_ == nullptr || is_memory_bitmap(bitmap_)) {
        if (bitmap_ != nullptr) destroy_bitmap(bitmap_);
        bitmap_ = converted;
        return;
    }
    blit(converted, bitmap_, 0, 0, 0, 0, image->w, image->h);
    destroy_bitmap(converted);
}

void TileBitmap::Release() {
    // After the library has shut down (a global destroyed at exit) the memory goes with the
    // process instead.
    if (system_driver != nullptr) {
        if (runLength_ != nullptr) destroy_rle_sprite(runLength_);
        if (bitmap_ != nullptr) destroy_bitmap(bitmap_);
    }
    // Both pointers are cleared in every case, so Release may be called again and the destructor
    // after it does nothing.
    runLength_ = nullptr;
    bitmap_ = nullptr;
}

void TileBitmap::Draw(BITMAP* destination, const Rect& source, const Point& at,
                      Masking masking) const {
    if (bitmap_ == nullptr || destination == nullptr) return;
    const bool masked = masking == Masking::Masked;
    const Point size = source.Size();
    if (size.x <= 0 || size.y <= 0) return;
    // whole holds only when the source covers the entire bitmap from its top-left corner.
    const bool whole = source.topLeft == Point(0, 0) && size == Point(bitmap_->w, bitmap_->h);
    if (masked && whole) {
        // RunLengthCopy gives null for bitmaps outside memory, which then fall back to
        // masked_blit.
        if (RLE_SPRITE* runs = RunLengthCopy()) {
            draw_rle_sprite(destination, runs, at.x, at.y);
            return;
        }
    }
    if (masked) {
        masked_blit(bitmap_, destination, source.Left(), source.Top(), at.x, at.y, size.x, size.y);
    } else {
        blit(bitmap_, destination, source.Left(), source.Top(), at.x, at.y, size.x, size.y);
    }
}

RLE_SPRITE* TileBitmap::RunLengthCopy() const {
    // The sprite is made on the first request and kept in the mutable member. If get_rle_sprite
    // returns null, the next call tries again.
    if (runLength_ == nullptr && is_memory_bitmap(bitmap_)) runLength_ = get_rle_sprite(bitmap_);
    return runLength_;
}

Point TileBitmap::Size() const {
    return bitmap_ == nullptr ? Point(0, 0) : Point(bitmap_->w, bitmap_->h);
}

BITMAP* TileBitmap::CreateDisplayBitmap(int width, int height) {
    // Video memory is tried only with a graphics driver that does hardware video-to-video blits;
    // any failure falls through to CreateSystemBitmap.
    if (gfx_driver != nullptr && (gfx_capabilities & GFX_HW_VRAM_BLIT)) {
        if (BITMAP* video = create_video_bitmap(width, height)) return video;
    }
    return CreateSystemBitmap(width, height);
}
