/*
 * Maps an integer range onto a pixel track inside the hit rectangle. The thumb's start and length
 * are the value offset and the page, each scaled by track over range. Changes go through SetValue
 * or the page steps, which clamp to [minimum, last position] and notify the listener. A press near
 * the thumb starts a drag that MouseMove follows until the left button is seen up or released, and
 * either way the final value is reported.
 */
#include "gui/Slider.h"

#include <allegro.h>

#include <algorithm>

namespace gui {

int32_t Slider::Range() const {
    // Example: minimum 0 and maximum 10 give 11. A maximum below the minimum still gives 1, so no
    // division by the range ever sees zero.
    return std::max<int32_t>(maximum_ - minimum_ + 1, 1);
}

int32_t Slider::EffectivePage() const {
    return std::clamp<int32_t>(page_, 1, Range());
}

int32_t Slider::LastPosition() const {
    // Example: range 11 and page 3 give 0 + 11 - 3 = 8, so a thumb three values long ends on the
    // last value.
    return minimum_ + Range() - EffectivePage();
}

int32_t Slider::TrackLength() const {
    const Rect r = HitRect();
    return horizontal_ ? r.Right() - r.Left() - 7 : r.Bottom() - r.Top() - 7;
}

void Slider::SetRange(int32_t minimum, int32_t maximum) {
    minimum_ = minimum;
    maximum_ = maximum;
    SetValue(value_);
}

void Slider::SetPage(int32_t page) {
    page_ = page;
    SetValue(value_);
}

void Slider::SetValue(int32_t value) {
    value_ = std::min(std::max(value, minimum_), LastPosition());
    Changed();
}

void Slider::Changed() {
    const int32_t v = value_;
    Notify([v](SliderListener& l, Dialog& d, ControlEntry& e) { l.Changed(d, e, v); });
}

Rect Slider::ThumbRect() const {
    const Rect r = HitRect();
    const int64_t track = std::max(TrackLength(), 0);
    int64_t offset = int64_t(value_) - minimum_;
    // A value whose page would run past the range is drawn at the start of the track.
    if (offset + EffectivePage() > Range()) offset = 0;
    // The 64-bit products keep track times offset from overflowing. Example: track 100, range 11,
    // page 3 and value 8 give a start of 72 and a length of 27.
    const int32_t start = static_cast<int32_t>(track * offset / Range());
    const int32_t length = static_cast<int32_t>(track * EffectivePage() / Range());
    if (horizontal_) {
        const int32_t left = r.Left() + 4 + start;
        return Rect(left, r.Top() + 4, left + length - 1,
                    r.Top() + 4 + (r.Bottom() - r.Top() - 7) - 1);
    }
    const int32_t top = r.Top() + 4 + start;
    return Rect(r.Left() + 4, top, r.Left() + 4 + (r.Right() - r.Left() - 7) - 1, top + length - 1);
}

void Slider::LeftPress(Point pointer) {
    Click(kClickSliderPress);
    const Rect thumb = ThumbRect();
    // The thumb counts as hit up to 4 pixels beyond each side, so a thin thumb can still be
    // grabbed.
    const Rect near(thumb.Left() - 4, thumb.Top() - 4, thumb.Right() + 4, thumb.Bottom() + 4);
    if (near.Contains(pointer)) {
        dragging_ = true;
        dragStart_ = pointer;
        thumbStart_ = thumb.topLeft;
        return;
    }
    const int32_t at = Along(pointer);
    // A press before the thumb pages down and one after it pages up, each by the raw page and
    // clamped to the ends. A press beside the thumb but outside the grab area changes nothing.
    if (at < (horizontal_ ? thumb.Left() : thumb.Top())) {
        value_ = std::max(value_ - page_, minimum_);
        Changed();
    } else if (at > (horizontal_ ? thumb.Right() : thumb.Bottom())) {
        value_ = std::min(value_ + page_, LastPosition());
        Changed();
    }
}

void Slider::MouseMove(Point pointer, uint8_t buttons) {
    if (!dragging_) return;
    // A move seen with the left button up ends the drag and reports the value as released, just as
    // LeftRelease does.
    if ((buttons & kLeftActive) == 0) {
        const int32_t v = value_;
        Notify([v](SliderListener& l, Dialog& d, ControlEntry& e) { l.Released(d, e, v); });
        dragging_ = false;
        return;
    }
    // Without a track there is nothing to drag along (and nothing to divide by).
    const int32_t track = TrackLength();
    if (track <= 0) return;
    // The thumb moves by the distance the pointer has dragged from the press and is then mapped
    // back to a value. Example: track 100, range 0 to 10 and a thumb 54 pixels past the track
    // start give 54 * 10 / 100 = 5.
    const int32_t thumb = Along(pointer) - Along(dragStart_) + Along(thumbStart_);
    const Rect r = HitRect();
    const int64_t span = std::max(maximum_ - minimum_, 1);
    const int64_t value = int64_t(thumb - (horizontal_ ? r.Left() : r.Top()) - 4) * span / track;
    SetValue(static_cast<int32_t>(std::clamp<int64_t>(value + minimum_, INT32_MIN, INT32_MAX)));
}

void Slider::LeftRelease(Point) {
    dragging_ = false;
    Click(kClickSliderRelease);
    const int32_t v = value_;
    Notify([v](SliderListener& l, Dialog& d, ControlEntry& e) { l.Released(d, e, v); });
}

void Slider::Draw(BITMAP* page) {
    const Rect t = ThumbRect();
    // A zero-length thumb, which happens when track times page is less than the range, leaves
    // nothing to draw.
    if (t.Right() < t.Left() || t.Bottom() < t.Top()) return;
    rectfill(page, t.Left(), t.Top(), t.Right(), t.Bottom(),
             dragging_ ? draggingColour : normalColour);
}

}  // namespace gui
