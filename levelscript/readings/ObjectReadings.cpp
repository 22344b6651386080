#include "levelscript/readings/ObjectReadings.h"

#include "world/LiveWorld.h"
#include "world/Player.h"

namespace {
// The 1-based column or row nearest to a pixel position: half a cell or more counts as the
// next one (the division truncates toward zero, as it always has).
IntOutcome NearestCell(int32_t pixel) {
    return int32_t((int64_t(pixel) + kHalfCell) / kCellPixels + 1);
}

IntOutcome OneBased(int32_t cell) {
    return int32_t(uint32_t(cell) + 1u);
}

// The shape has found the index live; these only read.
const Object& TheObject(int32_t index) {
    return *ConstLiveObject(index);
}
const Monster& TheMonster(int32_t index) {
    return *ConstLiveMonster(index);
}
}  // namespace

namespace object_readings {

IntOutcome ObjectX(ScriptRun&, int32_t object) {
    return OneBased(TheObject(object).cell.x);
}

IntOutcome ObjectY(ScriptRun&, int32_t object) {
    return OneBased(TheObject(object).cell.y);
}

IntOutcome InvPosition(ScriptRun& run, int32_t object) {
    const int32_t pocket = ThePlayer.pockets.PocketOf(object);
    if (pocket < 0)
        return run.Fail("InvPosition: Object \"", TheObject(object).name,
                        "\" is not currently held");
    return pocket + 1;
}

IntOutcome MonsterX(ScriptRun&, int32_t monster) {
    return NearestCell(TheMonster(monster).pixelPosition.x);
}

IntOutcome MonsterY(ScriptRun&, int32_t monster) {
    return NearestCell(TheMonster(monster).pixelPosition.y);
}

IntOutcome MonsterVelX(ScriptRun&, int32_t monster) {
    return TheMonster(monster).velocity.x;
}

IntOutcome MonsterVelY(ScriptRun&, int32_t monster) {
    return TheMonster(monster).velocity.y;
}

IntOutcome ScheduledVelX(ScriptRun&, int32_t monster) {
    return TheMonster(monster).nextDirection.x;
}

IntOutcome ScheduledVelY(ScriptRun&, int32_t monster) {
    return TheMonster(monster).nextDirection.y;
}

}  // namespace object_readings
