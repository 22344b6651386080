/*
 * Point and Rect arithmetic done in 64 bits, with each result brought back to 32 bits through
 * geometry::Wrap. Rectangles are inclusive: the right edge is left + width - 1, so Size and the
 * size constructor add or remove that 1.
 */
#include "base/Geometry.h"

#include <algorithm>

using geometry::Wrap;

namespace {
int32_t Sign(int32_t v) {
    return (v > 0) - (v < 0);
}
int32_t Abs(int32_t v) {
    // Negating the most negative int32 overflows, so it is negated in 64 bits and then wrapped.
    return v < 0 ? Wrap(-static_cast<int64_t>(v)) : v;
}
}  // namespace

Point Point::operator+(const Point& b) const {
    return {Wrap(int64_t{x} + b.x), Wrap(int64_t{y} + b.y)};
}
Point Point::operator-(const Point& b) const {
    return {Wrap(int64_t{x} - b.x), Wrap(int64_t{y} - b.y)};
}
Point& Point::operator-=(const Point& b) {
    return *this = *this - b;
}
Point Point::Multiply(const Point& b) const {
    return {Wrap(int64_t{x} * b.x), Wrap(int64_t{y} * b.y)};
}
Point Point::Modulo(const Point& b) const {
    return {Wrap(int64_t{x} % b.x), Wrap(int64_t{y} % b.y)};
}
Point Point::Scale(int32_t n) const {
    return {Wrap(int64_t{x} * n), Wrap(int64_t{y} * n)};
}
Point Point::Abs() const {
    return {::Abs(x), ::Abs(y)};
}
Point Point::Sign() const {
    return {::Sign(x), ::Sign(y)};
}

// Corner (2,3) with size (4,5) ends at (5,7).
Rect::Rect(const Point& corner, const Point& size)
    : topLeft(corner), bottomRight(corner.x + size.x - 1, corner.y + size.y - 1) {}

Point Rect::Size() const {
    // (2,3)-(5,7) gives (4,5), adding back the 1 that inclusive edges drop.
    return {Right() - Left() + 1, Bottom() - Top() + 1};
}

Rect Rect::Inset(int32_t dx, int32_t dy) const {
    return {Left() + dx, Top() + dy, Right() - dx, Bottom() - dy};
}

// When the rectangles do not overlap, right can end up less than left; nothing here marks the
// result as empty.
void Rect::Intersect(const Rect& other) {
    topLeft.x = std::max(Left(), other.Left());
    topLeft.y = std::max(Top(), other.Top());
    bottomRight.x = std::min(Right(), other.Right());
    bottomRight.y = std::min(Bottom(), other.Bottom());
}

Point Rect::Centre() const {
    // Sums in 64 bits before halving. Division truncates toward zero, so Left 0 and Right 3 give
    // 1.
    return {Wrap((int64_t{Left()} + Right()) / 2), Wrap((int64_t{Top()} + Bottom()) / 2)};
}
