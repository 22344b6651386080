#pragma once

// Giving the library's resources back, in the one order that is safe: shut-down owns it, so no
// other part of the game frees what another part loaded.

// Frees, in this order, the level view's tile set and character, the music, the display, the
// graphics datafile and the pattern: what quitting from the main menu gives back.
void ReleaseScreenResources();
// Frees what the run holds of the library: the display, music, datafiles, the pattern. Safe to
// call more than once; runs before the library shuts down, also on fatal paths.
void ReleaseLibraryResources();
