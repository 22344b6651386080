#pragma once

// The page resources of the running game: fonts and pictures of the screen graphics, the help
// pictures, and whatever the help world has loaded (tile set, character, cell pictures, sound
// names). Every look-up checks that the entry exists and has the right kind, so a page naming
// something that is not there loses that reference and nothing else.

#include "help/HelpWorld.h"
#include "help/PageResources.h"

struct DATAFILE;

namespace help {

class DatafileResources : public PageResources {
  public:
    DatafileResources(const DATAFILE* graphics, const DATAFILE* helpPictures,
                      const HelpWorld& world)
        : graphics_(graphics), helpPictures_(helpPictures), world_(world) {}

    FONT* Font(int entry) const override;
    PaletteImage Image(ImageSource source, int entry, int palette) const override;
    bool HasType(CellPicture kind, int type) const override { return world_.HasType(kind, type); }
    int CellSize(CellPicture kind) const override { return world_.CellSize(kind); }
    void DrawCell(CellPicture kind, int type, BITMAP* page, int x, int y,
                  bool masked) const override {
        world_.DrawCell(kind, type, page, x, y, masked);
    }
    bool HasSound(int n) const override { return world_.HasSound(n); }
    std::string SoundName(int n) const override { return world_.SoundName(n); }

  private:
    const DATAFILE* graphics_;
    const DATAFILE* helpPictures_;
    const HelpWorld& world_;
};

// The number of entries of a datafile (0 for none).
int EntryCount(const DATAFILE* data);

// The mark-up of page `page` as help.dat holds it; a page the file lacks says so.
std::string PageMarkup(const DATAFILE* helpPictures, int page);

}  // namespace help
