#pragma once

// A true-colour drawing surface for the pictures the data tool makes. Shapes are drawn with
// smooth edges; a pixel may be transparent, which becomes the mask colour when the picture is
// reduced to its palette.

#include <cstdint>
#include <utility>
#include <vector>

struct Rgb {
    uint8_t r = 0, g = 0, b = 0;
};

Rgb Mix(Rgb a, Rgb b, double t);  // t = 0 gives a, 1 gives b
Rgb Shade(Rgb c, double factor);  // brighter above 1, darker below

using PointList = std::vector<std::pair<double, double>>;

class Canvas {
  public:
    Canvas(int width, int height, Rgb fill = {});

    int Width() const { return width_; }
    int Height() const { return height_; }
    bool Inside(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }

    Rgb At(int x, int y) const { return pixels_[Index(x, y)]; }
    bool Transparent(int x, int y) const { return !opaque_[Index(x, y)]; }
    void Set(int x, int y, Rgb c);
    void SetTransparent(int x, int y);
    void MakeTransparent();  // every pixel
    // Draws c over the pixel with coverage a (0-1). A transparent pixel takes c once a reaches 1/2.
    void Blend(int x, int y, Rgb c, double a);

    void FillRect(int x1, int y1, int x2, int y2, Rgb c);  // inclusive corners
    void FrameRect(int x1, int y1, int x2, int y2, Rgb c, int thickness = 1);
    void Gradient(int x1, int y1, int x2, int y2, Rgb top, Rgb bottom);
    void HorizontalGradient(int x1, int y1, int x2, int y2, Rgb left, Rgb right);
    // A bevelled plate: lit top-left edges, dark bottom-right edges when raised, the other way
    // round when sunken.
    enum class Relief { Sunken, Raised };
    void Bevel(int x1, int y1, int x2, int y2, Rgb face, int depth, Relief relief);
    void HazardStripes(int x1, int y1, int x2, int y2, int stripe, Rgb a, Rgb b);
    // Fine brushed-metal grain: each pixel brightened or darkened by up to amount percent.
    void Grain(int x1, int y1, int x2, int y2, double amount, uint32_t seed);
    void Rivet(double cx, double cy, double r, Rgb base);

    void FillCircle(double cx, double cy, double r, Rgb c, double alpha = 1.0);
    void Ring(double cx, double cy, double r, double width, Rgb c);
    void FillEllipse(double cx, double cy, double rx, double ry, Rgb c, double alpha = 1.0);
    void Line(double x1, double y1, double x2, double y2, double width, Rgb c, double alpha = 1.0);
    void FillRoundRect(double x1, double y1, double x2, double y2, double r, Rgb c,
                       double alpha = 1.0);
    void FillPolygon(const PointList& points, Rgb c, double alpha = 1.0);

    void Blit(const Canvas& src, int dx, int dy);  // copies the opaque pixels of src
    Canvas Scaled(int width, int height) const;    // area-averaged; transparency by majority
    Canvas Crop(int x, int y, int width, int height) const;

  private:
    int Index(int x, int y) const { return y * width_ + x; }
    // Shades the pixels of a box by coverage = clamp(0.5 - distance(x, y)).
    template <class Distance>
    void ShadeByDistance(double x1, double y1, double x2, double y2, Rgb c, double alpha,
                         Distance distance);

    int width_, height_;
    std::vector<Rgb> pixels_;
    std::vector<uint8_t> opaque_;
};
