/*
 * Computes an object's drawn top-left pixel: its cell's corner, plus the share of a slide done so
 * far, plus throwOffset along each sign of the throw velocity.
 */
#include "world/Object.h"

namespace {
int32_t Sign(int32_t v) {
    return (v > 0) - (v < 0);
}
}  // namespace

Point Object::PixelPosition(const Point& cellSize) const {
    Point p = cell.Multiply(cellSize);
    if (slideTicks != 0) {
        // Offset 1 at tick 12 of 24 with a 48-pixel cell adds 24 pixels.
        p.x += int32_t(int64_t(slideOffset.x) * slideTick * cellSize.x / slideTicks);
        p.y += int32_t(int64_t(slideOffset.y) * slideTick * cellSize.y / slideTicks);
    }
    if (thrown) {
        p.x += throwOffset * Sign(throwVelocity.x);
        p.y += throwOffset * Sign(throwVelocity.y);
    }
    return p;
}
