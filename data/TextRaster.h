#pragma once

// Text from a TrueType font, rasterised with FreeType: drawn smoothly onto canvases for the
// pictures, or glyph by glyph for the game's bitmap fonts. Each object owns its own FreeType
// library, so writers running side by side never share one.

#include <cstdint>
#include <string>
#include <vector>

#include "data/Canvas.h"

struct GlyphBitmap {
    int width = 0, height = 0;
    int left = 0, top = 0;          // offset of the bitmap from the pen position and the baseline
    int advance = 0;                // whole pixels
    std::vector<uint8_t> coverage;  // 0-255 per pixel
};

class TextRaster {
  public:
    TextRaster(const std::string& fontFile, int pixelSize);
    ~TextRaster();
    TextRaster(const TextRaster&) = delete;
    TextRaster& operator=(const TextRaster&) = delete;

    bool Ok() const { return face_ != nullptr; }
    int Ascent() const { return ascent_; }
    int LineHeight() const { return height_; }

    // mono: hinted for two-level output; otherwise smooth coverage.
    GlyphBitmap Glyph(unsigned char ch, bool mono) const;
    int Width(const std::string& text) const;
    // Draws with the top of the line at y.
    void Draw(Canvas& canvas, int x, int y, const std::string& text, Rgb colour) const;
    void DrawCentred(Canvas& canvas, int centreX, int y, const std::string& text, Rgb colour) const;
    // Embossed: a dark shadow below right, then the text.
    void DrawEmbossed(Canvas& canvas, int centreX, int y, const std::string& text, Rgb colour,
                      Rgb shadow) const;

  private:
    void* library_ = nullptr;  // FT_Library
    void* face_ = nullptr;     // FT_Face
    int ascent_ = 0, height_ = 0;
};
