/*
 * Lettering opens the body and heading fonts once and opens each stencil size only on first use.
 * StylePainter borrows a canvas and a Lettering and paints the game's parts on them, so both must
 * outlive it. Area dispatches a hot area to the painter for its kind. Those painters build on
 * Well, Label, the canvas bevels and ScrollTrack, which draws its ends with Arrow.
 */
#include "data/Style.h"

#include <algorithm>

#include "data/Random.h"

// The fonts are not checked here; Ok and Check report whether they loaded.
Lettering::Lettering(const WriterContext& context) : context_(context) {
    body_ = std::make_unique<TextRaster>(context.FontPath("DejaVuSans.ttf"), 14);
    heading_ = std::make_unique<TextRaster>(context.FontPath("DejaVuSans-Bold.ttf"), 30);
}

// Calling Stencil(12) also opens that size and keeps it in the cache.
bool Lettering::Ok() const {
    return body_->Ok() && heading_->Ok() && Stencil(12).Ok();
}

bool Lettering::Check(std::string& error) const {
    if (Ok()) return true;
    error = "cannot read the DejaVu fonts in " + context_.Settings().fontDir;
    return false;
}

// Sizes are clamped to 6..39 to fit the 40 cache slots, so a request for 50 gets 39. The cache is
// mutable, so a const Lettering can still fill it.
const TextRaster& Lettering::Stencil(int size) const {
    size = std::clamp(size, 6, 39);
    if (!stencil_[size])
        stencil_[size] =
            std::make_unique<TextRaster>(context_.FontPath("DejaVuSansCondensed-Bold.ttf"), size);
    return *stencil_[size];
}
const TextRaster& Lettering::Body() const {
    return *body_;
}
const TextRaster& Lettering::Heading() const {
    return *heading_;
}

// A plate seam every 160 px from x = 160 is a dark line with a light one just right of it. Hazard
// bands six rows deep run along the top and bottom.
void StylePainter::Backdrop(uint32_t seed) {
    c_.Gradient(0, 0, c_.Width() - 1, c_.Height() - 1, Colours::Metal, Colours::Night);
    c_.Grain(0, 0, c_.Width() - 1, c_.Height() - 1, 9, seed);
    // Seams of the wall plates.
    for (int x = 160; x < c_.Width(); x += 160) {
        c_.FillRect(x, 0, x, c_.Height() - 1, Shade(Colours::Metal, 0.55));
        c_.FillRect(x + 1, 0, x + 1, c_.Height() - 1, Shade(Colours::Metal, 1.2));
    }
    HazardBand(0, 0, c_.Width() - 1, 5);
    HazardBand(0, c_.Height() - 6, c_.Width() - 1, c_.Height() - 1);
}

// A shadow offset by 3 px, a raised plate, grain inset past the bevel, and a rivet 7 px in from
// each corner.
void StylePainter::Panel(int x1, int y1, int x2, int y2, uint32_t seed) {
    c_.FillRect(x1 + 3, y1 + 3, x2 + 3, y2 + 3, Colours::Shadow);
    c_.Bevel(x1, y1, x2, y2, Colours::Plate, 2, Canvas::Relief::Raised);
    c_.Grain(x1 + 2, y1 + 2, x2 - 2, y2 - 2, 7, seed);
    for (int x : {x1 + 7, x2 - 7})
        for (int y : {y1 + 7, y2 - 7}) c_.Rivet(x, y, 2.6, Colours::MetalLight);
}

void StylePainter::Well(int x1, int y1, int x2, int y2) {
    c_.Bevel(x1, y1, x2, y2, Colours::Well, 2, Canvas::Relief::Sunken);
}

void StylePainter::HazardBand(int x1, int y1, int x2, int y2) {
    c_.HazardStripes(x1, y1, x2, y2, 6, Colours::Hazard, Colours::HazardDark);
}

void StylePainter::Heading(const std::string& text, int y) {
    l_.Heading().DrawEmbossed(c_, c_.Width() / 2, y, text, Colours::Label, Colours::Shadow);
}

// The shadow goes one pixel down and right first, so the text drawn over it covers all but that
// edge.
void StylePainter::Label(const std::string& text, int x, int y, int size, Rgb colour) {
    const TextRaster& t = l_.Stencil(size);
    t.Draw(c_, x + 1, y + 1, text, Colours::Shadow);
    t.Draw(c_, x, y, text, colour);
}

