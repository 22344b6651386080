/*
 * Boolean conditions on map places, each giving 1, 0 or a failure. Cell conditions turn 1-based
 * script coordinates into 0-based cells with CellOf, and they fail, naming the coordinates, when
 * the cell must be on the map. Area conditions first evaluate their subject, if any, and the area
 * through SubjectAndCells. They then test the player's or an object's cell, or a monster's pixel
 * square, against the rectangle. Monster tests compare 64-bit pixel boxes built by CellsToPixels
 * and SquareAt.
 */
#include "levelscript/readings/PlaceConditions.h"

#include <type_traits>

#include "levelscript/operands/LiveLookups.h"
#include "levelscript/operands/MapPlaces.h"
#include "world/LevelMap.h"
#include "world/LiveWorld.h"
#include "world/Player.h"

namespace {
IntOutcome Truth(bool value) {
    return value ? 1 : 0;
}

// The 0-based cell of 1-based script coordinates (wrapping at the edge of 32 bits).
Point CellOf(int32_t x, int32_t y) {
    // Unsigned arithmetic keeps x = 0 or the lowest int32 from overflowing; x = 3 gives column 2.
    return Point(int32_t(uint32_t(x) - 1u), int32_t(uint32_t(y) - 1u));
}

IntOutcome OffMap(ScriptRun& run, const char* who, int32_t x, int32_t y) {
    return run.Fail(who, ": Tile must be on map (was ", x, ",", y, ")");
}

bool RangeOnMap(const Rect& cells) {
    return CellOnLiveMap(cells.topLeft) && CellOnLiveMap(cells.bottomRight);
}

// The live index the subject names (or -1 without one), then the cells of the area; the first
// failure is the answer.
template <class Subject>
IntOutcome SubjectAndCells(ScriptRun& run, const Subject& subject, const ScriptArea& area,
                           Rect& cells) {
    IntOutcome found = -1;
    // With NoSubject nothing is evaluated, and -1 stands as a successful result whose value goes
    // unused.
    if constexpr (!std::is_same_v<Subject, NoSubject>) found = subject.Eval(run);
    if (!found) return found;
    // The subject is evaluated before the area, so a failing subject is reported even when the
    // area would fail too.
    if (!area.EvalRect(run, cells)) return ScriptFailure();
    return found;
}

// Whether a cell closes to the player through its own surface or floor; a type number outside
// its table is a failure that names it.
IntOutcome CellBlocksPlayer(ScriptRun& run, const MapCell& cell) {
    const SurfaceType* surface = SurfaceTypeOf(cell.surface);
    // The surface is checked first. A blocking surface answers 1 without looking at the floor, so
    // that cell's floor number is never checked.
    if (!surface) return run.Fail("Blocked: Unknown surface type ", int32_t(cell.surface));
    if (surface->blocksPlayer) return 1;
    const FloorType* floor = FloorTypeOf(cell.floor);
    if (!floor) return run.Fail("Blocked: Unknown floor type ", int32_t(cell.floor));
    return Truth(floor->blocksPlayer);
}
}  // namespace

PixelBox CellsToPixels(const Rect& cells) {
    // The 64-bit products keep far-off cells from overflowing; with 48-pixel cells, cells 2 to 3
    // give pixels 96 to 191.
    return {int64_t(cells.Left()) * kCellPixels, int64_t(cells.Top()) * kCellPixels,
            int64_t(cells.Right()) * kCellPixels + kCellPixels - 1,
            int64_t(cells.Bottom()) * kCellPixels + kCellPixels - 1};
}

PixelBox SquareAt(const Point& position) {
    return {position.x, position.y, int64_t(position.x) + kCellPixels - 1,
            int64_t(position.y) + kCellPixels - 1};
}

bool BoxesOverlap(const PixelBox& a, const PixelBox& b) {
    // Edges are inclusive: a box spanning 96 to 191 and a square spanning 180 to 227 share pixels
    // 180 to 191.
    return b.bottom >= a.top && b.right >= a.left && a.bottom >= b.top && a.right >= b.left;
}

