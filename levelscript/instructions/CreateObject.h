#pragma once

// Create Object: a new object joins the running level at once, at the end of the live list and
// in the name and cell indices, with its name, type and cell, and with "Scripts" copies of the
// six scripts of another object. No script runs for it.
//   Create Object name [Bump[(n)]] [Invisible] Type t At x,y [Scripts object]

#include <string>

#include "levelscript/instructions/CreationPrefix.h"
#include "levelscript/operands/Identifier.h"
#include "script/core/ScriptKind.h"

class CreateObject final : public ScriptKind<CreateObject, ScriptInstruction> {
  public:
    static constexpr uint32_t kTag = MakeTag("CrOD");
    static constexpr const char* kName = "CreateObject";
    static constexpr const char* kHelpKey = "scrincreateobject";
    static constexpr int16_t kVersion = 1;

    CreationPrefix prefix;
    uint8_t copyScripts = 0;
    Identifier scriptSource;

    template <class F>
    void Fields(F& f) {
        f.U8(prefix.bump).U8(copyScripts).U8(prefix.visible).Member(prefix.x).Member(prefix.y);
        f.Member(prefix.name).Member(scriptSource).Member(prefix.type);
        prefix.BumpVariableFields(f);
    }
    static constexpr std::array<std::string_view, 2> kWords{"create", "object"};
    static constexpr LeadBytes Leads() { return LeadBytes::Word(kWords[0]); }
    ScriptResult Parse(std::string_view text, ScriptKindFlags flags) override;
    std::string ToText() const override;
    IntOutcome Exec(ScriptRun& run) const override;
};