void StylePainter::LabelCentred(const std::string& text, int cx, int y, int size, Rgb colour) {
    Label(text, cx - l_.Stencil(size).Width(text) / 2, y, size, colour);
}

// centreY is turned into a top edge by going up half the line height.
void StylePainter::LabelRight(const std::string& text, int rightX, int centreY, int size) {
    const TextRaster& t = l_.Stencil(size);
    Label(text, rightX - t.Width(text), centreY - t.LineHeight() / 2, size);
}

void StylePainter::TextBlock(const char* const* lines, int count, int y, int step, Rgb colour) {
    for (int i = 0; i < count; ++i)
        l_.Body().DrawCentred(c_, c_.Width() / 2, y + i * step, lines[i], colour);
}

// Each kind draws exactly inside the rectangle given by the hot area.
void StylePainter::Area(const HotArea& a) {
    Rect r = a.Area();
    switch (a.kind) {
        case HotAreaKind::Button:
            ButtonFace(r, a.face);
            break;
        case HotAreaKind::CloseButton:
            CloseButton(r);
            break;
        case HotAreaKind::HelpButton:
            HelpButton(r);
            break;
        case HotAreaKind::BackButton:
            BackButton(r);
            break;
        case HotAreaKind::CheckBox:
            CheckBoxSocket(r, a.face);
            break;
        case HotAreaKind::Slider:
            SliderTrack(r);
            break;
        case HotAreaKind::Edit:
            EditField(r, a.face);
            break;
        case HotAreaKind::ListScroll: {
            ListScrollParts p = SplitListScroll(r, a.bars);
            c_.FillRect(r.Left(), r.Top(), r.Right(), r.Bottom(), Colours::Groove);
            ListFrame(p.list);
            ScrollTrack(p.horizontalBar, true);
            ScrollTrack(p.verticalBar, false);
            // The first character is tested, so an empty face draws no label; a label goes 20 px
            // above the box.
            if (*a.face) Label(a.face, r.Left(), r.Top() - 20, 14);
            break;
        }
        case HotAreaKind::LevelScroller:
            LevelScrollerFrame(r, a.bars);
            break;
    }
}

// A shadow border, a shaded plate, then highlight lines on the top and left edges and dark lines
// on the bottom and right.
void StylePainter::ButtonFace(const Rect& r, const std::string& face) {
    int x1 = r.Left(), y1 = r.Top(), x2 = r.Right(), y2 = r.Bottom();
    c_.FillRect(x1, y1, x2, y2, Colours::Shadow);
    c_.Gradient(x1 + 1, y1 + 1, x2 - 1, y2 - 1, Shade(Colours::Plate, 1.25),
                Shade(Colours::Plate, 0.7));
    c_.Grain(x1 + 1, y1 + 1, x2 - 1, y2 - 1, 5, uint32_t(x1 * 31 + y1));
    c_.FillRect(x1 + 1, y1 + 1, x2 - 1, y1 + 1, Shade(Colours::Plate, 1.7));
    c_.FillRect(x1 + 1, y1 + 1, x1 + 1, y2 - 1, Shade(Colours::Plate, 1.4));
    c_.FillRect(x1 + 1, y2 - 1, x2 - 1, y2 - 1, Shade(Colours::Plate, 0.4));
    c_.FillRect(x2 - 1, y1 + 1, x2 - 1, y2 - 1, Shade(Colours::Plate, 0.4));
    // A hazard-yellow tab on the left marks every working button.
    int tab = std::min(6, (x2 - x1) / 12);
    c_.HazardStripes(x1 + 3, y1 + 3, x1 + 2 + tab, y2 - 3, 3, Colours::Hazard, Colours::HazardDark);
    if (face.empty()) return;
    int h = y2 - y1 + 1;
    // The text size starts near 9/20 of the height, clamped to 10..22, and a 40 px tall button
    // starts at 18. The loop shrinks it until the face fits beside the tab with 14 px to spare,
    // stopping at 9 even if it is still too wide.
    int size = std::clamp(h * 9 / 20, 10, 22);
    while (size > 9 && l_.Stencil(size).Width(face) > x2 - x1 - tab - 14) --size;
    const TextRaster& t = l_.Stencil(size);
    // The centre leaves out the tab, so the face sits in the part to its right.
    int cx = (x1 + tab + x2) / 2 + 1;
    int ty = y1 + (h - t.LineHeight()) / 2;
    t.Draw(c_, cx - t.Width(face) / 2 + 1, ty + 1, face, Colours::Shadow);
    t.Draw(c_, cx - t.Width(face) / 2, ty, face, Colours::Label);
}