namespace place_conditions {

IntOutcome Blocked(ScriptRun& run, int32_t x, int32_t y) {
    const Point cell = CellOf(x, y);
    const MapCell* mapCell = LiveCellAt(cell);
    if (!mapCell) return OffMap(run, "Blocked", x, y);
    const IntOutcome closed = CellBlocksPlayer(run, *mapCell);
    // A failure or a closed cell is already the answer. Only an open cell goes on to look for an
    // object in play or the player.
    if (!closed || closed.value) return closed;
    return Truth(ObjectInPlayAt(cell) >= 0 || cell == PlayerCell());
}

IntOutcome OnLevel(ScriptRun&, int32_t x, int32_t y) {
    return Truth(CellOnLiveMap(CellOf(x, y)));
}

IntOutcome AnyObjectAt(ScriptRun& run, int32_t x, int32_t y) {
    const Point cell = CellOf(x, y);
    if (!CellOnLiveMap(cell)) return OffMap(run, "AnyObjectAt", x, y);
    return Truth(ObjectInPlayAt(cell) >= 0);
}

IntOutcome MapRevealed(ScriptRun& run, int32_t x, int32_t y) {
    const MapCell* cell = LiveCellAt(CellOf(x, y));
    if (!cell) return OffMap(run, "MapRevealed", x, y);
    return Truth(cell->explored);
}

IntOutcome AnyMonsterAt(ScriptRun& run, int32_t x, int32_t y) {
    const Point cell = CellOf(x, y);
    if (!CellOnLiveMap(cell)) return OffMap(run, "AnyMonsterAt", x, y);
    return Truth(ShownMonsterAt(cell) >= 0);
}

IntOutcome Occupied(ScriptRun& run, int32_t pocket) {
    // Pockets are 1-based in scripts and 0-based in Slot, where -1 marks an empty slot.
    if (pocket < 1 || pocket > kPocketCount)
        return run.Fail("Occupied: Inventory position must be 1-", kPocketCount, " (was ", pocket,
                        ")");
    return Truth(ThePlayer.pockets.Slot(pocket - 1) != -1);
}

IntOutcome PlayerWithin(ScriptRun& run, const NoSubject& none, const ScriptArea& area) {
    Rect cells;
    const IntOutcome r = SubjectAndCells(run, none, area, cells);
    if (!r) return r;
    return Truth(RectContains(cells, PlayerCell()));
}

IntOutcome ObjectWithin(ScriptRun& run, const Identifier& object, const ScriptArea& area) {
    Rect cells;
    const IntOutcome which = SubjectAndCells(run, object, area, cells);
    if (!which) return which;
    const Object* o = ConstLiveObject(which.value);
    // An index that names no live object reads as false, not as a failure.
    return Truth(o && RectContains(cells, o->cell));
}

IntOutcome AnyObjectWithin(ScriptRun& run, const NoSubject& none, const ScriptArea& area) {
    Rect cells;
    const IntOutcome r = SubjectAndCells(run, none, area, cells);
    if (!r) return r;
    if (!RangeOnMap(cells)) return run.Fail("AnyObjectWithin: Range must be on map");
    // Carried and hidden objects are skipped.
    return Truth(AnyLiveObject(
        [&](const Object& o) { return !o.carried && o.visible && RectContains(cells, o.cell); }));
}

// Plain arithmetic on the script values: the range first, then the location.
IntOutcome LocInRange(ScriptRun& run, const ScriptLocation& location, const ScriptArea& area) {
    const Function* order[] = {&area.from.x, &area.from.y, &area.to.x,
                               &area.to.y,   &location.x,  &location.y};
    int32_t v[6] = {};
    for (size_t i = 0; i < 6; ++i) {
        const IntOutcome r = order[i]->Eval(run);
        if (!r) return r;
        v[i] = r.value;
    }
    // Bounds are inclusive on both axes. A range from (2,3) to (5,6) holds (5,3), and a range
    // written backwards holds nothing.
    return Truth(v[0] <= v[4] && v[4] <= v[2] && v[1] <= v[5] && v[5] <= v[3]);
}

IntOutcome MonsterWithin(ScriptRun& run, const MonsterIdentifier& monster, const ScriptArea& area) {
    Rect cells;
    const IntOutcome which = SubjectAndCells(run, monster, area, cells);
    if (!which) return which;
    const Monster* m = ConstLiveMonster(which.value);
    // A monster between two cells overlaps both, and an index that is no longer live reads as
    // false.
    return Truth(m && BoxesOverlap(CellsToPixels(cells), SquareAt(m->pixelPosition)));
}

IntOutcome AnyMonsterWithin(ScriptRun& run, const NoSubject& none, const ScriptArea& area) {
    Rect cells;
    const IntOutcome r = SubjectAndCells(run, none, area, cells);
    if (!r) return r;
    if (!RangeOnMap(cells)) return run.Fail("AnyMonsterWithin: Range must be on map");
    // The box is computed once for all the monsters compared, and only visible monsters count.
    const PixelBox range = CellsToPixels(cells);
    return Truth(AnyLiveMonster([&](const Monster& m) {
        return m.visible && BoxesOverlap(range, SquareAt(m.pixelPosition));
    }));
}

}  // namespace place_conditions
