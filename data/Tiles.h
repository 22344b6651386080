#pragma once

// The pictures of the standard tile set, by tile number (the tile catalogue's order): floors are
// opaque, everything standing on a floor is masked.

#include "data/Canvas.h"

inline constexpr int TileSize = 48;

struct TilePicture {
    Canvas canvas;
    bool masked;
};

class Lettering;
TilePicture PaintTile(int tile, const Lettering& lettering);