// Both strokes are inset 9.5 px, and the +1 on the right and bottom covers the inclusive edge.
void StylePainter::CloseButton(const Rect& r) {
    c_.Bevel(r.Left(), r.Top(), r.Right(), r.Bottom(), Colours::Alarm, 2, Canvas::Relief::Raised);
    double m = 9.5;
    c_.Line(r.Left() + m, r.Top() + m, r.Right() - m + 1, r.Bottom() - m + 1, 3.2,
            Rgb{250, 236, 220});
    c_.Line(r.Right() - m + 1, r.Top() + m, r.Left() + m, r.Bottom() - m + 1, 3.2,
            Rgb{250, 236, 220});
}

// The "?" is centred vertically as if the button were 32 px tall, whatever the height of r.
void StylePainter::HelpButton(const Rect& r) {
    c_.Bevel(r.Left(), r.Top(), r.Right(), r.Bottom(), Shade(Colours::Hazard, 0.85), 2,
             Canvas::Relief::Raised);
    const TextRaster& t = l_.Stencil(22);
    int cx = (r.Left() + r.Right() + 1) / 2;
    t.Draw(c_, cx - t.Width("?") / 2, r.Top() + (32 - t.LineHeight()) / 2, "?",
           Colours::HazardDark);
}

void StylePainter::BackButton(const Rect& r) {
    c_.Bevel(r.Left(), r.Top(), r.Right(), r.Bottom(), Shade(Colours::Hazard, 0.85), 2,
             Canvas::Relief::Raised);
    double cx = (r.Left() + r.Right() + 1) / 2.0, cy = (r.Top() + r.Bottom() + 1) / 2.0;
    // A left-pointing arrow: the tip at cx - 9, the head back to cx + 1, and a shaft 8 px tall out
    // to cx + 9.
    c_.FillPolygon({{cx - 9, cy},
                    {cx + 1, cy - 9},
                    {cx + 1, cy - 4},
                    {cx + 9, cy - 4},
                    {cx + 9, cy + 4},
                    {cx + 1, cy + 4},
                    {cx + 1, cy + 9}},
                   Colours::HazardDark);
}

// The label sits 14 px right of the box, lifted 9 px from the box's middle for size 16.
void StylePainter::CheckBoxSocket(const Rect& r, const std::string& label) {
    // The game draws its own bevel lines in white and black inside the box: a mid-grey socket
    // shows both.
    c_.FillRect(r.Left() - 2, r.Top() - 2, r.Right() + 2, r.Bottom() + 2, Colours::Shadow);
    c_.FillRect(r.Left(), r.Top(), r.Right(), r.Bottom(), Rgb{112, 116, 124});
    if (!label.empty())
        Label(label, r.Right() + 14, (r.Top() + r.Bottom()) / 2 - 9, 16, Colours::Text);
}

void StylePainter::SliderTrack(const Rect& r) {
    Well(r.Left(), r.Top(), r.Right(), r.Bottom());
    int cy = (r.Top() + r.Bottom()) / 2;
    c_.FillRect(r.Left() + 6, cy - 1, r.Right() - 6, cy + 1, Shade(Colours::Hazard, 0.45));
    // There are eleven ticks at both edges, spread over the width less 8: from 100 to 300 they
    // fall at 104, 123, 142 and on.
    for (int i = 0; i <= 10; ++i) {
        int x = r.Left() + 4 + i * (r.Right() - r.Left() - 8) / 10;
        c_.FillRect(x, r.Top() + 2, x, r.Top() + 3, Colours::Hazard);
        c_.FillRect(x, r.Bottom() - 3, x, r.Bottom() - 2, Colours::Hazard);
    }
}

