// The numeric kinds: codes are stored in records and never change; the parse order is the
// language's own and differs from the codes. A row without a factory is a kind not built yet.

#include <memory>

#include "script/numeric/ArithmeticOperators.h"
#include "script/numeric/Function.h"
#include "script/numeric/IntValue.h"
#include "script/numeric/StringMeasures.h"

namespace {

using Row = KindRow<Value>;

// Make<K> is the address of MakeKind built for K producing a Value, so every row's factory shares
// the Row::Factory type.
template <class K>
constexpr Row::Factory Make = &MakeKind<K, Value>;

// Codes run from 1 to 34 in row order with no gap. Seven rows have a factory: IntValue,
// BinaryOperator, UnaryOperator, Val, Len, InStr and Asc. IntValue is the only row whose fourth
// text is empty. Literal below depends on IntValue keeping code 1.
constexpr Row kRows[] = {
    {1, "IntValue", "IntV", "", Make<IntValue>},
    {2, "GlobalVariable", "GlVa", "valgv", nullptr},
    {3, "ObjectVariable", "ObVa", "valov", nullptr},
    {4, "MonsterVariable", "MoVa", "valmv", nullptr},
    {5, "BinaryOperator", "BiOp", "valadd", Make<BinaryOperator>},
    {6, "UnaryOperator", "UnOp", "valneg", Make<UnaryOperator>},
    {7, "ThisTileX", "TTiX", "valthistilex", nullptr},
    {8, "ThisTileY", "TTiY", "valthistiley", nullptr},
    {9, "PlayerX", "PlaX", "valplayerx", nullptr},
    {10, "PlayerY", "PlaY", "valplayery", nullptr},
    {11, "PlayerTreasure", "PlTr", "valplayertreasure", nullptr},
    {12, "TimeLeft", "TiLe", "valtimeleft", nullptr},
    {13, "ObjectX", "ObjX", "valobjectx", nullptr},
    {14, "ObjectY", "ObjY", "valobjecty", nullptr},
    {15, "LevelNumber", "LvNm", "vallevelnumber", nullptr},
    {16, "InvPosition", "InvP", "valinvposition", nullptr},
    {17, "PlayerFacingX", "PlFX", "valplayerfacingx", nullptr},
    {18, "PlayerFacingY", "PlFY", "valplayerfacingy", nullptr},
    {19, "GameSpeedValue", "GaSV", "valgamespeed", nullptr},
    {20, "Val", "ValV", "valval", Make<Val>},
    {21, "Len", "LenV", "vallen", Make<Len>},
    {22, "InStr", "InSV", "valinstr", Make<InStr>},
    {23, "MonsterX", "MonX", "valmonsterx", nullptr},
    {24, "MonsterY", "MonY", "valmonstery", nullptr},
    {25, "Asc", "AscV", "valasc", Make<Asc>},
    {26, "PlayerScore", "PlSc", "valplayerscore", nullptr},
    {27, "MonsterVelX", "MoVX", "valmonstervelx", nullptr},
    {28, "MonsterVelY", "MoVY", "valmonstervely", nullptr},
    {29, "ScheduledVelX", "MSVX", "valmonsterscheduledvelx", nullptr},
    {30, "ScheduledVelY", "MSVY", "valmonsterscheduledvely", nullptr},
    {31, "PlayerLives", "PlLi", "valplayerlives", nullptr},
    {32, "HitTileX", "HTiX", "valhittilex", nullptr},
    {33, "HitTileY", "HTiY", "valhittiley", nullptr},
    {34, "CratePushes", "CrPu", "valcratepushes", nullptr},
};

// The literal first, the monster cell readings before LevelNumber, InStr after Asc and
// PlayerScore.
constexpr int32_t kParseOrder[] = {1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12,
                                   13, 14, 23, 24, 15, 16, 17, 18, 19, 20, 21, 25,
                                   26, 22, 27, 28, 29, 30, 31, 32, 33, 34};

}  // namespace

// Built on the first call and kept. kParseOrder names each of the 34 codes once: 1 to 14, then 23
// and 24, then 15 to 21, then 25 and 26, then 22, then 27 to 34.
const KindTable<Value>& Function::Kinds() {
    static const KindTable<Value> table(kRows, kParseOrder);
    return table;
}

// The literal skips parsing and is set straight to kind code 1, the IntValue row, so the code and
// the class given here must match that row.
Function Function::Literal(int32_t value) {
    Function f;
    f.Set(1, std::make_unique<IntValue>(value));
    return f;
}
