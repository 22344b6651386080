#pragma once

// Drawing a laid-out help page: its title in the sunken bar at the top, in the title font's own
// colours, then every element of the page in layout order. A title too long for its bar is set
// with its letters closer together, so that it stays clear of the bar's frame.

#include <string>

#include "help/PageLayout.h"

struct BITMAP;
struct FONT;

namespace help {

// The title bar, corners inclusive; the help screen's picture draws it. It is as deep as the
// title font: its letters stand clear of the bar's frame, the tails of g, p and y too.
inline constexpr int kTitleBarLeft = 216;
inline constexpr int kTitleBarTop = 8;
inline constexpr int kTitleBarRight = 600;
inline constexpr int kTitleBarBottom = 47;

inline constexpr int kTitleX = 224;
inline constexpr int kTitleY = 16;
// A title keeps the same margin from both ends of its bar: its last column.
inline constexpr int kTitleRight = kTitleBarRight - (kTitleX - kTitleBarLeft);
// The most pixels a long title's letters are moved closer together, each to the one before it.
inline constexpr int kMostTitleSqueeze = 2;

void PaintPage(BITMAP* page, const std::string& title, FONT* titleFont, const LaidOutPage& laidOut,
               const PageResources& resources);

}  // namespace help
