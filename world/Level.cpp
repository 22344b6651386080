#include "world/Level.h"

#include "base/Random.h"

Level::Level() {
    map.Resize(16, 16);
    MapCell cell;
    cell.animationOffset = NextRandom();
    map.Fill(cell);
}
