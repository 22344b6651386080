// Drawing the page title and the page.
#include "help/PagePainter.h"

#include <allegro.h>

#include <algorithm>

#include "system/DialogPatterns.h"

namespace help {
namespace {

// How many pixels each letter of the title moves closer to the one before it so that the title
// ends by kTitleRight: none for a title that fits, at most kMostTitleSqueeze.
int Squeeze(FONT* f, const std::string& title) {
    const int gaps = static_cast<int>(title.size()) - 1;
    const int over = kTitleX + text_length(f, title.c_str()) - 1 - kTitleRight;
    if (over <= 0 || gaps <= 0) return 0;
    return std::min((over + gaps - 1) / gaps, kMostTitleSqueeze);
}

void DrawTitle(BITMAP* page, FONT* f, const std::string& title) {
    const int squeeze = Squeeze(f, title);
    if (squeeze == 0) {
        textout_ex(page, f, title.c_str(), kTitleX, kTitleY, -1, -1);
        return;
    }
    int x = kTitleX;
    for (const char c : title) {
        const char letter[2] = {c, '\0'};
        textout_ex(page, f, letter, x, kTitleY, -1, -1);
        x += text_length(f, letter) - squeeze;
    }
}

}  // namespace

void PaintPage(BITMAP* page, const std::string& title, FONT* titleFont, const LaidOutPage& laidOut,
               const PageResources& resources) {
    // Fonts drawn in their own colours show through the grey palette.
    select_palette(GreyPalette);
    DrawTitle(page, titleFont ? titleFont : font, title);
    for (const auto& element : laidOut.elements) element->Draw(page, resources);
    unselect_palette();
}

}  // namespace help
