// The numeric kinds: codes are stored in records and never change; the parse order is the
// language's own and differs from the codes. A row without a factory is a kind not built yet.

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

template <class K>
constexpr Row::Factory Make = &MakeKind<K, Value>;

constexpr Row kRows[] = {
    {1, "IntValue", "IntV", "", Make<IntValue>},
    {2, "GlobalVariable", "GlVa", "valgv", Make<GlobalVariable>},
    {3, "ObjectVariable", "ObVa", "valov", Make<ObjectVariable>},
    {4, "MonsterVariable", "MoVa", "valmv", Make<MonsterVariable>},
    {5, "BinaryOperator", "BiOp", "valadd", Make<BinaryOperator>},
    {6, "UnaryOperator", "UnOp", "valneg", Make<UnaryOperator>},
    {7, "ThisTileX", "TTiX", "valthistilex", Make<ThisTileX>},
    {8, "ThisTileY", "TTiY", "valthistiley", Make<ThisTileY>},
    {9, "PlayerX", "PlaX", "valplayerx", Make<PlayerX>},
    {10, "PlayerY", "PlaY", "valplayery", Make<PlayerY>},
    {11, "PlayerTreasure", "PlTr", "valplayertreasure", Make<PlayerTreasure>},
    {12, "TimeLeft", "TiLe", "valtimeleft", Make<TimeLeft>},
    {13, "ObjectX", "ObjX", "valobjectx", Make<ObjectX>},
    {14, "ObjectY", "ObjY", "valobjecty", Make<ObjectY>},
    {15, "LevelNumber", "LvNm", "vallevelnumber", Make<LevelNumber>},
    {16, "InvPosition", "InvP", "valinvposition", Make<InvPosition>},
    {17, "PlayerFacingX", "PlFX", "valplayerfacingx", Make<PlayerFacingX>},
    {18, "PlayerFacingY", "PlFY", "valplayerfacingy", Make<PlayerFacingY>},
    {19, "GameSpeedValue", "GaSV", "valgamespeed", Make<GameSpeedValue>},
    {20, "Val", "ValV", "valval", Make<Val>},
    {21, "Len", "LenV", "vallen", Make<Len>},
    {22, "InStr", "InSV", "valinstr", Make<InStr>},
    {23, "MonsterX", "MonX", "valmonsterx", Make<MonsterX>},
    {24, "MonsterY", "MonY", "valmonstery", Make<MonsterY>},
    {25, "Asc", "AscV", "valasc", Make<Asc>},
    {26, "PlayerScore", "PlSc", "valplayerscore", Make<PlayerScore>},
    {27, "MonsterVelX", "MoVX", "valmonstervelx", Make<MonsterVelX>},
    {28, "MonsterVelY", "MoVY", "valmonstervely", Make<MonsterVelY>},
    {29, "ScheduledVelX", "MSVX", "valmonsterscheduledvelx", Make<ScheduledVelX>},
    {30, "ScheduledVelY", "MSVY", "valmonsterscheduledvely", Make<ScheduledVelY>},
    {31, "PlayerLives", "PlLi", "valplayerlives", Make<PlayerLives>},
    {32, "HitTileX", "HTiX", "valhittilex", Make<HitTileX>},
    {33, "HitTileY", "HTiY", "valhittiley", Make<HitTileY>},
    {34, "CratePushes", "CrPu", "valcratepushes", Make<CratePushes>},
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
