// The string kinds: codes are stored in records and never change; the parse order is the
// language's own (MPriority$ is tried before Chr$). A row without a factory is a kind not
// built yet.

#include <memory>

#include "levelscript/readings/NameReadings.h"
#include "levelscript/readings/VariableReadings.h"
#include "script/string/AppendStr.h"
#include "script/string/NumberConversions.h"
#include "script/string/StringFunction.h"
#include "script/string/StringLiteral.h"
#include "script/string/Substrings.h"

namespace {

using Row = KindRow<StringValue>;

template <class K>
constexpr Row::Factory Make = &MakeKind<K, StringValue>;

constexpr Row kRows[] = {
    {1, "StringLiteral", "StrV", "scrstring", Make<StringLiteral>},
    {2, "AppendStr", "Cat$", "strappend", Make<AppendStr>},
    {3, "IntStr", "ISt$", "strstr", Make<IntStr>},
    {4, "GlobalVariableStr", "GlV$", "strgv", Make<GlobalVariableStr>},
    {5, "ObjectVariableStr", "ObV$", "strov", Make<ObjectVariableStr>},
    {6, "MonsterVariableStr", "MoV$", "strmv", Make<MonsterVariableStr>},
    {7, "LeftStr", "Lft$", "strleft", Make<LeftStr>},
    {8, "RightStr", "Rgt$", "strright", Make<RightStr>},
    {9, "MidStr", "Mid$", "strmid", Make<MidStr>},
    {10, "ObjectNameStr", "ObN$", "stroname", Make<ObjectNameStr>},
    {11, "MonsterNameStr", "MoN$", "strmname", Make<MonsterNameStr>},
    {12, "ObjectTypeStr", "ObT$", "strotype", Make<ObjectTypeStr>},
    {13, "MonsterTypeStr", "MoT$", "strmtype", Make<MonsterTypeStr>},
    {14, "MonsterScriptStr", "MoS$", "strmscript", Make<MonsterScriptStr>},
    {15, "FloorTypeStr", "FlT$", "strftype", Make<FloorTypeStr>},
    {16, "SurfaceTypeStr", "SuT$", "strstype", Make<SurfaceTypeStr>},
    {17, "ChrStr", "Chr$", "strchr", Make<ChrStr>},
    {18, "MonsterPriorityStr", "MPr$", "strmpriority", Make<MonsterPriorityStr>},
    {19, "PlayerNameStr", "PNa$", "strplayername", Make<PlayerNameStr>},
    {20, "LevelNameStr", "LNa$", "strlevelname", Make<LevelNameStr>},
};

// MPriority$ (18) before Chr$ (17).
constexpr int32_t kParseOrder[] = {1,  2,  3,  4,  5,  6,  7,  8,  9,  10,
                                   11, 12, 13, 14, 15, 16, 18, 17, 19, 20};

}  // namespace

const KindTable<StringValue>& StringFunction::Kinds() {
    static const KindTable<StringValue> table(kRows, kParseOrder);
    return table;
}

void StringFunction::SetStringLiteral(const StringLiteral& literal) {
    Set(StringLiteral::kCode, std::make_unique<StringLiteral>(literal));
}

StringFunction StringFunction::Literal(std::string value) {
    StringFunction f;
    f.SetStringLiteral(StringLiteral(std::move(value)));
    return f;
}
