/*
 * Answers the object conditions a script can test: whether an object is visible or thrown, whether
 * one exists by name, and whether its type lets it be collected by walking over it or picking it
 * up. Each answers 1 or 0 as a number. Visible, Thrown and Collectable answer with a failure
 * naming the condition when the index finds no live object. Collectable evaluates its object
 * operand before looking up the object's type.
 */
#include "play/script/readings/ObjectConditions.h"

#include "play/script/operands/LiveLookups.h"
#include "world/Object.h"
#include "world/TypeTables.h"

namespace {
// Conditions answer as numbers: true is 1, false 0.
ScriptResult Truth(bool value) {
    return MakeNumberResult(value ? 1 : 0);
}

ScriptResult NoObject(const char* who) {
    return ScriptResult(std::string(who) + ": Not an object script");
}
}  // namespace

namespace object_conditions {

ScriptResult Visible(const ScriptResult& object) {
    const Object* o = LiveObjectAt(object.number);
    return o ? Truth(o->visible) : NoObject("ObjectVisible");
}

ScriptResult Thrown(const ScriptResult& object) {
    const Object* o = LiveObjectAt(object.number);
    return o ? Truth(o->thrown) : NoObject("ObjectThrown");
}

// Unlike Visible and Thrown, a name that matches no live object is a plain 0, not a failure; a
// match at index 0 counts, since the test is >= 0.
ScriptResult Exists(const ScriptResult& name) {
    return Truth(LiveObjectNamed(name.text) >= 0);
}

}  // namespace object_conditions

ScriptResult Collectable::Parse(std::string_view text, ScriptKindFlags flags) {
    ParseCursor c(text, flags, "Collectable", "condcollectable");
    // Walk is tried before PickUp, once each, and with neither Require fails the parse.
    if (c.Keyword("collectable(") && c.Member(object)) {
        walk = c.Accept("walk") ? 1 : 0;
        pickUp = c.Accept("pickup") ? 1 : 0;
        c.Require(walk || pickUp, "At least one of Walk and PickUp must be used") && c.Expect(")");
    }
    return c.Finish(*this);
}

std::string Collectable::ToText() const {
    return "Collectable(" + object.ToText() + (walk ? " Walk" : "") + (pickUp ? " PickUp" : "") +
           ")";
}

ScriptResult Collectable::Evaluate(const ScriptContext& context) const {
    const ScriptResult which = object.Evaluate(context);
    if (which.status) return which;
    const Object* o = LiveObjectAt(which.number);
    if (!o) return NoObject("Collectable");
    const ObjectType* type = ObjectTypeOf(o->type);
    if (!type) return ScriptResult(UnknownTypeMessage("Collectable", "object", o->type));
    // Either requested way is enough: Collectable(Crate Walk) is 1 for a type with walkOverCollect
    // set, whatever its pickUp.
    return Truth((walk && type->walkOverCollect) || (pickUp && type->pickUp));
}
