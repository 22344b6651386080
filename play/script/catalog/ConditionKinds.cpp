// The condition kinds: codes are stored in records and never change; the parse order is the
// language's own and differs from the codes. A row without a factory is a kind not built yet.

#include "script/conditions/BoolFunction.h"
#include "script/conditions/LogicalConditions.h"
#include "script/conditions/NumericComparisons.h"
#include "script/conditions/StringComparisons.h"

namespace {

using Row = KindRow<BoolValue>;

// Make<K> is the address of MakeKind built for K with BoolValue, so every row's factory has the
// one Row::Factory type and each row names its class only once.
template <class K>
constexpr Row::Factory Make = &MakeKind<K, BoolValue>;

// Codes run from 1 to 44 in row order with no gap. Twelve rows have a factory: 1 to 6, 10 to 12
// and 33 to 35. The names and codes differ from row to row. The fourth column does not: Equal,
// Greater and Less share "condvalues", and the three string comparisons share "condstrings". A row
// added later must take the next free code and must also be placed in kParseOrder.
constexpr Row kRows[] = {
    {1, "True", "Tru%", "condtrue", Make<True>},
    {2, "False", "Fls%", "condfalse", Make<False>},
    {3, "And", "And%", "condand", Make<And>},
    {4, "Or", "Or_%", "condor", Make<Or>},
    {5, "Xor", "Xor%", "condxor", Make<Xor>},
    {6, "Not", "Not%", "condnot", Make<Not>},
    {7, "PlayerInRange", "PiR%", "condplayerinrange", nullptr},
    {8, "PlayerHolds", "PlH%", "condplayerholds", nullptr},
    {9, "ObjectInRange", "ObR%", "condobjectinrange", nullptr},
    {10, "Equal", "Equ%", "condvalues", Make<Equal>},
    {11, "Greater", "Gtr%", "condvalues", Make<Greater>},
    {12, "Less", "Lss%", "condvalues", Make<Less>},
    {13, "PlayerStrong", "PHS%", "condplayerstrong", nullptr},
    {14, "Blocked", "Blk%", "condblocked", nullptr},
    {15, "ObjectVisible", "ObV%", "condobjectvisible", nullptr},
    {16, "AnyObjectAt", "AOA%", "condanyobjectat", nullptr},
    {17, "AnyObjectWithin", "AOW%", "condanyobjectwithin", nullptr},
    {18, "ControlsReversed", "CoR%", "condcontrolsreversed", nullptr},
    {19, "CondAutocontrols", "Auc%", "condautocontrols", nullptr},
    {20, "MapEnabled", "MpE%", "condmapenabled", nullptr},
    {21, "MapRevealed", "MpR%", "condmaprevealed", nullptr},
    {22, "InvObject", "Occ%", "condoccupied", nullptr},
    {23, "OnLevel", "OnL%", "condonlevel", nullptr},
    {24, "LocInRange", "LiR%", "condlocinrange", nullptr},
    {25, "Called", "IsN%", "condcalled", nullptr},
    {26, "ObjectExists", "OEx%", "condobjectexists", nullptr},
    {27, "MonsterExists", "MEx%", "condmonsterexists", nullptr},
    {28, "PlayerInPipe", "PIP%", "condplayerinpipe", nullptr},
    {29, "MonsterVisible", "MoV%", "condmonstervisible", nullptr},
    {30, "MonsterInRange", "MoR%", "condmonsterinrange", nullptr},
    {31, "AnyMonsterAt", "AMA%", "condanymonsterat", nullptr},
    {32, "AnyMonsterWithin", "AMW%", "condanymonsterwithin", nullptr},
    {33, "StrEqual", "$Eq%", "condstrings", Make<StrEqual>},
    {34, "StrGreater", "$Gt%", "condstrings", Make<StrGreater>},
    {35, "StrLess", "$Ls%", "condstrings", Make<StrLess>},
    {36, "MonsterPattern", "MPa%", "condmonsterpattern", nullptr},
    {37, "IsMonsterBlocked", "MDB%", "condismonsterblocked", nullptr},
    {38, "MonsterDying", "MDy%", "condmonsterdying", nullptr},
    {39, "CondAutomapping", "Aum%", "condautomapping", nullptr},
    {40, "HitObject", "HOb%", "condhitobject", nullptr},
    {41, "HitMonster", "HMo%", "condhitmonster", nullptr},
    {42, "HitTile", "HTi%", "condhittile", nullptr},
    {43, "ObjectThrown", "ObT%", "condobjectthrown", nullptr},
    {44, "Collectable", "Col%", "condcollectable", nullptr},
};

// 1 to 25, then PlayerInPipe to MonsterPattern (28 to 36) before ObjectExists and
// MonsterExists (26, 27), then 37 to 44.
constexpr int32_t kParseOrder[] = {1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15,
                                   16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 28, 29, 30, 31, 32,
                                   33, 34, 35, 36, 26, 27, 37, 38, 39, 40, 41, 42, 43, 44};

}  // namespace

// Built from the rows and the parse order on the first call, and kept for the rest of the run.
// Since it is a function-local static, the build runs once even if several threads make that first
// call. kParseOrder names each of the 44 codes exactly once: 25 in order, then 9 (28 to 36), then
// 2 (26, 27), then the last 8. Nothing here checks that a code is missing or repeated, so the
// table's constructor must accept exactly this order.
const KindTable<BoolValue>& BoolFunction::Kinds() {
    static const KindTable<BoolValue> table(kRows, kParseOrder);
    return table;
}
