/*
 * Draws the true-colour canvas, which keeps a colour array and a parallel opacity array, both
 * row-major at y * width + x. Rectangles, gradients and stripes set pixels outright and are
 * clipped by loop bounds or by Set. Smooth shapes pass a signed-distance function to
 * ShadeByDistance, which turns each pixel centre's distance into a coverage and hands it to Blend.
 * Blend treats a transparent pixel as all or nothing, so an anti-aliased edge over a clear
 * background ends up either opaque or transparent, never mixed with a hidden colour. Scaled and
 * Crop build new canvases and carry the transparency across.
 */
#include "data/Canvas.h"

#include <algorithm>
#include <cmath>

namespace {
// Clamps first, then rounds to nearest: 255.4 gives 255 and -3 gives 0.
uint8_t Clamp8(double v) {
    return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0, 255.0)));
}

// A small deterministic hash for grain and noise.
uint32_t Hash(uint32_t x) {
    // Alternating xor-shifts and multiplications spread every input bit over the result, and the
    // same input always gives the same output, so one seed always redraws the same grain.
    x ^= x >> 16;
    x *= 0x7feb352dU;
    x ^= x >> 15;
    x *= 0x846ca68bU;
    x ^= x >> 16;
    return x;
}
}  // namespace

Rgb Mix(Rgb a, Rgb b, double t) {
    return {Clamp8(a.r + (b.r - a.r) * t), Clamp8(a.g + (b.g - a.g) * t),
            Clamp8(a.b + (b.b - a.b) * t)};
}

// Factors up to 1 scale every channel toward black. Above 1, the excess (capped at 1) mixes toward
// white, so 1.45 goes 45% of the way to white and any factor from 2 up gives white.
Rgb Shade(Rgb c, double f) {
    if (f <= 1.0) return {Clamp8(c.r * f), Clamp8(c.g * f), Clamp8(c.b * f)};
    double t = std::min(f - 1.0, 1.0);
    return Mix(c, Rgb{255, 255, 255}, t);
}

// Every pixel starts opaque in the fill colour; a picture meant to start clear must call
// MakeTransparent.
Canvas::Canvas(int width, int height, Rgb fill)
    : width_(width), height_(height), pixels_(width * height, fill), opaque_(width * height, 1) {}

// Coordinates off the canvas are ignored, and writing a colour makes the pixel opaque again.
void Canvas::Set(int x, int y, Rgb c) {
    if (!Inside(x, y)) return;
    pixels_[Index(x, y)] = c;
    opaque_[Index(x, y)] = 1;
}

// Only the opacity changes; the stored colour stays as it was.
void Canvas::SetTransparent(int x, int y) {
    if (Inside(x, y)) opaque_[Index(x, y)] = 0;
}

void Canvas::MakeTransparent() {
    std::fill(opaque_.begin(), opaque_.end(), 0);
}

void Canvas::Blend(int x, int y, Rgb c, double a) {
    if (!Inside(x, y) || a <= 0.0) return;
    int i = Index(x, y);
    if (!opaque_[i]) {
        if (a >= 0.5) Set(x, y, c);
        return;
    }
    // A coverage of 1 or more replaces the colour. Between 0 and 1 it mixes: 0.25 moves a quarter
    // of the way from the old colour to c.
    pixels_[i] = a >= 1.0 ? c : Mix(pixels_[i], c, a);
}

// The loop bounds clip to the canvas, and x1 > x2 or y1 > y2 draws nothing.
void Canvas::FillRect(int x1, int y1, int x2, int y2, Rgb c) {
    for (int y = std::max(y1, 0); y <= std::min(y2, height_ - 1); ++y)
        for (int x = std::max(x1, 0); x <= std::min(x2, width_ - 1); ++x) Set(x, y, c);
}

// Draws four bands of thickness t, namely top, bottom, left and right. Corners (0,0)-(9,9) with t
// 2 fill rows 0-1 and 8-9 and columns 0-1 and 8-9.
void Canvas::FrameRect(int x1, int y1, int x2, int y2, Rgb c, int t) {
    FillRect(x1, y1, x2, y1 + t - 1, c);
    FillRect(x1, y2 - t + 1, x2, y2, c);
    FillRect(x1, y1, x1 + t - 1, y2, c);
    FillRect(x2 - t + 1, y1, x2, y2, c);
}

