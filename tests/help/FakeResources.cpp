/*
 * Serves the help tests a fixed set of page resources. One 40x30 8-bit picture filled with colour
 * 3 comes with a red-ramp palette, and is given only for even help-picture entries below 24 paired
 * with the next palette entry. The font is given for four entries, and each cell is drawn as a
 * coloured square counted in cellsDrawn.
 */
#include "tests/help/FakeResources.h"

#include <allegro.h>

FakeResources::FakeResources()
    : picture_(create_bitmap_ex(8, kPictureWidth, kPictureHeight)), palette_(PAL_SIZE) {
    clear_to_color(picture_.get(), 3);
    // Red is i / 4, so the 256 entries run from 0 to 63, the range of an Allegro palette
    // component.
    for (int i = 0; i < PAL_SIZE; ++i) palette_[size_t(i)] = RGB{uint8_t(i / 4), 0, 0, 0};
}

FakeResources::~FakeResources() = default;

FONT* FakeResources::Font(int entry) const {
    return entry == -1 || entry == 2 || entry == 20 || entry == 21 ? font : nullptr;
}

help::PaletteImage FakeResources::Image(help::ImageSource source, int entry, int palette) const {
    // For example, entry 4 with palette 5 gives the picture, while entry 4 with palette 4, or
    // entry 5, gives an empty image.
    if (source != help::ImageSource::HelpPictures || entry % 2 || entry >= 24 ||
        palette != entry + 1)
        return {};
    return {picture_.get(), palette_.data()};
}

bool FakeResources::HasType(help::CellPicture kind, int type) const {
    const int count = kind == help::CellPicture::Object  ? 34
                      : kind == help::CellPicture::Floor ? 12
                                                         : 15;
    return type >= 0 && type < count;
}

void FakeResources::DrawCell(help::CellPicture, int type, BITMAP* page, int x, int y, bool) const {
    // The colour varies with type: type 40 gives 280 % 256 = 24 for red.
    rectfill(page, x, y, x + 47, y + 47, makecol16(type * 7 % 256, 80, 160));
    ++cellsDrawn;
}
