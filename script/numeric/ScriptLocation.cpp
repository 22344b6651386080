/*
 * Turns the 1-based expressions of a location or area into 0-based cells. The Eval forms share the
 * caller's ScriptRun and give only true or false, while the Evaluate forms make their own run from
 * a context and return its failure as a result.
 */
#include "script/numeric/ScriptLocation.h"

namespace {
// Script coordinates count from 1, cells from 0; wraps rather than overflowing at the edge.
int32_t OneBasedToCell(int32_t n) {
    // For example, 1 gives cell 0 and 0 gives -1.
    return int32_t(uint32_t(n) - 1u);
}
}  // namespace

bool ScriptLocation::EvalCell(ScriptRun& run, Point& cell) const {
    const IntOutcome column = x.Eval(run);
    if (!column) return false;
    const IntOutcome row = y.Eval(run);
    if (!row) return false;
    cell = Point(OneBasedToCell(column.value), OneBasedToCell(row.value));
    return true;
}

bool ScriptArea::EvalRect(ScriptRun& run, Rect& cells) const {
    Point first, second;
    // The || stops early, so `to` is not evaluated once `from` fails.
    if (!from.EvalCell(run, first) || !to.EvalCell(run, second)) return false;
    cells = Rect(first.x, first.y, second.x, second.y);
    return true;
}

ScriptResult ScriptLocation::EvaluateCell(const ScriptContext& context, Point& cell) const {
    ScriptRun run(context);
    // The failure is moved out because the local run ends with this call.
    if (!EvalCell(run, cell)) return std::move(run.Failure());
    return ScriptResult();
}

ScriptResult ScriptArea::EvaluateRect(const ScriptContext& context, Rect& cells) const {
    ScriptRun run(context);
    if (!EvalRect(run, cells)) return std::move(run.Failure());
    return ScriptResult();
}
