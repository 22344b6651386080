#pragma once

// The instructions that steer a script's flow: If with its condition, the Else and End If
// markers of its blocks, Stop and the empty line. The interpreter tells If, Else and End If
// apart by their type codes and skips blocks itself: If only reports its condition, and the
// markers, like the empty line, do nothing when run. Stop ends the script.

#include <array>
#include <string>
#include <string_view>

#include "script/conditions/BoolFunction.h"
#include "script/core/Command.h"
#include "script/core/ParseCursor.h"
#include "script/core/ScriptKind.h"

// An instruction that is its keyword alone: `Traits` gives the class name (for the miss
// message), the keyword's words (white space between them optional), the help key and the
// canonical text.
template <class Derived>
class KeywordInstruction : public ScriptKind<Derived, ScriptInstruction> {
  public:
    static constexpr LeadBytes Leads() { return LeadBytes::Word(Derived::kWords[0]); }
    ScriptResult Parse(std::string_view text, ScriptKindFlags flags) override {
        ParseCursor c(text, flags, Derived::kName, Derived::kHelpKey);
        c.Keywords(Derived::kWords);
        return c.Finish(*this);
    }
    std::string ToText() const override { return std::string(Derived::kText); }
    IntOutcome Exec(ScriptRun&) const override { return 0; }
    bool Inert() const override { return true; }
};

// The empty line: a line of white space alone.
class Nop final : public ScriptKind<Nop, ScriptInstruction> {
  public:
    static constexpr uint32_t kTag = MakeTag("Nop_");
    static constexpr const char* kName = "Nop";
    static constexpr const char* kHelpKey = "";
    // A line of white space alone.
    static constexpr LeadBytes Leads() { return LeadBytes::EndOfText(); }
    ScriptResult Parse(std::string_view text, ScriptKindFlags flags) override;
    IntOutcome Exec(ScriptRun&) const override { return 0; }
    bool Inert() const override { return true; }
};

// Ends the script: its failure "STOP" is the interpreter's normal end.
class Stop final : public KeywordInstruction<Stop> {
  public:
    static constexpr uint32_t kTag = MakeTag("Stop");
    static constexpr const char* kName = "Stop";
    static constexpr std::array<std::string_view, 1> kWords{"stop"};
    static constexpr const char* kHelpKey = "scrinstop";
    static constexpr std::string_view kText = "Stop";
    IntOutcome Exec(ScriptRun& run) const override;
    bool Inert() const override { return false; }
};

// The start of an If block's false branch.
class Else final : public KeywordInstruction<Else> {
  public:
    static constexpr uint32_t kTag = MakeTag("Else");
    static constexpr const char* kName = "Else";
    static constexpr std::array<std::string_view, 1> kWords{"else"};
    static constexpr const char* kHelpKey = "scrinif";
    static constexpr std::string_view kText = "Else";
};

// The end of an If block: "End If", "endif", "END   IF".
class EndIf final : public KeywordInstruction<EndIf> {
  public:
    static constexpr uint32_t kTag = MakeTag("EnIf");
    static constexpr const char* kName = "EndIf";
    static constexpr std::array<std::string_view, 2> kWords{"end", "if"};
    static constexpr const char* kHelpKey = "scrinif";
    static constexpr std::string_view kText = "End If";
};

// "If" and a condition; its run gives the condition's value (1 or 0) or its failure.
class If final : public ScriptKind<If, ScriptInstruction> {
  public:
    static constexpr uint32_t kTag = MakeTag("IfD2");
    static constexpr const char* kName = "If";
    static constexpr const char* kHelpKey = "scrinif";

    BoolFunction condition;

    template <class F>
    void Fields(F& f) {
        f.Member(condition);
    }
    static constexpr std::string_view kKeyword = "if";
    static constexpr LeadBytes Leads() { return LeadBytes::Word(kKeyword); }
    ScriptResult Parse(std::string_view text, ScriptKindFlags flags) override;
    std::string ToText() const override;
    IntOutcome Exec(ScriptRun& run) const override { return condition.Eval(run); }
    const HolderCall<BoolValue>* Test() const override { return &condition; }
};
