#pragma once

// Running the scripts of play: a failed script's message gets its place appended and becomes
// the message line; play goes on.

#include <cstdint>
#include <string>

#include "base/Geometry.h"
#include "script/core/ScriptContext.h"

class Script;

// Runs `script` for its owner; on failure the message line becomes the message + `place`.
// False when the script failed.
bool RunPlayScript(const Script& script, const ScriptContext& context, const std::string& place);
// Runs `script`; the message with `place` on failure, "" on success.
std::string RunForFailure(const Script& script, const ScriptContext& context,
                          const std::string& place);

// The contexts the game starts scripts in (never called by another script).
ScriptContext GlobalContext();
ScriptContext ObjectContext(int32_t objectIndex);
ScriptContext MonsterContext(int32_t monsterIndex);
ScriptContext CellContext(const Point& cell);

// The places appended to a failed script's message.
std::string GlobalPlace(const char* scriptName);  // "\nin Global <name> script"
std::string NamedPlace(const std::string& name,
                       const char* scriptName);                    // "\nin \"<n>\" <s> script"
std::string CellPlace(const Point& cell, const char* scriptName);  // "\nin <col>,<row> <s> script"
