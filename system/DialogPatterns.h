#pragma once

// What every screen dims and greys with: the 2x2 chequer of black and the mask colour laid over
// disabled controls, and the two grey palettes pictures are shown through.

struct BITMAP;
struct RGB;

extern BITMAP* PatternBitmap;    // 2x2 chequer of black and the mask colour, for dialogs
extern RGB GreyPalette[256];     // entry i = (i/4, i/4, i/4)
extern RGB DimGreyPalette[256];  // entry i = (i/8, i/8, i/8)

void CreatePatternBitmap();
void DestroyPatternBitmap();
void FillGreyPalettes();
