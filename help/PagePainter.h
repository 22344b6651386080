#pragma once

// Drawing a laid-out help page: its title at the top in the title font's own colours, then
// every element of the page in layout order.

#include <string>

#include "help/PageLayout.h"

struct BITMAP;
struct FONT;

namespace help {

inline constexpr int kTitleX = 224;
inline constexpr int kTitleY = 16;

void PaintPage(BITMAP* page, const std::string& title, FONT* titleFont, const LaidOutPage& laidOut,
               const PageResources& resources);

}  // namespace help
