/*
 * Turns the datafile's images into 16-bit screen bitmaps and looks up entries of the
 * screen-graphics datafile by number, checking each entry's kind. The three typed look-ups share
 * one walk that stops at the end marker. The invert helpers draw a white rectangle in XOR mode.
 */
#include "gui/Picture.h"

#include <allegro.h>

#include "content/GameDatafiles.h"

namespace gui {

OwnedBitmap MakeScreenBitmap(const BITMAP* image, const RGB* palette) {
    if (image == nullptr) return nullptr;
    BITMAP* source = const_cast<BITMAP*>(image);
    OwnedBitmap made(create_bitmap_ex(16, source->w, source->h));
    if (made == nullptr) return nullptr;
    // Selecting the palette makes the blit convert the source's colour indices through it.
    // Unselecting it afterwards puts back the palette that was in use before.
    if (palette != nullptr) select_palette(palette);
    blit(source, made.get(), 0, 0, 0, 0, source->w, source->h);
    if (palette != nullptr) unselect_palette();
    return made;
}

namespace {
const DATAFILE* GraphicsEntryOf(int entry, int type) {
    if (GraphicsDatafile == nullptr || entry < 0) return nullptr;
    // Every entry up to and including `entry` is checked for the end marker, so a number past the
    // end yields null instead of reading beyond the array.
    for (int i = 0; i <= entry; ++i) {
        if (GraphicsDatafile[i].type == DAT_END) return nullptr;
    }
    const DATAFILE& found = GraphicsDatafile[entry];
    return found.type == type ? &found : nullptr;
}
}  // namespace

BITMAP* GraphicsBitmap(int entry) {
    const DATAFILE* d = GraphicsEntryOf(entry, DAT_BITMAP);
    return d != nullptr ? static_cast<BITMAP*>(d->dat) : nullptr;
}

const RGB* GraphicsPalette(int entry) {
    const DATAFILE* d = GraphicsEntryOf(entry, DAT_PALETTE);
    return d != nullptr ? static_cast<const RGB*>(d->dat) : nullptr;
}

FONT* GraphicsFont(int entry) {
    const DATAFILE* d = GraphicsEntryOf(entry, DAT_FONT);
    return d != nullptr ? static_cast<FONT*>(d->dat) : nullptr;
}

void InvertRect(BITMAP* page, int left, int top, int right, int bottom) {
    xor_mode(TRUE);
    rectfill(page, left, top, right, bottom, 0xFFFF);
    xor_mode(FALSE);
}

void InvertArea(BITMAP* page, const Rect& area) {
    InvertRect(page, area.Left(), area.Top(), area.Right(), area.Bottom());
}

}  // namespace gui
