#pragma once

// Page resources for the help tests: the library's 8x8 font for every font entry the pages use,
// one small help picture, every object, floor and surface type at 48 pixels, and 31 sounds.

#include <string>
#include <vector>

#include "help/PageResources.h"
#include "platform/OwnedBitmap.h"

struct BITMAP;
struct FONT;
struct RGB;

class FakeResources : public help::PageResources {
  public:
    static constexpr int kPictureWidth = 40;
    static constexpr int kPictureHeight = 30;

    FakeResources();
    ~FakeResources() override;

    FONT* Font(int entry) const override;
    help::PaletteImage Image(help::ImageSource source, int entry, int palette) const override;
    bool HasType(help::CellPicture kind, int type) const override;
    int CellSize(help::CellPicture) const override { return 48; }
    void DrawCell(help::CellPicture, int type, BITMAP* page, int x, int y, bool) const override;
    bool HasSound(int n) const override { return n >= 0 && n < 31; }
    std::string SoundName(int n) const override { return "Sound " + std::to_string(n); }

    mutable int cellsDrawn = 0;

  private:
    OwnedBitmap picture_;
    std::vector<RGB> palette_;
};
