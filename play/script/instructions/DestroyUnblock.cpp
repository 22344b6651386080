/*
 * Parses and runs three instructions: Destroy Object and Destroy Monster, which evaluate an
 * operand into a live index, and Unblock, which takes no operand. Each Parse chains its
 * ParseCursor steps with && so a step runs only when the ones before it succeeded, and Finish
 * builds the result. Destruction is queued, not done on the spot, unless Destroy Monster is given
 * Animate.
 */
#include "play/script/instructions/DestroyUnblock.h"

#include <array>

#include "play/GameTick.h"
#include "play/script/instructions/InstructionRun.h"
#include "world/LiveWorld.h"

ScriptResult DestroyObject::Parse(std::string_view text, ScriptKindFlags flags) {
    ParseCursor c(text, flags, "DestroyObject", "scrindestroyobject");
    static constexpr std::array<std::string_view, 2> kWords = {"destroy", "object"};
    c.Keywords(kWords) && c.Member(target);
    return c.Finish(*this);
}

ScriptResult DestroyObject::Execute(const ScriptContext& context) const {
    ScriptResult failure;
    int32_t index = 0;
    if (!EvaluateInto(target, context, index, failure)) return failure;
    const Object& o = NamedObject(index);
    // Player start and control robot objects are refused by type; every other object type is
    // queued.
    if (o.type == kObjectPlayerStart || o.type == kObjectControlRobot)
        return RunFailure("Destroy Object: Cannot destroy object of type \"", o.Type().name, "\"");
    QueueObjectDestruction(index);
    return ScriptResult();
}

ScriptResult DestroyMonster::Parse(std::string_view text, ScriptKindFlags flags) {
    ParseCursor c(text, flags, "DestroyMonster", "scrindestroymonster");
    static constexpr std::array<std::string_view, 2> kWords = {"destroy", "monster"};
    c.Keywords(kWords) && c.Member(target);
    // Animate is an optional trailing word; without it animate stays 0, and ToText writes the word
    // back only when it is set.
    animate = c.Accept("animate") ? 1 : 0;
    return c.Finish(*this);
}

std::string DestroyMonster::ToText() const {
    return "Destroy Monster " + target.ToText() + (animate ? " Animate" : "");
}

ScriptResult DestroyMonster::Execute(const ScriptContext& context) const {
    ScriptResult failure;
    int32_t index = 0;
    if (!EvaluateInto(target, context, index, failure)) return failure;
    // Without Animate the monster is queued for removal; with it the monster stays in place and is
    // only marked as dying.
    if (!animate) {
        QueueMonsterDestruction(index);
        return ScriptResult();
    }
    // The tick counts a dying monster on whether it is shown or not.
    Monster& m = NamedMonster(index);
    // Setting the count only when it is 0 keeps a monster that is already dying from restarting
    // its count when Destroy Monster Animate runs on it again.
    if (m.dyingTicks == 0) m.dyingTicks = 1;
    return ScriptResult();
}

ScriptResult Unblock::Parse(std::string_view text, ScriptKindFlags flags) {
    ParseCursor c(text, flags, "Unblock", "scrinunblock");
    // Both bits must be set; a script kind that has only one of them fails the Require at parse
    // time.
    constexpr ScriptKindFlags kHitScript = MonsterScriptFlag | HitObjectFlag;
    c.Keyword("unblock") && c.Require((flags & kHitScript) == kHitScript,
                                      "Unblock is only allowed in Monster Hit scripts");
    return c.Finish(*this);
}

ScriptResult Unblock::Execute(const ScriptContext& context) const {
    // The parse check is repeated at run time: a monsterIndex that names no live monster gives a
    // run failure instead of a write.
    Monster* m = LiveMonster(context.monsterIndex);
    if (!m) return RunFailure("Unblock: Not a Monster Hit script");
    m->unblock = 1;
    return ScriptResult();
}
