/*
 * Boolean script conditions on objects, each evaluating to 1 or 0. Visible and Thrown read a flag
 * of the object an index names, and Exists searches the live objects by name. Collectable parses,
 * prints and evaluates its own kind, checking the object's type record against its Walk and PickUp
 * words.
 */
#include "levelscript/readings/ObjectConditions.h"

#include "levelscript/operands/LiveLookups.h"
#include "world/LiveWorld.h"
#include "world/TypeTables.h"

namespace {
IntOutcome Truth(bool value) {
    return value ? 1 : 0;
}

const Object* ObjectFor(ScriptRun& run, int32_t index, const char* who) {
    const Object* o = ConstLiveObject(index);
    if (!o) run.Fail(who, ": Not an object script");
    return o;
}
}  // namespace

namespace object_conditions {

IntOutcome Visible(ScriptRun& run, int32_t object) {
    const Object* o = ObjectFor(run, object, "ObjectVisible");
    if (!o) return ScriptFailure();
    return Truth(o->visible);
}

IntOutcome Thrown(ScriptRun& run, int32_t object) {
    const Object* o = ObjectFor(run, object, "ObjectThrown");
    if (!o) return ScriptFailure();
    return Truth(o->thrown);
}

IntOutcome Exists(ScriptRun&, std::string_view name) {
    return Truth(LiveObjectNamed(name) >= 0);
}

}  // namespace object_conditions

ScriptResult Collectable::Parse(std::string_view text, ScriptKindFlags flags) {
    ParseCursor c(text, flags, kName, kHelpKey);
    // Walk is accepted only before PickUp. Require fails when neither appeared, and Finish reports
    // whichever step failed first.
    if (c.Keyword(kKeyword) && c.Member(object)) {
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

IntOutcome Collectable::Eval(ScriptRun& run) const {
    // The operand is evaluated first, and its failure is passed on unchanged.
    const IntOutcome which = object.Eval(run);
    if (!which) return which;
    const Object* o = ObjectFor(run, which.value, "Collectable");
    if (!o) return ScriptFailure();
    const ObjectType* type = ObjectTypeOf(o->type);
    if (!type) return run.Fail("Collectable: Unknown object type ", o->type);
    // With Walk alone, a type that is only picked up gives 0. With both words, either property is
    // enough.
    return Truth((walk && type->walkOverCollect) || (pickUp && type->pickUp));
}
