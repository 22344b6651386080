// The string kinds: codes are stored in records and never change; the parse order is the
// language's own (MPriority$ is tried before Chr$). A row is a code and the class, which
// gives its name, record tag and help key.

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

constexpr Row kRows[] = {
    Row::Of<StringLiteral>(1),     Row::Of<AppendStr>(2),         Row::Of<IntStr>(3),
    Row::Of<GlobalVariableStr>(4), Row::Of<ObjectVariableStr>(5), Row::Of<MonsterVariableStr>(6),
    Row::Of<LeftStr>(7),           Row::Of<RightStr>(8),          Row::Of<MidStr>(9),
    Row::Of<ObjectNameStr>(10),    Row::Of<MonsterNameStr>(11),   Row::Of<ObjectTypeStr>(12),
    Row::Of<MonsterTypeStr>(13),   Row::Of<MonsterScriptStr>(14), Row::Of<FloorTypeStr>(15),
    Row::Of<SurfaceTypeStr>(16),   Row::Of<ChrStr>(17),           Row::Of<MonsterPriorityStr>(18),
    Row::Of<PlayerNameStr>(19),    Row::Of<LevelNameStr>(20),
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
