/*
 * Builds the game's single 256-entry palette from colour ramps, reduces full-colour canvases onto
 * it and saves pictures as uncompressed BMP files. GamePalette builds the opaque and masked
 * palettes once; Reduce maps each pixel through a nearest-entry lookup over every 6-bit colour,
 * built on first use and optionally nudged by a 4x4 ordered dither, and gives transparent pixels
 * the mask index. Both save functions share one header writer.
 */
#include "data/Picture.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <memory>

namespace {
struct Ramp {
    int count;
    PaletteEntry from, via, to;  // 0-63
};

// The ramps of the game palette, dark to light. The counts add up to 255 entries after black.
constexpr Ramp kRamps[] = {
    {40, {2, 2, 2}, {30, 30, 30}, {63, 63, 63}},     // neutral greys
    {32, {3, 4, 6}, {22, 25, 30}, {52, 56, 62}},     // blue steel
    {32, {8, 6, 0}, {44, 36, 2}, {63, 62, 30}},      // hazard yellow
    {20, {16, 6, 0}, {50, 24, 2}, {63, 46, 18}},     // orange
    {20, {12, 0, 0}, {44, 6, 4}, {63, 34, 26}},      // red
    {24, {2, 8, 2}, {18, 38, 8}, {44, 63, 30}},      // green
    {22, {0, 3, 12}, {10, 22, 48}, {40, 52, 63}},    // blue
    {22, {9, 5, 3}, {30, 18, 9}, {54, 38, 24}},      // rust and wood
    {14, {0, 8, 10}, {8, 34, 38}, {36, 62, 62}},     // teal
    {12, {8, 0, 12}, {30, 10, 42}, {54, 36, 63}},    // violet
    {10, {30, 18, 12}, {48, 34, 24}, {63, 52, 42}},  // skin
    {6, {40, 40, 34}, {52, 50, 40}, {63, 63, 54}},   // warm light
    {1, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}},            // spare black
};

PaletteEntry Lerp(PaletteEntry a, PaletteEntry b, double t) {
    auto l = [t](int x, int y) { return uint8_t(std::lround(x + (y - x) * t)); };
    return {l(a.r, b.r), l(a.g, b.g), l(a.b, b.b)};
}

// Entry 0 stays black from the zero-initialised array; ramps fill entries 1 onward, and their
// counts (40 + 32 + ... + 1) total 255, so the last ramp's single entry lands on 255, MaskIndex,
// which is then overwritten.
Palette BuildPalette(bool masked) {
    Palette p{};
    int n = 1;
    for (const Ramp& r : kRamps) {
        for (int i = 0; i < r.count && n < 256; ++i, ++n) {
            // t runs 0 to 1 across the ramp and each half blends its own pair of colours; with 40
            // entries, i = 20 gives t = 20/39, about 0.51, just into the via-to half. A one-entry
            // ramp takes its from colour.
            double t = r.count > 1 ? double(i) / (r.count - 1) : 0.0;
            p[n] = t < 0.5 ? Lerp(r.from, r.via, t * 2) : Lerp(r.via, r.to, t * 2 - 1);
        }
    }
    // No ramp reaches the mask colour, so only a masked palette holds it.
    p[MaskIndex] = masked ? MaskColour : PaletteEntry{63, 63, 63};
    return p;
}

// Nearest palette entry (excluding the mask) for every 6-bit colour.
class NearestTable {
  public:
    // 2^18 = 262144 entries, one per 6-bit r, g, b triple packed as r<<12 | g<<6 | b, all filled
    // from the opaque palette on construction.
    NearestTable() : table_(1 << 18) {
        const Palette& p = GamePalette(false);
        for (int r = 0; r < 64; ++r)
            for (int g = 0; g < 64; ++g)
                for (int b = 0; b < 64; ++b) table_[(r << 12) | (g << 6) | b] = Find(p, r, g, b);
    }
    uint8_t operator()(int r, int g, int b) const { return table_[(r << 12) | (g << 6) | b]; }

  private:
    // Weighted squared distance, green counting most and blue least; only indices below MaskIndex
    // are searched, so no pixel reduces to the mask entry, and on a tie the lower index wins.
    static uint8_t Find(const Palette& p, int r, int g, int b) {
        int best = 0, bestD = 1 << 30;
        for (int i = 0; i < MaskIndex; ++i) {
            int dr = p[i].r - r, dg = p[i].g - g, db = p[i].b - b;
            int d = 3 * dr * dr + 4 * dg * dg + 2 * db * db;
            if (d < bestD) bestD = d, best = i;
        }
        return uint8_t(best);
    }
    std::vector<uint8_t> table_;
};

