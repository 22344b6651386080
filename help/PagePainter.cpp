// Drawing the page title and the page.
#include "help/PagePainter.h"

#include <allegro.h>

#include "system/DialogPatterns.h"

namespace help {

void PaintPage(BITMAP* page, const std::string& title, FONT* titleFont, const LaidOutPage& laidOut,
               const PageResources& resources) {
    // Fonts drawn in their own colours show through the grey palette.
    select_palette(GreyPalette);
    textout_ex(page, titleFont ? titleFont : font, title.c_str(), kTitleX, kTitleY, -1, -1);
    for (const auto& element : laidOut.elements) element->Draw(page, resources);
    unselect_palette();
}

}  // namespace help
