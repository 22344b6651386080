// The player's step of every tick of play: movement on the grid, the level clock, walls, pipes,
// deadly cells and objects, crates, walking pick-ups, the cells' scripts and the end of the clock.

#include <cmath>

#include "audio/SoundEffects.h"
#include "play/ActionQueue.h"
#include "play/GameTick.h"
#include "play/PipeTravel.h"
#include "play/PlayScripts.h"
#include "world/Adventure.h"
#include "world/LevelMap.h"
#include "world/LiveWorld.h"
#include "world/Player.h"

namespace {
constexpr int32_t kTicksPerClockSecond = 60;
constexpr int32_t kFootstepTicks = 16;
constexpr int32_t kDeadlyPipePasses = 5;
constexpr int32_t kCratePushTicks = 20;
constexpr int32_t kEscapeScore = 100;
constexpr int32_t kTreasureVolume = 50;
constexpr int32_t kAnnounceVolume = 100;
constexpr int32_t kCratePushVolume = 255;
constexpr const char* kUnknownWalkOver = "Unknown collect-by-walking object type: \"";

// Rounds toward negative infinity: -1 gives -((1 + 47) / 48) = -1 for b 48, not 0, so pixels left
// of or above the map fall in cell -1.
int32_t FloorDiv(int32_t a, int32_t b) {
    return a >= 0 ? a / b : -((-a + b - 1) / b);
}

Point CellOfPixel(const Point& p) {
    return Point(FloorDiv(p.x, kCellPixels), FloorDiv(p.y, kCellPixels));
}

// The cell a position's centre lies in, as the game counts cells entered.
Point EnteredCell(const Point& position) {
    // Half a cell is added before dividing, so the counted cell changes once the position is past
    // the middle of the cell.
    return (position + Point(kHalfCell, kHalfCell)).Divide(Point(kCellPixels, kCellPixels));
}

const FloorType& FloorOf(const Point& cell) {
    return FloorTypes[LiveMap.At(cell).floor];
}

const SurfaceType& SurfaceOf(const Point& cell) {
    return SurfaceTypes[LiveMap.At(cell).surface];
}

bool CellIsDeadly(const Point& cell) {
    return FloorOf(cell).deadly || SurfaceOf(cell).deadly;
}

bool CellBlocksMonsters(const Point& cell) {
    return FloorOf(cell).blocksMonsters || SurfaceOf(cell).blocksMonsters;
}

// Passes are counted by direction of entry, so crossing a cell rightward and leftward counts on
// separate counters.
uint8_t& PipeCounter(MapCell& cell, const Point& step) {
    if (step.x > 0) return cell.pipePassesRight;
    if (step.x < 0) return cell.pipePassesLeft;
    if (step.y > 0) return cell.pipePassesDown;
    return cell.pipePassesUp;
}

// The player's rules for one tick; `stopped` is set when the look-ahead blocks the way.
class PlayerStep {
  public:
    // old_ is the position before this tick's move, compared with the new one to detect entering a
    // cell.
    explicit PlayerStep(Player& p) : p_(p), old_(p.position) {}
    void Run();

  private:
    void Stop() {
        p_.Snap();
        p_.velocity = Point(0, 0);
    }
    Point LookAheadCell() const;
    void LookAhead(const Point& c);
    void LookAtObject(const Point& c, int32_t o);
    void PushCrate(const Point& lookPoint, int32_t crate);
    void Footstep();
    void EnterCell(const Point& from, const Point& to);
    bool EnterPipes(const Point& from, const Point& to);
    void WalkOver(const Point& cell);
    void CellScripts(const Point& from, const Point& to);
    void ClockEnd();

