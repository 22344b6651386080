/*
 * Reads the numbers a script sees about the player, the level and the running script, each from a
 * global or from the script's context. Cells and the level index are held 0-based and turned
 * 1-based on the way out. A tile coordinate of -1, or a hit tile of -1 in both coordinates, means
 * there is none and is reported as a failure rather than as a number.
 */
#include "play/script/readings/PlayerReadings.h"

#include "base/Timing.h"
#include "play/script/operands/LiveLookups.h"
#include "world/Adventure.h"
#include "world/Object.h"
#include "world/Player.h"

namespace {
// The 1-based column or row of a 0-based cell.
ScriptResult OneBased(int32_t cell) {
    // Unsigned addition keeps the largest cell from overflowing; a cell of -1 reads as 0.
    return ScriptResult(int32_t(uint32_t(cell) + 1u));
}

// The cell a thrown object struck, when the running object has struck one.
ScriptResult HitCell(const ScriptContext& context, const char* who, bool row) {
    const Object* o = LiveObjectAt(context.objectIndex);
    // The running script must belong to a live object; otherwise this is the failure.
    if (!o) return ScriptResult(std::string(who) + ": Not allowed in this script type");
    // Only both coordinates at -1 mean no hit; one alone is still read.
    if (o->hitTile.x == -1 && o->hitTile.y == -1)
        return ScriptResult(std::string(who) + ": Object had not hit any floor or surface");
    return OneBased(row ? o->hitTile.y : o->hitTile.x);
}
}  // namespace

namespace player_readings {

ScriptResult ThisTileX(const ScriptContext& context) {
    if (context.tile.x == -1) return ScriptResult(std::string("ThisTileX: Not a tile script"));
    return OneBased(context.tile.x);
}

ScriptResult ThisTileY(const ScriptContext& context) {
    if (context.tile.y == -1) return ScriptResult(std::string("ThisTileY: Not a tile script"));
    return OneBased(context.tile.y);
}

ScriptResult PlayerX(const ScriptContext&) {
    return OneBased(PlayerCell().x);
}

ScriptResult PlayerY(const ScriptContext&) {
    return OneBased(PlayerCell().y);
}

ScriptResult Sulphur(const ScriptContext&) {
    return ScriptResult(ThePlayer.sulphur);
}

ScriptResult TimeLeft(const ScriptContext&) {
    return ScriptResult(ThePlayer.timeLeft);
}

ScriptResult LevelNumber(const ScriptContext&) {
    return OneBased(CurrentLevelIndex);
}

ScriptResult FacingX(const ScriptContext&) {
    return OneBased(PlayerFacingCell().x);
}

ScriptResult FacingY(const ScriptContext&) {
    return OneBased(PlayerFacingCell().y);
}

ScriptResult GameSpeed(const ScriptContext&) {
    // Scaled so that 60 ticks per second reads 100; 30 would read 50, the division truncating.
    return ScriptResult(int32_t(int64_t(TicksPerSecond) * 100 / 60));
}

ScriptResult Score(const ScriptContext&) {
    return ScriptResult(ThePlayer.score);
}

ScriptResult Lives(const ScriptContext&) {
    return ScriptResult(ThePlayer.lives);
}

ScriptResult HitTileX(const ScriptContext& context) {
    return HitCell(context, "HitTileX", false);
}

ScriptResult HitTileY(const ScriptContext& context) {
    return HitCell(context, "HitTileY", true);
}

ScriptResult CratePushes(const ScriptContext&) {
    // Reads 0 unless the player is strong, whatever the stored count.
    return ScriptResult(ThePlayer.strong ? ThePlayer.cratePushes : 0);
}

}  // namespace player_readings
