// The condition kinds: codes are stored in records and never change; the parse order is the
// language's own and differs from the codes. A row without a factory is a kind not built yet.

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

template <class K>
constexpr Row::Factory Make = &MakeKind<K, BoolValue>;

constexpr Row kRows[] = {
    {1, "True", "Tru%", "condtrue", Make<True>},
    {2, "False", "Fls%", "condfalse", Make<False>},
    {3, "And", "And%", "condand", Make<And>},
    {4, "Or", "Or_%", "condor", Make<Or>},
    {5, "Xor", "Xor%", "condxor", Make<Xor>},
    {6, "Not", "Not%", "condnot", Make<Not>},
    {7, "PlayerInRange", "PiR%", "condplayerinrange", Make<PlayerInRange>},
    {8, "PlayerHolds", "PlH%", "condplayerholds", Make<PlayerHolds>},
    {9, "ObjectInRange", "ObR%", "condobjectinrange", Make<ObjectInRange>},
    {10, "Equal", "Equ%", "condvalues", Make<Equal>},
    {11, "Greater", "Gtr%", "condvalues", Make<Greater>},
    {12, "Less", "Lss%", "condvalues", Make<Less>},
    {13, "PlayerStrong", "PHS%", "condplayerstrong", Make<PlayerStrong>},
    {14, "Blocked", "Blk%", "condblocked", Make<Blocked>},
    {15, "ObjectVisible", "ObV%", "condobjectvisible", Make<ObjectVisible>},
    {16, "AnyObjectAt", "AOA%", "condanyobjectat", Make<AnyObjectAt>},
    {17, "AnyObjectWithin", "AOW%", "condanyobjectwithin", Make<AnyObjectWithin>},
    {18, "ControlsReversed", "CoR%", "condcontrolsreversed", Make<ControlsReversed>},
    {19, "CondAutocontrols", "Auc%", "condautocontrols", Make<CondAutocontrols>},
    {20, "MapEnabled", "MpE%", "condmapenabled", Make<MapEnabled>},
    {21, "MapRevealed", "MpR%", "condmaprevealed", Make<MapRevealed>},
    {22, "InvObject", "Occ%", "condoccupied", Make<InvObject>},
    {23, "OnLevel", "OnL%", "condonlevel", Make<OnLevel>},
    {24, "LocInRange", "LiR%", "condlocinrange", Make<LocInRange>},
    {25, "Called", "IsN%", "condcalled", Make<Called>},
    {26, "ObjectExists", "OEx%", "condobjectexists", Make<ObjectExists>},
    {27, "MonsterExists", "MEx%", "condmonsterexists", Make<MonsterExists>},
    {28, "PlayerInPipe", "PIP%", "condplayerinpipe", Make<PlayerInPipe>},
    {29, "MonsterVisible", "MoV%", "condmonstervisible", Make<MonsterVisible>},
    {30, "MonsterInRange", "MoR%", "condmonsterinrange", Make<MonsterInRange>},
    {31, "AnyMonsterAt", "AMA%", "condanymonsterat", Make<AnyMonsterAt>},
    {32, "AnyMonsterWithin", "AMW%", "condanymonsterwithin", Make<AnyMonsterWithin>},
    {33, "StrEqual", "$Eq%", "condstrings", Make<StrEqual>},
    {34, "StrGreater", "$Gt%", "condstrings", Make<StrGreater>},
    {35, "StrLess", "$Ls%", "condstrings", Make<StrLess>},
    {36, "MonsterPattern", "MPa%", "condmonsterpattern", Make<readings::MonsterPattern>},
    {37, "IsMonsterBlocked", "MDB%", "condismonsterblocked", Make<IsMonsterBlocked>},
    {38, "MonsterDying", "MDy%", "condmonsterdying", Make<MonsterDying>},
    {39, "CondAutomapping", "Aum%", "condautomapping", Make<CondAutomapping>},
    {40, "HitObject", "HOb%", "condhitobject", Make<HitObject>},
    {41, "HitMonster", "HMo%", "condhitmonster", Make<HitMonster>},
    {42, "HitTile", "HTi%", "condhittile", Make<HitTile>},
    {43, "ObjectThrown", "ObT%", "condobjectthrown", Make<ObjectThrown>},
    {44, "Collectable", "Col%", "condcollectable", Make<Collectable>},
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
