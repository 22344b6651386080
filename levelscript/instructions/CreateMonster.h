#pragma once

// Create Monster: a new monster joins the running level at once, at the end of the live list,
// with its name, type, cell, first direction, movement pattern (and priorities for Special),
// speed and the entry of the monster script table it uses; that entry's Create script then
// runs for it as a called script.
//   Create Monster name [Bump[(n)]] [Invisible] Type t At x,y North|South|East|West pattern
//       Speed s% Script entry

#include <string>

#include "levelscript/instructions/CreationPrefix.h"
#include "script/core/ScriptKind.h"

class CreateMonster final : public ScriptKind<CreateMonster, ScriptInstruction> {
  public:
    static constexpr uint32_t kTag = MakeTag("CrMD");
    static constexpr const char* kName = "CreateMonster";
    static constexpr const char* kHelpKey = "scrincreatemonster";
    static constexpr int16_t kVersion = 1;

    CreationPrefix prefix;
    StringFunction scriptEntry;
    int32_t pattern = 0;
    StringFunction priorities;
    int32_t direction = 0;  // 0 North, 1 South, 2 East, 3 West
    Function speed;

    template <class F>
    void Fields(F& f) {
        f.I32(direction).I32(pattern).U8(prefix.visible).U8(prefix.bump).Member(priorities);
        f.Member(prefix.x).Member(prefix.y).Member(prefix.name).Member(scriptEntry);
        f.Member(speed).Member(prefix.type);
        prefix.BumpVariableFields(f);
    }
    static constexpr std::array<std::string_view, 2> kWords{"create", "monster"};
    static constexpr LeadBytes Leads() { return LeadBytes::Word(kWords[0]); }
    ScriptResult Parse(std::string_view text, ScriptKindFlags flags) override;
    std::string ToText() const override;
    IntOutcome Exec(ScriptRun& run) const override;
};
