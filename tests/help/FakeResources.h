#pragma once

// Page resources for the help tests: the library's 8x8 font for every font entry the pages use,
// one small help picture, every object, floor and surface type at 48 pixels, and 31 sounds.

#include <allegro.h>

#include <string>

#include "help/PageResources.h"
#include "platform/OwnedBitmap.h"

class FakeResources : public help::PageResources {
  public:
    static constexpr int kPictureWidth = 40;
    static constexpr int kPictureHeight = 30;

    FakeResources() : picture_(create_bitmap_ex(8, kPictureWidth, kPictureHeight)) {
        clear_to_color(picture_.get(), 3);
        for (int i = 0; i < PAL_SIZE; ++i) palette_[i] = RGB{uint8_t(i / 4), 0, 0, 0};
    }

    FONT* Font(int entry) const override {
        return entry == -1 || entry == 2 || entry == 20 || entry == 21 ? font : nullptr;
    }
    help::PaletteImage Image(help::ImageSource source, int entry, int palette) const override {
        if (source != help::ImageSource::HelpPictures || entry % 2 || entry >= 24 ||
            palette != entry + 1)
            return {};
        return {picture_.get(), palette_};
    }
    bool HasType(help::CellPicture kind, int type) const override {
        const int count = kind == help::CellPicture::Object  ? 34
                          : kind == help::CellPicture::Floor ? 12
                                                             : 15;
        return type >= 0 && type < count;
    }
    int CellSize(help::CellPicture) const override { return 48; }
    void DrawCell(help::CellPicture, int type, BITMAP* page, int x, int y, bool) const override {
        rectfill(page, x, y, x + 47, y + 47, makecol16(type * 7 % 256, 80, 160));
        ++cellsDrawn;
    }
    bool HasSound(int n) const override { return n >= 0 && n < 31; }
    std::string SoundName(int n) const override { return "Sound " + std::to_string(n); }

    mutable int cellsDrawn = 0;

  private:
    OwnedBitmap picture_;
    RGB palette_[PAL_SIZE];
};
