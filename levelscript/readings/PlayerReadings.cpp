/*
 * Integer readings of the player, of the running script's tile or thrown object, and of the game,
 * returned as IntOutcome values. Cell readings are turned into 1-based script coordinates by
 * OneBased.
 */
#include "levelscript/readings/PlayerReadings.h"

#include "base/Timing.h"
#include "world/Adventure.h"
#include "world/LiveWorld.h"
#include "world/Player.h"

namespace {
// The 1-based column or row of a 0-based cell.
IntOutcome OneBased(int32_t cell) {
    // Done unsigned, so the largest int32 wraps instead of overflowing.
    return int32_t(uint32_t(cell) + 1u);
}

enum class Axis { X, Y };

// The cell a thrown object struck, when the running object has struck one.
IntOutcome HitCell(ScriptRun& run, const char* who, Axis axis) {
    const Object* o = ConstLiveObject(run.context.objectIndex);
    if (!o) return run.Fail(who, ": Not allowed in this script type");
    // (-1, -1) marks an object that has struck nothing yet.
    if (o->hitTile.x == -1 && o->hitTile.y == -1)
        return run.Fail(who, ": Object had not hit any floor or surface");
    return OneBased(axis == Axis::Y ? o->hitTile.y : o->hitTile.x);
}
}  // namespace

namespace player_readings {

IntOutcome ThisTileX(ScriptRun& run) {
    // A tile coordinate of -1 marks a script that was not run for a tile.
    if (run.context.tile.x == -1) return run.Fail("ThisTileX: Not a tile script");
    return OneBased(run.context.tile.x);
}

IntOutcome ThisTileY(ScriptRun& run) {
    if (run.context.tile.y == -1) return run.Fail("ThisTileY: Not a tile script");
    return OneBased(run.context.tile.y);
}

IntOutcome PlayerX(ScriptRun&) {
    return OneBased(PlayerCell().x);
}

IntOutcome PlayerY(ScriptRun&) {
    return OneBased(PlayerCell().y);
}

IntOutcome Sulphur(ScriptRun&) {
    return ThePlayer.sulphur;
}

IntOutcome TimeLeft(ScriptRun&) {
    return ThePlayer.timeLeft;
}

IntOutcome LevelNumber(ScriptRun&) {
    return OneBased(CurrentLevelIndex);
}

IntOutcome FacingX(ScriptRun&) {
    return OneBased(PlayerFacingCell().x);
}

IntOutcome FacingY(ScriptRun&) {
    return OneBased(PlayerFacingCell().y);
}

IntOutcome GameSpeed(ScriptRun&) {
    // Ticks per second are scaled so that 60 reads 100 and 30 reads 50, with the product taken in
    // 64 bits.
    return int32_t(int64_t(TicksPerSecond) * 100 / 60);
}

IntOutcome Score(ScriptRun&) {
    return ThePlayer.score;
}

IntOutcome Lives(ScriptRun&) {
    return ThePlayer.lives;
}

IntOutcome HitTileX(ScriptRun& run) {
    return HitCell(run, "HitTileX", Axis::X);
}

IntOutcome HitTileY(ScriptRun& run) {
    return HitCell(run, "HitTileY", Axis::Y);
}

IntOutcome CratePushes(ScriptRun&) {
    // Pushes count only while the player is strong; otherwise the reading is 0.
    return ThePlayer.strong ? ThePlayer.cratePushes : 0;
}

}  // namespace player_readings
