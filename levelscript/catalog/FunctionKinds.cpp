// The numeric kinds: codes are stored in records and never change; the parse order is the
// language's own and differs from the codes. A row is a code and the class, which gives its
// name, record tag and help key.

#include <memory>

#include "levelscript/readings/ObjectReadings.h"
#include "levelscript/readings/PlayerReadings.h"
#include "levelscript/readings/VariableReadings.h"
#include "script/numeric/ArithmeticOperators.h"
#include "script/numeric/Function.h"
#include "script/numeric/IntValue.h"
#include "script/numeric/StringMeasures.h"

namespace {

using Row = KindRow<Value>;

constexpr Row kRows[] = {
    Row::Of<IntValue>(1),
    Row::Of<GlobalVariable>(2),
    Row::Of<ObjectVariable>(3),
    Row::Of<MonsterVariable>(4),
    Row::Of<BinaryOperator>(5),
    Row::Of<UnaryOperator>(6),
    Row::Of<ThisTileX>(7),
    Row::Of<ThisTileY>(8),
    Row::Of<PlayerX>(9),
    Row::Of<PlayerY>(10),
    Row::Of<PlayerTreasure>(11),
    Row::Of<TimeLeft>(12),
    Row::Of<ObjectX>(13),
    Row::Of<ObjectY>(14),
    Row::Of<LevelNumber>(15),
    Row::Of<InvPosition>(16),
    Row::Of<PlayerFacingX>(17),
    Row::Of<PlayerFacingY>(18),
    Row::Of<GameSpeedValue>(19),
    Row::Of<Val>(20),
    Row::Of<Len>(21),
    Row::Of<InStr>(22),
    Row::Of<MonsterX>(23),
    Row::Of<MonsterY>(24),
    Row::Of<Asc>(25),
    Row::Of<PlayerScore>(26),
    Row::Of<MonsterVelX>(27),
    Row::Of<MonsterVelY>(28),
    Row::Of<ScheduledVelX>(29),
    Row::Of<ScheduledVelY>(30),
    Row::Of<PlayerLives>(31),
    Row::Of<HitTileX>(32),
    Row::Of<HitTileY>(33),
    Row::Of<CratePushes>(34),
};

// The literal first, the monster cell readings before LevelNumber, InStr after Asc and
// PlayerScore.
constexpr int32_t kParseOrder[] = {1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12,
                                   13, 14, 23, 24, 15, 16, 17, 18, 19, 20, 21, 25,
                                   26, 22, 27, 28, 29, 30, 31, 32, 33, 34};

}  // namespace

const KindTable<Value>& Function::Kinds() {
    static const KindTable<Value> table(kRows, kParseOrder);
    return table;
}

Function Function::Literal(int32_t value) {
    Function f;
    f.Set(1, std::make_unique<IntValue>(value));
    return f;
}
