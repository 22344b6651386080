/*
 * Evaluates script conditions about the player and the running script, each reported through Truth
 * as the number 1 or 0. Holds looks up the object its operand numbers, while the rest read the
 * player, a global flag or the running context. The three hit checks need a running object
 * (HitObject also takes a running monster) and otherwise return an error result built by
 * NotAllowed, not false.
 */
#include "play/script/readings/StateConditions.h"

#include "play/GameTick.h"
#include "play/script/operands/LiveLookups.h"
#include "world/Monster.h"
#include "world/Object.h"
#include "world/Player.h"

namespace {
// Conditions yield the numbers 1 and 0, not a separate boolean kind of result.
ScriptResult Truth(bool value) {
    return MakeNumberResult(value ? 1 : 0);
}

// The error text names the condition, e.g. "HitTile: Not allowed in this script type".
ScriptResult NotAllowed(const char* who) {
    return ScriptResult(std::string(who) + ": Not allowed in this script type");
}
}  // namespace

namespace state_conditions {

ScriptResult Holds(const ScriptResult& object) {
    const Object* o = LiveObjectAt(object.number);
    // An operand that names no live object gives this error text rather than false.
    if (!o) return ScriptResult(std::string("PlayerHolds: Not an object script"));
    return Truth(o->carried);
}

ScriptResult Strong(const ScriptContext&) {
    return Truth(ThePlayer.strong);
}

ScriptResult Reversed(const ScriptContext&) {
    // Only the value 1 counts as reversed; every other value of the flag reads as false.
    return Truth(ControlsReversedFlag == 1);
}

ScriptResult Autocontrols(const ScriptContext&) {
    return Truth(ThePlayer.autocontrols);
}

ScriptResult MapEnabled(const ScriptContext&) {
    return Truth(ThePlayer.mapEnabled);
}

ScriptResult Called(const ScriptContext& context) {
    return Truth(context.called);
}

ScriptResult Automapping(const ScriptContext&) {
    return Truth(ThePlayer.automapping);
}

ScriptResult InPipe(const ScriptContext&) {
    return Truth(ThePlayer.inPipe);
}

// The running monster is asked first, then the running object.
ScriptResult HitObject(const ScriptContext& context) {
    // A monster script whose monster is no longer live reads false; it does not fall back to the
    // object.
    if (context.monsterIndex != -1) {
        const Monster* m = LiveMonsterAt(context.monsterIndex);
        return Truth(m && m->hitObject != -1);
    }
    // The error comes only when neither a monster nor an object is running.
    if (context.objectIndex == -1) return NotAllowed("HitObject");
    const Object* o = LiveObjectAt(context.objectIndex);
    return Truth(o && o->hitObject != -1);
}

ScriptResult HitMonster(const ScriptContext& context) {
    if (context.objectIndex == -1) return NotAllowed("HitMonster");
    const Object* o = LiveObjectAt(context.objectIndex);
    return Truth(o && o->hitMonster != -1);
}

ScriptResult HitTile(const ScriptContext& context) {
    if (context.objectIndex == -1) return NotAllowed("HitTile");
    const Object* o = LiveObjectAt(context.objectIndex);
    // (-1,-1) means no tile was hit; any other pair counts as a hit, so (3,-1) reads true.
    return Truth(o && !(o->hitTile.x == -1 && o->hitTile.y == -1));
}

}  // namespace state_conditions
