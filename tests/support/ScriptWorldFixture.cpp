#include "support/ScriptWorldFixture.h"

#include "world/LiveObjects.h"
#include "world/Player.h"

void ScriptWorldTest::StartWorld(const std::vector<std::string>& rows) {
    Build(rows);
    ASSERT_TRUE(Start());
}

Command ScriptWorldTest::Line(const std::string& text, ScriptKindFlags flags) {
    Command line;
    const ScriptResult parsed = line.Parse(text, flags);
    EXPECT_EQ(parsed.status, 0) << text << ": " << parsed.message << " at " << parsed.number;
    return line;
}

Script ScriptWorldTest::ScriptOf(const std::string& text, ScriptKindFlags flags) {
    Script script;
    const ScriptResult parsed = script.ParseText(text, flags);
    EXPECT_EQ(parsed.status, 0) << text << ": " << parsed.message;
    return script;
}

ScriptResult ScriptWorldTest::RunLine(const std::string& text, const ScriptContext& context) {
    return Line(text).Execute(context);
}

void ScriptWorldTest::PlacePlayer(const Point& cell, int32_t facing) {
    ThePlayer.position = cell.Scale(kCellPixels);
    ThePlayer.facing = facing;
}

int32_t ScriptWorldTest::Named(const std::string& name) {
    return ObjectByName(name, LiveObjects, false);
}