    Player& p_;
    Point old_;
    bool stopped_ = false;
};

Point PlayerStep::LookAheadCell() const {
    // The look point is the player square's centre pushed half a cell along the motion; standing
    // still, it stays in the centre cell.
    Point look = p_.position + Point(kHalfCell - 1, kHalfCell - 1);
    look = look + p_.velocity.Sign().Scale(kHalfCell);
    return CellOfPixel(look);
}

void PlayerStep::LookAhead(const Point& c) {
    // The halt happens once: the first tick facing a deadly cell snaps and stops the player. The
    // set flag keeps the next tick from halting again, and the flag clears once the cell ahead is
    // no longer deadly.
    if (!p_.inPipe && CellIsDeadly(c)) {
        if (!p_.haltedAtDeadlyCell) {
            Stop();
            p_.haltedAtDeadlyCell = 1;
        }
    } else {
        p_.haltedAtDeadlyCell = 0;
    }
    const int32_t surface = LiveMap.At(c).surface;
    if (FloorOf(c).blocksPlayer) stopped_ = true;
    // Outside a pipe, the first pipe surface blocks vertical movement and the next one blocks
    // horizontal movement. The last pipe surface blocks unless the player is already in a pipe.
    // Any other surface blocks by its type.
    if (surface == kSurfaceFirstPipe)
        stopped_ = stopped_ || !(p_.inPipe || p_.velocity.y == 0);
    else if (surface == kSurfaceFirstPipe + 1)
        stopped_ = stopped_ || !(p_.inPipe || p_.velocity.x == 0);
    else if (surface == kSurfaceLastPipe)
        stopped_ = stopped_ || !p_.inPipe;
    else if (SurfaceOf(c).blocksPlayer)
        stopped_ = true;
    const int32_t o = LiveObjectAt(c, CellQuery::InPlay);
    if (o >= 0)
        LookAtObject(c, o);
    else
        p_.haltedAtDeadlyObject = 0;
}

void PlayerStep::LookAtObject(const Point& c, int32_t o) {
    const ObjectType& type = LiveObjects[size_t(o)].Type();
    if (type.deadly && !p_.inPipe) {
        if (!p_.haltedAtDeadlyObject) {
            Stop();
            p_.haltedAtDeadlyObject = 1;
        }
    } else {
        p_.haltedAtDeadlyObject = 0;
    }
    if (!type.blocksPlayer) return;
    switch (LiveObjects[size_t(o)].type) {
        case kObjectFirstPipe:
            // The same rules apply to pipe objects, but only to types that block the player.
            stopped_ = stopped_ || (!p_.inPipe && p_.velocity.y != 0);
            break;
        case kObjectFirstPipe + 1:
            stopped_ = stopped_ || (!p_.inPipe && p_.velocity.x != 0);
            break;
        case kObjectLastPipe:
            stopped_ = stopped_ || !p_.inPipe;
            break;
        case kObjectCrate:
            PushCrate(c, o);
            break;
        default:
            stopped_ = true;
            break;
    }
}

void PlayerStep::PushCrate(const Point& c, int32_t crate) {
    // A crate that is still sliding stops the player without being pushed again.
    if (LiveObjects[size_t(crate)].slideTicks != 0) {
        stopped_ = true;
        return;
    }
    // A negative count is never decremented here, so it never reaches 0 and strength lasts.
    if (p_.cratePushes == 0) p_.strong = 0;
    if (p_.strong) {
        const Point step = p_.velocity.Sign();
        const Point target = c + step;
        // The crate moves only into an on-map cell that does not block monsters and holds no
        // in-play object, as a queued 20-tick slide. The player stops whether or not the push
        // happens.
        if (LiveMap.Contains(target) && !CellBlocksMonsters(target) &&
            LiveObjectAt(target, CellQuery::InPlay) < 0) {
            if (p_.cratePushes > 0) --p_.cratePushes;
            QueueSound(kSoundCratePush, kCratePushVolume);
            ActionQueue.push_back(Action::ObjectSlide(crate, step, kCratePushTicks));
        }
    }
    stopped_ = true;
    if (p_.cratePushes == 0) p_.strong = 0;
}

void PlayerStep::Footstep() {
    // A footstep sounds every 16th tick while moving freely. The samples alternate: tick 16 gives
    // 16/16 = 1, the second sample, and tick 32 gives the first.
    if (stopped_ || p_.velocity == Point(0, 0) || p_.tickCount % kFootstepTicks != 0) return;
    const FloorType& floor = FloorOf(PlayerCell());
    const bool first = (p_.tickCount / kFootstepTicks) % 2 == 0;
    const int32_t sample = (first ? floor.footstepSound1 : floor.footstepSound2) | kFootstepBit;
    // Volume and frequency are halved inside a pipe.
    const int32_t divisor = p_.inPipe ? 2 : 1;
    QueueSound(sample, floor.footstepVolume / divisor, floor.footstepFrequency / divisor);
}

// True when the new cell keeps the player in the pipes.
bool PlayerStep::EnterPipes(const Point& from, const Point& to) {
    if (!IsPipeCell(to)) {
        p_.inPipe = 0;
        return false;
    }
    p_.inPipe = 1;
    // Counters restart only when the player enters the pipes from outside.
    if (!p_.wasInPipe) LiveMap.ClearPipeCounters();
    uint8_t& passes = PipeCounter(LiveMap.At(to), to - from);
    ++passes;
    // The fifth pass through the same cell in the same direction within one pipe trip kills the
    // player.
    if (passes >= kDeadlyPipePasses) p_.dying = 1;
    return true;
}

void PlayerStep::WalkOver(const Point& cell) {
    const int32_t index = LiveObjectAt(cell, CellQuery::InPlay);
    if (index < 0) return;
    Object& o = LiveObjects[size_t(index)];
    const ObjectType& type = o.Type();
    if (type.walkOverCollect) {
        // Collecting by walking works only for sulphur drums; any other type sets an error message
        // instead.
        if (o.type < kObjectFirstSulphurDrum || o.type > kObjectLastSulphurDrum) {
            ScriptErrorMessage = kUnknownWalkOver + o.name + "\" (" + type.name + ")";
        } else {
            ++p_.score;
            ++p_.sulphur;
            QueueSound(kSoundCollectTreasure, kTreasureVolume);
            o.visible = 0;
            o.carried = 1;
            ScriptErrorMessage.clear();
            RunPlayScript(GlobalTreasureScript, GlobalContext(), ScriptPlace::Global("Treasure"));
        }
    }
    // The type is read again after the collection; a deadly object kills even if it has just been
    // collected.
    const ObjectType& stillType = LiveObjects[size_t(index)].Type();
    if (stillType.deadly) {
        p_.dying = 1;
        PlaySoundNow(stillType.deathSound, stillType.deathSoundFrequency);
    }
}

void PlayerStep::CellScripts(const Point& from, const Point& to) {
    std::string first;
    // All three scripts always run, in the order exit, global Move, enter. Only the first failure
    // reaches the message line.
    auto keep = [&first](std::string failure) {
        if (first.empty()) first = std::move(failure);
    };
    if (LiveMap.Contains(from))
        keep(RunForFailure(LiveMap.At(from).exitScript, CellContext(from),
                           ScriptPlace::Cell(from, "Exit")));
    keep(RunForFailure(GlobalMoveScript, GlobalContext(), ScriptPlace::Global("Move")));
    if (LiveMap.Contains(to))
        keep(RunForFailure(LiveMap.At(to).enterScript, CellContext(to),
                           ScriptPlace::Cell(to, "Enter")));
    if (!first.empty()) ScriptErrorMessage = first;
}

void PlayerStep::EnterCell(const Point& from, const Point& to) {
    p_.pipeTurnTaken = 0;
    p_.standing = 1;
    ++p_.cellsEntered;
    p_.wasInPipe = p_.inPipe;
    const bool inPipes = EnterPipes(from, to);
    // Deadly cells do not kill while the player is in the pipes.
    if (!inPipes && LiveMap.Contains(to) && CellIsDeadly(to)) {
        p_.dying = 1;
        // Takes the death sound from the floor when the floor is deadly, and otherwise from the
        // surface.
        const SurfaceType& killer =
            FloorOf(to).deadly ? static_cast<const SurfaceType&>(FloorOf(to)) : SurfaceOf(to);
        PlaySoundNow(killer.deathSound, killer.deathSoundFrequency);
        return;
    }
    WalkOver(to);
    CellScripts(from, to);
}

void PlayerStep::ClockEnd() {
    // timeLeft drops by one every 60 ticks in Run; this check acts once it is below 1.
    if (p_.timeLeft >= 1) return;
    p_.timeLeft = 0;
    ScriptErrorMessage.clear();
    if (!p_.escaping) {
        p_.dying = 1;
        p_.fireDeath = 1;
        return;
    }
    // A player already dying has lost this life: the escape can't count as well.
    if (p_.dying) return;
    // The distance is measured in pixels to the robot cell's pixel corner. With escapeDistance 3,
    // the player must be at least 3 cells' worth of pixels away, or the fire kills.
    const Point d = p_.SnappedPosition() - p_.robotCell.Scale(kCellPixels);
    const auto dist = int64_t(std::sqrt(double(d.x) * d.x + double(d.y) * d.y));
    if (dist < int64_t(PlayedLevel().escapeDistance) * kCellPixels) {
        p_.dying = 1;
        p_.fireDeath = 1;
        return;
    }
    gTick.levelCompleted = 1;
    p_.score += kEscapeScore;
    PlaySoundNow(kSoundPlatformClear);
}

void PlayerStep::Run() {
    // A dying player does not move, but the clock and the checks below still run.
    if (!p_.dying) p_.position = p_.position + p_.velocity;
    ++p_.tickCount;
    if (p_.tickCount % kTicksPerClockSecond == 0) --p_.timeLeft;
    if (!p_.sulphurAnnounced && p_.sulphur >= PlayedLevel().sulphurNeeded) {
        QueueSound(kSoundAllSulphurRetrieved, kAnnounceVolume);
        p_.sulphurAnnounced = 1;
    }
    const Point look = LookAheadCell();
    if (LiveMap.Contains(look))
        LookAhead(look);
    else
        stopped_ = true;
    // A stop in a pipe keeps the velocity and allows the turn to be taken again. Outside a pipe,
    // the velocity drops to zero.
    if (stopped_) {
        p_.Snap();
        if (p_.inPipe)
            p_.pipeTurnTaken = 0;
        else
            p_.velocity = Point(0, 0);
    } else {
        p_.FaceAlong(p_.velocity);
    }
    if (!p_.dying) {
        Footstep();
        const Point from = EnteredCell(old_);
        const Point to = EnteredCell(p_.position);
        // Cell handling runs only when the entered cell actually changes during an unblocked move.
        if (!stopped_ && !(from == to)) EnterCell(from, to);
    }
    // The end of the clock is checked every tick, even for a dying player.
    ClockEnd();
}
}  // namespace

void Player::Update() {
    PlayerStep(*this).Run();
}
