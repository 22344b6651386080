#pragma once

// Small picture datafiles made in memory for the graphics tests, a source that serves them by
// path and notes every attempt, notices that note the messages, and the game folder of the
// built game as the working folder.

#include <functional>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "graphics/DatafileSource.h"
#include "graphics/PictureSet.h"

struct BITMAP;
struct DATAFILE;

// Palette colours compare and print in the tests (the game compares them with SameColour).
inline bool operator==(const PaletteColour& a, const PaletteColour& b) {
    return SameColour(a, b);
}
void PrintTo(const PaletteColour& c, std::ostream* out);

namespace graphics_fixtures {

// The colour fixture picture n is drawn in: palette index 1 of its palette.
PaletteColour PictureColour(int n);

// A datafile of `kind` whose every picture is `size`, filled with palette index 1 in the
// picture's own colour; pictures for which `masked(n)` holds have index 0 set to the transparent
// colour and their left column drawn with it. `entries` cuts the datafile short (-1: whole).
DATAFILE* MakePictureDatafile(const PictureSetKind& kind, Point size,
                              const std::function<bool(int)>& masked, int entries = -1);
// The same with the picture at `entry` replaced by a palette: an entry of the wrong kind.
DATAFILE* MakeDatafileWithWrongEntry(const PictureSetKind& kind, int entry);

class FixtureSource : public DatafileSource {
  public:
    // `path` loads only under `password` ("" for none) and gives a fresh datafile each time.
    void Add(const std::string& path, const std::string& password, std::function<DATAFILE*()> make);
    DATAFILE* Load(const std::string& path, const char* password) override;

    std::vector<std::string> attempts;  // "path|password" or "path|-"

  private:
    struct File {
        std::string password;
        std::function<DATAFILE*()> make;
    };
    std::map<std::string, File> files_;
};

class NoteNotices : public LoaderNotices {
  public:
    void Missing(const std::string& title, const std::string& text) override {
        missing.push_back(title + "|" + text);
    }
    void Fatal(const std::string& text) override { fatal.push_back(text); }
    std::vector<std::string> missing;
    std::vector<std::string> fatal;
};

// The built game's folder (KORVASTE_HOME) as the working folder for the object's life.
class InGameFolder {
  public:
    InGameFolder();
    explicit InGameFolder(const std::string& folder);
    ~InGameFolder();
    InGameFolder(const InGameFolder&) = delete;
    InGameFolder& operator=(const InGameFolder&) = delete;

  private:
    std::string previous_;
};
std::string GameFolderPath();

// The pixel at (x, y) as red 0-31, green 0-63, blue 0-31 of a 16-bit bitmap.
PaletteColour Fields(BITMAP* b, int x, int y);
// A palette colour (0-63) as the 16-bit fields it converts to.
PaletteColour FieldsOf(PaletteColour c);

}  // namespace graphics_fixtures
