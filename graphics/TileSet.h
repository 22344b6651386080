#pragma once

// The 75 tiles of a tile set: the pictures of floors, surfaces, objects and monsters, numbered
// as the tile catalogue numbers them. A tile set is a datafile in the folder "tileset"; one that
// is missing or damaged is replaced by "MainTileSet" after a message, and without that one the
// game cannot run. A level recolours its tiles by turning their hue; the tile set keeps that
// turn, so tiles rebuilt after a change of the graphics mode keep the level's colours.
// ScaledTileSet stretches every tile to a cell size of its own before it is converted.

#include <string>

#include "graphics/PictureSet.h"

inline constexpr const char* kTileSetFolder = "tileset";
inline constexpr const char* kStandardTileSet = "MainTileSet";

// "tileset/<name>.dat"; the name is not checked here (loading refuses a path that leaves the
// game folder).
std::string TileSetPath(const std::string& name);

extern const PictureSetKind kTileSetKind;

class TileSet : public PictureSet {
  public:
    TileSet();
    // Loads `path` (with the fallbacks) and builds the tiles with this class's own build.
    TileSet(const std::string& path, int32_t hueShift);

    // Unloads, loads `path` with the fallbacks and builds through the virtual Build.
    void Load(const std::string& path, int32_t hueShift);

    const TileBitmap& Tile(int n) const { return Picture(n); }
};

class ScaledTileSet : public TileSet {
  public:
    ScaledTileSet(const std::string& path, const Point& requestedSize, int32_t hueShift);

    // Every tile stretched to the requested size (at least 1 x 1).
    void Build() override;
    Point RequestedSize() const { return requestedSize_; }

  private:
    Point requestedSize_;
};
