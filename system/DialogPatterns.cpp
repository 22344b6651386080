/*
 * Builds the shared dialog pattern bitmap and fills the two grey palettes. CreatePatternBitmap
 * frees any earlier bitmap first and leaves PatternBitmap null when creation fails.
 */
#include "system/DialogPatterns.h"

#include <allegro.h>

BITMAP* PatternBitmap = nullptr;
PALETTE GreyPalette;
PALETTE DimGreyPalette;

void CreatePatternBitmap() {
    DestroyPatternBitmap();
    PatternBitmap = create_bitmap(2, 2);
    if (PatternBitmap == nullptr) return;
    const int black = makecol(0, 0, 0);
    // Masked drawing skips mask pixels, so only the diagonal black ones darken what lies beneath.
    const int mask = bitmap_mask_color(PatternBitmap);
    putpixel(PatternBitmap, 0, 0, black);
    putpixel(PatternBitmap, 1, 1, black);
    putpixel(PatternBitmap, 1, 0, mask);
    putpixel(PatternBitmap, 0, 1, mask);
}

void DestroyPatternBitmap() {
    if (PatternBitmap != nullptr) destroy_bitmap(PatternBitmap);
    PatternBitmap = nullptr;
}

void FillGreyPalettes() {
    for (int i = 0; i < PAL_SIZE; ++i) {
        // Allegro palette components run 0-63: i=200 gives 50 in GreyPalette and 25 in
        // DimGreyPalette.
        const unsigned char g = static_cast<unsigned char>(i / 4);
        const unsigned char d = static_cast<unsigned char>(i / 8);
        GreyPalette[i] = RGB{g, g, g, 0};
        DimGreyPalette[i] = RGB{d, d, d, 0};
    }
}