void Canvas::Gradient(int x1, int y1, int x2, int y2, Rgb top, Rgb bottom) {
    for (int y = y1; y <= y2; ++y) {
        // Each row mixes at its fraction between y1 and y2, so five rows get 0, 0.25, 0.5, 0.75
        // and 1. A single row takes top.
        Rgb c = Mix(top, bottom, y2 > y1 ? double(y - y1) / (y2 - y1) : 0.0);
        FillRect(x1, y, x2, y, c);
    }
}

void Canvas::HorizontalGradient(int x1, int y1, int x2, int y2, Rgb left, Rgb right) {
    for (int x = x1; x <= x2; ++x) {
        Rgb c = Mix(left, right, x2 > x1 ? double(x - x1) / (x2 - x1) : 0.0);
        FillRect(x, y1, x, y2, c);
    }
}

// The light edge is Shade 1.45 and the dark edge Shade 0.45. Ring i is faded by 1 - i/(depth+1),
// so depth 3 mixes its rings 1, 0.75 and 0.5 of the way from face to edge colour. The bottom strip
// overwrites the bottom-left corner with dark. The right strip starts one row down, so the
// top-right corner keeps its light pixel.
void Canvas::Bevel(int x1, int y1, int x2, int y2, Rgb face, int depth, Relief relief) {
    FillRect(x1, y1, x2, y2, face);
    Rgb light = Shade(face, 1.45), dark = Shade(face, 0.45);
    if (relief == Relief::Sunken) std::swap(light, dark);
    for (int i = 0; i < depth; ++i) {
        double fade = 1.0 - double(i) / (depth + 1);
        Rgb l = Mix(face, light, fade), d = Mix(face, dark, fade);
        FillRect(x1 + i, y1 + i, x2 - i, y1 + i, l);
        FillRect(x1 + i, y1 + i, x1 + i, y2 - i, l);
        FillRect(x1 + i, y2 - i, x2 - i, y2 - i, d);
        FillRect(x2 - i, y1 + i + 1, x2 - i, y2 - i, d);
    }
}

void Canvas::HazardStripes(int x1, int y1, int x2, int y2, int stripe, Rgb a, Rgb b) {
    for (int y = y1; y <= y2; ++y)
        for (int x = x1; x <= x2; ++x) {
            // The double modulo keeps k in 0..2*stripe-1 even when x + y is negative. With stripe
            // 4, x + y of 0-3 gives a and 4-7 gives b; -1 gives k 7, which is b.
            int k = ((x + y) % (2 * stripe) + 2 * stripe) % (2 * stripe);
            Set(x, y, k < stripe ? a : b);
        }
}

void Canvas::Grain(int x1, int y1, int x2, int y2, double amount, uint32_t seed) {
    for (int y = std::max(y1, 0); y <= std::min(y2, height_ - 1); ++y) {
        // There is one hash per row from the seed and the row number. The row part of n spans ±0.3
        // and the pixel part ±0.2, so n lies in ±0.5 and the factor 1 + n*amount/50 stays within 1
        // ± amount/100.
        uint32_t row = Hash(seed ^ (y * 7919U));
        for (int x = std::max(x1, 0); x <= std::min(x2, width_ - 1); ++x) {
            // Transparent pixels keep their stored colour.
            if (!opaque_[Index(x, y)]) continue;
            // Streaks run horizontally: the row's value dominates, the pixel's adds a little.
            double n = ((row & 255) / 255.0 - 0.5) * 0.6 +
                       ((Hash(row + x * 2654435761U) & 255) / 255.0 - 0.5) * 0.4;
            pixels_[Index(x, y)] = Shade(pixels_[Index(x, y)], 1.0 + n * amount / 50.0);
        }
    }
}

