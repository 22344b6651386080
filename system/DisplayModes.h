#pragma once

// The 640x480 graphics mode, in a window or full screen, and the state every loop shares with
// the hot keys, kept in gDisplayModes. displaySwitchedIn is written by the library's window
// thread, hence atomic.

#include <atomic>
#include <cstdint>

struct DisplayModeState {
    bool windowedMode = false;                    // the current mode is a window
    std::atomic<bool> displaySwitchedIn = false;  // the game's window became active again
    bool graphicsResetPending = false;            // a display switch lost the video memory
    bool inGame = false;                          // RunGame is running
    bool drawingMapView = false;                  // the map screen draws the level view

    // Every member back to its value at program start.
    void Reset();
};

extern DisplayModeState gDisplayModes;

inline constexpr int kScreenWidth = 640;
inline constexpr int kScreenHeight = 480;

// The display-switch-in callback: only raises displaySwitchedIn.
void DisplaySwitchIn();

// Sets 640x480 in a window or full screen (a refused full screen falls back to a window),
// rebuilds TheDisplay and updates windowedMode. True on failure.
bool SetGraphicsMode(bool windowed);

// After HandleHotkeys returned true: switches between window and full screen, unless only the
// bitmaps were lost. A mode that can't be set is fatal (exit code 20).
void ResetGraphicsMode();
