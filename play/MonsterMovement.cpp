#include "play/MonsterMovement.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <initializer_list>
#include <span>

#include "play/PlayScripts.h"
#include "script/core/Script.h"
#include "world/LevelMap.h"
#include "world/LiveWorld.h"
#include "world/TypeTables.h"

namespace {
constexpr int32_t kNearDecision = 16;  // pixels: a decision this close to the last one is "near"
constexpr int32_t kTurnPauseTicks = 2;

enum Turn : int32_t { kForward = 0, kBackward = 1, kLeft = 2, kRight = 3 };

// Up to four turns in the order they are tried, kept in place: a decision allocates nothing.
class Turns {
  public:
    Turns() = default;
    Turns(std::initializer_list<int32_t> turns) {
        for (int32_t t : turns) Add(t);
    }
    void Add(int32_t turn) {
        if (count_ < turns_.size()) turns_[count_++] = turn;
    }
    const int32_t* begin() const { return turns_.data(); }
    const int32_t* end() const { return turns_.data() + count_; }

  private:
    std::array<int32_t, 4> turns_{};
    size_t count_ = 0;
};

// What a pattern tries: when the way ahead is blocked, the first free of `whenBlocked`; when it
// is free and the monster is away from its last decision point, the first free of `whenFree`
// makes it turn.
struct PatternRow {
    Turns whenBlocked;
    Turns whenFree;
};

// BackForth, LeftHandRule, RightHandRule, FollowEdges; Special is built from the priorities.
const std::array<PatternRow, 4> kPatternRows = {{
    {{kBackward}, {}},
    {{kLeft, kRight, kBackward}, {kLeft}},
    {{kRight, kLeft, kBackward}, {kRight}},
    {{kRight, kLeft, kBackward}, {}},
}};

// Special: blocked, every priority but forward; free, the priorities before forward.
PatternRow SpecialRow(const std::array<int32_t, 4>& priorities) {
    PatternRow row;
    for (int32_t p : priorities)
        if (p != kForward) row.whenBlocked.Add(p);
    for (int32_t p : priorities) {
        if (p == kForward) break;
        row.whenFree.Add(p);
    }
    return row;
}

bool FloorBlocks(const MapCell& cell) {
    return cell.floor < FloorTypes.size() && FloorTypes[cell.floor].blocksMonsters;
}

bool SurfaceBlocks(const MapCell& cell) {
    return cell.surface < SurfaceTypes.size() && SurfaceTypes[cell.surface].blocksMonsters;
}

int32_t Sign(int32_t v) {
    return (v > 0) - (v < 0);
}

const Point kStill(0, 0);

// One direction decision of monster `index`.
class Decision {
  public:
    Decision(int32_t index, const Point& base, const Point& velocity, bool blocked, bool near)
        : index_(index), base_(base), velocity_(velocity), blocked_(blocked), near_(near) {}

    bool Blocked() const { return blocked_; }

    void Choose() {
        Monster& m = Me();
        if (m.pattern >= 0 && m.pattern < int32_t(kPatternRows.size())) {
            FollowRow(kPatternRows[size_t(m.pattern)]);
        } else if (m.pattern == int32_t(MonsterPattern::Special)) {
            FollowRow(SpecialRow(m.priorities));
        } else if (m.pattern == int32_t(MonsterPattern::Scripted)) {
            if (blocked_ || !near_) RunMoveScript();
        }
        if (!(Me().nextDirection == kStill)) blocked_ = true;
    }

  private:
    Monster& Me() const { return LiveMonsters[size_t(index_)]; }

    bool Free(int32_t turn) {
        return !MonsterIsBlocked(index_, base_, RelativeDirection(velocity_, turn), HitScript::Run);
    }

    // A direction that a Hit script scheduled meanwhile stays.
    void Take(int32_t turn) {
        Monster& m = Me();
        if (m.nextDirection == kStill) m.nextDirection = RelativeDirection(velocity_, turn);
    }

