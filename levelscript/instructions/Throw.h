#pragma once

// Throw puts an object into flight from a cell, in a compass direction or one relative to the
// way the player faces, for a distance in cells at a speed of 1 to 8, with what may stop it
// early. The object may be anywhere: in a pocket, hidden, on the map. Everything is checked
// before the object changes; the game's object motion then flies it.

#include <string>

#include "levelscript/operands/Identifier.h"
#include "script/core/ParseCursor.h"
#include "script/core/ScriptKind.h"
#include "script/numeric/Function.h"
#include "script/numeric/ScriptLocation.h"

class Throw final : public ScriptKind<Throw, ScriptInstruction> {
  public:
    static constexpr uint32_t kTag = MakeTag("Thro");
    static constexpr const char* kName = "Throw";
    static constexpr const char* kHelpKey = "scrinthrow";

    Identifier object;
    Function distance;  // cells
    ScriptLocation from;
    uint8_t hitObjects = 0;
    uint8_t hitMonsters = 0;
    uint8_t hitSurface = 0;
    uint8_t hitFloor = 0;
    int32_t direction = 0;  // 0-3 forward, backward, left, right; 4-7 north, south, east, west
    Function speed;         // cells a half second

    template <class F>
    void Fields(F& f) {
        f.Member(object).Member(distance).Member(speed).Member(from);
        f.U8(hitObjects).U8(hitMonsters).U8(hitSurface).U8(hitFloor).I32(direction);
    }
    static constexpr std::string_view kKeyword = "throw";
    static constexpr LeadBytes Leads() { return LeadBytes::Word(kKeyword); }
    ScriptResult Parse(std::string_view text, ScriptKindFlags flags) override;
    std::string ToText() const override;
    IntOutcome Exec(ScriptRun& run) const override;
};
