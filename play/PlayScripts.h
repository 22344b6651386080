#pragma once

// Running the scripts of play: a failed script's message gets its place appended and becomes
// the message line; play goes on. The place is noted before the run (the owner's name as it
// was when the script started) and written out only when the script fails, so a script that
// runs cleanly costs no text at all.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "base/Geometry.h"
#include "script/core/ScriptContext.h"

class Script;

// Where a running script belongs, for the message of its failure.
class ScriptPlace {
  public:
    // "\nin Global <script> script"
    static ScriptPlace Global(const char* scriptName);
    // "<lead><name>\" <script> script"; the lead opens the name: "\nin \"" (objects and
    // monsters), "\nin monster \"", "\nin Monster \"".
    static ScriptPlace Named(std::string_view name, const char* scriptName,
                             const char* lead = "\nin \"");
    // "\nin <col>,<row> <script> script" (1-based)
    static ScriptPlace Cell(const Point& cell, const char* scriptName);

    std::string Text() const;

  private:
    enum class Kind : uint8_t { Global, Named, Cell };
    static constexpr size_t kShortName = 47;

    ScriptPlace(Kind kind, const char* scriptName) : kind_(kind), script_(scriptName) {}

    Kind kind_;
    const char* script_;
    const char* lead_ = "";
    Point cell_;
    // The name as it was: short names in place, longer ones (rare) on the heap.
    uint8_t shortSize_ = 0;
    std::array<char, kShortName> short_{};
    std::string long_;
};

// Runs `script` for its owner; on failure the message line becomes the message + the place.
// False when the script failed.
bool RunPlayScript(const Script& script, const ScriptContext& context, const ScriptPlace& place);
// Runs `script`; the message with the place on failure, "" on success.
std::string RunForFailure(const Script& script, const ScriptContext& context,
                          const ScriptPlace& place);

// Short names of the places, as the runners write them.
inline ScriptPlace GlobalPlace(const char* scriptName) {
    return ScriptPlace::Global(scriptName);
}
inline ScriptPlace NamedPlace(std::string_view name, const char* scriptName) {
    return ScriptPlace::Named(name, scriptName);
}
inline ScriptPlace CellPlace(const Point& cell, const char* scriptName) {
    return ScriptPlace::Cell(cell, scriptName);
}

// The contexts the game starts scripts in (never called by another script).
ScriptContext GlobalContext();
ScriptContext ObjectContext(int32_t objectIndex);
ScriptContext MonsterContext(int32_t monsterIndex);
ScriptContext CellContext(const Point& cell);
