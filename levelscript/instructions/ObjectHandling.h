#pragma once

// The instructions that move objects between the map and the player's pockets and change
// what an object is: "Drop <object> Player Facing|North|South|East|West" or "Drop <object> At
// x,y" (onto the map, out of a pocket if held), "Obtain <object>" (into a pocket without its
// Collect script; a sulphur drum is counted instead, the control robot starts the escape) and
// "Change Object <object> Into <type name>" (stored with the type name first).

#include <cstdint>
#include <string>
#include <string_view>

#include "levelscript/operands/Identifier.h"
#include "script/core/ParseCursor.h"
#include "script/core/ScriptKind.h"
#include "script/numeric/ScriptLocation.h"
#include "script/string/StringFunction.h"

class Drop final : public ScriptKind<Drop, ScriptInstruction> {
  public:
    static constexpr uint32_t kTag = MakeTag("Drop");
    static constexpr const char* kName = "Drop";
    static constexpr const char* kHelpKey = "scrindrop";
    static constexpr int32_t kAt = 5;

    // 0 the cell the player faces; 1-4 north, south, east, west of the player; 5 At location.
    int32_t placement = 0;
    Identifier object;
    ScriptLocation location;

    template <class F>
    void Fields(F& f) {
        f.I32(placement).Member(object).Member(location);
    }
    static constexpr std::string_view kKeyword = "drop";
    static constexpr LeadBytes Leads() { return LeadBytes::Word(kKeyword); }
    ScriptResult Parse(std::string_view text, ScriptKindFlags flags) override;
    std::string ToText() const override;
    IntOutcome Exec(ScriptRun& run) const override;

  private:
    bool EvalDestination(ScriptRun& run, Point& cell) const;
};

class Obtain final : public ScriptKind<Obtain, ScriptInstruction> {
  public:
    static constexpr uint32_t kTag = MakeTag("Obta");
    static constexpr const char* kName = "Obtain";
    static constexpr const char* kHelpKey = "scrinobtain";

    Identifier object;

    template <class F>
    void Fields(F& f) {
        f.Member(object);
    }
    static constexpr std::string_view kKeyword = "obtain";
    static constexpr LeadBytes Leads() { return LeadBytes::Word(kKeyword); }
    ScriptResult Parse(std::string_view text, ScriptKindFlags flags) override;
    std::string ToText() const override;
    IntOutcome Exec(ScriptRun& run) const override;
};

class ChangeType final : public ScriptKind<ChangeType, ScriptInstruction> {
  public:
    static constexpr uint32_t kTag = MakeTag("ChTz");
    static constexpr const char* kName = "ChangeType";
    static constexpr const char* kHelpKey = "scrinchangeo";

    StringFunction typeName;
    Identifier object;

    template <class F>
    void Fields(F& f) {
        f.Member(typeName).Member(object);
    }
    static constexpr std::array<std::string_view, 2> kWords{"change", "object"};
    static constexpr LeadBytes Leads() { return LeadBytes::Word(kWords[0]); }
    ScriptResult Parse(std::string_view text, ScriptKindFlags flags) override;
    std::string ToText() const override;
    IntOutcome Exec(ScriptRun& run) const override;
};
