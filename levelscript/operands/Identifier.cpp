/*
 * Supplies the object-specific rules and lookups to the generic identifier operand. These cover
 * the forms an object may be named by, how to find it by name, by cell or as the script's owner,
 * what it hit, and what a pocket holds. Each lookup returns an index into the live object list, or
 * a failure carrying a message.
 */
#include "levelscript/operands/Identifier.h"

#include <array>

#include "world/LiveWorld.h"
#include "world/Player.h"

namespace {
// The ways a script may name an object. The generic operand parses them and calls the lookups
// below.
constexpr std::array kObjectForms = {
    IdentifierForm::BareName, IdentifierForm::This, IdentifierForm::From,
    IdentifierForm::Inv,      IdentifierForm::Name, IdentifierForm::Hit,
};

const IdentifierRules kObjectRules = {
    Identifier::kTag, Identifier::kVersion,   "Identifier",  "scrobject", kObjectForms,
    ObjectScriptFlag, "Not an object script", HitObjectFlag, "Object",
};

// An index that a record keeps (a hit) counts only while the live list holds it.
bool HoldsObject(int32_t index) {
    return ConstLiveObject(index) != nullptr;
}
}  // namespace

Identifier::Identifier() : IdentifierOperand(kObjectRules) {}

int32_t Identifier::IndexByName(std::string_view wanted) const {
    return ObjectByName(wanted, LiveObjects, Search::Indexed);
}

int32_t Identifier::IndexAtCell(const Point& cell) const {
    // Only objects taking part in play count, so a cell holding none gives a negative index.
    return LiveObjectAt(cell, CellQuery::InPlay);
}

int32_t Identifier::OwnerIndex(const ScriptContext& context) const {
    return context.objectIndex;
}

// In a monster's Hit script: what the monster ran into; in an object's script: what the object
// struck in flight.
IntOutcome Identifier::FindHit(ScriptRun& run) const {
    const ScriptContext& context = run.context;
    // A monster context is checked first. A script that has a monster index reads the monster's
    // hit object, even if an object index is also set.
    if (context.monsterIndex != -1) {
        const Monster* monster = ConstLiveMonster(context.monsterIndex);
        const int32_t hit = monster ? monster->hitObject : -1;
        if (!HoldsObject(hit)) return run.Fail("Hit: Monster had not hit any object");
        return hit;
    }
    if (context.objectIndex == -1) return run.Fail("Hit: Not allowed in this script type");
    const Object* owner = ConstLiveObject(context.objectIndex);
    const int32_t hit = owner ? owner->hitObject : -1;
    if (!HoldsObject(hit)) return run.Fail("Hit: Object had not hit any other object");
    return hit;
}

IntOutcome Identifier::FindInPocket(ScriptRun& run, int32_t pocket) const {
    if (pocket < 1 || pocket > kPockets)
        return run.Fail("Inv: Inventory position must be from 1-", kPockets, " (was ", pocket, ")");
    // Pockets are numbered 1 to kPockets in scripts and from 0 in the slot list, so position 1
    // reads slot 0.
    const int32_t held = ThePlayer.pockets.Slot(pocket - 1);
    if (!HoldsObject(held)) return run.Fail("Inv: Inventory position ", pocket, " is empty");
    return held;
}
