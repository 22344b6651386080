/*
 * Draws and selects item rows on a TextGrid rebuilt from the hit rect, cell size and scroll each
 * time; the grid's window gives the first visible row (Top) and column (Left). `selected_` is the
 * single selection or, in multi-select mode, the anchor of Shift ranges, while each item's flag
 * holds the multi-select set. Every change of selection ends in Report, which sends
 * SelectionChanged in multi-select mode and Selected(row) otherwise. A leading byte of 1-31 is
 * drawn as that many spaces less one, tinted by DepthColour.
 */
#include "gui/List.h"

#include <allegro.h>

#include <algorithm>

#include "gui/Picture.h"
#include "gui/TextGrid.h"
#include "platform/Devices.h"

namespace gui {

namespace {
constexpr char kIconMark = '"';

int DepthOf(const std::string& text) {
    // The byte is read unsigned so high characters are not negative; anything outside 1-31, and an
    // empty text, means no marker.
    const int d = text.empty() ? 0 : static_cast<unsigned char>(text[0]);
    return d >= 1 && d <= 31 ? d : 0;
}

bool ShiftHeld() {
    const Keyboard& k = *Devices().keyboard;
    return k.IsDown(KEY_LSHIFT) || k.IsDown(KEY_RSHIFT);
}

bool CtrlHeld() {
    const Keyboard& k = *Devices().keyboard;
    return k.IsDown(KEY_LCONTROL) || k.IsDown(KEY_RCONTROL);
}
}  // namespace

int DepthColour(int d) {
    // Level falls by 25 per step and is scaled to 5-bit red and 6-bit green, with blue always
    // full: d=1 gives level 255, so (31, 63, 31); d=3 gives 205, so (25, 51, 31).
    const int level = 255 - 25 * (d - 1);
    return Rgb565(level / 8, level / 4, 31);
}

int32_t List::ShownLength(const std::string& text) {
    const int d = DepthOf(text);
    // The marker byte becomes d-1 spaces, so it adds d-2: "\x03ab" has size 3 and shows as "  ab",
    // 4 wide.
    return static_cast<int32_t>(text.size()) + (d != 0 ? d - 2 : 0);
}

// The font starts as Allegro's global font until SetFont replaces it.
List::List(Dialog* owner, ListListener* listener) : ControlOf(owner, listener), font_(::font) {}

void List::SetFont(FONT* f, Point cellSize) {
    font_ = f;
    cell_ = cellSize;
}

void List::SetIcon(BITMAP* icon, const Rect& source) {
    icon_ = icon;
    iconSource_ = source;
}

Rect List::Window() const {
    return TextGrid(HitRect(), cell_, scroll_).window;
}

int32_t List::Columns() const {
    return TextGrid(HitRect(), cell_, scroll_).columns;
}

int32_t List::Rows() const {
    return TextGrid(HitRect(), cell_, scroll_).rows;
}

void List::Report() {
    if (multiSelect_) {
        Notify([](ListListener& l, Dialog& d, ControlEntry& e) { l.SelectionChanged(d, e); });
    } else {
        const int32_t row = selected_;
        Notify([row](ListListener& l, Dialog& d, ControlEntry& e) { l.Selected(d, e, row); });
    }
}

void List::SetItems(const std::vector<std::string>& items) {
    items_.clear();
    for (const std::string& text : items) items_.push_back({text, false});
    // ClearSelection reports, so the listener hears of the new items even when the list is empty.
    ClearSelection();
}

void List::Select(int32_t row) {
    selected_ = row;
    // Only `row` is flagged; -1 flags none. The list is not scrolled.
    for (size_t i = 0; i < items_.size(); ++i) items_[i].selected = static_cast<int32_t>(i) == row;
    Report();
}

void List::SetMultiSelect(bool multiSelect) {
    multiSelect_ = multiSelect;
    // Turning multi-select on keeps the flags as they are.
    if (multiSelect_) {
        Report();
        return;
    }
    const auto first = std::find_if(items_.begin(), items_.end(),
                                    [](const ListItem& item) { return item.selected; });
    // Turning it off keeps only the first flagged row as the single selection and scrolls it into
    // view.
    selected_ = first == items_.end() ? -1 : static_cast<int32_t>(first - items_.begin());
    for (size_t i = 0; i < items_.size(); ++i)
        items_[i].selected = static_cast<int32_t>(i) == selected_;
    if (selected_ != -1) ScrollTo(selected_);
    Report();
}

void List::ScrollTo(int32_t row) {
    if (Entry() == nullptr || items_.empty()) return;
    const Rect window = Window();
    // A row that is already visible leaves the scroll alone.
    if (row >= window.Top() && row <= window.Bottom()) return;
    const int32_t count = static_cast<int32_t>(items_.size());
    const int32_t rows = Rows();
    // Centres the row, then pulls the top back so the window does not run past the last item: with
    // 100 items and 10 rows, row 50 gives top 45, while row 98 gives 93, then 90. With fewer items
    // than rows, the top is clamped to 0.
    int32_t top = row - rows / 2;
    if (top + rows - 1 >= count) top = count - rows;
    scroll_.y = std::max(top, 0);
}

void List::LeftPress(Point pointer) {
    Click(kClickListPress);
    // Guards the division by the cell height below.
    if (items_.empty() || cell_.y <= 0) return;
    const TextGrid grid(HitRect(), cell_, scroll_);
    const int32_t count = static_cast<int32_t>(items_.size());
    // Example: with cell height 8, text top 100, pointer y 125 and window top 5, the row is 3 + 5
    // = 8. A press below the last item picks the last item.
    const int32_t row =
        std::clamp((pointer.y - grid.text.Top()) / cell_.y + grid.window.Top(), 0, count - 1);
    // Shift toggles every row from the anchor to the press except the anchor itself, and the press
    // becomes the anchor: with anchor 2 and press 5, rows 3, 4 and 5 flip. With no anchor (-1),
    // the range starts at row 0.
    if (multiSelect_ && ShiftHeld() && row != selected_) {
        const int32_t lo = std::min(selected_, row), hi = std::max(selected_, row);
        for (int32_t i = std::max(lo, 0); i <= hi; ++i) {
            if (i != selected_) items_[i].selected = !items_[i].selected;
        }
        selected_ = row;
        Report();
        return;
    }
    // Ctrl flips only the pressed row and moves the anchor to it.
    if (multiSelect_ && CtrlHeld()) {
        selected_ = row;
        items_[row].selected = !items_[row].selected;
        Report();
        return;
    }
    selected_ = row;
    for (int32_t i = 0; i < count; ++i) items_[i].selected = i == row;
    Report();
}

bool List::IsSelected(int32_t row) const {
    // Outside multi-select mode the flags are not consulted, only `selected_`.
    return multiSelect_ ? items_[row].selected : row == selected_;
}

void List::Draw(BITMAP* page) {
    if (items_.empty()) return;
    const TextGrid grid(HitRect(), cell_, scroll_);
    for (int i = 0; i < grid.rows; ++i) {
        const int32_t row = grid.window.Top() + i;
        // The window may extend past the items; those screen rows stay blank.
        if (row < 0 || row >= static_cast<int32_t>(items_.size())) continue;
        DrawRow(page, i, row, grid.text, grid.window);
    }
}

// `i` is the screen row and `row` the item index; `left` is the horizontal scroll in columns.
void List::DrawRow(BITMAP* page, int i, int32_t row, const Rect& text, const Rect& window) {
    const std::string& item = items_[row].text;
    const int top = text.Top() + i * cell_.y;
    const int left = window.Left();
    const int columns = window.Right() - window.Left() + 1;
    const int d = DepthOf(item);
    const bool iconRow = icon_ != nullptr && !item.empty() && item[0] == kIconMark;
    if (left >= 0 && left < static_cast<int>(item.size())) {
        std::string shown;
        int colour = textColour;
        if (d != 0) {
            // The marker byte is replaced by its spaces before the scrolled slice is taken.
            std::string expanded(d - 1, ' ');
            expanded.append(item, 1);
            if (static_cast<size_t>(left) < expanded.size()) shown = expanded.substr(left, columns);
            colour = DepthColour(d);
        } else if (iconRow) {
            // The leading quote gives way to one blank cell, where the icon is drawn.
            shown = " ";
            shown.append(item, 1 + std::min<size_t>(left, item.size() - 1), columns);
        } else {
            shown = item.substr(left, columns);
        }
        textout_ex(page, font_, shown.c_str(), text.Left(), top, colour, -1);
        // The icon is centred in the first cell, and only while unscrolled: an 8x8 cell with a 6x6
        // icon offsets it by (1, 1).
        if (iconRow && left == 0) {
            const Point size = iconSource_.Size();
            masked_blit(icon_, page, iconSource_.Left(), iconSource_.Top(),
                        text.Left() + (cell_.x - size.x) / 2, top + (cell_.y - size.y) / 2, size.x,
                        size.y);
        }
    }
    // The inversion spans the whole text width of the row, not just its characters.
    if (IsSelected(row)) InvertRect(page, text.Left(), top, text.Right(), top + cell_.y - 1);
}

}  // namespace gui
