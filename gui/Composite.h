#pragma once

// What the composite controls (scroll bar, list with scroll bars) share: a few part controls
// held in entries of their own (not the dialog's), laid out from the composite's hit rectangle
// before every press, release and draw, and handed the pointer events that fall on them.

#include <array>
#include <cstddef>

#include "gui/Control.h"

namespace gui {

template <class L, size_t N>
class Composite : public ControlOf<L> {
  public:
    using ControlOf<L>::ControlOf;

    void MouseMove(Point pointer, uint8_t buttons) override {
        ForPartsUnder(pointer, [&](Control& c) { c.MouseMove(pointer, buttons); });
    }
    void LeftPress(Point pointer) override {
        Layout();
        ForPartsUnder(pointer, [&](Control& c) { c.LeftPress(pointer); });
    }
    void LeftRelease(Point pointer) override {
        Layout();
        ForPartsUnder(pointer, [&](Control& c) { c.LeftRelease(pointer); });
    }
    void Draw(BITMAP* page) override {
        Layout();
        for (ControlEntry& part : parts_) {
            if (part.control != nullptr) part.control->Draw(page);
        }
    }
    // Places the parts within the hit rectangle.
    virtual void Layout() = 0;
    ControlEntry& Part(size_t i) { return parts_[i]; }

  protected:
    template <class F>
    void ForPartsUnder(Point pointer, F&& call) {
        for (ControlEntry& part : parts_) {
            if (part.control != nullptr && part.hit.Contains(pointer)) call(*part.control);
        }
    }
    std::array<ControlEntry, N> parts_;
};

}  // namespace gui
