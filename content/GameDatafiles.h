#pragma once

// The datafiles loaded for the whole run, and loading any datafile of the game folder under its
// own password.

#include "content/DataFiles.h"

struct DATAFILE;

extern DATAFILE* GraphicsDatafile;  // "kvdemo.dat": screen graphics, fonts, pictures of all screens
extern DATAFILE* SoundDatafile;     // "sound.dat": the sound effects

// Loads a datafile of the game folder under its password, which is cleared right after. A file
// that doesn't match its line in the game folder's manifest isn't loaded: none, as if missing.
DATAFILE* LoadGameDatafile(GameDatafile which);

// Whether a datafile of the game folder would load: it matches its line in the manifest and its
// bytes hold together under its password. Nothing is loaded.
bool GameDatafileIsWhole(GameDatafile which);

// Unloads `data` when it is loaded and clears the pointer.
void UnloadGameDatafile(DATAFILE*& data);
