/*
 * Shared parse, print and run for the instructions that change one setting of a monster named by
 * an operand. MonsterSetting reads the two opening words and the monster operand, then passes the
 * cursor to the kind's ParseTail. ToText joins kText, the operand and TailText. Exec evaluates the
 * operand into a live index and hands that monster to the kind's Apply. Each kind adds its own
 * fields and lists them in Fields, which gives the record order of that kind.
 */
#pragma once

// The five settings of a monster that scripts change at once: Monster Pattern (with the
// priorities of Special), Monster Script (the entry of the monster script table it uses),
// Monster Visibility, Monster Speed and Change Monster ... Into (its type). Each names its
// monster by a monster operand; the shared shape is written once, each kind adds its tail.

#include <array>
#include <string>
#include <string_view>

#include "levelscript/instructions/InstructionRun.h"
#include "levelscript/operands/MonsterIdentifier.h"
#include "script/core/ParseCursor.h"
#include "script/core/ScriptKind.h"
#include "script/numeric/Function.h"
#include "script/string/StringFunction.h"

class Monster;

// `Derived` gives kName, kHelpKey, kWords (the two opening words), kText (the canonical
// opening), ParseTail(cursor), TailText() and Apply(run, monster).
template <class Derived>
class MonsterSetting : public ScriptKind<Derived, ScriptInstruction> {
  public:
    // Written in every record, but each kind's Fields decides where: before or after its own
    // fields.
    MonsterIdentifier monster;

    // Only the first word leads, so the Pattern, Script, Visibility and Speed kinds all lead with
    // "monster" and are told apart by their second word.
    static constexpr LeadBytes Leads() { return LeadBytes::Word(Derived::kWords[0]); }
    ScriptResult Parse(std::string_view text, ScriptKindFlags flags) override {
        ParseCursor c(text, flags, Derived::kName, Derived::kHelpKey);
        // The tail is parsed only once the opening words and the operand have been taken.
        c.Keywords(Derived::kWords) && c.Member(monster) && Self().ParseTail(c);
        return c.Finish(*this);
    }
    std::string ToText() const override {
        // kText ends with a blank and every TailText begins with one, so the parts join with
        // single spaces.
        return std::string(Derived::kText) + monster.ToText() + Self().TailText();
    }
    IntOutcome Exec(ScriptRun& run) const override {
        int32_t index = 0;
        // A failed operand returns before NamedMonster is called, since NamedMonster needs a live
        // index.
        if (!EvalInto(monster, run, index)) return ScriptFailure();
        return Self().Apply(run, NamedMonster(index));
    }

  private:
    // Valid only because every Derived inherits MonsterSetting<Derived>.
    Derived& Self() { return static_cast<Derived&>(*this); }
    const Derived& Self() const { return static_cast<const Derived&>(*this); }
};

class SetMonsterPattern final : public MonsterSetting<SetMonsterPattern> {
  public:
    static constexpr uint32_t kTag = MakeTag("SMPD");
    static constexpr const char* kName = "SetMonsterPattern";
    static constexpr const char* kHelpKey = "scrinmonsterpattern";
    static constexpr std::array<std::string_view, 2> kWords = {"monster", "pattern"};
    static constexpr const char* kText = "Monster Pattern ";

    // An index into kPatternWords; Apply rejects values of kPatternCount and above.
    int32_t pattern = 0;
    // Used only when pattern is kSpecialPattern.
    StringFunction priorities;

    template <class F>
    void Fields(F& f) {
        // The record stores the pattern first and the monster operand last.
        f.I32(pattern).Member(priorities).Member(monster);
    }
    bool ParseTail(ParseCursor& c);
    std::string TailText() const;
    IntOutcome Apply(ScriptRun& run, Monster& m) const;
};

class SetMonsterScript final : public MonsterSetting<SetMonsterScript> {
  public:
    static constexpr uint32_t kTag = MakeTag("SMcD");
    static constexpr const char* kName = "SetMonsterScript";
    static constexpr const char* kHelpKey = "scrinmonsterscript";
    static constexpr std::array<std::string_view, 2> kWords = {"monster", "script"};
    static constexpr const char* kText = "Monster Script ";

    // Checked against the live monster script table only when the line runs, not when it is
    // parsed.
    StringFunction entryName;

    template <class F>
    void Fields(F& f) {
        f.Member(entryName).Member(monster);
    }
    // "To" is required and has its own message.
    bool ParseTail(ParseCursor& c) { return c.Expect("to", "Missing 'To'") && c.Member(entryName); }
    std::string TailText() const { return " To " + entryName.ToText(); }
    IntOutcome Apply(ScriptRun& run, Monster& m) const;
};

class SetMonsterVisible final : public MonsterSetting<SetMonsterVisible> {
  public:
    static constexpr uint32_t kTag = MakeTag("SMVD");
    static constexpr const char* kName = "SetMonsterVisible";
    static constexpr const char* kHelpKey = "scrinmonstervisibility";
    static constexpr std::array<std::string_view, 2> kWords = {"monster", "visibility"};
    static constexpr const char* kText = "Monster Visibility ";

    // ParseTail stores 0, 1 or 2; Apply toggles on any value other than 0 or 1.
    int32_t visibility = 1;  // 1 on, 0 off, else toggle

    template <class F>
    void Fields(F& f) {
        f.I32(visibility).Member(monster);
    }
    bool ParseTail(ParseCursor& c);
    std::string TailText() const;
    IntOutcome Apply(ScriptRun& run, Monster& m) const;
};

class SetMonsterSpeed final : public MonsterSetting<SetMonsterSpeed> {
  public:
    static constexpr uint32_t kTag = MakeTag("SMSD");
    static constexpr const char* kName = "SetMonsterSpeed";
    static constexpr const char* kHelpKey = "scrinmonsterspeed";
    static constexpr std::array<std::string_view, 2> kWords = {"monster", "speed"};
    static constexpr const char* kText = "Monster Speed ";

    Function speed;

    template <class F>
    void Fields(F& f) {
        // Unlike the other kinds, the record stores the monster operand before its own field.
        f.Member(monster).Member(speed);
    }
    // The "%" is required, and with no message of its own.
    bool ParseTail(ParseCursor& c) { return c.Member(speed) && c.Expect("%"); }
    std::string TailText() const { return std::string(" ").append(speed.ToText()).append("%"); }
    IntOutcome Apply(ScriptRun& run, Monster& m) const;
};

class ChangeMonsterType final : public MonsterSetting<ChangeMonsterType> {
  public:
    static constexpr uint32_t kTag = MakeTag("ChMo");
    static constexpr const char* kName = "ChangeMonsterType";
    static constexpr const char* kHelpKey = "scrinchangem";
    // The only kind that leads with "change" rather than "monster".
    static constexpr std::array<std::string_view, 2> kWords = {"change", "monster"};
    static constexpr const char* kText = "Change Monster ";

    StringFunction typeName;

    template <class F>
    void Fields(F& f) {
        f.Member(typeName).Member(monster);
    }
    bool ParseTail(ParseCursor& c) {
        // The type name is matched only when the line runs, by Apply.
        return c.Expect("into", "Missing 'into'") && c.Member(typeName);
    }
    std::string TailText() const { return " Into " + typeName.ToText(); }
    IntOutcome Apply(ScriptRun& run, Monster& m) const;
};
