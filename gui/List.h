#pragma once

// A column of text rows on the character grid, with one selected row (or, in multi-select mode,
// any set chosen with Shift and Ctrl) shown inverted. A row may start with a depth marker (a
// character 1-31: indented and tinted bluer with depth, for trees such as the help pages) or,
// while the list has an icon, with a double quote that shows the icon in the first cell.

#include <string>
#include <vector>

#include "gui/Control.h"

struct FONT;

namespace gui {

struct ListItem {
    std::string text;
    bool selected = false;
};

class List : public ControlOf<ListListener> {
  public:
    List(Dialog* owner, ListListener* listener);
    std::string ListenerName() const override { return "ListListener"; }
    void LeftPress(Point pointer) override;
    void Draw(BITMAP* page) override;

    // The rows become these texts, none selected; then the selection is cleared (and reported).
    void SetItems(const std::vector<std::string>& items);
    void ClearSelection() { Select(-1); }
    void Select(int32_t row);
    void SetMultiSelect(bool multiSelect);
    // Scrolls so that `row` is visible, about the middle of the window when it wasn't.
    void ScrollTo(int32_t row);
    void SetScroll(Point scroll) { scroll_ = scroll; }
    Point GetScroll() const { return scroll_; }
    void SetFont(FONT* f, Point cellSize);
    // `icon` is not owned; `source` is the region of it that is drawn.
    void SetIcon(BITMAP* icon, const Rect& source);

    const std::vector<ListItem>& Items() const { return items_; }
    int32_t Selected() const { return selected_; }
    bool MultiSelect() const { return multiSelect_; }
    // The visible window of cells, and the grid's columns and rows.
    Rect Window() const;
    int32_t Columns() const;
    int32_t Rows() const;
    // The width a row takes in characters (a depth marker stands for its spaces).
    static int32_t ShownLength(const std::string& text);

    int textColour = -1;  // -1: the font's own colours

  private:
    void Report();
    bool IsSelected(int32_t row) const;
    void DrawRow(BITMAP* page, int i, int32_t row, const Rect& text, const Rect& window);

    std::vector<ListItem> items_;
    int32_t selected_ = -1;
    Point scroll_;
    bool multiSelect_ = false;
    FONT* font_;
    Point cell_{8, 8};
    BITMAP* icon_ = nullptr;
    Rect iconSource_ = Rect(0, 0, 0, 0);
};

// The colour of rows at depth marker d (1-31): white at 1, bluer with each level.
int DepthColour(int d);

}  // namespace gui
