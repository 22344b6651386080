#pragma once

// A small level in play for the tests of the player, effect, call, teleport and object
// instructions: the level is drawn as text rows (PlayFixture's legend) and started as RunGame
// starts it, so the live lists, the cell and name tables, the player and the action queue are
// those of a game. Lines and scripts are parsed through the script line holder and run with a
// context.

#include <string>
#include <vector>

#include "script/core/Command.h"
#include "script/core/Script.h"
#include "support/PlayFixture.h"

class PlayerWorldTest : public PlayTest {
  protected:
    // Builds and starts the level of `rows`; the player stands on the 'S' cell.
    void StartWorld(const std::vector<std::string>& rows);
    // One line parsed as the game parses it (fails the test when it doesn't parse).
    static Command Line(const std::string& text, ScriptKindFlags flags = 0);
    // A script of lines parsed from `text` (lines separated by line feeds).
    static Script ScriptOf(const std::string& text, ScriptKindFlags flags = 0);
    // Parses and runs one line with `context`.
    static ScriptResult RunLine(const std::string& text, const ScriptContext& context = {});
    // Puts the player on the 0-based cell (pixel position at its corner).
    static void PlacePlayer(const Point& cell, int32_t facing = 3);
    // The live index of the object named so (-1 when none).
    static int32_t Named(const std::string& name);
};
