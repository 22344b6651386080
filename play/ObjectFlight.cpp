/*
 * Moves a thrown live object one tick along its throw. Each call adds the speed to the flown
 * offset and clears the previous hit records. The object lands when the offset reaches the throw
 * distance, when its 48-pixel square leaves the map, or when the cell ahead, an overlapping object
 * or an overlapping monster stops it, as the object's hit flags allow. A Flight lasts a single
 * tick: Run fills the sign, the cells already flown and the square into fields, which StopsAt,
 * StrikesObject and StrikesMonster then read. Each landing path goes through Land.
 */
#include "play/ObjectFlight.h"

#include <cstdlib>

#include "play/PlayScripts.h"
#include "world/LevelMap.h"
#include "world/LiveWorld.h"
#include "world/TypeTables.h"

namespace {
// Pixel size of a cell, used both for the flying square and for turning the flown offset into
// whole cells.
constexpr int32_t kCell = 48;
const Point kCellSize(kCell, kCell);
const Point kLast(kCell - 1, kCell - 1);

// The 48 × 48 square at a pixel position, inclusive.
Rect SquareAt(const Point& topLeft) {
    return Rect(topLeft.x, topLeft.y, topLeft.x + kLast.x, topLeft.y + kLast.y);
}

// Edges are inclusive, so squares sharing a pixel overlap, while neighbours 48 apart (0..47 and
// 48..95) do not.
bool Overlap(const Rect& a, const Rect& b) {
    return a.Left() <= b.Right() && b.Left() <= a.Right() && a.Top() <= b.Bottom() &&
           b.Top() <= a.Bottom();
}

bool Inside(const Rect& inner, const Rect& outer) {
    return outer.Contains(inner.topLeft) && outer.Contains(inner.bottomRight);
}

using BlockTest = bool (*)(const MapCell&);

bool FloorStops(const MapCell& c) {
    // A floor index past the end of the table never stops the flight; SurfaceStops does the same
    // for surfaces.
    return c.floor < FloorTypes.size() && FloorTypes[c.floor].blocksMonsters;
}

bool SurfaceStops(const MapCell& c) {
    return c.surface < SurfaceTypes.size() && SurfaceTypes[c.surface].blocksMonsters;
}

// One tick of the flight of live object `index`.
class Flight {
  public:
    explicit Flight(int32_t index) : index_(index) {}

    void Run() {
        Object& o = Me();
        const Point v = o.throwVelocity;
        // Flight runs along one axis, so the speed is the absolute value of the x component, or of
        // y when x is zero; for example, velocity (0,-6) gives a step of 6.
        const int32_t step = std::abs(v.x != 0 ? v.x : v.y);
        const int32_t old = o.throwOffset;
        o.throwOffset = old + step;
        // The hit records are reset every tick, so they describe only the landing that happens in
        // this tick.
        o.hitTile = Point(-1, -1);
        o.hitObject = -1;
        o.hitMonster = -1;
        sign_ = v.Sign();
        // The whole cells already flown: where a struck object comes to rest.
        flown_ = o.cell + sign_.Scale(old / kCell);

        // The full-distance landing counts whole cells only: a distance of 150 lands 3 cells along
        // the sign, and the remaining 6 pixels are dropped.
        if (o.throwOffset >= o.throwDistance)
            return Land(o.cell + sign_.Scale(o.throwDistance / kCell));
        square_ = SquareAt(o.PixelPosition(kCellSize));
        const Point mapSize = LiveMap.Size();
        // When any part of the square lies outside the map's pixel area, the object lands in the
        // last whole cell it had flown.
        if (!Inside(square_, Rect(0, 0, mapSize.x * kCell - 1, mapSize.y * kCell - 1)))
            return Land(flown_);
        // The square's centre is pushed half a cell forward and divided into cells; moving right
        // from x 96, the centre 120 plus 24 gives 144, which is cell 3.
        const Point front = (square_.topLeft + Point(kCell / 2, kCell / 2) + sign_.Scale(kCell / 2))
                                .Divide(kCellSize);
        // Checks run in this order: floor, then surface, then objects, then monsters. The first
        // one that stops the flight ends the tick, so a monster is struck only when nothing before
        // it was.
        if (o.hitFloor && StopsAt(front, FloorStops)) return;
        if (o.hitSurface && StopsAt(front, SurfaceStops)) return;
        if (o.hitObjects && StrikesObject()) return;
        if (o.hitMonsters) StrikesMonster();
    }

  private:
    Object& Me() const { return LiveObjects[size_t(index_)]; }

    // The front cell blocks: the object rests in the cell before it (or the one behind, when
    // that blocks too).
    bool StopsAt(const Point& front, BlockTest blocks) {
        if (!LiveMap.Contains(front) || !blocks(LiveMap.At(front))) return false;
        // For a positive direction on an axis, the rest cell is one past flown_ on that axis; for
        // a negative direction it is flown_ itself.
        Point rest = flown_ + Point(sign_.x > 0 ? 1 : 0, sign_.y > 0 ? 1 : 0);
        // When the rest cell blocks as well, the object rests one cell further back against the
        // direction of flight.
        if (LiveMap.Contains(rest) && blocks(LiveMap.At(rest))) rest = rest - sign_;
        Me().hitTile = front;
        Land(rest);
        return true;
    }

    bool StrikesObject() {
        for (size_t i = 0; i < LiveObjects.size(); ++i) {
            const Object& other = LiveObjects[i];
            // Skips thrown objects, which includes the flying object itself, as well as hidden
            // objects and types not in play. The first overlap in index order is struck.
            if (other.thrown || !other.visible || !other.Type().inPlay) continue;
            if (!Overlap(square_, SquareAt(other.PixelPosition(kCellSize)))) continue;
            Me().hitObject = int32_t(i);
            Land(flown_);
            return true;
        }
        return false;
    }

    bool StrikesMonster() {
        for (size_t i = 0; i < LiveMonsters.size(); ++i) {
            Monster& monster = LiveMonsters[i];
            // The first visible monster in index order whose square overlaps is struck.
            if (!monster.visible || !Overlap(square_, SquareAt(monster.pixelPosition))) continue;
            Me().hitMonster = int32_t(i);
            // It decides its way afresh at its next step.
            monster.decisionCell = Point(-1, -1);
            monster.decisionPosition = Point(-1, -1);
            Land(flown_);
            return true;
        }
        return false;
    }

    void Land(const Point& cell) {
        Object& o = Me();
        // The thrown flag is cleared before the object moves and its script runs, so later ticks
        // pass it over in UpdateObjectFlight.
        o.thrown = 0;
        MoveLiveObject(index_, cell);
        RunPlayScript(o.throwHitScript, ObjectContext(index_),
                      ScriptPlace::Named(o.name, "ThrowHit"));
    }

    int32_t index_;
    Point sign_;
    Point flown_;
    Rect square_;
};
}  // namespace

// Only an existing live object with its thrown flag set flies; any other index returns at once.
void UpdateObjectFlight(int32_t index) {
    const Object* o = ConstLiveObject(index);
    if (!o || !o->thrown) return;
    Flight(index).Run();
}
