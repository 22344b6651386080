#pragma once

// A scroll bar: two arrow buttons and a slider between them, horizontal or vertical as the
// slider is, reporting the slider's position. Owners set the slider's range, value and page
// through Bar().

#include <memory>

#include "gui/Button.h"
#include "gui/Composite.h"
#include "gui/Slider.h"

namespace gui {

class ScrollBar : public Composite<ScrollBarListener, 3> {
  public:
    enum PartId { kIncrease = 0, kDecrease = 1, kSlider = 2 };

    ScrollBar(Dialog* owner, ScrollBarListener* listener);
    std::string ListenerName() const override { return "ScrollBarListener"; }
    void Layout() override;
    // The thumb's colours while dragged and otherwise.
    void SetScrollColours(int dragging, int normal);
    Slider& Bar() { return *slider_; }
    Button& Arrow(PartId arrow) { return arrow == kIncrease ? *increase_ : *decrease_; }

  private:
    // The parts report here, and the bar reports on with its own entry.
    class ArrowRelay : public ButtonListener {
      public:
        explicit ArrowRelay(ScrollBar& bar) : bar_(bar) {}
        void Released(Dialog&, ControlEntry& part) override;

      private:
        ScrollBar& bar_;
    };
    class SliderRelay : public SliderListener {
      public:
        explicit SliderRelay(ScrollBar& bar) : bar_(bar) {}
        void Changed(Dialog&, ControlEntry&, int32_t value) override;
        void Released(Dialog&, ControlEntry&, int32_t value) override;

      private:
        ScrollBar& bar_;
    };

    void PositionChanged(int32_t value);
    void PositionReleased(int32_t value);

    ArrowRelay arrowRelay_{*this};
    SliderRelay sliderRelay_{*this};
    std::unique_ptr<Button> increase_;
    std::unique_ptr<Button> decrease_;
    std::unique_ptr<Slider> slider_;
};

}  // namespace gui