// Draws three circles in order: a dark shadow offset down-right by (0.6, 0.8), the head in the
// base colour, then a highlight of radius 0.45 r placed 0.3 r up and left.
void Canvas::Rivet(double cx, double cy, double r, Rgb base) {
    FillCircle(cx + 0.6, cy + 0.8, r, Shade(base, 0.3));
    FillCircle(cx, cy, r, base);
    FillCircle(cx - r * 0.3, cy - r * 0.3, r * 0.45, Shade(base, 1.5));
}

template <class Distance>
void Canvas::ShadeByDistance(double x1, double y1, double x2, double y2, Rgb c, double alpha,
                             Distance distance) {
    // The box is widened by one pixel on each side and clipped to the canvas. Distances are
    // measured at pixel centres, so a centre 0.2 outside the shape gets coverage 0.3 times alpha,
    // and anything -0.5 or further inside is fully covered.
    int ix1 = std::max(0, int(std::floor(x1 - 1))), iy1 = std::max(0, int(std::floor(y1 - 1)));
    int ix2 = std::min(width_ - 1, int(std::ceil(x2 + 1)));
    int iy2 = std::min(height_ - 1, int(std::ceil(y2 + 1)));
    for (int y = iy1; y <= iy2; ++y)
        for (int x = ix1; x <= ix2; ++x) {
            double cover = std::clamp(0.5 - distance(x + 0.5, y + 0.5), 0.0, 1.0);
            if (cover > 0) Blend(x, y, c, cover * alpha);
        }
}

void Canvas::FillCircle(double cx, double cy, double r, Rgb c, double alpha) {
    ShadeByDistance(cx - r, cy - r, cx + r, cy + r, c, alpha,
                    [&](double x, double y) { return std::hypot(x - cx, y - cy) - r; });
}

void Canvas::Ring(double cx, double cy, double r, double w, Rgb c) {
    // The distance is measured from the circle of radius r, less half the width, so the band from
    // r - w/2 to r + w/2 is covered.
    ShadeByDistance(
        cx - r - w, cy - r - w, cx + r + w, cy + r + w, c, 1.0,
        [&](double x, double y) { return std::fabs(std::hypot(x - cx, y - cy) - r) - w / 2; });
}

void Canvas::FillEllipse(double cx, double cy, double rx, double ry, Rgb c, double alpha) {
    // This approximates the distance as the normalised radius minus 1, scaled by the smaller
    // semi-axis. It is exact for a circle; along the longer axis the soft edge spreads over more
    // than one pixel.
    ShadeByDistance(cx - rx, cy - ry, cx + rx, cy + ry, c, alpha, [&](double x, double y) {
        double dx = (x - cx) / rx, dy = (y - cy) / ry;
        double k = std::hypot(dx, dy);
        return (k - 1.0) * std::min(rx, ry);
    });
}

void Canvas::Line(double x1, double y1, double x2, double y2, double w, Rgb c, double alpha) {
    double dx = x2 - x1, dy = y2 - y1, len2 = dx * dx + dy * dy;
    ShadeByDistance(std::min(x1, x2) - w, std::min(y1, y2) - w, std::max(x1, x2) + w,
                    std::max(y1, y2) + w, c, alpha, [&](double x, double y) {
                        // Each pixel is projected onto the segment with t clamped to 0-1, so the
                        // ends become round caps. A zero-length segment draws a dot of diameter w.
                        double t =
                            len2 > 0 ? std::clamp(((x - x1) * dx + (y - y1) * dy) / len2, 0.0, 1.0)
                                     : 0.0;
                        return std::hypot(x - (x1 + t * dx), y - (y1 + t * dy)) - w / 2;
                    });
}

void Canvas::FillRoundRect(double x1, double y1, double x2, double y2, double r, Rgb c,
                           double alpha) {
    double cx = (x1 + x2) / 2, cy = (y1 + y2) / 2, hx = (x2 - x1) / 2, hy = (y2 - y1) / 2;
    ShadeByDistance(x1, y1, x2, y2, c, alpha, [&](double x, double y) {
        // q is how far the point lies beyond the rectangle shrunk by r on each side. Beyond both
        // axes the distance is to a corner arc; inside, the negative term gives the distance to
        // the nearest side.
        double qx = std::fabs(x - cx) - hx + r, qy = std::fabs(y - cy) - hy + r;
        return std::hypot(std::max(qx, 0.0), std::max(qy, 0.0)) + std::min(std::max(qx, qy), 0.0) -
               r;
    });
}

