#pragma once

// Collects the entries of one datafile by entry number, writes their source files (named so that
// the datafile tool's name order is the entry order) and has the tool build the datafile under
// its password, with grabber information stripped so the bytes are the same on every build.

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "data/Canvas.h"
#include "data/DataTool.h"
#include "data/Picture.h"

class DatafileBuilder {
  public:
    // relativePath: the file in the game folder, e.g. "tileset/MainTileSet.dat".
    DatafileBuilder(const WriterContext& context, std::string relativePath, std::string password);

    // An 8-bit image at entry and its palette at paletteEntry (normally entry + 1).
    void AddPicture(int entry, const IndexedImage& image, int paletteEntry = -1);
    void AddTrueColourPicture(int entry, const Canvas& canvas);  // stored at 16 bits
    void AddFontGrid(int entry, const IndexedImage& grid);
    void AddSample(int entry, const std::vector<int16_t>& samples, int rate);
    void AddMidi(int entry, const std::vector<uint8_t>& smf);
    void AddData(int entry, const std::string& bytes);  // a plain data object

    // Checks that entries 0 to count - 1 are all present, writes the sources and the datafile.
    bool Write(int count, std::string& error);

  private:
    struct Source {
        std::string type;  // the tool's object type, or "" when it tells by the extension
        std::string file;
    };
    std::string SourceName(int entry, const std::string& suffix) const;
    void Put(int entry, Source source);
    void Fail(const std::string& message);

    const WriterContext& context_;
    std::string relativePath_, password_;
    std::map<int, Source> sources_;
    std::string firstError_;
};
