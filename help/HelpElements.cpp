// Drawing the parts of a help page.
#include "help/HelpElements.h"

#include <allegro.h>

#include <utility>

namespace help {
namespace {
// A null font measures 0, so an element built without a font gets zero size instead of passing
// null to Allegro.
int TextHeight(FONT* f) {
    return f ? text_height(f) : 0;
}
int TextWidth(FONT* f, const std::string& s) {
    return f ? text_length(f, s.c_str()) : 0;
}
// The colour of rule lines, and of a link's box when its text keeps the font's own colours.
constexpr int kWhite = 0xFFFF;
}  // namespace

// The height adds two pixels to the font's height, and Draw sets the text one pixel down, leaving
// a pixel above and below; for example, an 8-pixel font gives a 10-pixel-high text.
HelpText::HelpText(std::string text, FONT* font, int colour, int background)
    : HelpText(text, font, colour, background, TextWidth(font, text), TextHeight(font) + 2) {}

HelpText::HelpText(std::string text, FONT* font, int colour, int background, int width, int height)
    : HelpElement(width, height),
      text_(std::move(text)),
      font_(font),
      colour_(colour),
      background_(background) {}

void HelpText::Draw(BITMAP* page, const PageResources&) const {
    textout_ex(page, font_, text_.c_str(), Area().Left(), Area().Top() + 1, colour_, background_);
}

// The box is 6 pixels wider and taller than the text, 3 on each side: text 40 wide in an 8-pixel
// font gives a 46 by 14 link.
HelpLink::HelpLink(std::string text, FONT* font, int colour, int background, int32_t target)
    : HelpText(text, font, colour, background, TextWidth(font, text) + 6, TextHeight(font) + 6),
      target_(target) {}

void HelpLink::Draw(BITMAP* page, const PageResources&) const {
    const Rect& a = Area();
    textout_ex(page, Font(), Text().c_str(), a.Left() + 3, a.Top() + 3, Colour(), Background());
    // The frame lies one pixel inside the area, and the text starts two pixels inside the frame;
    // colour -1 cannot colour a rectangle, so the frame falls back to white.
    rect(page, a.Left() + 1, a.Top() + 1, a.Right() - 1, a.Bottom() - 1,
         Colour() == -1 ? kWhite : Colour());
}

// The height comes from the bitmap, or 0 when there is none, while the width is given separately
// and need not match the bitmap's.
HelpBitmapPicture::HelpBitmapPicture(ElementKind kind, OwnedBitmap bitmap, int width, bool masked)
    : HelpElement(width, bitmap ? bitmap->h : 0),
      kind_(kind),
      bitmap_(std::move(bitmap)),
      masked_(masked) {}

void HelpBitmapPicture::Draw(BITMAP* page, const PageResources&) const {
    // Both blits copy Width() by Height() from the bitmap's top-left corner, so a width below the
    // bitmap's crops its right side.
    if (!bitmap_ || Width() <= 0) return;
    const Rect& a = Area();
    if (masked_)
        masked_blit(bitmap_.get(), page, 0, 0, a.Left(), a.Top(), Width(), Height());
    else
        blit(bitmap_.get(), page, 0, 0, a.Left(), a.Top(), Width(), Height());
}

HelpCellPicture::HelpCellPicture(CellPicture picture, int type, int size, int width, bool masked)
    : HelpElement(width, size), picture_(picture), type_(type), masked_(masked) {}

// Surface, and any value outside the three named ones, ends at the final return.
ElementKind HelpCellPicture::Kind() const {
    switch (picture_) {
        case CellPicture::Object:
            return ElementKind::ObjectPicture;
        case CellPicture::Floor:
            return ElementKind::FloorPicture;
        case CellPicture::Surface:
            break;
    }
    return ElementKind::SurfacePicture;
}

// The resources draw the type at the area's top-left; the element itself holds no pixels.
void HelpCellPicture::Draw(BITMAP* page, const PageResources& resources) const {
    resources.DrawCell(picture_, type_, page, Area().Left(), Area().Top(), masked_);
}

void HelpRule::Draw(BITMAP* page, const PageResources&) const {
    const Rect& a = Area();
    // A one-pixel line, one pixel below the top of the 3-pixel-high area, across its whole width.
    hline(page, a.Left(), a.Top() + 1, a.Right(), kWhite);
}

}  // namespace help
