/*
 * Turns a font spec into the grid picture the datafile tool reads. MakeBox renders one glyph at a
 * time through TextRaster into its own box, using Level to map coverage to a palette index.
 * MakeFontGrid builds a box for every character from FontFirstChar to FontLastChar. It measures
 * each row of kPerRow boxes, fills the grid with kBorder and copies the boxes in, leaving one
 * border line between them. The grid then gets a grey palette. GameFonts hands out the fixed
 * kFonts table.
 */
#include "data/FontGrid.h"

#include <algorithm>
#include <vector>

#include "data/TextRaster.h"
#include "screens/ScreenLayout.h"

namespace {
constexpr FontSpec kFonts[] = {
    {GraphicsEntry::FontSmall, "DejaVuSansCondensed-Bold.ttf", 10, FontStyle::Mono, 0, 0},
    {GraphicsEntry::FontMessage, "DejaVuSans-Bold.ttf", 13, FontStyle::Mono, 0, 0},
    {GraphicsEntry::FontObjective, "DejaVuSansCondensed-Bold.ttf", 9, FontStyle::Mono, 0, 10},
    {GraphicsEntry::FontMono, "DejaVuSansMono-Bold.ttf", 20, FontStyle::GreyText, 21, 25},
    {GraphicsEntry::FontLarge, "DejaVuSans-Bold.ttf", 24, FontStyle::GreyTitle, 0, 0},
    {GraphicsEntry::FontNormal, "DejaVuSans.ttf", 13, FontStyle::Mono, 0, 0},
};

constexpr uint8_t kBorder = 255;
constexpr int kPerRow = 16;

// One glyph box: its pixels, before it is placed in the grid.
struct Box {
    int width = 0, height = 0;
    std::vector<uint8_t> pixels;
};

// Mono keeps only coverage of 128 or more, as index 1. GreyText maps coverage from 64 up as 120 +
// c * 134 / 255, so 64 gives 153 and 255 gives 254, never reaching kBorder. GreyTitle shades from
// 254 at row 0 down by up to 90 at the foot, scaled by (96 + c) / 351 and kept at 40 or more. Row
// 10 of 20 at full coverage gives 209.
uint8_t Level(FontStyle style, int coverage, int row, int height) {
    switch (style) {
        case FontStyle::Mono:
            return coverage >= 128 ? 1 : 0;
        case FontStyle::GreyText:
            return coverage < 64 ? 0 : uint8_t(120 + coverage * 134 / 255);
        case FontStyle::GreyTitle: {
            if (coverage < 72) return 0;
            int shade = 254 - row * 90 / std::max(height, 1);  // light top, darker foot
            return uint8_t(std::max(40, shade * (96 + coverage) / 351));
        }
    }
    return 0;
}

Box MakeBox(const TextRaster& raster, const FontSpec& font, int ch, int cellHeight) {
    bool mono = font.style == FontStyle::Mono;
    GlyphBitmap g = raster.Glyph(static_cast<unsigned char>(ch), mono);
    Box box;
    bool shadow = font.style == FontStyle::GreyTitle;
    // The box gets one extra column for the shadow, and is at least 1 wide so a glyph with no
    // advance still has a box.
    box.width = font.cellWidth ? font.cellWidth : std::max(1, g.advance + (shadow ? 1 : 0));
    box.height = cellHeight;
    box.pixels.assign(size_t(box.width) * box.height, 0);
    // Monospaced cells centre each glyph; proportional boxes keep the glyph's own bearing.
    int originX = font.cellWidth ? (font.cellWidth - g.width) / 2 - g.left : 0;
    // The baseline is capped so it stays inside the box.
    int baseline = std::min(raster.Ascent(), cellHeight - 1);
    // A glyph wholly under the baseline (the underscore, which lies below the descenders) is
    // lifted onto the box's foot where it would reach past it, rather than cut off.
    const int overhang = baseline - g.top + g.height - cellHeight;
    if (g.top <= 0 && overhang > 0) baseline -= std::min(overhang, baseline - g.top);
    for (int y = 0; y < g.height; ++y)
        for (int x = 0; x < g.width; ++x) {
            int bx = originX + g.left + x, by = baseline - g.top + y;
            // Glyph pixels outside the box are dropped, not wrapped.
            if (bx < 0 || by < 0 || bx >= box.width || by >= box.height) continue;
            int cov = g.coverage[size_t(y) * g.width + x];
            box.pixels[size_t(by) * box.width + bx] = Level(font.style, cov, by, box.height);
        }
    if (shadow) {  // a dark edge below and right of the letters keeps them readable anywhere
        // The test reads the unshaded copy, so a shadow pixel never casts a shadow of its own. Row
        // 0 and column 0 never get one.
        std::vector<uint8_t> lit = box.pixels;
        for (int y = box.height - 1; y >= 1; --y)
            for (int x = box.width - 1; x >= 1; --x) {
                uint8_t& p = box.pixels[size_t(y) * box.width + x];
                if (!lit[size_t(y) * box.width + x] && lit[size_t(y - 1) * box.width + x - 1])
                    p = 16;
            }
    }
    return box;
}
}  // namespace

const FontSpec* GameFonts(int& count) {
    count = int(std::size(kFonts));
    return kFonts;
}

bool MakeFontGrid(const WriterContext& context, const FontSpec& font, IndexedImage& grid,
                  std::string& error) {
    TextRaster raster(context.FontPath(font.file), font.pixelSize);
    if (!raster.Ok()) {
        error = "cannot read the font " + context.FontPath(font.file);
        return false;
    }
    int cellHeight = font.cellHeight ? font.cellHeight : raster.LineHeight();
    std::vector<Box> boxes;
    for (int ch = FontFirstChar; ch <= FontLastChar; ++ch)
        boxes.push_back(MakeBox(raster, font, ch, cellHeight));
    // Rows of kPerRow boxes, each box framed by one border line on every side.
    int rows = (int(boxes.size()) + kPerRow - 1) / kPerRow;
    int gridWidth = 0;
    for (int r = 0; r < rows; ++r) {
        // A row's width starts at 1 for its left border, and each box adds its width plus the line
        // after it.
        int w = 1;
        for (int i = r * kPerRow; i < std::min<int>((r + 1) * kPerRow, boxes.size()); ++i)
            w += boxes[i].width + 1;
        gridWidth = std::max(gridWidth, w);
    }
    grid.width = gridWidth;
    // One border line at the top, then each row's cell height plus the line below it.
    grid.height = 1 + rows * (cellHeight + 1);
    grid.pixels.assign(size_t(grid.width) * grid.height, kBorder);
    for (size_t i = 0; i < boxes.size(); ++i) {
        int x0 = 1, y0 = 1 + int(i / kPerRow) * (cellHeight + 1);
        // The box's x is the sum of the widths of the earlier boxes in its row.
        for (size_t j = i - i % kPerRow; j < i; ++j) x0 += boxes[j].width + 1;
        for (int y = 0; y < cellHeight; ++y)
            for (int x = 0; x < boxes[i].width; ++x)
                grid.pixels[size_t(y0 + y) * grid.width + x0 + x] =
                    boxes[i].pixels[size_t(y) * boxes[i].width + x];
    }
    // Index i gets grey i / 4, so 255 gives 63. Index 1 is then set to full white, so mono glyphs
    // drawn in index 1 show white.
    for (int i = 0; i < 256; ++i)
        grid.palette[i] = PaletteEntry{uint8_t(i / 4), uint8_t(i / 4), uint8_t(i / 4)};
    grid.palette[1] = PaletteEntry{63, 63, 63};
    grid.masked = false;
    return true;
}
