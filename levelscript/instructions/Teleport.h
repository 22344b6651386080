#pragma once

// "Teleport Jump|Slide To|By x,y [For <time>]": moves the player to another cell, at once
// (Jump) or as a slide the action queue plays after the script (Slide, in hundredths of a
// second). "To" names the cell, "By" a cell relative to the player's, where "By 1,1" is the
// player's own cell and "By 2,1" the cell to its right. The destination must differ from the
// player's cell, lie on the map, have a surface and floor the player may stand on, and hold
// no object that takes part in play.

#include <cstdint>
#include <string>
#include <string_view>

#include "script/core/ParseCursor.h"
#include "script/core/ScriptKind.h"
#include "script/numeric/Function.h"
#include "script/numeric/ScriptLocation.h"

class Teleport final : public ScriptKind<Teleport, ScriptInstruction> {
  public:
    static constexpr uint32_t kTag = MakeTag("Tele");
    static constexpr const char* kName = "Teleport";
    static constexpr const char* kHelpKey = "scrinteleport";

    int32_t absolute = 0;  // 1 To, 0 By
    int32_t slide = 0;     // 1 Slide, 0 Jump
    Function duration;     // hundredths of a second, for a slide
    ScriptLocation location;

    template <class F>
    void Fields(F& f) {
        f.I32(absolute).I32(slide).Member(duration).Member(location);
    }
    static constexpr std::string_view kKeyword = "teleport";
    static constexpr LeadBytes Leads() { return LeadBytes::Word(kKeyword); }
    ScriptResult Parse(std::string_view text, ScriptKindFlags flags) override;
    std::string ToText() const override;
    IntOutcome Exec(ScriptRun& run) const override;
};
