// Thrown objects in flight, on small maps.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "play/ObjectFlight.h"
#include "support/MotionFixture.h"
#include "world/LiveWorld.h"

namespace {

// Which kinds of thing end a flight; Throw copies them into the object's hit flags.
struct StopFlags {
    bool floor, surface, objects, monsters;
};
constexpr StopFlags kNone{false, false, false, false};
constexpr StopFlags kFloor{true, false, false, false};
constexpr StopFlags kSurface{false, true, false, false};
constexpr StopFlags kObjects{false, false, true, false};
constexpr StopFlags kMonsters{false, false, false, true};

// `calls` counts UpdateObjectFlight calls until `thrown` clears, `rest` is the landing cell, and
// kNoTile and -1 mean nothing was hit.
struct ThrowCase {
    const char* what;
    std::vector<std::string> rows;  // also: M a shown monster, h a hidden one, i a hidden object
    Point start;
    Point velocity;
    int32_t cells;
    StopFlags flags;
    int calls;  // until it lands
    Point rest;
    Point hitTile;
    int32_t hitObject;  // -2: the object of the map (the first in the list)
    int32_t hitMonster;
};

class ObjectFlight : public MotionTest {
  protected:
    // The map, then its monsters and hidden objects, then the thrown object "Box".
    int32_t Build(const std::vector<std::string>& rows, const Point& start) {
        Map(rows);
        for (int32_t y = 0; y < int32_t(rows.size()); ++y) {
            for (int32_t x = 0; x < int32_t(rows[size_t(y)].size()); ++x) {
                const char c = rows[size_t(y)][size_t(x)];
                // Both letters become monsters moving right with pattern 0, in row order, so the
                // first one is monster 0; only 'M' is shown.
                if (c == 'M' || c == 'h') {
                    AddMonster({x, y}, {1, 0}, 0);
                    LiveMonsters.back().visible = c == 'M';
                }
                if (c == 'i') LiveObjects[size_t(AddObject(kPlainObject, {x, y}))].visible = 0;
            }
        }
        // The box is added after any object the map holds, so that object is object 0, which is
        // why -2 becomes 0 below.
        const int32_t box = AddObject(kSpanner, start);
        RenameLiveObject(box, "Box");
        return box;
    }

    // As the Throw instruction leaves an object.
    static void Throw(Object& o, const Point& velocity, int32_t cells, const StopFlags& flags) {
        o.thrown = 1;
        o.throwVelocity = velocity;
        // Cells become pixels at 48 each: 3 cells are 144 pixels, the throwOffset left after the
        // landing in the last test.
        o.throwDistance = cells * 48;
        o.throwOffset = 0;
        o.hitFloor = flags.floor;
        o.hitSurface = flags.surface;
        o.hitObjects = flags.objects;
        o.hitMonsters = flags.monsters;
    }

    // Calls until the object lands (at most `limit`).
    static int Fly(int32_t index, int limit = 200) {
        // Returns the number of the call that cleared `thrown`, or -1 if the object is still
        // flying after `limit` calls.
        for (int n = 1; n <= limit; ++n) {
            UpdateObjectFlight(index);
            if (!LiveObjects[size_t(index)].thrown) return n;
        }
        return -1;
    }

