#pragma once

// Ending the program over a problem it cannot survive.

#include <string>

// The title of the game's windows and message boxes.
inline constexpr const char* kGameTitle = "Korvaste";

// Leaves any graphics mode, shows `message` in the message box titled "Korvaste" and ends the
// process with `exitCode`; the exit handlers (profile, audio settings) still run.
[[noreturn]] void FatalExit(const std::string& message, int exitCode);

// Exit codes of the process.
inline constexpr int kExitFatalStartUp = 1;
inline constexpr int kExitFatalRunTime = 20;  // also: no game folder, no profile at start-up
