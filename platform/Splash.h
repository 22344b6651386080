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

// The largest picture file the splash shows: the file header, the longest information header a
// BMP has, and kSplashMaxSide rows of kSplashMaxSide pixels of three bytes (such a row needs no
// padding). A larger file is refused unread.
inline constexpr uint64_t kSplashBmpFileHeaderBytes = 14;
inline constexpr uint64_t kSplashBmpLongestInfoHeaderBytes = 124;
inline constexpr uint64_t kSplashMaxFileBytes = kSplashBmpFileHeaderBytes +
                                                kSplashBmpLongestInfoHeaderBytes +
                                                uint64_t(kSplashMaxSide) * kSplashMaxSide * 3;

// The picture in the file at `path`, read as every file the game is handed (a regular file of
// at most kSplashMaxFileBytes); none when it can't be read or holds no picture the splash shows.
std::optional<SplashPicture> ReadSplashFile(const std::string& path);

// Shows kSplashPicture of the current folder centred on the screen; at most one splash is up.
// A picture that can't be read is only left out. It is read before anything asks whether a
// window can show it, so a start without a display meets the file as every start does.
void ShowSplash();
// Takes the splash away (nothing when none is up).
void CloseSplash();
