#pragma once

// The instructions that run another script of the level as a subroutine, at once and inside
// their own line: "Call Tile x,y Enter|Exit", "Call Object <object> Use|Collect|Drop|Clock|
// ThrowKey|ThrowHit", "Call Monster <monster> Move|Hit|Create|Destroy" and "Call Global
// Move|Treasure|Robot|Life". The called script runs with a context of its own, marked as
// called, at most ten calls deep; its failure comes back as the call's, with where the called
// script lives appended, and a Stop in it ends only the called script. The records store the
// script word's number before the operands.

#include <cstdint>
#include <string>
#include <string_view>

#include "levelscript/operands/Identifier.h"
#include "levelscript/operands/MonsterIdentifier.h"
#include "script/core/ParseCursor.h"
#include "script/core/ScriptKind.h"
#include "script/numeric/Function.h"

class CallTile final : public ScriptKind<CallTile, ScriptInstruction> {
  public:
    static constexpr uint32_t kTag = MakeTag("CaTi");
    static constexpr const char* kName = "CallTile";
    static constexpr const char* kHelpKey = "scrincalltile";

    Function x;              // 1-based column
    Function y;              // 1-based row
    int32_t scriptKind = 0;  // 0 Enter, 1 Exit

    template <class F>
    void Fields(F& f) {
        f.I32(scriptKind).Member(x).Member(y);
    }
    static constexpr std::array<std::string_view, 2> kWords{"call", "tile"};
    static constexpr LeadBytes Leads() { return LeadBytes::Word(kWords[0]); }
    ScriptResult Parse(std::string_view text, ScriptKindFlags flags) override;
    std::string ToText() const override;
    IntOutcome Exec(ScriptRun& run) const override;
};

class CallObject final : public ScriptKind<CallObject, ScriptInstruction> {
  public:
    static constexpr uint32_t kTag = MakeTag("CaOb");
    static constexpr const char* kName = "CallObject";
    static constexpr const char* kHelpKey = "scrincallobject";

    Identifier object;
    int32_t scriptKind = 0;  // 0 Use, 1 Collect, 2 Drop, 3 Clock, 4 ThrowKey, 5 ThrowHit

    template <class F>
    void Fields(F& f) {
        f.I32(scriptKind).Member(object);
    }
    static constexpr std::array<std::string_view, 2> kWords{"call", "object"};
    static constexpr LeadBytes Leads() { return LeadBytes::Word(kWords[0]); }
    ScriptResult Parse(std::string_view text, ScriptKindFlags flags) override;
    std::string ToText() const override;
    IntOutcome Exec(ScriptRun& run) const override;
};

class CallMonster final : public ScriptKind<CallMonster, ScriptInstruction> {
  public:
    static constexpr uint32_t kTag = MakeTag("CaMo");
    static constexpr const char* kName = "CallMonster";
    static constexpr const char* kHelpKey = "scrincallmonster";

    MonsterIdentifier monster;
    int32_t scriptKind = 0;  // 0 Move, 1 Hit, 2 Create, 3 Destroy

    template <class F>
    void Fields(F& f) {
        f.I32(scriptKind).Member(monster);
    }
    static constexpr std::array<std::string_view, 2> kWords{"call", "monster"};
    static constexpr LeadBytes Leads() { return LeadBytes::Word(kWords[0]); }
    ScriptResult Parse(std::string_view text, ScriptKindFlags flags) override;
    std::string ToText() const override;
    IntOutcome Exec(ScriptRun& run) const override;
};

class CallGlobal final : public ScriptKind<CallGlobal, ScriptInstruction> {
  public:
    static constexpr uint32_t kTag = MakeTag("CaGl");
    static constexpr const char* kName = "CallGlobal";
    static constexpr const char* kHelpKey = "scrincallglobal";

    int32_t scriptKind = 0;  // 0 Move, 1 Treasure, 2 Robot, 3 Life

    template <class F>
    void Fields(F& f) {
        f.I32(scriptKind);
    }
    static constexpr std::array<std::string_view, 2> kWords{"call", "global"};
    static constexpr LeadBytes Leads() { return LeadBytes::Word(kWords[0]); }
    ScriptResult Parse(std::string_view text, ScriptKindFlags flags) override;
    std::string ToText() const override;
    IntOutcome Exec(ScriptRun& run) const override;
};
