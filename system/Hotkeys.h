#pragma once

// The keys every loop honours in each update: F9 saves a screenshot, F10 switches between
// window and full screen; also the return of the game's window after a display switch.

#include <cstdint>
#include <string>

extern int32_t HotkeyLockTicks;   // updates left before F9 and F10 are looked at again
extern int32_t ScreenshotNumber;  // the number of this run's last screenshot (0: none yet)

inline constexpr const char* kScreenshotFolder = "Screenshots";
inline constexpr int32_t kModeSwitchLockTicks = 60;

void ResetHotkeyGlobals();

// True when the graphics must be re-set: the caller releases its video bitmaps, calls
// ResetGraphicsMode and rebuilds them.
bool HandleHotkeys();

// Saves the page last shown as "Screenshots/<n>.bmp", n one above both this run's last number
// and every "<n>.bmp" already in the folder (so the pictures of earlier runs stay), and puts a
// notice on the message line. Nothing happens when the folder can't be made.
void SaveScreenshot();

// The file name of screenshot n.
std::string ScreenshotFileName(int32_t number);
// The highest n of the names "<n>.bmp" (n in decimal digits) in `folder`; 0 when there is none.
int32_t HighestScreenshotNumber(const std::string& folder);
