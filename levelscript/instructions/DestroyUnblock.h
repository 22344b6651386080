#pragma once

// Ending things in the running level. Destroy Object and Destroy Monster only put an index on
// the end-of-tick lists: the object or monster stays, with its index, until the tick ends.
// "Destroy Monster ... Animate" starts the monster's dying instead, after which the game
// removes it by itself (hidden or not). Unblock, in a monster's Hit script, lets the monster
// pass the object that stopped it, this once.

#include <string>

#include "levelscript/operands/Identifier.h"
#include "levelscript/operands/MonsterIdentifier.h"
#include "script/core/ParseCursor.h"
#include "script/core/ScriptKind.h"

class DestroyObject final : public ScriptKind<DestroyObject, ScriptInstruction> {
  public:
    static constexpr uint32_t kTag = MakeTag("DesO");
    static constexpr const char* kName = "DestroyObject";
    static constexpr const char* kHelpKey = "scrindestroyobject";

    Identifier target;

    template <class F>
    void Fields(F& f) {
        f.Member(target);
    }
    static constexpr std::array<std::string_view, 2> kWords{"destroy", "object"};
    static constexpr LeadBytes Leads() { return LeadBytes::Word(kWords[0]); }
    ScriptResult Parse(std::string_view text, ScriptKindFlags flags) override;
    std::string ToText() const override { return "Destroy Object " + target.ToText(); }
    IntOutcome Exec(ScriptRun& run) const override;
};

class DestroyMonster final : public ScriptKind<DestroyMonster, ScriptInstruction> {
  public:
    static constexpr uint32_t kTag = MakeTag("DesM");
    static constexpr const char* kName = "DestroyMonster";
    static constexpr const char* kHelpKey = "scrindestroymonster";

    MonsterIdentifier target;
    uint8_t animate = 0;

    template <class F>
    void Fields(F& f) {
        f.U8(animate).Member(target);
    }
    static constexpr std::array<std::string_view, 2> kWords{"destroy", "monster"};
    static constexpr LeadBytes Leads() { return LeadBytes::Word(kWords[0]); }
    ScriptResult Parse(std::string_view text, ScriptKindFlags flags) override;
    std::string ToText() const override;
    IntOutcome Exec(ScriptRun& run) const override;
};

class Unblock final : public ScriptKind<Unblock, ScriptInstruction> {
  public:
    static constexpr uint32_t kTag = MakeTag("Unbl");
    static constexpr const char* kName = "Unblock";
    static constexpr const char* kHelpKey = "scrinunblock";

    static constexpr std::string_view kKeyword = "unblock";
    static constexpr LeadBytes Leads() { return LeadBytes::Word(kKeyword); }
    ScriptResult Parse(std::string_view text, ScriptKindFlags flags) override;
    std::string ToText() const override { return "Unblock"; }
    IntOutcome Exec(ScriptRun& run) const override;
};
