#pragma once

// The splash: a small undecorated window with the game's title picture, shown from the first
// moment of the program until the game's own window is up. It is the desktop's window, not the
// library's, so it shows before the library starts. Nothing shows without a display, without
// the picture, or when the library runs headless (tests and benchmarks).

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The title picture in the game folder, written by the data tool: a 24-bit BMP.
inline constexpr const char* kSplashPicture = "kvsplash.bmp";

// A picture as the splash shows it: rows from the top, each pixel 0xRRGGBB.
struct SplashPicture {
    int width = 0;
    int height = 0;
    std::vector<uint32_t> pixels;
};

// The picture in the bytes of an uncompressed 24-bit BMP of at most kSplashMaxSide pixels a
// side; none when they hold anything else or are cut short.
inline constexpr int kSplashMaxSide = 1024;
std::optional<SplashPicture> ReadSplashPicture(const std::string& bytes);

// Shows kSplashPicture of the current folder centred on the screen; at most one splash is up.
void ShowSplash();
// Takes the splash away (nothing when none is up).
void CloseSplash();
