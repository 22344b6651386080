/*
 * Helpers behind PlayerWorldTest. StartWorld stops the test if the level fails to start. Line and
 * ScriptOf record a failure with the parser's message but still return what was parsed. RunLine
 * parses one line and executes it, and PlacePlayer and Named work straight on ThePlayer and
 * LiveObjects.
 */
#include "PlayerWorld.h"

#include "world/LiveObjects.h"
#include "world/Player.h"

void PlayerWorldTest::StartWorld(const std::vector<std::string>& rows) {
    Build(rows);
    ASSERT_TRUE(Start());
}

Command PlayerWorldTest::Line(const std::string& text, ScriptKindFlags flags) {
    Command line;
    const ScriptResult parsed = line.Parse(text, flags);
    EXPECT_EQ(parsed.status, 0) << text << ": " << parsed.message << " at " << parsed.number;
    return line;
}

Script PlayerWorldTest::ScriptOf(const std::string& text, ScriptKindFlags flags) {
    Script script;
    const ScriptResult parsed = script.ParseText(text, flags);
    EXPECT_EQ(parsed.status, 0) << text << ": " << parsed.message;
    return script;
}

ScriptResult PlayerWorldTest::RunLine(const std::string& text, const ScriptContext& context) {
    return Line(text).Execute(context);
}

void PlayerWorldTest::PlacePlayer(const Point& cell, int32_t facing) {
    // Cell times kCellPixels gives the cell's top-left pixel, which is where the player then
    // stands.
    ThePlayer.position = cell.Scale(kCellPixels);
    ThePlayer.facing = facing;
}

int32_t PlayerWorldTest::Named(const std::string& name) {
    return ObjectByName(name, LiveObjects, Search::InListOrder);
}
