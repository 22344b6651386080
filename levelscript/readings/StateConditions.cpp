/*
 * Answers the state conditions as 1 or 0 from player fields, the tick's reversed-controls flag,
 * the run's context and the hit fields of the running object or monster.
 */
#include "levelscript/readings/StateConditions.h"

#include "play/GameTick.h"
#include "world/LiveWorld.h"
#include "world/Player.h"

namespace {
IntOutcome Truth(bool value) {
    return value ? 1 : 0;
}

IntOutcome NotAllowed(ScriptRun& run, const char* who) {
    return run.Fail(who, ": Not allowed in this script type");
}
}  // namespace

namespace state_conditions {

// object is the operand's value as the shape evaluated it, with no liveness check there, so an
// index that names no live object fails here.
IntOutcome Holds(ScriptRun& run, int32_t object) {
    const Object* o = ConstLiveObject(object);
    if (!o) return run.Fail("PlayerHolds: Not an object script");
    return Truth(o->carried);
}

IntOutcome Strong(ScriptRun&) {
    return Truth(ThePlayer.strong);
}

// Only a flag of exactly 1 counts; any other value reads false.
IntOutcome Reversed(ScriptRun&) {
    return Truth(gTick.controlsReversedFlag == 1);
}

IntOutcome Autocontrols(ScriptRun&) {
    return Truth(ThePlayer.autocontrols);
}

IntOutcome MapEnabled(ScriptRun&) {
    return Truth(ThePlayer.mapEnabled);
}

IntOutcome Called(ScriptRun& run) {
    return Truth(run.context.called);
}

IntOutcome Automapping(ScriptRun&) {
    return Truth(ThePlayer.automapping);
}

IntOutcome InPipe(ScriptRun&) {
    return Truth(ThePlayer.inPipe);
}

// The running monster is asked first, then the running object.
IntOutcome HitObject(ScriptRun& run) {
    const ScriptContext& context = run.context;
    // A monster context decides alone: the monster's hitObject is read, and a monster index that
    // names no live monster reads 0 rather than failing.
    if (context.monsterIndex != -1) {
        const Monster* m = ConstLiveMonster(context.monsterIndex);
        return Truth(m && m->hitObject != -1);
    }
    if (context.objectIndex == -1) return NotAllowed(run, "HitObject");
    const Object* o = ConstLiveObject(context.objectIndex);
    return Truth(o && o->hitObject != -1);
}

IntOutcome HitMonster(ScriptRun& run) {
    // Asks only the running object, so a monster script with no object fails.
    if (run.context.objectIndex == -1) return NotAllowed(run, "HitMonster");
    const Object* o = ConstLiveObject(run.context.objectIndex);
    return Truth(o && o->hitMonster != -1);
}

IntOutcome HitTile(ScriptRun& run) {
    if (run.context.objectIndex == -1) return NotAllowed(run, "HitTile");
    const Object* o = ConstLiveObject(run.context.objectIndex);
    // A tile counts as not hit only when both coordinates are -1; a hitTile of (-1,5) reads 1.
    return Truth(o && !(o->hitTile.x == -1 && o->hitTile.y == -1));
}

}  // namespace state_conditions
