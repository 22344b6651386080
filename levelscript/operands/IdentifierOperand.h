#pragma once

// What the object operand (Identifier) and the monster operand (MonsterIdentifier) share: a
// script names one object or monster of the running level
//   by name      Crate_12                   (letters, digits, underscores; nothing more taken)
//   as its owner This
//   by place     From(x,y)                  (1-based column and row)
//   by pocket    Inv(n)                     (objects only)
//   by a string  Name(s)
//   as the hit   Hit
// and evaluating it gives an index in the live list. Record: tag, version, name, the "Func"
// records of x and y, the i32 kind, the "Fun$" record of the name expression. The newest
// version but one stores 24 unused bytes after the kind instead of the name expression; older
// ones stop after the kind.
//
// The two operands differ in their stored kind codes, their flags, their messages and the list
// they look in: a table of rules and four look-ups.

#include <cstdint>
#include <istream>
#include <memory>
#include <ostream>
#include <span>
#include <string>
#include <string_view>

#include "base/Geometry.h"
#include "script/core/ScriptNodes.h"
#include "script/numeric/ScriptLocation.h"
#include "script/string/StringFunction.h"

enum class IdentifierForm { BareName, This, From, Inv, Name, Hit };

struct IdentifierRules {
    uint32_t tag;
    int16_t version;
    std::string_view className;  // "Not <className>" when the text names nothing
    std::string_view helpKey;
    std::span<const IdentifierForm> forms;  // by stored kind code
    ScriptKindFlags thisFlag;
    std::string_view notOwnerScript;  // This without thisFlag
    ScriptKindFlags hitFlag;
    std::string_view thing;  // "Object": in the messages of the look-ups by name and place
};

// The text printed for a kind that no form has.
inline constexpr const char* kUnknownIdentifierText = "!!!error!!!";

// What only some forms use: the name written as it stands, the place of From and Inv, the
// string of Name. Most operands in a script are This, Hit or an owner left out, so an operand
// keeps these apart and makes them when a form first needs them.
struct IdentifierDetails {
    std::string name;
    ScriptLocation location;  // From: column and row; Inv: the pocket in x
    StringFunction nameExpression;
};

class IdentifierOperand : public ScriptNode {
  public:
    int32_t kind = 0;

    const std::string& Name() const { return Details().name; }
    const ScriptLocation& Location() const { return Details().location; }
    const StringFunction& NameExpression() const { return Details().nameExpression; }

    bool Load(std::istream& in) override;
    bool Save(std::ostream& out) const override;
    ScriptResult Parse(std::string_view text, ScriptKindFlags flags) override;
    std::string ToText() const override;
    // The index in the live list.
    IntOutcome Eval(ScriptRun& run) const;
    // The same as a whole result: the index in `number`.
    ScriptResult Evaluate(const ScriptContext& context) const;
    ScriptResult Execute(const ScriptContext& context) const override { return Evaluate(context); }

    // True for an operand as made, before a parse or load: what a bare form keeps.
    bool IsDefault() const { return kind == 0 && !details_; }
    // True when the kind is all the operand keeps (This, Hit): one made with the same kind
    // is the same operand.
    bool KindAlone() const { return !details_; }

    // The form of the stored kind; false for a kind that names none.
    bool Form(IdentifierForm& form) const;
    // The stored code of a form (the operand must have it).
    int32_t CodeOf(IdentifierForm form) const;

    template <class F>
    void Fields(F& f);

  protected:
    explicit IdentifierOperand(const IdentifierRules& rules) : rules_(&rules) {}
    IdentifierOperand(const IdentifierOperand& other);
    IdentifierOperand& operator=(const IdentifierOperand& other);
    // A parsed node is moved from its trial to the heap: its holders move, not copy.
    IdentifierOperand(IdentifierOperand&&) noexcept = default;
    IdentifierOperand& operator=(IdentifierOperand&&) noexcept = default;

    // The look-ups in the operand's own list: an index, or -1 when there is none; and the
    // forms that give an index or a failure.
    virtual int32_t IndexByName(std::string_view wanted) const = 0;
    virtual int32_t IndexAtCell(const Point& cell) const = 0;
    // The owner of the running script that the context names (-1: none).
    virtual int32_t OwnerIndex(const ScriptContext& context) const = 0;
    virtual IntOutcome FindHit(ScriptRun& run) const = 0;
    virtual IntOutcome FindInPocket(ScriptRun& run, int32_t pocket) const;

  private:
    bool ParseKeyword(std::string_view text, ScriptKindFlags flags, ScriptResult& result);
    ScriptResult ParseBareName(std::string_view text);
    IntOutcome EvaluateFrom(ScriptRun& run) const;
    IntOutcome FindByName(ScriptRun& run, std::string_view wanted) const;
    IntOutcome FindOwner(ScriptRun& run) const;

    const IdentifierDetails& Details() const;
    // The details to write, made first when the operand has none.
    IdentifierDetails& EditDetails();
    // After a load: details that hold only defaults are dropped again.
    void DropDefaultDetails();

    const IdentifierRules* rules_;
    std::unique_ptr<IdentifierDetails> details_;
};
