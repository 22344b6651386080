#pragma once

// Conditions on one monster: whether a live monster of a given name exists, whether it is
// shown, dying, or moving by a given pattern; and, in a monster's Move, Hit and Create
// scripts, whether the running monster could step one cell in a compass direction or in one
// relative to its movement (with Hit, a blocking object gets the monster's Hit script run
// against it first, and that script may Unblock the way).

#include <array>

#include "levelscript/readings/ReadingShapes.h"

namespace monster_conditions {
using NameRead = IntOutcome (*)(ScriptRun& run, std::string_view name);

IntOutcome Exists(ScriptRun& run, std::string_view name);
IntOutcome Visible(ScriptRun& run, int32_t monster);
IntOutcome Dying(ScriptRun& run, int32_t monster);

inline constexpr ReadingRow<NameRead> kMonsterExists{
    {MakeTag("MEx%"), "MonsterExists", "monsterexists(", "MonsterExists(", "condmonsterexists",
     true},
    Exists};
inline constexpr ReadingRow<IndexRead> kMonsterVisible{
    {MakeTag("MoV%"), "MonsterVisible", "monstervisible(", "MonsterVisible(", "condmonstervisible",
     true},
    Visible};
inline constexpr ReadingRow<IndexRead> kMonsterDying{
    {MakeTag("MDy%"), "MonsterDying", "monsterdying(", "MonsterDying(", "condmonsterdying", true},
    Dying};
}  // namespace monster_conditions

using MonsterExists = OperandReading<BoolValue, StringFunction, monster_conditions::kMonsterExists>;
using MonsterVisible =
    OperandReading<BoolValue, MonsterIdentifier, monster_conditions::kMonsterVisible>;
using MonsterDying =
    OperandReading<BoolValue, MonsterIdentifier, monster_conditions::kMonsterDying>;

namespace readings {

// Kind 36, MonsterPattern(monster,word) with the six pattern words. Record "MPa%": the monster,
// then the pattern code (any version of 0 and below). (In a namespace of its own: the world
// names its pattern enumeration the same.)
class MonsterPattern final : public ScriptKind<MonsterPattern, BoolValue> {
  public:
    static constexpr uint32_t kTag = MakeTag("MPa%");
    static constexpr const char* kName = "MonsterPattern";
    static constexpr const char* kHelpKey = "condmonsterpattern";
    static constexpr bool kReadsFieldsAtAnyVersion = true;

    MonsterIdentifier monster;
    int32_t pattern = 0;

    template <class F>
    void Fields(F& f) {
        f.Member(monster).I32(pattern);
    }
    static constexpr std::string_view kKeyword = "monsterpattern(";
    static constexpr LeadBytes Leads() { return LeadBytes::Word(kKeyword); }
    ScriptResult Parse(std::string_view text, ScriptKindFlags flags) override;
    std::string ToText() const override;
    IntOutcome Eval(ScriptRun& run) const override;
};

}  // namespace readings

// Kind 37, IsMonsterBlocked(direction[,Hit]). Record "MDB%": direction (i32), Hit (u8); a
// negative version ends the record.
class IsMonsterBlocked final : public ScriptKind<IsMonsterBlocked, BoolValue> {
  public:
    enum Direction : int32_t { North, South, East, West, Left, Right, Forward, Backward, kCount };
    static constexpr uint32_t kTag = MakeTag("MDB%");
    static constexpr const char* kName = "IsMonsterBlocked";
    static constexpr const char* kHelpKey = "condismonsterblocked";

    int32_t direction = North;
    uint8_t hit = 0;

    template <class F>
    void Fields(F& f) {
        f.I32(direction).U8(hit);
    }
    static constexpr std::string_view kKeyword = "ismonsterblocked(";
    static constexpr LeadBytes Leads() { return LeadBytes::Word(kKeyword); }
    ScriptResult Parse(std::string_view text, ScriptKindFlags flags) override;
    std::string ToText() const override;
    IntOutcome Eval(ScriptRun& run) const override;
};

// The cell a monster is taken to stand in for a step: the cell its movement puts the pixel
// position in (PixelToCell: -1 is cell -1, -48 is cell -2), one on when it moves right or down.
Point MonsterStepCell(const Point& pixelPosition, const Point& velocity);
