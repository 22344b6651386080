#pragma once

// The game's bitmap fonts, rasterised from DejaVu at build time into the grid pictures the
// datafile tool reads: every glyph from ' ' to '~' in a box of background colour 0, the boxes
// separated by lines of colour 255. A grid whose glyphs use one colour becomes a mono font;
// glyphs in several colours make a colour font that keeps its palette indices, which the game
// draws through its grey palette (index i shows as grey level i / 4).

#include <string>

#include "data/DataTool.h"
#include "data/Picture.h"

enum class FontStyle {
    Mono,       // one colour; the game draws it in the colour it asks for
    GreyText,   // grey levels following the glyph's coverage (light text, darker edges)
    GreyTitle,  // grey levels shaded from light at the top to darker at the foot, with a shadow
};

struct FontSpec {
    int entry;         // entry in the screen-graphics datafile
    const char* file;  // DejaVu file name
    int pixelSize;
    FontStyle style;
    int cellWidth;   // 0: each glyph's own advance; otherwise every box this wide (monospaced)
    int cellHeight;  // 0: the font's line height
};

// The fonts of the screen-graphics datafile.
const FontSpec* GameFonts(int& count);

bool MakeFontGrid(const WriterContext& context, const FontSpec& font, IndexedImage& grid,
                  std::string& error);

inline constexpr int FontFirstChar = ' ';
inline constexpr int FontLastChar = '~';
