#include "play/script/readings/ObjectReadings.h"

#include "play/script/operands/LiveLookups.h"
#include "world/Monster.h"
#include "world/Object.h"
#include "world/Player.h"

namespace {
// The 1-based column or row nearest to a pixel position: half a cell or more counts as the
// next one (the division truncates toward zero, as it always has).
ScriptResult NearestCell(int32_t pixel) {
    return ScriptResult(int32_t((int64_t(pixel) + kHalfCell) / kCellPixels + 1));
}
}  // namespace

namespace object_readings {

ScriptResult ObjectX(int32_t object) {
    return ScriptResult(int32_t(uint32_t(LiveObjectAt(object)->cell.x) + 1u));
}

ScriptResult ObjectY(int32_t object) {
    return ScriptResult(int32_t(uint32_t(LiveObjectAt(object)->cell.y) + 1u));
}

ScriptResult InvPosition(int32_t object) {
    const int32_t pocket = ThePlayer.pockets.PocketOf(object);
    if (pocket < 0)
        return ScriptResult("InvPosition: Object \"" + LiveObjectAt(object)->name +
                            "\" is not currently held");
    return ScriptResult(pocket + 1);
}

ScriptResult MonsterX(int32_t monster) {
    return NearestCell(LiveMonsterAt(monster)->pixelPosition.x);
}

ScriptResult MonsterY(int32_t monster) {
    return NearestCell(LiveMonsterAt(monster)->pixelPosition.y);
}

ScriptResult MonsterVelX(int32_t monster) {
    return ScriptResult(LiveMonsterAt(monster)->velocity.x);
}

ScriptResult MonsterVelY(int32_t monster) {
    return ScriptResult(LiveMonsterAt(monster)->velocity.y);
}

ScriptResult ScheduledVelX(int32_t monster) {
    return ScriptResult(LiveMonsterAt(monster)->nextDirection.x);
}

ScriptResult ScheduledVelY(int32_t monster) {
    return ScriptResult(LiveMonsterAt(monster)->nextDirection.y);
}

}  // namespace object_readings
