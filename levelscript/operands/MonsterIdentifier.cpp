/*
 * Configures the shared identifier operand for monsters. It supplies a rules table without Inv and
 * look-ups in the live monster list. The owner comes from the context's monster index, and Hit
 * from the monster that the owning object struck.
 */
#include "levelscript/operands/MonsterIdentifier.h"

#include <array>

#include "world/LiveWorld.h"

namespace {
// The position of each form is its stored code, so Name is 3 and Hit is 4 here, where the object
// table has 4 and 5.
constexpr std::array kMonsterForms = {
    IdentifierForm::BareName, IdentifierForm::This, IdentifierForm::From,
    IdentifierForm::Name,     IdentifierForm::Hit,
};

const IdentifierRules kMonsterRules = {
    MonsterIdentifier::kTag,
    MonsterIdentifier::kVersion,
    "MonsterIdentifier",
    "scrmonster",
    kMonsterForms,
    MonsterScriptFlag,
    "Not a monster script",
    HitMonsterFlag,
    "Monster",
};
}  // namespace

MonsterIdentifier::MonsterIdentifier() : IdentifierOperand(kMonsterRules) {}

int32_t MonsterIdentifier::IndexByName(std::string_view wanted) const {
    return MonsterByName(wanted, LiveMonsters, Search::Indexed);
}

int32_t MonsterIdentifier::IndexAtCell(const Point& cell) const {
    return LiveMonsterAt(cell, CellQuery::InPlay);
}

int32_t MonsterIdentifier::OwnerIndex(const ScriptContext& context) const {
    // The context's monster index is returned as is; `FindOwner` treats -1 as no owner.
    return context.monsterIndex;
}

// The monster that the object owning the script struck in flight.
IntOutcome MonsterIdentifier::FindHit(ScriptRun& run) const {
    const int32_t o = run.context.objectIndex;
    // Only a script run for an object has an object index; any other script fails here.
    if (o == -1) return run.Fail("Hit: Not allowed in this script type");
    const Object* owner = ConstLiveObject(o);
    // A missing owner gives -1, which goes through the same live-monster check as a stored index.
    const int32_t hit = owner ? owner->hitMonster : -1;
    if (!ConstLiveMonster(hit)) return run.Fail("Hit: Object had not hit any monster");
    return hit;
}
