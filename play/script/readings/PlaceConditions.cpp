/*
 * Answers the map conditions a script can test: whether a cell blocks the player, is on the level,
 * holds an object or a shown monster, or has been explored; whether a pocket is filled; and
 * whether the player, an object or a monster lies within a rectangle of cells. Cell conditions
 * take 1-based script coordinates and turn them into 0-based cells first. Area conditions evaluate
 * the subject before the area through SubjectAndCells. Monsters are compared as pixel squares
 * against the area's pixel box, so a monster partly inside counts. The pixel helpers sit outside
 * the anonymous namespace.
 */
#include "play/script/readings/PlaceConditions.h"

#include <type_traits>

#include "play/script/operands/LiveLookups.h"
#include "world/LevelMap.h"
#include "world/Monster.h"
#include "world/Object.h"
#include "world/Player.h"

namespace {
ScriptResult Truth(bool value) {
    return MakeNumberResult(value ? 1 : 0);
}

// The 0-based cell of 1-based script coordinates (wrapping at the edge of 32 bits).
Point CellOf(int32_t x, int32_t y) {
    // Script (1,1) is cell (0,0); the unsigned arithmetic turns a script 0 into -1 and INT32_MIN
    // into INT32_MAX without signed overflow.
    return Point(int32_t(uint32_t(x) - 1u), int32_t(uint32_t(y) - 1u));
}

ScriptResult OffMap(const char* who, int32_t x, int32_t y) {
    return ScriptResult(std::string(who) + ": Tile must be on map (was " + std::to_string(x) + "," +
                        std::to_string(y) + ")");
}

ScriptResult RangeOffMap(const char* who) {
    return ScriptResult(std::string(who) + ": Range must be on map");
}

// Only the two corners are tested.
bool RangeOnMap(const Rect& cells) {
    return OnLiveMap(cells.topLeft) && OnLiveMap(cells.bottomRight);
}

// The live index the subject names (or -1 without one), then the cells of the area; the first
// failure is the answer.
template <class Subject>
ScriptResult SubjectAndCells(const Subject& subject, const ScriptArea& area,
                             const ScriptContext& context, Rect& cells) {
    // -1 stands for no subject, so a NoSubject reading gets -1 back when its area evaluates.
    ScriptResult found(-1);
    if constexpr (!std::is_same_v<Subject, NoSubject>) found = subject.Evaluate(context);
    if (found.status) return found;
    const ScriptResult r = area.EvaluateRect(context, cells);
    // A failing area wins over a found subject; otherwise the subject's index comes back with
    // cells filled in.
    return r.status ? r : found;
}

// Whether a cell closes to the player through its own surface or floor; a type number outside
// its table is a failure that names it.
ScriptResult CellBlocksPlayer(const MapCell& cell) {
    const SurfaceType* surface = SurfaceTypeOf(cell.surface);
    if (!surface) return ScriptResult(UnknownTypeMessage("Blocked", "surface", cell.surface));
    // The surface is checked first, so a blocking surface answers 1 without looking up the floor's
    // type, and an unknown floor number under it is never reported.
    if (surface->blocksPlayer) return Truth(true);
    const FloorType* floor = FloorTypeOf(cell.floor);
    if (!floor) return ScriptResult(UnknownTypeMessage("Blocked", "floor", cell.floor));
    return Truth(floor->blocksPlayer);
}
}  // namespace

PixelBox CellsToPixels(const Rect& cells) {
    // Right and bottom reach the last pixel of their cells: if kCellPixels were 16, cells 1 to 2
    // would span pixels 16 to 47. The 64-bit products keep large cell numbers from overflowing.
    return {int64_t(cells.Left()) * kCellPixels, int64_t(cells.Top()) * kCellPixels,
            int64_t(cells.Right()) * kCellPixels + kCellPixels - 1,
            int64_t(cells.Bottom()) * kCellPixels + kCellPixels - 1};
}

PixelBox SquareAt(const Point& position) {
    return {position.x, position.y, int64_t(position.x) + kCellPixels - 1,
            int64_t(position.y) + kCellPixels - 1};
}

// Edges are inclusive, so two boxes that share a single pixel column or row overlap.
bool BoxesOverlap(const PixelBox& a, const PixelBox& b) {
    return b.bottom >= a.top && b.right >= a.left && a.bottom >= b.top && a.right >= b.left;
}