const NearestTable& Nearest() {
    static const NearestTable table;
    return table;
}

constexpr int kBayer[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};

void PutLe(std::ofstream& out, uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) out.put(char((v >> (8 * i)) & 255));
}

void WriteBmpHeader(std::ofstream& out, int w, int h, int bits, int rowBytes, int paletteSize) {
    uint32_t offset = 14 + 40 + paletteSize * 4;
    out.put('B');
    out.put('M');
    PutLe(out, offset + rowBytes * h, 4);
    PutLe(out, 0, 4);
    PutLe(out, offset, 4);
    PutLe(out, 40, 4);
    PutLe(out, w, 4);
    PutLe(out, h, 4);
    PutLe(out, 1, 2);
    PutLe(out, bits, 2);
    PutLe(out, 0, 4);
    PutLe(out, rowBytes * h, 4);
    PutLe(out, 2835, 4);
    PutLe(out, 2835, 4);
    PutLe(out, paletteSize, 4);
    PutLe(out, 0, 4);
}
}  // namespace

const Palette& GamePalette(bool masked) {
    static const Palette opaque = BuildPalette(false);
    static const Palette withMask = BuildPalette(true);
    return masked ? withMask : opaque;
}

IndexedImage Reduce(const Canvas& c, Dither dither) {
    IndexedImage img;
    img.width = c.Width();
    img.height = c.Height();
    img.pixels.resize(img.width * img.height);
    const NearestTable& nearest = Nearest();
    for (int y = 0; y < img.height; ++y)
        for (int x = 0; x < img.width; ++x) {
            uint8_t& out = img.pixels[y * img.width + x];
            if (c.Transparent(x, y)) {
                out = MaskIndex;
                img.masked = true;
                continue;
            }
            Rgb p = c.At(x, y);
            // The ordered-dither offset: Bayer values 0 to 15 map to -2.34 to +2.34, halved in q
            // to about 1.17 steps either way on the 0-63 scale. q divides the 0-255 channel by 4;
            // 255 with no dither gives 63.75, rounds to 64 and is clamped to 63.
            double d = dither == Dither::On ? (kBayer[y & 3][x & 3] - 7.5) / 16.0 * 5.0 : 0.0;
            auto q = [d](int v) { return std::clamp(int(std::lround(v / 4.0 + d * 0.5)), 0, 63); };
            out = nearest(q(p.r), q(p.g), q(p.b));
        }
    // The palette is chosen only after the loop, once it is known whether any pixel was
    // transparent.
    img.palette = GamePalette(img.masked);
    return img;
}

IndexedImage ReduceMasked(const Canvas& c, Dither dither) {
    IndexedImage img = Reduce(c, dither);
    img.masked = true;
    img.palette = GamePalette(true);
    return img;
}

bool SaveIndexedBmp(const std::string& path, const IndexedImage& img) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out) return false;
    int rowBytes = (img.width + 3) & ~3;
    WriteBmpHeader(out, img.width, img.height, 8, rowBytes, 256);
    for (const PaletteEntry& e : img.palette) {
        // Written so that the library's reading (value / 4) gives the entry back exactly.
        out.put(char(e.b * 4 + e.b / 16));
        out.put(char(e.g * 4 + e.g / 16));
        out.put(char(e.r * 4 + e.r / 16));
        out.put(0);
    }
    // BMP rows are stored bottom-up, each padded to a multiple of four bytes: a width of 10 writes
    // two zero bytes per row.
    for (int y = img.height - 1; y >= 0; --y) {
        out.write(reinterpret_cast<const char*>(&img.pixels[y * img.width]), img.width);
        for (int i = img.width; i < rowBytes; ++i) out.put(0);
    }
    return bool(out);
}

bool SaveTrueColourBmp(const std::string& path, const Canvas& c) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out) return false;
    int rowBytes = (c.Width() * 3 + 3) & ~3;
    WriteBmpHeader(out, c.Width(), c.Height(), 24, rowBytes, 0);
    for (int y = c.Height() - 1; y >= 0; --y) {
        for (int x = 0; x < c.Width(); ++x) {
            Rgb p = c.At(x, y);
            out.put(char(p.b));
            out.put(char(p.g));
            out.put(char(p.r));
        }
        for (int i = c.Width() * 3; i < rowBytes; ++i) out.put(0);
    }
    return bool(out);
}
