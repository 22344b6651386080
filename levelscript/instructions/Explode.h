#pragma once

// Explode: a rectangle of cells blows up. The line decides at once what the blast takes (the
// objects lying there, the shown monsters reaching into it, the walls, the player standing in
// it) and queues the blast itself on the action queue, where it plays while the world waits.
// The player start and a control robot still on the map survive every blast: without them the
// level could not be played or won.

#include <string>

#include "script/core/ParseCursor.h"
#include "script/core/ScriptKind.h"
#include "script/numeric/Function.h"
#include "script/numeric/ScriptLocation.h"

class Explode final : public ScriptKind<Explode, ScriptInstruction> {
  public:
    static constexpr uint32_t kTag = MakeTag("Expl");
    static constexpr const char* kName = "Explode";
    static constexpr const char* kHelpKey = "scrinexplode";

    ScriptArea area;
    uint8_t player = 0;
    uint8_t surface = 0;
    uint8_t objects = 0;
    uint8_t monsters = 0;
    Function time;

    template <class F>
    void Fields(F& f) {
        f.U8(player).U8(surface).U8(objects).U8(monsters).Member(time).Member(area);
    }
    static constexpr std::string_view kKeyword = "explode";
    static constexpr LeadBytes Leads() { return LeadBytes::Word(kKeyword); }
    ScriptResult Parse(std::string_view text, ScriptKindFlags flags) override;
    std::string ToText() const override;
    IntOutcome Exec(ScriptRun& run) const override;
};
