#pragma once

// The keys every loop honours in each update: F9 saves a screenshot, F10 switches between
// window and full screen; also the return of the game's window after a display switch.

#include <cstdint>
#include <string>

extern int32_t HotkeyLockTicks;   // updates left before F9 and F10 are looked at again
extern int32_t ScreenshotNumber;  // the number of this run's last screenshot

inline constexpr const char* kScreenshotFolder = "Screenshots";
inline constexpr int32_t kModeSwitchLockTicks = 60;

void ResetHotkeyGlobals();

// True when the graphics must be re-set: the caller releases its video bitmaps, calls
// ResetGraphicsMode and rebuilds them.
bool HandleHotkeys();

// Saves the page last shown as "Screenshots/<n>.bmp" with the next number of this run and puts
// a notice on the message line. Nothing happens when the folder can't be made.
void SaveScreenshot();

// The file name of screenshot n.
std::string ScreenshotFileName(int32_t number);
