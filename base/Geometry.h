#pragma once

#include <cstdint>

namespace geometry {
// Wrapping arithmetic: coordinates come from files and scripts, so overflow must not be UB.
inline int32_t Wrap(int64_t v) {
    return static_cast<int32_t>(static_cast<uint32_t>(v));
}
}  // namespace geometry

// A 2-D integer point: cell coordinates, pixel positions, sizes.
class Point {
  public:
    int32_t x = 0;
    int32_t y = 0;

    Point() = default;
    Point(int32_t px, int32_t py) : x(px), y(py) {}
    Point(const Point&) = default;
    Point& operator=(const Point&) = default;
    virtual ~Point() = default;

    Point operator+(const Point& b) const;
    Point operator-(const Point& b) const;
    Point& operator-=(const Point& b);
    bool operator==(const Point& b) const { return x == b.x && y == b.y; }

    Point Multiply(const Point& b) const;
    // Truncates toward zero. (Inline, so that a known divisor becomes a multiplication: scripts
    // ask for the player's cell often.)
    Point Divide(const Point& b) const {
        return {geometry::Wrap(int64_t{x} / b.x), geometry::Wrap(int64_t{y} / b.y)};
    }
    Point Modulo(const Point& b) const;  // remainder has the sign of the dividend
    Point Scale(int32_t n) const;
    Point Abs() const;
    Point Sign() const;
};

// A rectangle with inclusive corners: width = right - left + 1.
class Rect {
  public:
    Point topLeft;
    Point bottomRight;

    Rect() = default;
    Rect(int32_t x1, int32_t y1, int32_t x2, int32_t y2) : topLeft(x1, y1), bottomRight(x2, y2) {}
    Rect(const Point& corner, const Point& size);
    Rect(const Rect&) = default;
    Rect& operator=(const Rect&) = default;
    virtual ~Rect() = default;

    bool operator==(const Rect& b) const {
        return topLeft == b.topLeft && bottomRight == b.bottomRight;
    }

    int32_t Left() const { return topLeft.x; }
    int32_t Top() const { return topLeft.y; }
    int32_t Right() const { return bottomRight.x; }
    int32_t Bottom() const { return bottomRight.y; }

    Point Size() const;
    Rect Inset(int32_t dx, int32_t dy) const;
    void Intersect(const Rect& other);
    Point Centre() const;
    bool Contains(const Point& p) const {
        return p.x >= Left() && p.x <= Right() && p.y >= Top() && p.y <= Bottom();
    }
};
