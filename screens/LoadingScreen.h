#pragma once

// The picture shown while the game loads, held until the player presses on or two seconds pass.

struct DATAFILE;

inline constexpr int kLoadingScreenHoldTicks = 120;

// "kvloadscr.dat", loaded at the screen's colour depth; kept until the hold is over so that the
// picture can be drawn again after a change of the display mode.
extern DATAFILE* LoadingScreenDatafile;

// Loads the loading screen and shows its first entry; false when the file can't be loaded.
bool ShowLoadingScreen();
void FreeLoadingScreen();

// Waits for Enter, Space, the left mouse button or the first joystick's first button, until 120
// ticks have passed, or until the game is asked to end; consumes the ticks it counts and honours
// the hot keys (F9 saves the loading screen). Returns the ticks counted.
int HoldLoadingScreen();