    static constexpr int32_t kSpanner = 8;
};

const Point kNoTile(-1, -1);

TEST_F(ObjectFlight, Throws) {
    // Traces: with no flags, 3 cells at 8 pixels take 144 / 8 = 18 calls and end in cell 3; off
    // the right edge, 9 calls of 12 pixels are 108 pixels, two whole cells from cell 1, so it
    // stops in cell 3, the map's last; against a wall in cell 2, 6 calls cover one cell, so it
    // rests in cell 1; before the object in cell 3, 13 calls cover 104 pixels, two cells, so it
    // rests in cell 2.
    const ThrowCase cases[] = {
        {"no stop flags", {"......"}, {0, 0}, {8, 0}, 3, kNone, 18, {3, 0}, kNoTile, -1, -1},
        {"out of the map at once", {"...."}, {0, 0}, {-8, 0}, 3, kNone, 1, {0, 0}, kNoTile, -1, -1},
        {"off the right edge", {"...."}, {1, 0}, {12, 0}, 6, kNone, 9, {3, 0}, kNoTile, -1, -1},
        {"a wall on the right", {"..#..."}, {0, 0}, {8, 0}, 5, kSurface, 6, {1, 0}, {2, 0}, -1, -1},
        {"a wall on the left", {".#...."}, {3, 0}, {-8, 0}, 5, kSurface, 7, {2, 0}, {1, 0}, -1, -1},
        {"only whole cells flown count",
         {".#...."},
         {3, 0},
         {-11, 0},
         5,
         kSurface,
         5,
         {3, 0},
         {1, 0},
         -1,
         -1},
        {"a wall downwards",
         {".", ".", "#", "."},
         {0, 0},
         {0, 8},
         3,
         kSurface,
         6,
         {0, 1},
         {0, 2},
         -1,
         -1},
        {"over a wall without the flag",
         {"..#..."},
         {0, 0},
         {8, 0},
         3,
         kNone,
         18,
         {3, 0},
         kNoTile,
         -1,
         -1},
        {"floors are not surfaces",
         {"..~..."},
         {0, 0},
         {8, 0},
         3,
         kSurface,
         18,
         {3, 0},
         kNoTile,
         -1,
         -1},
        {"a floor that blocks", {"..~..."}, {0, 0}, {8, 0}, 5, kFloor, 6, {1, 0}, {2, 0}, -1, -1},
        {"an object, even one that blocks nothing",
         {"...n.."},
         {0, 0},
         {8, 0},
         5,
         kObjects,
         13,
         {2, 0},
         kNoTile,
         -2,
         -1},
        {"over an object without the flag",
         {"...n.."},
         {0, 0},
         {8, 0},
         5,
         kNone,
         30,
         {5, 0},
         kNoTile,
         -1,
         -1},
        {"over a hidden object",
         {"...i.."},
         {0, 0},
         {8, 0},
         5,
         kObjects,
         30,
         {5, 0},
         kNoTile,
         -1,
         -1},
        {"a shown monster", {"...M.."}, {0, 0}, {8, 0}, 5, kMonsters, 13, {2, 0}, kNoTile, -1, 0},
        {"over a hidden monster",
         {"...h.."},
         {0, 0},
         {8, 0},
         5,
         kMonsters,
         30,
         {5, 0},
         kNoTile,
         -1,
         -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case builds its own map between SetUp and TearDown, so no object or monster stays
        // over from the previous case.
        SetUp();
        const int32_t box = Build(c.rows, c.start);
        Throw(LiveObjects[size_t(box)], c.velocity, c.cells, c.flags);
        EXPECT_EQ(Fly(box), c.calls);
        const Object& o = LiveObjects[size_t(box)];
        EXPECT_EQ(o.cell, c.rest);
        EXPECT_EQ(o.hitTile, c.hitTile);
        EXPECT_EQ(o.hitObject, c.hitObject == -2 ? 0 : c.hitObject);
        EXPECT_EQ(o.hitMonster, c.hitMonster);
        // The landing moves the box into the list of its rest cell, so a lookup there finds it.
        EXPECT_EQ(LiveObjectAt(c.rest, CellQuery::InPlay), box);  // in its new cell's list
        // A monster that was hit has its decision cell and position set back to (-1, -1).
        if (c.hitMonster >= 0) {
            EXPECT_EQ(LiveMonsters[size_t(c.hitMonster)].decisionCell, Point(-1, -1));
            EXPECT_EQ(LiveMonsters[size_t(c.hitMonster)].decisionPosition, Point(-1, -1));
        }
        TearDown();
    }
}

// Held objects are invisible: a flight passes them.
TEST_F(ObjectFlight, PassesHeldObjects) {
    // The map's object, held and hidden, does not stop a flight with kObjects: 30 calls of 8
    // pixels fly the full 5 cells.
    const int32_t box = Build({"...n.."}, {0, 0});
    LiveObjects[0].carried = 1;
    LiveObjects[0].visible = 0;
    Throw(LiveObjects[size_t(box)], {8, 0}, 5, kObjects);
    EXPECT_EQ(Fly(box), 30);
}

// The ThrowHit script runs only on the landing call: through 17 calls no script error appears, and
// the 18th leaves one that names the Box's ThrowHit script.
TEST_F(ObjectFlight, ThrowHitScriptRunsWhereItLands) {
    const int32_t box = Build({"......"}, {0, 0});
    LiveObjects[size_t(box)].throwHitScript = Parsed("Else", 0x191);
    Throw(LiveObjects[size_t(box)], {8, 0}, 3, kNone);
    for (int i = 0; i < 17; ++i) UpdateObjectFlight(box);
    EXPECT_EQ(ScriptErrorMessage, "");
    EXPECT_EQ(LiveObjects[size_t(box)].cell, Point(0, 0));  // still the start cell in flight
    // The cell stays at 0 during the flight, and the pixel position adds the offset of 17 × 8 =
    // 136 to it.
    EXPECT_EQ(LiveObjects[size_t(box)].PixelPosition({48, 48}), Point(136, 0));
    UpdateObjectFlight(box);
    const std::string place = "\nin \"Box\" ThrowHit script";
    ASSERT_GE(ScriptErrorMessage.size(), place.size());
    EXPECT_EQ(ScriptErrorMessage.substr(ScriptErrorMessage.size() - place.size()), place);
    EXPECT_EQ(LiveObjects[size_t(box)].throwOffset, 144);  // kept after landing
}

}  // namespace