    void FollowRow(const PatternRow& row) {
        if (blocked_) {
            for (int32_t turn : row.whenBlocked)
                if (Free(turn)) return Take(turn);
        } else if (!near_) {
            for (int32_t turn : row.whenFree) {
                if (Free(turn)) {
                    blocked_ = true;
                    return Take(turn);
                }
            }
        }
    }

    void RunMoveScript() {
        Monster& m = Me();
        const int32_t entry = FindMonsterScript(m);
        if (entry < 0) return;
        RunPlayScript(LiveMonsterScriptTable.entries[size_t(entry)].moveScript,
                      MonsterContext(index_), MonsterScriptPlace(m.name, "Move"));
    }

    int32_t index_;
    Point base_;
    Point velocity_;
    bool blocked_;
    bool near_;
};

bool Near(const Point& a, const Point& b) {
    return std::abs(int64_t(a.x) - b.x) < kNearDecision &&
           std::abs(int64_t(a.y) - b.y) < kNearDecision;
}

// Snaps onto whole cells: along the motion the cell the leading edge was in, across it the
// monster's own row or column.
void Snap(Monster& m, const Point& ahead, const Point& move) {
    m.pixelPosition.x = (ahead.x - Sign(move.x)) * kMonsterCellPixels;
    m.pixelPosition.y = (ahead.y - Sign(move.y)) * kMonsterCellPixels;
}
}  // namespace

int32_t MonsterStep(int32_t speed) {
    return std::clamp(int32_t(int64_t(speed) * 5 / 100), 0, kMaxMonsterStep);
}

int32_t PixelToCell(int32_t pixel) {
    return pixel >= 0 ? pixel / kMonsterCellPixels : pixel / kMonsterCellPixels - 1;
}

Point PixelToCell(const Point& pixel) {
    return Point(PixelToCell(pixel.x), PixelToCell(pixel.y));
}

Point RelativeDirection(const Point& v, int32_t turn) {
    switch (turn) {
        case kForward:
            return v;
        case kBackward:
            return Point(-v.x, -v.y);
        case kLeft:
            return Point(v.y, -v.x);
        case kRight:
            return Point(-v.y, v.x);
        default:
            return kStill;
    }
}

ScriptPlace MonsterScriptPlace(const std::string& name, const char* scriptName) {
    return ScriptPlace::Named(name, scriptName, "\nin monster \"");
}

namespace {
// The Hit scripts in progress, innermost last: the monster each runs as and the object it runs
// for. Hit scripts of any monster nest as deep as calls may.
constexpr size_t kMaxHitNesting = size_t(MaxCallNesting);
struct HitInProgress {
    int32_t monster;
    int32_t object;
};
std::array<HitInProgress, kMaxHitNesting> hitsInProgress;
size_t hitDepth = 0;

// True when a Hit script of `monster` is in progress for `object`, or for any object.
constexpr int32_t kAnyObject = -1;
bool HitRunning(int32_t monster, int32_t object) {
    for (size_t i = 0; i < hitDepth; ++i) {
        const HitInProgress& hit = hitsInProgress[i];
        if (hit.monster == monster && (object == kAnyObject || hit.object == object)) return true;
    }
    return false;
}

// One Hit script in progress for as long as it lives.
class HitScope {
  public:
    HitScope(int32_t monster, int32_t object) { hitsInProgress[hitDepth++] = {monster, object}; }
    ~HitScope() { --hitDepth; }
    HitScope(const HitScope&) = delete;
    HitScope& operator=(const HitScope&) = delete;
};
}  // namespace

