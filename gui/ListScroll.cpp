/*
 * Owns a List and two ScrollBars as the composite's three parts, and relays between them. Bar
 * moves reach BarRelay, which sets the list's scroll with the list muted. List selections reach
 * ListRelay, which forwards them to this control's own listener. Layout places the parts from the
 * hit rect on every draw and refresh.
 */
#include "gui/ListScroll.h"

#include <algorithm>

namespace gui {

ListScroll::ListScroll(Dialog* owner, ListScrollListener* listener)
    : Composite(owner, listener),
      list_(std::make_unique<List>(owner, &listRelay_)),
      horizontal_(std::make_unique<ScrollBar>(owner, &barRelay_)),
      vertical_(std::make_unique<ScrollBar>(owner, &barRelay_)) {
    horizontal_->Bar().SetHorizontal(true);
    vertical_->Bar().SetHorizontal(false);
    // Parts start with empty rects; Layout gives them their real bounds.
    parts_[kList] = ControlEntry(list_.get(), kList, Rect(0, 0, 0, 0));
    parts_[kHorizontal] = ControlEntry(horizontal_.get(), kHorizontal, Rect(0, 0, 0, 0));
    parts_[kVertical] = ControlEntry(vertical_.get(), kVertical, Rect(0, 0, 0, 0));
}

void ListScroll::SetBarThickness(int verticalWidth, int horizontalHeight) {
    verticalBarWidth = verticalWidth;
    horizontalBarHeight = horizontalHeight;
}

void ListScroll::Layout() {
    const Rect r = HitRect();
    const int vw = verticalBarWidth, hh = horizontalBarHeight;
    // Example: with hit (0,0,299,199) and bars of 25, the list gets (4,4,270,170), the horizontal
    // bar (0,174,274,199) and the vertical bar (274,0,299,174).
    parts_[kList].hit = Rect(r.Left() + 4, r.Top() + 4, r.Right() - vw - 4, r.Bottom() - hh - 4);
    parts_[kHorizontal].hit = Rect(r.Left(), r.Bottom() - hh, r.Right() - vw, r.Bottom());
    parts_[kVertical].hit = Rect(r.Right() - vw, r.Top(), r.Right(), r.Bottom() - hh);
    horizontal_->Layout();
    vertical_->Layout();
}

void ListScroll::Draw(BITMAP* page) {
    Layout();
    if (needsRefresh) {
        // On the first draw, the bars are set for the top of the list, and then again after the
        // selection is scrolled into view.
        list_->SetScroll(Point(0, 0));
        Refresh();
        list_->ScrollTo(list_->Selected());
        Refresh();
        Refresh();
        needsRefresh = false;
    }
    Composite::Draw(page);
}

namespace {
// Sets a bar's slider without the bar reporting it.
void SetQuietly(ScrollBar& bar, int32_t maximum, int32_t value, int32_t page) {
    bar.muted = true;
    Slider& slider = bar.Bar();
    slider.SetRange(0, maximum);
    slider.SetValue(value);
    slider.SetPage(page);
    bar.muted = false;
}
}  // namespace

void ListScroll::Refresh() {
    Layout();
    const List& list = *list_;
    const Point scroll = list.GetScroll();
    int32_t width = 0;
    // The horizontal range runs to the widest shown row and the vertical to the last item index;
    // each page is the visible columns or rows.
    for (const ListItem& item : list.Items()) width = std::max(width, List::ShownLength(item.text));
    SetQuietly(*horizontal_, width, scroll.x, list.Columns());
    SetQuietly(*vertical_, static_cast<int32_t>(list.Items().size()) - 1, scroll.y, list.Rows());
}

void ListScroll::BarRelay::PositionChanged(Dialog&, ControlEntry&, int32_t) {
    List& list = *owner_.list_;
    // The list is muted while its scroll is set from the two bar values.
    list.muted = true;
    list.SetScroll(Point(owner_.horizontal_->Bar().Value(), owner_.vertical_->Bar().Value()));
    list.muted = false;
}

void ListScroll::ListRelay::Selected(Dialog&, ControlEntry&, int32_t row) {
    // The row is passed on unchanged to this control's listener.
    owner_.Notify(
        [row](ListScrollListener& l, Dialog& d, ControlEntry& e) { l.Selected(d, e, row); });
}

void ListScroll::ListRelay::SelectionChanged(Dialog&, ControlEntry&) {
    owner_.Notify(
        [](ListScrollListener& l, Dialog& d, ControlEntry& e) { l.SelectionChanged(d, e); });
}

}  // namespace gui