// A 2 px hazard-tinted rim outside the sunken field, with the label right-aligned 12 px to the
// left.
void StylePainter::EditField(const Rect& r, const std::string& label) {
    c_.FillRect(r.Left() - 2, r.Top() - 2, r.Right() + 2, r.Bottom() + 2,
                Shade(Colours::Hazard, 0.6));
    Well(r.Left(), r.Top(), r.Right(), r.Bottom());
    if (!label.empty()) LabelRight(label, r.Left() - 12, (r.Top() + r.Bottom()) / 2, 16);
}

void StylePainter::ListFrame(const Rect& l) {
    c_.FillRect(l.Left() - 4, l.Top() - 4, l.Right() + 4, l.Bottom() + 4, Colours::Groove);
    Well(l.Left() - 2, l.Top() - 2, l.Right() + 2, l.Bottom() + 2);
}

// k is 0.26 of the smaller side less one, so a 16 px square gives k = 3.9. Any direction other
// than 0, 1 and 2 points down.
void StylePainter::Arrow(const Rect& s, int direction) {
    c_.Bevel(s.Left(), s.Top(), s.Right(), s.Bottom(), Colours::Plate, 2, Canvas::Relief::Raised);
    double cx = (s.Left() + s.Right() + 1) / 2.0, cy = (s.Top() + s.Bottom() + 1) / 2.0;
    double k = std::min(s.Right() - s.Left(), s.Bottom() - s.Top()) * 0.26;
    PointList pts;
    switch (direction) {
        case 0:
            pts = {{cx - k, cy}, {cx + k * 0.7, cy - k}, {cx + k * 0.7, cy + k}};
            break;
        case 1:
            pts = {{cx + k, cy}, {cx - k * 0.7, cy - k}, {cx - k * 0.7, cy + k}};
            break;
        case 2:
            pts = {{cx, cy - k}, {cx - k, cy + k * 0.7}, {cx + k, cy + k * 0.7}};
            break;
        default:
            pts = {{cx, cy + k}, {cx - k, cy - k * 0.7}, {cx + k, cy - k * 0.7}};
            break;
    }
    c_.FillPolygon(pts, Colours::Hazard);
}

// The end buttons are squares as tall as a horizontal track, or as wide as a vertical one. In a
// horizontal track they span Left to Left + h and Right - h to Right.
void StylePainter::ScrollTrack(const Rect& r, bool horizontal) {
    int w = r.Right() - r.Left(), h = r.Bottom() - r.Top();  // inclusive size less one
    c_.Bevel(r.Left(), r.Top(), r.Right(), r.Bottom(), Colours::Groove, 2, Canvas::Relief::Sunken);
    if (horizontal) {
        Arrow(Rect(r.Left(), r.Top(), r.Left() + h, r.Bottom()), 0);
        Arrow(Rect(r.Left() + w - h, r.Top(), r.Right(), r.Bottom()), 1);
    } else {
        Arrow(Rect(r.Left(), r.Top(), r.Right(), r.Top() + w), 2);
        Arrow(Rect(r.Left(), r.Top() + h - w, r.Right(), r.Bottom()), 3);
    }
}

// The view gets a hazard rim 4 px out, a shadow 2 px out, and a black inside.
void StylePainter::LevelScrollerFrame(const Rect& r, int bars) {
    LevelScrollerParts p = SplitLevelScroller(r, bars, bars);
    c_.FillRect(r.Left(), r.Top(), r.Right(), r.Bottom(), Colours::Groove);
    const Rect& v = p.view;
    c_.FillRect(v.Left() - 4, v.Top() - 4, v.Right() + 4, v.Bottom() + 4,
                Shade(Colours::Hazard, 0.55));
    c_.FillRect(v.Left() - 2, v.Top() - 2, v.Right() + 2, v.Bottom() + 2, Colours::Shadow);
    c_.FillRect(v.Left(), v.Top(), v.Right(), v.Bottom(), Rgb{0, 0, 0});
    ScrollTrack(p.horizontalBar, true);
    ScrollTrack(p.verticalBar, false);
}

// Each star's draws come in the order radius, y, x; changing that order moves every star.
void NightStars(Canvas& c, Random& rnd, int count, double width, double height, double largest) {
    for (int i = 0; i < count; ++i) {
        const double r = rnd.Range(0.3, largest);
        const double y = rnd.Range(0, height);
        const double x = rnd.Range(0, width);
        c.FillCircle(x, y, r, Rgb{200, 200, 220});
    }
}
