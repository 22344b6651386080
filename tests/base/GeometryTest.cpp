/*
 * Tests the Point and Rect value types. Rects hold inclusive corners, so a size counts both edges.
 * Division, modulo and centres truncate toward zero. Point arithmetic wraps instead of
 * overflowing, and Inset and Intersect move the edges without checking that the result is empty.
 */
#include <gtest/gtest.h>

#include <climits>

#include "base/Geometry.h"

// A size of (1,1) gives right equal to left. Size adds one back: 639 - 0 + 1 = 640.
TEST(Geometry, RectFromCornerAndSizeIsInclusive) {
    const Rect r(Point(2, 3), Point(1, 1));
    EXPECT_EQ(r, Rect(2, 3, 2, 3));
    EXPECT_EQ(r.Size(), Point(1, 1));
    EXPECT_EQ(Rect(0, 0, 639, 479).Size(), Point(640, 480));
}

TEST(Geometry, Centre) {
    EXPECT_EQ(Rect(0, 0, 47, 47).Centre(), Point(23, 23));
    // (0 + 47) / 2 = 23, and (-3 + 0) / 2 = -1.5, truncated toward zero to -1, not floored to -2.
    EXPECT_EQ(Rect(-3, -3, 0, 0).Centre(), Point(-1, -1));
}

TEST(Geometry, DivideAndModuloTruncateTowardZero) {
    // -50 / 48 truncates to -1. -50 % 48 takes the dividend's sign: -50 - (-1 * 48) = -2.
    EXPECT_EQ(Point(-50, 50).Divide(Point(48, 48)), Point(-1, 1));
    EXPECT_EQ(Point(-50, 50).Modulo(Point(48, 48)), Point(-2, 2));
}

TEST(Geometry, PointArithmetic) {
    struct Case {
        Point got, want;
    };
    // Sign gives -1, 0 or 1 per axis. INT_MAX + 1 wraps to INT_MIN, and Abs(INT_MIN) stays INT_MIN
    // because its negation can't be represented.
    const Case cases[] = {
        {Point(1, 2) + Point(3, -4), Point(4, -2)},
        {Point(1, 2) - Point(3, -4), Point(-2, 6)},
        {Point(2, -3).Multiply(Point(4, 5)), Point(8, -15)},
        {Point(2, -3).Scale(48), Point(96, -144)},
        {Point(-7, 0).Abs(), Point(7, 0)},
        {Point(-7, 0).Sign(), Point(-1, 0)},
        {Point(9, 3).Sign(), Point(1, 1)},
        {Point(INT_MAX, 0) + Point(1, 0), Point(INT_MIN, 0)},  // wraps, no UB
        {Point(INT_MIN, 0).Abs(), Point(INT_MIN, 0)},
    };
    for (const auto& c : cases) EXPECT_EQ(c.got, c.want);
    Point p(5, 5);
    p -= Point(2, 7);
    EXPECT_EQ(p, Point(3, -2));
}

TEST(Geometry, InsetAndIntersect) {
    EXPECT_EQ(Rect(10, 10, 20, 20).Inset(4, 4), Rect(14, 14, 16, 16));
    // A negative inset moves each edge outward.
    EXPECT_EQ(Rect(10, 10, 20, 20).Inset(-4, -4), Rect(6, 6, 24, 24));
    Rect r(0, 0, 10, 10);
    // Intersect keeps the larger left and top and the smaller right and bottom: max(0,5)=5,
    // max(0,-5)=0, min(10,20)=10, min(10,7)=7.
    r.Intersect(Rect(5, -5, 20, 7));
    EXPECT_EQ(r, Rect(5, 0, 10, 7));
    Rect empty(0, 0, 1, 1);
    empty.Intersect(Rect(5, 5, 6, 6));  // no emptiness check: left > right is kept
    EXPECT_EQ(empty, Rect(5, 5, 1, 1));
}
