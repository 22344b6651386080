#pragma once

// A list with a horizontal scroll bar below it and a vertical one at its right, kept in step:
// moving a bar scrolls the list, and Refresh sets the bars from the list (quietly, so that
// setting them does not come back as a scroll). The bars are as thick as the fields say; the
// screens ask for the thickness their picture draws.

#include <memory>

#include "gui/Composite.h"
#include "gui/List.h"
#include "gui/ScrollBar.h"

namespace gui {

class ListScroll : public Composite<ListScrollListener, 3> {
  public:
    enum PartId { kList = 0, kHorizontal = 1, kVertical = 2 };
    static constexpr int kDefaultBarThickness = 25;

    ListScroll(Dialog* owner, ListScrollListener* listener);
    std::string ListenerName() const override { return "ListScrollListener"; }
    void Layout() override;
    void Draw(BITMAP* page) override;
    // Sets both bars from the list's scroll, window and rows; call after changing the items or
    // the selection.
    void Refresh();
    void SetBarThickness(int verticalWidth, int horizontalHeight);

    List& Items() { return *list_; }
    ScrollBar& HorizontalBar() { return *horizontal_; }
    ScrollBar& VerticalBar() { return *vertical_; }

    int verticalBarWidth = kDefaultBarThickness;
    int horizontalBarHeight = kDefaultBarThickness;
    // The first draw starts the list from the top and brings its selection into view.
    bool needsRefresh = true;

  private:
    class BarRelay : public ScrollBarListener {
      public:
        explicit BarRelay(ListScroll& owner) : owner_(owner) {}
        void PositionChanged(Dialog&, ControlEntry&, int32_t) override;

      private:
        ListScroll& owner_;
    };
    class ListRelay : public ListListener {
      public:
        explicit ListRelay(ListScroll& owner) : owner_(owner) {}
        void Selected(Dialog&, ControlEntry&, int32_t row) override;
        void SelectionChanged(Dialog&, ControlEntry&) override;

      private:
        ListScroll& owner_;
    };

    BarRelay barRelay_{*this};
    ListRelay listRelay_{*this};
    std::unique_ptr<List> list_;
    std::unique_ptr<ScrollBar> horizontal_;
    std::unique_ptr<ScrollBar> vertical_;
};

}  // namespace gui
