#include "world/Level.h"

#include <cstdlib>

Level::Level() {
    map.Resize(16, 16);
    MapCell cell;
    cell.animationOffset = std::rand();
    map.Fill(cell);
}
