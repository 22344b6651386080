#pragma once

// A value between a minimum and a maximum with a page size, horizontal or vertical, drawn as a
// thumb only (its track is in the picture or in the enclosing scroll bar). A press before or
// after the thumb pages; a press on or near it starts a drag. The track lies 4 pixels inside the
// hit rectangle; a hit rectangle too small to leave a track has a thumb that cannot be dragged.

#include "gui/Control.h"

namespace gui {

class Slider : public ControlOf<SliderListener> {
  public:
    Slider(Dialog* owner, SliderListener* listener) : ControlOf(owner, listener) {}
    std::string ListenerName() const override { return "SliderListener"; }
    void MouseMove(Point pointer, uint8_t buttons) override;
    void LeftPress(Point pointer) override;
    void LeftRelease(Point pointer) override;
    void Draw(BITMAP* page) override;

    void SetRange(int32_t minimum, int32_t maximum);
    void SetPage(int32_t page);
    void SetHorizontal(bool horizontal) { horizontal_ = horizontal; }
    // Keeps the value within [minimum, last position] and reports it, also when unchanged.
    void SetValue(int32_t value);
    Rect ThumbRect() const;

    int32_t Value() const { return value_; }
    int32_t Minimum() const { return minimum_; }
    int32_t Maximum() const { return maximum_; }
    int32_t Page() const { return page_; }
    bool Horizontal() const { return horizontal_; }
    bool Dragging() const { return dragging_; }
    // Maximum - minimum + 1, at least 1.
    int32_t Range() const;
    // The page within [1, range].
    int32_t EffectivePage() const;
    // The highest value: minimum + range - effective page.
    int32_t LastPosition() const;
    // The track's length in pixels: the hit size along the track less 8 (may be 0 or less).
    int32_t TrackLength() const;

    int draggingColour = 0xFFFF;
    int normalColour = 0;

  private:
    void Changed();
    int32_t Along(Point p) const { return horizontal_ ? p.x : p.y; }

    bool horizontal_ = true;
    int32_t value_ = 0;
    int32_t page_ = 1;
    int32_t minimum_ = 0;
    int32_t maximum_ = 10;
    bool dragging_ = false;
    Point dragStart_;
    Point thumbStart_;
};

}  // namespace gui
