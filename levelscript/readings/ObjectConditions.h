#pragma once

// Conditions on one object: whether it is shown, whether it flies after a throw, whether its
// type is collected by walking onto it or by the pick-up key, and whether a live object of a
// given name exists at all (letter case counts; hidden, carried and flying ones too).

#include "levelscript/readings/ReadingShapes.h"

namespace object_conditions {
using NameRead = IntOutcome (*)(ScriptRun& run, std::string_view name);

IntOutcome Visible(ScriptRun& run, int32_t object);
IntOutcome Thrown(ScriptRun& run, int32_t object);
IntOutcome Exists(ScriptRun& run, std::string_view name);

inline constexpr ReadingRow<IndexRead> kObjectVisible{
    {MakeTag("ObV%"), "ObjectVisible", "objectvisible(", "ObjectVisible(", "condobjectvisible",
     true},
    Visible};
inline constexpr ReadingRow<IndexRead> kObjectThrown{
    {MakeTag("ObT%"), "ObjectThrown", "objectthrown(", "ObjectThrown(", "condobjectthrown", true},
    Thrown};
inline constexpr ReadingRow<NameRead> kObjectExists{
    {MakeTag("OEx%"), "ObjectExists", "objectexists(", "ObjectExists(", "condobjectexists", true},
    Exists};
}  // namespace object_conditions

using ObjectVisible = OperandReading<BoolValue, Identifier, object_conditions::kObjectVisible>;
using ObjectThrown = OperandReading<BoolValue, Identifier, object_conditions::kObjectThrown>;
using ObjectExists = OperandReading<BoolValue, StringFunction, object_conditions::kObjectExists>;

// Kind 44, written Collectable(object [Walk] [PickUp]) with at least one of the two words, in
// that order. Record "Col%": the object, then the walk and pick-up bytes; a negative version
// ends the record.
class Collectable final : public ScriptKind<Collectable, BoolValue> {
  public:
    static constexpr uint32_t kTag = MakeTag("Col%");
    static constexpr const char* kName = "Collectable";
    static constexpr const char* kHelpKey = "condcollectable";

    Identifier object;
    uint8_t walk = 0;
    uint8_t pickUp = 0;

    template <class F>
    void Fields(F& f) {
        f.Member(object).U8(walk).U8(pickUp);
    }
    static constexpr std::string_view kKeyword = "collectable(";
    static constexpr LeadBytes Leads() { return LeadBytes::Word(kKeyword); }
    ScriptResult Parse(std::string_view text, ScriptKindFlags flags) override;
    std::string ToText() const override;
    IntOutcome Eval(ScriptRun& run) const override;
};
