/*
 * Supplies the object side of the shared identifier operand: its accepted forms and texts, and
 * lookups by name, by cell, by the running object, by what was hit and by inventory pocket. Each
 * lookup gives a live object index or a failure result. Indices kept in records, a hit or a pocket
 * slot, are checked against the live list before they are returned.
 */
#include "play/script/operands/Identifier.h"

#include <array>

#include "world/LiveWorld.h"
#include "world/Player.h"

namespace {
// The forms an object operand accepts; they reach IdentifierOperand through kObjectRules.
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

int32_t Identifier::IndexByName(const std::string& wanted) const {
    return ObjectByName(wanted, LiveObjects, true);
}

int32_t Identifier::IndexAtCell(const Point& cell) const {
    // Only an object in play at the cell counts.
    return LiveObjectAt(cell, CellQuery::InPlay);
}

int32_t Identifier::OwnerIndex(const ScriptContext& context) const {
    return context.objectIndex;
}

// In a monster's Hit script: what the monster ran into; in an object's script: what the object
// struck in flight.
ScriptResult Identifier::FindHit(const ScriptContext& context) const {
    // A monster context comes first: when monsterIndex is set, the running object's hit is never
    // read, even if objectIndex is set too.
    if (context.monsterIndex != -1) {
        const Monster* monster = ConstLiveMonster(context.monsterIndex);
        // A monster index that names no live monster counts as having hit nothing.
        const int32_t hit = monster ? monster->hitObject : -1;
        if (!HoldsObject(hit))
            return ScriptResult(std::string("Hit: Monster had not hit any object"));
        return ScriptResult(hit);
    }
    if (context.objectIndex == -1)
        return ScriptResult(std::string("Hit: Not allowed in this script type"));
    const Object* owner = ConstLiveObject(context.objectIndex);
    const int32_t hit = owner ? owner->hitObject : -1;
    if (!HoldsObject(hit))
        return ScriptResult(std::string("Hit: Object had not hit any other object"));
    return ScriptResult(hit);
}

ScriptResult Identifier::FindInPocket(int32_t pocket) const {
    // Scripts number pockets from 1 and Slot from 0, so Inv(1) reads slot 0, while Inv(0) or
    // Inv(kPockets+1) fails with the range message.
    if (pocket < 1 || pocket > kPockets)
        return ScriptResult("Inv: Inventory position must be from 1-" + std::to_string(kPockets) +
                            " (was " + std::to_string(pocket) + ")");
    const int32_t held = ThePlayer.pockets.Slot(pocket - 1);
    if (!HoldsObject(held))
        return ScriptResult("Inv: Inventory position " + std::to_string(pocket) + " is empty");
    return ScriptResult(held);
}
