// The condition kinds: codes are stored in records and never change; the parse order is the
// language's own and differs from the codes. A row is a code and the class, which gives its
// name, record tag and help key.

#include "levelscript/readings/MonsterConditions.h"
#include "levelscript/readings/ObjectConditions.h"
#include "levelscript/readings/PlaceConditions.h"
#include "levelscript/readings/StateConditions.h"
#include "script/conditions/BoolFunction.h"
#include "script/conditions/LogicalConditions.h"
#include "script/conditions/NumericComparisons.h"
#include "script/conditions/StringComparisons.h"

namespace {

using Row = KindRow<BoolValue>;

constexpr Row kRows[] = {
    Row::Of<True>(1),
    Row::Of<False>(2),
    Row::Of<And>(3),
    Row::Of<Or>(4),
    Row::Of<Xor>(5),
    Row::Of<Not>(6),
    Row::Of<PlayerInRange>(7),
    Row::Of<PlayerHolds>(8),
    Row::Of<ObjectInRange>(9),
    Row::Of<Equal>(10),
    Row::Of<Greater>(11),
    Row::Of<Less>(12),
    Row::Of<PlayerStrong>(13),
    Row::Of<Blocked>(14),
    Row::Of<ObjectVisible>(15),
    Row::Of<AnyObjectAt>(16),
    Row::Of<AnyObjectWithin>(17),
    Row::Of<ControlsReversed>(18),
    Row::Of<CondAutocontrols>(19),
    Row::Of<MapEnabled>(20),
    Row::Of<MapRevealed>(21),
    Row::Of<InvObject>(22),
    Row::Of<OnLevel>(23),
    Row::Of<LocInRange>(24),
    Row::Of<Called>(25),
    Row::Of<ObjectExists>(26),
    Row::Of<MonsterExists>(27),
    Row::Of<PlayerInPipe>(28),
    Row::Of<MonsterVisible>(29),
    Row::Of<MonsterInRange>(30),
    Row::Of<AnyMonsterAt>(31),
    Row::Of<AnyMonsterWithin>(32),
    Row::Of<StrEqual>(33),
    Row::Of<StrGreater>(34),
    Row::Of<StrLess>(35),
    Row::Of<readings::MonsterPattern>(36),
    Row::Of<IsMonsterBlocked>(37),
    Row::Of<MonsterDying>(38),
    Row::Of<CondAutomapping>(39),
    Row::Of<HitObject>(40),
    Row::Of<HitMonster>(41),
    Row::Of<HitTile>(42),
    Row::Of<ObjectThrown>(43),
    Row::Of<Collectable>(44),
};

// 1 to 25, then PlayerInPipe to MonsterPattern (28 to 36) before ObjectExists and
// MonsterExists (26, 27), then 37 to 44.
constexpr int32_t kParseOrder[] = {1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15,
                                   16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 28, 29, 30, 31, 32,
                                   33, 34, 35, 36, 26, 27, 37, 38, 39, 40, 41, 42, 43, 44};

}  // namespace

const KindTable<BoolValue>& BoolFunction::Kinds() {
    static const KindTable<BoolValue> table(kRows, kParseOrder);
    return table;
}
