/*
 * Converts script coordinates to grid cells. A location evaluates x, then y, and shifts each to
 * 0-based. An area evaluates its two corner locations into a Rect. Any failure returns at once and
 * leaves the output unchanged.
 */
#include "script/core/ScriptLocation.h"

namespace {
// Script coordinates count from 1, cells from 0; wraps rather than overflowing at the edge.
int32_t OneBasedToCell(int32_t n) {
    return int32_t(uint32_t(n) - 1u);
}
}  // namespace

ScriptResult ScriptLocation::EvaluateCell(const ScriptContext& context, Point& cell) const {
    ScriptResult column = x.Evaluate(context);
    if (column.status) return column;
    ScriptResult row = y.Evaluate(context);
    if (row.status) return row;
    // Column 3, row 1 gives Point(2, 0), and a coordinate of 0 gives -1.
    cell = Point(OneBasedToCell(column.number), OneBasedToCell(row.number));
    return ScriptResult();
}

ScriptResult ScriptArea::EvaluateRect(const ScriptContext& context, Rect& cells) const {
    Point first, second;
    ScriptResult r = from.EvaluateCell(context, first);
    if (r.status) return r;
    r = to.EvaluateCell(context, second);
    if (r.status) return r;
    cells = Rect(first.x, first.y, second.x, second.y);
    return ScriptResult();
}
