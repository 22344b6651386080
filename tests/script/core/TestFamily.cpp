/*
 * Builds the kind tables of the test family as function-local statics, made on the first call to
 * Kinds. Each row gives a kind number, a name, a tag, a help key and a factory; "Later" and
 * "Teleport" have a row but a null factory. A separate array of kind numbers goes to each table
 * alongside its rows.
 */
#include "TestFamily.h"

namespace {
using Row = KindRow<TestValue>;
constexpr Row kRows[] = {
    {1, "Halt", "Halt", "testhalt", &MakeKind<Halt, TestValue>},
    {2, "Pair", "Pair", "testpair", &MakeKind<Pair, TestValue>},
    {3, "Later", "Late", "testlater", nullptr},
    {4, "Needy", "Need", "testneedy", &MakeKind<Needy, TestValue>},
    {5, "Same", "Same", "testsame", &MakeKind<Same, TestValue>},
};
constexpr int32_t kOrder[] = {3, 2, 4, 5, 1};

using LineRow = KindRow<ScriptInstruction>;
constexpr LineRow kLineRows[] = {
    {0, "Nop", "Nop_", "", &MakeKind<Blank, ScriptInstruction>},
    {1, "Stop", "Stop", "scrinstop", &MakeKind<TestStop, ScriptInstruction>},
    {2, "Teleport", "Tele", "scrinteleport", nullptr},
};
constexpr int32_t kLineOrder[] = {2, 1, 0};
}  // namespace

const KindTable<TestValue>& TestHolder::Kinds() {
    static const KindTable<TestValue> table(kRows, kOrder);
    return table;
}

const KindTable<ScriptInstruction>& TestLine::Kinds() {
    static const KindTable<ScriptInstruction> table(kLineRows, kLineOrder);
    return table;
}
