/*
 * Defines the tile set's description and its two loaders. Each constructor or Load records the hue
 * turn first, then loads the datafile, then builds. The scaled variant overrides Build to stretch
 * every tile to its requested cell size.
 */
#include "graphics/TileSet.h"

#include <algorithm>

#include "world/TypeTables.h"

namespace {
// Returns the datafile entry that the tile catalogue lists for tile number `tile`; there is no
// range check here.
int TileEntry(int tile) {
    return TileCatalogue()[size_t(tile)].entry;
}

// `problem` is spliced in after "could", so it must read as the rest of that sentence.
std::string TileSetMissingText(const std::string& path, const std::string& problem) {
    return "The tile set (file \"" + path + "\")\ncould " + problem +
           ".\n\nThe standard tile set will be\nloaded instead.";
}
}  // namespace

const PictureSetKind kTileSetKind = {
    GameDatafile::TileSet, kStandardTileSet,   kTileSetEntryCount, kTileCount, 122, TileEntry,
    "Tile Set Missing",    TileSetMissingText, "Default tile set",
};

std::string TileSetPath(const std::string& name) {
    return std::string(kTileSetFolder) + "/" + name + ".dat";
}

TileSet::TileSet() : PictureSet(kTileSetKind) {}

TileSet::TileSet(const std::string& path, int32_t hueShift) : PictureSet(kTileSetKind) {
    hueShift_ = hueShift;
    LoadData(path);
    PictureSet::Build();
}

void TileSet::Load(const std::string& path, int32_t hueShift) {
    hueShift_ = hueShift;
    LoadData(path);
    Build();
}

// requestedSize_ is set in the initializer list so that it already holds the size when Load runs;
// Load's virtual Build then reaches ScaledTileSet::Build from this constructor body.
ScaledTileSet::ScaledTileSet(const std::string& path, const Point& requestedSize, int32_t hueShift)
    : requestedSize_(requestedSize) {
    Load(path, hueShift);
}

void ScaledTileSet::Build() {
    // Each axis is clamped to at least 1 and stored back, so a request of (0, -3) becomes (1, 1)
    // and RequestedSize reports that.
    requestedSize_ = Point(std::max(requestedSize_.x, 1), std::max(requestedSize_.y, 1));
    BuildPictures(&requestedSize_);
}
