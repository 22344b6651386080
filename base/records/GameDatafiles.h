#pragma once

// The datafiles loaded for the whole run, and loading any datafile under its own password.

#include <allegro.h>

#include "base/records/DataFiles.h"

extern DATAFILE* GraphicsDatafile;  // "kvdemo.dat": screen graphics, fonts, pictures of all screens
extern DATAFILE* SoundDatafile;     // "sound.dat": the sound effects
extern BITMAP* PatternBitmap;       // 2x2 checker of black and the mask colour, for dialogs
extern PALETTE GreyPalette;         // entry i = (i/4, i/4, i/4)
extern PALETTE DimGreyPalette;      // entry i = (i/8, i/8, i/8)

// Loads a datafile of the game folder under its password, which is cleared right after.
DATAFILE* LoadGameDatafile(GameDatafile which);

void CreatePatternBitmap();
void FillGreyPalettes();
// Frees, in this order, the music, the display, the graphics datafile and the pattern: what
// quitting from the main menu gives back.
void ReleaseScreenResources();
// Frees what the run holds of the library: the display, music, datafiles, the pattern. Safe to
// call more than once; runs before the library shuts down, also on fatal paths.
void ReleaseLibraryResources();
