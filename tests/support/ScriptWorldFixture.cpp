/*
 * Starts the shared script level and runs single script lines against it, as a given kind of
 * script and for a given owner.
 */
#include "support/ScriptWorldFixture.h"

#include "script/core/Command.h"
#include "world/LiveWorld.h"
#include "world/Player.h"

void ScriptWorldTest::SetUp() {
    PlayTest::SetUp();
    Build({
        "S.........",
        "..C....k..",
        "...R......",
        "......M...",
        ".....C..o.",
        ".M........",
    });
    // Every test needs the level in play; the assert stops SetUp here when it can't start.
    ASSERT_TRUE(Start());
}

ScriptResult ScriptWorldTest::Run(const std::string& line, ScriptKindFlags flags,
                                  const ScriptContext& context) {
    Command command;
    const ScriptResult parsed = command.Parse(line, flags);
    EXPECT_EQ(parsed.status, 0) << line << ": " << parsed.message;
    // A failed parse is returned as the result without running anything.
    if (parsed.status) return parsed;
    return command.Execute(context);
}

ScriptResult ScriptWorldTest::RunForMonster(const std::string& line, int32_t monster) {
    ScriptContext context;
    context.monsterIndex = monster;
    return Run(line, FlagsForScript(ScriptSlot::MonsterMove), context);
}

ScriptResult ScriptWorldTest::RunForObject(const std::string& line, int32_t object) {
    ScriptContext context;
    context.objectIndex = object;
    return Run(line, FlagsForScript(ScriptSlot::ObjectUse), context);
}

int32_t ScriptWorldTest::MonsterNamed(const std::string& name) const {
    return MonsterByName(name, LiveMonsters, Search::InListOrder);
}

void ScriptWorldTest::AddObjects(int32_t type, int count, const std::string& prefix) {
    for (int n = 0; n < count; ++n) {
        Object o;
        o.type = type;
        // Cell (9,0) is the top right cell of the level, an open floor cell.
        o.cell = Point(9, 0);
        o.name = prefix + std::to_string(n);
        AppendLiveObject(o);
    }
}

void ScriptWorldTest::FillMonsters(int count) {
    // Starts at the current count, so nothing is added when `count` is already reached; with two
    // live monsters, FillMonsters(4) adds filler2 and filler3.
    for (int n = int(LiveMonsters.size()); n < count; ++n) {
        Monster m;
        m.type = 1;
        m.cell = Point(9, 5);
        m.pixelPosition = m.cell.Scale(kCellPixels);
        m.name = "filler" + std::to_string(n);
        AppendLiveMonster(m);
    }
}
