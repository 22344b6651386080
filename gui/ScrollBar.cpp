/*
 * Builds a scroll bar from two arrow buttons and a slider that report to the bar's own relays, not
 * to the owner's listener. The relays turn an arrow release into a step of one and pass the
 * slider's reports on, so the owner hears every change through the bar's entry. Layout places the
 * parts inside the bar's hit rectangle.
 */
#include "gui/ScrollBar.h"

namespace gui {

ScrollBar::ScrollBar(Dialog* owner, ScrollBarListener* listener)
    : Composite(owner, listener),
      increase_(std::make_unique<Button>(owner, &arrowRelay_)),
      decrease_(std::make_unique<Button>(owner, &arrowRelay_)),
      slider_(std::make_unique<Slider>(owner, &sliderRelay_)) {
    // The parts start with empty rectangles, and Layout gives them their places at once.
    parts_[kIncrease] = ControlEntry(increase_.get(), kIncrease, Rect(0, 0, 0, 0));
    parts_[kDecrease] = ControlEntry(decrease_.get(), kDecrease, Rect(0, 0, 0, 0));
    parts_[kSlider] = ControlEntry(slider_.get(), kSlider, Rect(0, 0, 0, 0));
    Layout();
}

void ScrollBar::Layout() {
    const Rect r = HitRect();
    const Point size = r.Size();
    const int w = size.x, h = size.y;
    // Each arrow is a square as thick as the bar, and the slider fills the space between them.
    // Example: a horizontal bar 100 by 16 gets 16x16 arrows at both ends and a slider 68 wide.
    if (slider_->Horizontal()) {
        parts_[kDecrease].hit = Rect(Point(r.Left(), r.Top()), Point(h, h));
        parts_[kIncrease].hit = Rect(Point(r.Left() + w - h, r.Top()), Point(h, h));
        parts_[kSlider].hit = Rect(Point(r.Left() + h, r.Top()), Point(w - 2 * h, h));
    } else {
        parts_[kDecrease].hit = Rect(Point(r.Left(), r.Top()), Point(w, w));
        parts_[kIncrease].hit = Rect(Point(r.Left(), r.Top() + h - w), Point(w, w));
        parts_[kSlider].hit = Rect(Point(r.Left(), r.Top() + w), Point(w, h - 2 * w));
    }
}

void ScrollBar::SetScrollColours(int dragging, int normal) {
    slider_->draggingColour = dragging;
    slider_->normalColour = normal;
}

void ScrollBar::PositionChanged(int32_t value) {
    Notify([value](ScrollBarListener& l, Dialog& d, ControlEntry& e) {
        l.PositionChanged(d, e, value);
    });
}

void ScrollBar::PositionReleased(int32_t value) {
    Notify([value](ScrollBarListener& l, Dialog& d, ControlEntry& e) {
        l.PositionReleased(d, e, value);
    });
}

void ScrollBar::ArrowRelay::Released(Dialog&, ControlEntry& part) {
    Slider& slider = bar_.Bar();
    // SetValue clamps the step, so an arrow pressed at either end leaves the value as it is but
    // still reports it.
    slider.SetValue(slider.Value() + (part.id == kIncrease ? 1 : -1));
    bar_.PositionReleased(slider.Value());
}

void ScrollBar::SliderRelay::Changed(Dialog&, ControlEntry&, int32_t value) {
    bar_.PositionChanged(value);
}

void ScrollBar::SliderRelay::Released(Dialog&, ControlEntry&, int32_t value) {
    bar_.PositionReleased(value);
}

}  // namespace gui
