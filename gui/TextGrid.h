#pragma once

// The fixed character grid that edit fields and lists lay their text out on: the hit rectangle
// shrunk by 4 pixels on each side, cut into cells (8x8 unless the owner sets a font and cell
// size), of which a window starting at the scroll position (column, line) is visible.

#include "base/Geometry.h"

namespace gui {

struct TextGrid {
    Rect text;        // where the text goes
    Point cell;       // one character cell in pixels
    Rect window;      // the visible cells: scroll to scroll + (columns, rows) - 1
    int32_t columns;  // whole cells across
    int32_t rows;     // whole cells down

    TextGrid(const Rect& hit, Point cellSize, Point scroll)
        : text(hit.Left() + 4, hit.Top() + 4, hit.Right() - 4, hit.Bottom() - 4),
          cell(cellSize),
          columns(cellSize.x > 0 ? (text.Right() - text.Left() + 1) / cellSize.x : 0),
          rows(cellSize.y > 0 ? (text.Bottom() - text.Top() + 1) / cellSize.y : 0) {
        window = Rect(scroll.x, scroll.y, scroll.x + columns - 1, scroll.y + rows - 1);
    }
};

}  // namespace gui
