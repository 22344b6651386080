/*
 * Advances one live object by a tick. A pending slide counts up, and at its last tick the object
 * moves by its slide offset, hiding any visible in-play objects at the target. Then the object's
 * flight step runs. Monster steps are handed to StepMonster.
 */
#include "play/ObjectMotion.h"

#include "play/MonsterMovement.h"
#include "play/ObjectFlight.h"
#include "world/LiveWorld.h"

namespace {
void FinishSlide(int32_t index) {
    Object& o = LiveObjects[size_t(index)];
    const Point target = o.cell + o.slideOffset;
    // Whatever lies where the object comes to rest is covered by it.
    for (int32_t other = LiveObjectAt(target, CellQuery::InPlay);
         other >= 0 && other != index && LiveObjects[size_t(other)].visible;
         other = LiveObjectAt(target, CellQuery::InPlay))
        LiveObjects[size_t(other)].visible = 0;
    MoveLiveObject(index, target);
}
}  // namespace

void UpdateObjectMotion(int32_t index) {
    Object* o = LiveObject(index);
    if (!o) return;
    // slideTicks 0 means no slide; with 20, the move happens on the 20th call and both counters
    // reset.
    if (o->slideTicks != 0 && ++o->slideTick >= o->slideTicks) {
        o->slideTick = 0;
        o->slideTicks = 0;
        FinishSlide(index);
    }
    UpdateObjectFlight(index);
}

void RunMonsterMoveScript(int32_t index) {
    StepMonster(index);
}
