/*
 * Rasterises text with one FreeType library and one face, sized once at construction. Glyph loads
 * and renders a single character into a plain coverage buffer, unpacking one-bit mono bitmaps to 0
 * or 255. Width and Draw both build on Glyph. Width sums advances, and Draw blends each glyph's
 * coverage onto a canvas with the line's top at y. The centred and embossed forms measure with
 * Width and then call Draw. If any construction step fails, the object keeps no face, so Glyph
 * returns empty bitmaps and drawing does nothing.
 */
#include "data/TextRaster.h"

#include <ft2build.h>
#include FT_FREETYPE_H

namespace {
// Recovers the FreeType face handle from the untyped pointer the header stores.
FT_Face Face(void* f) {
    return static_cast<FT_Face>(f);
}
}  // namespace

TextRaster::TextRaster(const std::string& fontFile, int pixelSize) {
    FT_Library lib = nullptr;
    if (FT_Init_FreeType(&lib) != 0) return;
    // The library is kept before the face is loaded, so the destructor releases it even when the
    // face fails.
    library_ = lib;
    FT_Face face = nullptr;
    if (FT_New_Face(lib, fontFile.c_str(), 0, &face) != 0) return;
    // face_ is not set yet, so the destructor would not see this face; it has to be released here.
    if (FT_Set_Pixel_Sizes(face, 0, pixelSize) != 0) {
        FT_Done_Face(face);
        return;
    }
    face_ = face;
    // The metrics are 26.6 fixed point; adding 63 before the shift rounds up to whole pixels, e.g.
    // 1000 (15.6 px) gives 1063 >> 6 = 16.
    ascent_ = int((face->size->metrics.ascender + 63) >> 6);
    height_ = int((face->size->metrics.height + 63) >> 6);
}

TextRaster::~TextRaster() {
    if (face_) FT_Done_Face(Face(face_));
    if (library_) FT_Done_FreeType(static_cast<FT_Library>(library_));
}

GlyphBitmap TextRaster::Glyph(unsigned char ch, bool mono) const {
    GlyphBitmap g;
    if (!face_) return g;
    FT_Face face = Face(face_);
    FT_Int32 flags = FT_LOAD_RENDER | (mono ? FT_LOAD_TARGET_MONO : FT_LOAD_TARGET_LIGHT);
    if (FT_Load_Char(face, ch, flags) != 0) return g;
    FT_GlyphSlot slot = face->glyph;
    const FT_Bitmap& bm = slot->bitmap;
    g.width = int(bm.width);
    g.height = int(bm.rows);
    g.left = slot->bitmap_left;
    g.top = slot->bitmap_top;
    // Adding 32 rounds the 26.6 advance to the nearest pixel, e.g. 600 (9.4 px) gives 632 >> 6 =
    // 9.
    g.advance = int((slot->advance.x + 32) >> 6);
    g.coverage.resize(size_t(g.width) * g.height);
    for (int y = 0; y < g.height; ++y)
        for (int x = 0; x < g.width; ++x) {
            const unsigned char* row = bm.buffer + y * bm.pitch;
            // Mono rows pack eight pixels per byte, most significant bit first; x = 10 reads byte
            // 1, bit 5.
            uint8_t v = bm.pixel_mode == FT_PIXEL_MODE_MONO
                            ? ((row[x >> 3] >> (7 - (x & 7))) & 1) * 255
                            : row[x];
            g.coverage[size_t(y) * g.width + x] = v;
        }
    return g;
}

int TextRaster::Width(const std::string& text) const {
    int w = 0;
    // Each character is loaded and rendered again only to read its advance.
    for (unsigned char c : text) w += Glyph(c, false).advance;
    return w;
}

void TextRaster::Draw(Canvas& canvas, int x, int y, const std::string& text, Rgb colour) const {
    int pen = x;
    for (unsigned char c : text) {
        GlyphBitmap g = Glyph(c, false);
        for (int gy = 0; gy < g.height; ++gy)
            for (int gx = 0; gx < g.width; ++gx) {
                uint8_t a = g.coverage[size_t(gy) * g.width + gx];
                // Placing the glyph at y + ascent - top puts the baseline ascent pixels below y;
                // zero-coverage pixels are skipped.
                if (a) canvas.Blend(pen + g.left + gx, y + ascent_ - g.top + gy, colour, a / 255.0);
            }
        pen += g.advance;
    }
}

void TextRaster::DrawCentred(Canvas& canvas, int cx, int y, const std::string& text,
                             Rgb colour) const {
    // Integer halving puts odd widths one half pixel left, e.g. a width of 15 starts 7 left of the
    // centre.
    Draw(canvas, cx - Width(text) / 2, y, text, colour);
}

void TextRaster::DrawEmbossed(Canvas& canvas, int cx, int y, const std::string& text, Rgb colour,
                              Rgb shadow) const {
    // The shadow is drawn twice, one and two pixels down-right, before the text, so the text
    // covers it and leaves a two-pixel shadow edge.
    int x = cx - Width(text) / 2;
    Draw(canvas, x + 1, y + 1, text, shadow);
    Draw(canvas, x + 2, y + 2, text, shadow);
    Draw(canvas, x, y, text, colour);
}
