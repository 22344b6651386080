#pragma once

// A map cell named by two numeric expressions (1-based column and row), and a rectangle of
// cells named by two locations. They are plain members of the elements that need a place:
//   text     x "," y; an area: location "to" location (printed "x,y To x,y")
//   record   the "Func" records of x and y; an area: from.x, from.y, to.x, to.y
//   value    the 0-based cell (x - 1, y - 1); an area: the inclusive Rect of its two cells,
//            corners as written (a rectangle given the wrong way about contains no cell)
// In a field list: f.Member(location); in a parser: c.Member(location).

#include <istream>
#include <ostream>
#include <string>
#include <utility>

#include "base/Geometry.h"
#include "script/core/ParseCursor.h"
#include "script/numeric/Function.h"

class ScriptLocation {
  public:
    Function x;
    Function y;

    ScriptLocation() = default;
    ScriptLocation(Function column, Function row) : x(std::move(column)), y(std::move(row)) {}

    bool Load(std::istream& in) { return x.Load(in) && y.Load(in); }
    bool Save(std::ostream& out) const { return x.Save(out) && y.Save(out); }
    bool ParseIn(ParseCursor& c) { return c.Member(x) && c.Expect(",") && c.Member(y); }
    std::string ToText() const { return x.ToText() + "," + y.ToText(); }
    // Evaluates x, then y into the 0-based cell; false on the first failure.
    bool EvalCell(ScriptRun& run, Point& cell) const;
    // The same as a whole result: the first failure unchanged.
    ScriptResult EvaluateCell(const ScriptContext& context, Point& cell) const;
};

class ScriptArea {
  public:
    ScriptLocation from;
    ScriptLocation to;

    ScriptArea() = default;
    ScriptArea(Function x1, Function y1, Function x2, Function y2)
        : from(std::move(x1), std::move(y1)), to(std::move(x2), std::move(y2)) {}

    bool Load(std::istream& in) { return from.Load(in) && to.Load(in); }
    bool Save(std::ostream& out) const { return from.Save(out) && to.Save(out); }
    bool ParseIn(ParseCursor& c) {
        return c.Member(from) && c.Expect("to", "Missing 'to'") && c.Member(to);
    }
    std::string ToText() const { return from.ToText() + " To " + to.ToText(); }
    // Evaluates from.x, from.y, to.x, to.y; false on the first failure.
    bool EvalRect(ScriptRun& run, Rect& cells) const;
    // The same as a whole result: the first failure unchanged.
    ScriptResult EvaluateRect(const ScriptContext& context, Rect& cells) const;
};

inline bool PointEquals(const Point& a, const Point& b) {
    return a == b;
}
inline bool RectContains(const Rect& r, const Point& p) {
    return r.Contains(p);
}
