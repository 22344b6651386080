// Checked look-ups in the datafiles a help page draws from.
#include "help/DatafileResources.h"

#include <allegro.h>

#include "help/HelpPages.h"
#include "help/HelpPictures.h"

namespace help {
namespace {

const DATAFILE* Entry(const DATAFILE* data, int entry, int type) {
    // A null datafile, or any entry at or past the end marker, yields null, and so does an entry
    // of another kind.
    if (!data || entry < 0 || entry >= EntryCount(data)) return nullptr;
    return data[entry].type == type ? &data[entry] : nullptr;
}

}  // namespace

int EntryCount(const DATAFILE* data) {
    int n = 0;
    while (data && data[n].type != DAT_END) ++n;
    return n;
}

FONT* DatafileResources::Font(int entry) const {
    // -1 asks for the library's default font instead of a datafile entry.
    if (entry == -1) return font;
    const DATAFILE* found = Entry(graphics_, entry, DAT_FONT);
    return found ? static_cast<FONT*>(found->dat) : nullptr;
}

PaletteImage DatafileResources::Image(ImageSource source, int entry, int palette) const {
    const DATAFILE* data = nullptr;
    // The picture and its palette come from the same datafile, chosen by source. A null datafile
    // yields the empty image.
    switch (source) {
        case ImageSource::Graphics:
            data = graphics_;
            break;
        case ImageSource::HelpPictures:
            data = helpPictures_;
            break;
        case ImageSource::TileSet:
            data = world_.TileSetData();
            break;
        case ImageSource::Character:
            data = world_.CharacterData();
            break;
    }
    const DATAFILE* image = Entry(data, entry, DAT_BITMAP);
    const DATAFILE* colours = Entry(data, palette, DAT_PALETTE);
    // The pair comes back whole or not at all: a missing picture or palette gives the empty
    // default.
    if (!image || !colours) return {};
    return {static_cast<const BITMAP*>(image->dat), static_cast<const RGB*>(colours->dat)};
}

std::string PageMarkup(const DATAFILE* helpPictures, int page) {
    // Page n's text is the entry FirstPageText + n. It is taken by its stored size, not up to a
    // terminator.
    const DATAFILE* text = Entry(helpPictures, HelpPicture::FirstPageText + page, DAT_DATA);
    if (!text) return std::string(kPageStart) + "TThis page is missing from help.dat.~";
    return std::string(static_cast<const char*>(text->dat), static_cast<size_t>(text->size));
}

}  // namespace help
