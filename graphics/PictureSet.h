#pragma once

// What tile sets and player characters share: a datafile of 8-bit pictures, each followed by
// its palette, loaded under its password (or without one), replaced by the standard file with a
// message when it is missing or damaged, and turned into TileBitmaps for the screen. The
// datafile stays loaded, so the pictures can be released before a change of the graphics mode
// and built again after it, with the same hue shift.

#include <cstdint>
#include <string>
#include <vector>

#include "base/Geometry.h"
#include "content/DataFiles.h"
#include "graphics/TileBitmap.h"

struct DATAFILE;

// The shape of one kind of picture datafile.
struct PictureSetKind {
    GameDatafile datafile;  // its password, and the standard file
    const char* standardName;
    int entryCount;    // entries the datafile must hold at least
    int pictureCount;  // pictures made from it
    int sizeEntry;     // the image whose size is the cell size
    int (*imageEntry)(int picture);
    const char* missingTitle;
    // The message when the file at `path` could `problem` ("not be found", "not be used (...)").
    std::string (*missingText)(const std::string& path, const std::string& problem);
    const char* fatalLabel;  // "Default tile set", "Default character"
};

// What is wrong with `data` as a datafile of `kind`: "" when nothing, otherwise the reason
// ("it holds 12 entries, not 150", "entry 58 is not an 8-bit picture", ...).
std::string DatafileProblem(const DATAFILE* data, const PictureSetKind& kind);

// The message the game ends with when the standard file of `kind` is missing or damaged.
std::string StandardFileMissingText(const PictureSetKind& kind);

class PictureSet {
  public:
    PictureSet(const PictureSet&) = delete;
    PictureSet& operator=(const PictureSet&) = delete;
    virtual ~PictureSet();

    // Makes the pictures from the loaded datafile (nothing without one).
    virtual void Build();
    void ReleasePictures();
    void Unload();

    Point CellSize() const { return cellSize_; }
    int32_t HueShift() const { return hueShift_; }
    bool Loaded() const { return datafile_ != nullptr; }
    const DATAFILE* Data() const { return datafile_; }
    // Picture n, or an empty one for a number out of range.
    const TileBitmap& Picture(int n) const;
    int PictureCount() const { return int(pictures_.size()); }

  protected:
    explicit PictureSet(const PictureSetKind& kind);
    // Unload, then load `path` (or the standard file) with the fallbacks; no build.
    void LoadData(const std::string& path);
    // The pictures at their own size (`stretchTo` null) or stretched to it.
    void BuildPictures(const Point* stretchTo);

    const PictureSetKind& kind_;
    int32_t hueShift_ = 0;

  private:
    const BITMAP* Image(int entry) const;
    Palette256 PaletteOf(int entry) const;

    std::vector<TileBitmap> pictures_;
    DATAFILE* datafile_ = nullptr;
    Point cellSize_;
};
