/*
 * Parses and runs Destroy Object, Destroy Monster and Unblock. Both destroys evaluate their target
 * to an index. They either hand that index to the end-of-tick queues or, for an animated monster,
 * start its dying counter. Unblock sets a flag on the monster whose Hit script is running.
 */
#include "levelscript/instructions/DestroyUnblock.h"

#include <array>

#include "levelscript/instructions/InstructionRun.h"
#include "play/GameTick.h"
#include "world/LiveWorld.h"

ScriptResult DestroyObject::Parse(std::string_view text, ScriptKindFlags flags) {
    ParseCursor c(text, flags, kName, kHelpKey);
    c.Keywords(kWords) && c.Member(target);
    return c.Finish(*this);
}

IntOutcome DestroyObject::Exec(ScriptRun& run) const {
    int32_t index = 0;
    if (!EvalInto(target, run, index)) return ScriptFailure();
    const Object& o = NamedObject(index);
    // Player start and control robot objects are refused before anything is queued.
    if (o.type == kObjectPlayerStart || o.type == kObjectControlRobot)
        return run.Fail("Destroy Object: Cannot destroy object of type \"", o.Type().name, "\"");
    QueueObjectDestruction(index);
    return 0;
}

ScriptResult DestroyMonster::Parse(std::string_view text, ScriptKindFlags flags) {
    ParseCursor c(text, flags, kName, kHelpKey);
    c.Keywords(kWords) && c.Member(target);
    // Reset before the optional word so that a reparse without "Animate" clears it.
    animate = c.Accept("animate") ? 1 : 0;
    return c.Finish(*this);
}

std::string DestroyMonster::ToText() const {
    return "Destroy Monster " + target.ToText() + (animate ? " Animate" : "");
}

IntOutcome DestroyMonster::Exec(ScriptRun& run) const {
    int32_t index = 0;
    if (!EvalInto(target, run, index)) return ScriptFailure();
    if (!animate) {
        QueueMonsterDestruction(index);
        return 0;
    }
    // The tick counts a dying monster on whether it is shown or not.
    Monster& m = NamedMonster(index);
    // Only a monster that is not yet dying starts at 1, so a second Animate does not restart its
    // dying.
    if (m.dyingTicks == 0) m.dyingTicks = 1;
    return 0;
}

ScriptResult Unblock::Parse(std::string_view text, ScriptKindFlags flags) {
    ParseCursor c(text, flags, kName, kHelpKey);
    // Both flags must be set: the line has to sit in a monster script that is a Hit script.
    constexpr ScriptKindFlags kHitScript = MonsterScriptFlag | HitObjectFlag;
    c.Keyword(kKeyword) && c.Require((flags & kHitScript) == kHitScript,
                                     "Unblock is only allowed in Monster Hit scripts");
    return c.Finish(*this);
}

IntOutcome Unblock::Exec(ScriptRun& run) const {
    // A null from LiveMonster for the context's monster index fails the line instead of writing
    // the flag.
    Monster* m = LiveMonster(run.context.monsterIndex);
    if (!m) return run.Fail("Unblock: Not a Monster Hit script");
    m->unblock = 1;
    return 0;
}