void Canvas::FillPolygon(const PointList& pts, Rgb c, double alpha) {
    // Fewer than three points draw nothing.
    if (pts.size() < 3) return;
    double x1 = pts[0].first, x2 = x1, y1 = pts[0].second, y2 = y1;
    for (auto& p : pts) {
        x1 = std::min(x1, p.first), x2 = std::max(x2, p.first);
        y1 = std::min(y1, p.second), y2 = std::max(y2, p.second);
    }
    // The unsigned distance is the minimum over all edges, each projected with t clamped. The sign
    // comes from an even-odd count of crossings to the right of the point, so regions where a
    // self-crossing outline overlaps an even number of times stay empty.
    ShadeByDistance(x1, y1, x2, y2, c, alpha, [&](double x, double y) {
        double d = 1e9;
        bool inside = false;
        for (size_t i = 0, j = pts.size() - 1; i < pts.size(); j = i++) {
            double ax = pts[j].first, ay = pts[j].second, bx = pts[i].first, by = pts[i].second;
            double ex = bx - ax, ey = by - ay, len2 = ex * ex + ey * ey;
            double t = len2 > 0 ? std::clamp(((x - ax) * ex + (y - ay) * ey) / len2, 0.0, 1.0) : 0;
            d = std::min(d, std::hypot(x - ax - t * ex, y - ay - t * ey));
            // Only edges that straddle the point's y are counted, and for those ey is not zero.
            if ((ay > y) != (by > y) && x < ax + (y - ay) * ex / ey) inside = !inside;
        }
        return inside ? -d : d;
    });
}

// Set clips to this canvas; transparent source pixels leave the destination as it was.
void Canvas::Blit(const Canvas& src, int dx, int dy) {
    for (int y = 0; y < src.height_; ++y)
        for (int x = 0; x < src.width_; ++x)
            if (!src.Transparent(x, y)) Set(dx + x, dy + y, src.At(x, y));
}

Canvas Canvas::Scaled(int w, int h) const {
    Canvas out(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // Each output pixel covers source columns x*W/w up to (x+1)*W/w, at least one wide.
            // Going from 640 to 320, x 5 covers 10-11; when enlarging, one source pixel repeats.
            int sx1 = x * width_ / w, sx2 = std::max(sx1 + 1, (x + 1) * width_ / w);
            int sy1 = y * height_ / h, sy2 = std::max(sy1 + 1, (y + 1) * height_ / h);
            double r = 0, g = 0, b = 0;
            int n = 0, total = 0;
            for (int sy = sy1; sy < sy2; ++sy)
                for (int sx = sx1; sx < sx2; ++sx, ++total) {
                    if (Transparent(sx, sy)) continue;
                    Rgb c = At(sx, sy);
                    r += c.r, g += c.g, b += c.b, ++n;
                }
            // The output pixel is transparent when fewer than half of its source pixels are
            // opaque. A tie stays opaque: 2 opaque pixels out of 4 give the average of those 2.
            if (n * 2 < total || n == 0) {
                out.SetTransparent(x, y);
            } else {
                out.Set(x, y, Rgb{Clamp8(r / n), Clamp8(g / n), Clamp8(b / n)});
            }
        }
    return out;
}

Canvas Canvas::Crop(int x0, int y0, int w, int h) const {
    Canvas out(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // Parts of the crop box outside the source come out transparent, so a crop may extend
            // past the edges.
            if (!Inside(x0 + x, y0 + y) || Transparent(x0 + x, y0 + y)) {
                out.SetTransparent(x, y);
            } else {
                out.Set(x, y, At(x0 + x, y0 + y));
            }
        }
    return out;
}