namespace place_conditions {

ScriptResult Blocked(int32_t x, int32_t y) {
    const Point cell = CellOf(x, y);
    const MapCell* mapCell = LiveCellAt(cell);
    if (!mapCell) return OffMap("Blocked", x, y);
    const ScriptResult closed = CellBlocksPlayer(*mapCell);
    // A failure or a closed cell ends the test; otherwise an object in play or the player standing
    // on the cell blocks it.
    if (closed.status || closed.number) return closed;
    return Truth(ObjectInPlayAt(cell) >= 0 || cell == PlayerCell());
}

ScriptResult OnLevel(int32_t x, int32_t y) {
    // Never fails: coordinates off the map answer 0 rather than an error.
    return Truth(OnLiveMap(CellOf(x, y)));
}

ScriptResult AnyObjectAt(int32_t x, int32_t y) {
    const Point cell = CellOf(x, y);
    if (!OnLiveMap(cell)) return OffMap("AnyObjectAt", x, y);
    return Truth(ObjectInPlayAt(cell) >= 0);
}

ScriptResult MapRevealed(int32_t x, int32_t y) {
    const MapCell* cell = LiveCellAt(CellOf(x, y));
    if (!cell) return OffMap("MapRevealed", x, y);
    return Truth(cell->explored);
}

ScriptResult AnyMonsterAt(int32_t x, int32_t y) {
    const Point cell = CellOf(x, y);
    if (!OnLiveMap(cell)) return OffMap("AnyMonsterAt", x, y);
    return Truth(ShownMonsterAt(cell) >= 0);
}

ScriptResult Occupied(const ScriptResult& pocket) {
    const int32_t n = pocket.number;
    // Pockets are 1-based in scripts and 0-based in the player's slots; a slot holding -1 is
    // empty.
    if (n < 1 || n > kPocketCount)
        return ScriptResult("Occupied: Inventory position must be 1-" +
                            std::to_string(kPocketCount) + " (was " + std::to_string(n) + ")");
    return Truth(ThePlayer.pockets.Slot(n - 1) != -1);
}

ScriptResult PlayerWithin(const NoSubject& none, const ScriptArea& area,
                          const ScriptContext& context) {
    Rect cells;
    const ScriptResult r = SubjectAndCells(none, area, context, cells);
    if (r.status) return r;
    return Truth(RectContains(cells, PlayerCell()));
}

ScriptResult ObjectWithin(const Identifier& object, const ScriptArea& area,
                          const ScriptContext& context) {
    Rect cells;
    const ScriptResult which = SubjectAndCells(object, area, context, cells);
    if (which.status) return which;
    const Object* o = LiveObjectAt(which.number);
    // An operand that names no live object gives 0 rather than a failure, and unlike the Any forms
    // the area is not checked against the map.
    return Truth(o && RectContains(cells, o->cell));
}

ScriptResult AnyObjectWithin(const NoSubject& none, const ScriptArea& area,
                             const ScriptContext& context) {
    Rect cells;
    const ScriptResult r = SubjectAndCells(none, area, context, cells);
    if (r.status) return r;
    // The range check comes after evaluation, so an area that fails to evaluate reports its own
    // failure first.
    if (!RangeOnMap(cells)) return RangeOffMap("AnyObjectWithin");
    // Carried and hidden objects do not count.
    return Truth(AnyLiveObject(
        [&](const Object& o) { return !o.carried && o.visible && RectContains(cells, o.cell); }));
}

// Plain arithmetic on the script values: the range first, then the location.
ScriptResult LocInRange(const ScriptLocation& location, const ScriptArea& area,
                        const ScriptContext& context) {
    // Evaluated in this fixed order, so the first failing operand in it is the one reported; there
    // is no map check and no cell conversion.
    const Function* order[] = {&area.from.x, &area.from.y, &area.to.x,
                               &area.to.y,   &location.x,  &location.y};
    int32_t v[6] = {};
    for (size_t i = 0; i < 6; ++i) {
        const ScriptResult r = order[i]->Evaluate(context);
        if (r.status) return r;
        v[i] = r.number;
    }
    // Both ends are inclusive, and a range written backwards holds nothing: 1,1 To 3,3 contains
    // 3,2, but 3,3 To 1,1 does not.
    return Truth(v[0] <= v[4] && v[4] <= v[2] && v[1] <= v[5] && v[5] <= v[3]);
}

ScriptResult MonsterWithin(const MonsterIdentifier& monster, const ScriptArea& area,
                           const ScriptContext& context) {
    Rect cells;
    const ScriptResult which = SubjectAndCells(monster, area, context, cells);
    if (which.status) return which;
    const Monster* m = LiveMonsterAt(which.number);
    // A monster between cells counts when any pixel of its square touches the area.
    return Truth(m && BoxesOverlap(CellsToPixels(cells), SquareAt(m->pixelPosition)));
}

ScriptResult AnyMonsterWithin(const NoSubject& none, const ScriptArea& area,
                              const ScriptContext& context) {
    Rect cells;
    const ScriptResult r = SubjectAndCells(none, area, context, cells);
    if (r.status) return r;
    if (!RangeOnMap(cells)) return RangeOffMap("AnyMonsterWithin");
    const PixelBox range = CellsToPixels(cells);
    return Truth(AnyLiveMonster([&](const Monster& m) {
        // Hidden monsters are skipped.
        return m.visible && BoxesOverlap(range, SquareAt(m.pixelPosition));
    }));
}

}  // namespace place_conditions
