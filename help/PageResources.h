#pragma once

// What a help page draws with, seen from the page: the fonts and pictures of the screen
// graphics, the help pictures, the tile set and the character that the help screen loaded, the
// object, floor and surface pictures of the level view, and the names of the sounds. The help
// screen is given one when it opens; tests give one of their own. Every look-up says when a
// number names nothing, so that a page can leave such a reference out.

#include <string>

struct BITMAP;
struct FONT;
struct RGB;

namespace help {

// The datafiles a page takes whole pictures from.
enum class ImageSource { Graphics, HelpPictures, TileSet, Character };
// The pictures of one cell that the level view draws by type.
enum class CellPicture { Object, Floor, Surface };

struct PaletteImage {
    const BITMAP* image = nullptr;  // an 8-bit picture; nullptr: no such entry
    const RGB* palette = nullptr;   // its palette; nullptr: no such entry
};

class PageResources {
  public:
    virtual ~PageResources() = default;

    // The screen graphics' font at `entry`, or nullptr when that entry holds no font. Entry -1
    // is the library's own font.
    virtual FONT* Font(int entry) const = 0;
    // The image at `entry` of a datafile with its palette at `palette`.
    virtual PaletteImage Image(ImageSource source, int entry, int palette) const = 0;

    // Whether the level view knows this type of picture, the cell size it draws at, and the
    // drawing of the type's current frame with its top left at (x, y); an object that is not
    // masked has a black cell behind it.
    virtual bool HasType(CellPicture kind, int type) const = 0;
    virtual int CellSize(CellPicture kind) const = 0;
    virtual void DrawCell(CellPicture kind, int type, BITMAP* page, int x, int y,
                          bool masked) const = 0;

    // Whether sound `n` exists, and its name.
    virtual bool HasSound(int n) const = 0;
    virtual std::string SoundName(int n) const = 0;
};

}  // namespace help