WayAhead MonsterWayAhead(int32_t index, const Point& cell, const Point& direction,
                         HitScript hitScript) {
    Monster* monster = LiveMonster(index);
    if (!monster) return WayAhead::Blocked;
    const Point target = cell + direction;
    if (!LiveMap.Contains(target)) return WayAhead::Blocked;
    const MapCell& mapCell = LiveMap.At(target);
    if (SurfaceBlocks(mapCell) || FloorBlocks(mapCell)) return WayAhead::Blocked;
    const int32_t object = LiveObjectAt(target, CellQuery::InPlay);
    if (object < 0 || !LiveObjects[size_t(object)].Type().blocksMonsters) return WayAhead::Free;
    if (hitScript == HitScript::Skip) return WayAhead::Blocked;
    // A Hit script may ask about another object, whose Hit script then runs inside it; the one
    // it runs for would start it over and over.
    if (HitRunning(index, object) || hitDepth >= kMaxHitNesting) return WayAhead::HitRefused;
    const int32_t entry = FindMonsterScript(*monster);
    if (entry < 0) return WayAhead::Blocked;

    // Inside one of the monster's Hit scripts, that script's object and Unblock are its own
    // again afterwards: another object's Hit script opens only that object's way.
    const bool nested = HitRunning(index, kAnyObject);
    const int32_t outerObject = monster->hitObject;
    const uint8_t outerUnblock = monster->unblock;
    const Point saved = monster->nextDirection;
    monster->nextDirection = direction;
    monster->hitObject = object;
    monster->unblock = 0;
    {
        const HitScope scope(index, object);
        RunPlayScript(LiveMonsterScriptTable.entries[size_t(entry)].hitScript,
                      MonsterContext(index), MonsterScriptPlace(monster->name, "Hit"));
    }
    // Looked up again: the script ran with the whole world in its hands.
    monster = LiveMonster(index);
    if (!monster) return WayAhead::Blocked;
    const bool unblocked = monster->unblock != 0;
    if (monster->nextDirection == direction) monster->nextDirection = saved;
    if (nested) {
        monster->hitObject = outerObject;
        monster->unblock = outerUnblock;
    }
    return unblocked ? WayAhead::Free : WayAhead::Blocked;
}

bool MonsterIsBlocked(int32_t index, const Point& cell, const Point& direction,
                      HitScript hitScript) {
    return MonsterWayAhead(index, cell, direction, hitScript) != WayAhead::Free;
}

void StepMonster(int32_t index) {
    Monster* monster = LiveMonster(index);
    if (!monster) return;
    Monster& m = *monster;
    if (m.dyingTicks > 0) ++m.dyingTicks;
    const int32_t step = MonsterStep(m.speed);

    bool starting = false;
    Point move;
    if (m.turnPause == 0) {
        starting = m.velocity == kStill;
        if (starting) m.velocity = m.resumeVelocity;
        move = m.velocity.Scale(step);
        const Point next = m.pixelPosition + move;
        Point ahead = PixelToCell(next);
        Point base = PixelToCell(m.pixelPosition);
        if (move.x > 0) ++ahead.x, ++base.x;
        if (move.y > 0) ++ahead.y, ++base.y;

        if (!(ahead == m.decisionCell) || starting) {
            const bool near = Near(m.decisionPosition, next);
            if (!near) m.decisionPosition = next;
            m.decisionCell = ahead;
            m.nextDirection = kStill;
            const bool blocked = starting || MonsterIsBlocked(index, ahead, kStill, HitScript::Run);
            Decision decision(index, base, m.velocity, blocked, near);
            decision.Choose();

            if (m.nextDirection == kStill && !(m.velocity == kStill)) m.resumeVelocity = m.velocity;
            const Point used = move;
            if (starting) m.velocity = kStill, move = kStill;
            if (decision.Blocked()) {
                Snap(m, ahead, used);
                m.turnPause = kTurnPauseTicks;
                m.decisionPosition = next;
            }
        }
    }

    if (m.turnPause > 0) {
        if (--m.turnPause == 0) {
            m.velocity = m.nextDirection;
            m.nextDirection = kStill;
        }
    } else if (!starting) {
        m.pixelPosition = m.pixelPosition + move;
    }
    ++m.moveTicks;
}
