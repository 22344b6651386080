#pragma once

// The look of the whole game, an old sulphur works: dark brushed metal, hazard-yellow accents and
// stencilled labels. Screen pictures are painted from their hot-area tables with these pieces.

#include <memory>
#include <string>

#include "data/Canvas.h"
#include "data/DataTool.h"
#include "data/TextRaster.h"
#include "screens/ScreenLayout.h"

class Random;

namespace Colours {
inline constexpr Rgb Night{12, 13, 16};
inline constexpr Rgb Metal{40, 43, 49};
inline constexpr Rgb MetalLight{78, 83, 92};
inline constexpr Rgb Plate{56, 60, 68};
inline constexpr Rgb Groove{16, 17, 20};
inline constexpr Rgb Well{8, 9, 11};
inline constexpr Rgb Hazard{236, 184, 22};
inline constexpr Rgb HazardDark{24, 22, 16};
inline constexpr Rgb Label{246, 214, 92};
inline constexpr Rgb Text{222, 226, 232};
inline constexpr Rgb Shadow{4, 4, 6};
inline constexpr Rgb Alarm{196, 38, 26};
inline constexpr Rgb Sulphur{226, 214, 40};
inline constexpr Rgb Rust{120, 62, 30};
}  // namespace Colours

// The fonts the pictures are lettered with.
class Lettering {
  public:
    explicit Lettering(const WriterContext& context);
    bool Ok() const;
    // Ok, or false with the reason in error.
    bool Check(std::string& error) const;

    const TextRaster& Stencil(int size) const;  // bold condensed, for faces and labels
    const TextRaster& Body() const;             // plain text
    const TextRaster& Heading() const;          // large bold headings

  private:
    const WriterContext& context_;
    std::unique_ptr<TextRaster> body_, heading_;
    mutable std::unique_ptr<TextRaster> stencil_[40];
};

class StylePainter {
  public:
    StylePainter(Canvas& canvas, const Lettering& lettering) : c_(canvas), l_(lettering) {}

    void Backdrop(uint32_t seed);  // brushed dark metal and hazard edges
    void Panel(int x1, int y1, int x2, int y2, uint32_t seed);  // riveted raised plate
    void Well(int x1, int y1, int x2, int y2);                  // sunken dark area (text goes here)
    void HazardBand(int x1, int y1, int x2, int y2);
    void Heading(const std::string& text, int y);  // large embossed title, centred
    void Label(const std::string& text, int x, int y, int size, Rgb colour = Colours::Label);
    void LabelCentred(const std::string& text, int cx, int y, int size,
                      Rgb colour = Colours::Label);
    void LabelRight(const std::string& text, int rightX, int centreY, int size);
    void TextBlock(const char* const* lines, int count, int y, int lineStep, Rgb colour);

    // Every control of a hot-area table, at exactly its rectangle.
    void Area(const HotArea& area);
    void ButtonFace(const Rect& r, const std::string& face);
    void CloseButton(const Rect& r);
    void HelpButton(const Rect& r);
    void BackButton(const Rect& r);
    void CheckBoxSocket(const Rect& r, const std::string& label);
    void SliderTrack(const Rect& r);
    void EditField(const Rect& r, const std::string& label);
    void ListFrame(const Rect& list);  // the sunken frame around the list part
    void ScrollTrack(const Rect& r, bool horizontal);
    void LevelScrollerFrame(const Rect& r, int bars);
    void Arrow(const Rect& square, int direction);  // 0 left, 1 right, 2 up, 3 down

  private:
    Canvas& c_;
    const Lettering& l_;
};

// `count` pale stars in a night sky `width` by `height` from the top left, each of a radius
// from 0.3 to `largest`. A star takes its three draws from `rnd` one after the other (never
// two in one argument list, whose order each compiler picks), so every build makes the same.
void NightStars(Canvas& c, Random& rnd, int count, double width, double height, double largest);
