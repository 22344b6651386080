#pragma once

// The 640x480 graphics mode, in a window or full screen, and the state every loop shares with
// the hot keys. DisplaySwitchedIn is written by the library's window thread, hence atomic.

#include <atomic>
#include <cstdint>

extern bool WindowedMode;                    // the current mode is a window
extern std::atomic<bool> DisplaySwitchedIn;  // the game's window became active again
extern bool GraphicsResetPending;            // a display switch lost the video memory
extern bool InGame;                          // RunGame is running
extern bool DrawingMapView;                  // the map screen draws the level view

inline constexpr int kScreenWidth = 640;
inline constexpr int kScreenHeight = 480;

// Sets every global above back to its value at program start.
void ResetDisplayModeGlobals();

// The display-switch-in callback: only raises DisplaySwitchedIn.
void DisplaySwitchIn();

// Sets 640x480 in a window or full screen (a refused full screen falls back to a window),
// rebuilds TheDisplay and updates WindowedMode. True on failure.
bool SetGraphicsMode(bool windowed);

// After HandleHotkeys returned true: switches between window and full screen, unless only the
// bitmaps were lost. A mode that can't be set is fatal (exit code 20).
void ResetGraphicsMode();
