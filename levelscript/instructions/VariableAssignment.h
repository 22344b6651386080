#pragma once

// The six assignments to script variables: GV(n)=value and GV$(n)=string for the level's global
// variables, OV(n)=value and OV$(n)=string for an object's, MV(n)=value and MV$(n)=string for a
// monster's. The object and monster forms may name their owner after the number ("OV(1,wine)=0");
// without it they mean the object or monster that runs the script. One template; each kind is
// its owner, its value holder, its record tag and a row of words.

#include <cstdint>
#include <span>
#include <string>
#include <type_traits>

#include "levelscript/instructions/InstructionRun.h"
#include "levelscript/operands/Identifier.h"
#include "levelscript/operands/MonsterIdentifier.h"
#include "script/core/ParseCursor.h"
#include "script/core/ScriptKind.h"
#include "script/numeric/Function.h"
#include "script/string/StringFunction.h"
#include "world/Adventure.h"

// What tells the kinds apart in text and messages.
struct VariableWords {
    const char* name;  // the class: "Not <name>"
    const char* helpKey;
    const char* keyword;  // as read: "ov("
    const char* word;     // as printed, and the start of the messages: "OV"
    int32_t last;         // the highest variable number
    const char* noOwner;  // run without an owner
};

// The six kinds, a row each.
inline constexpr VariableWords kVariableWords[] = {
    {"SetObjectVariable", "scrinov", "ov(", "OV", 8, "OV: Not an object script"},
    {"SetGlobalVariable", "scringv", "gv(", "GV", 200, ""},
    {"SetObjectVariableStr", "scrinovstr", "ov$(", "OV$", 2, "OV$: Not an object script"},
    {"SetGlobalVariableStr", "scringvstr", "gv$(", "GV$", 50, ""},
    {"SetMonsterVariable", "scrinmv", "mv(", "MV", 8, "MV: Not an Monster script"},
    {"SetMonsterVariableStr", "scrinmvstr", "mv$(", "MV$", 2, "MV$: Not a Monster script"},
};

// Whose variables a kind writes, and what a script must be to mean its own.
struct ObjectVariables {
    using Operand = Identifier;
    static constexpr ScriptKindFlags kOwnerFlag = ObjectScriptFlag;
    static constexpr const char* kNotOwnerScript = "Not an object script";
    static int32_t Owner(const ScriptContext& context) { return context.objectIndex; }
    static bool Lives(int32_t index);
    static std::span<int32_t> Numbers(int32_t owner);
    static std::span<std::string> Strings(int32_t owner);
};
struct MonsterVariables {
    using Operand = MonsterIdentifier;
    static constexpr ScriptKindFlags kOwnerFlag = MonsterScriptFlag;
    static constexpr const char* kNotOwnerScript = "Not a Monster script";
    static int32_t Owner(const ScriptContext& context) { return context.monsterIndex; }
    static bool Lives(int32_t index);
    static std::span<int32_t> Numbers(int32_t owner);
    static std::span<std::string> Strings(int32_t owner);
};
// The level's global variables: no operand.
struct LevelVariables {
    struct Operand {
        std::string ToText() const { return {}; }
    };
    static constexpr ScriptKindFlags kOwnerFlag = 0;
    static constexpr const char* kNotOwnerScript = "";
    static int32_t Owner(const ScriptContext&) { return -1; }
    static bool Lives(int32_t) { return false; }
    static std::span<int32_t> Numbers(int32_t) { return ScriptNumberVariables; }
    static std::span<std::string> Strings(int32_t) { return ScriptStringVariables; }
};

template <class Owner, class ValueHolder, uint32_t Tag, size_t Row>
class VariableAssignment final
    : public ScriptKind<VariableAssignment<Owner, ValueHolder, Tag, Row>, ScriptInstruction> {
  public:
    using Operand = typename Owner::Operand;
    static constexpr bool kNumeric = std::is_same_v<ValueHolder, Function>;
    static constexpr bool kHasTarget = !std::is_same_v<Owner, LevelVariables>;
    static constexpr uint32_t kTag = Tag;
    static constexpr const VariableWords& W = kVariableWords[Row];
    static constexpr const char* kName = W.name;
    static constexpr const char* kHelpKey = W.helpKey;

    uint8_t implicitTarget = 1;
    Operand target;
    Function number;
    ValueHolder value;

    template <class F>
    void Fields(F& f) {
        if constexpr (kHasTarget) f.U8(implicitTarget);
        f.Member(number).Member(value);
        if constexpr (kHasTarget) f.Member(target);
    }

    static constexpr LeadBytes Leads() { return LeadBytes::Word(W.keyword); }
    ScriptResult Parse(std::string_view text, ScriptKindFlags flags) override {
        ParseCursor c(text, flags, kName, kHelpKey);
        c.Keyword(W.keyword) && c.Member(number);
        if constexpr (kHasTarget) {
            if (c.Accept(",")) {
                implicitTarget = 0;
                c.Member(target);
            } else {
                implicitTarget = 1;
                c.Require((flags & Owner::kOwnerFlag) != 0, Owner::kNotOwnerScript);
            }
        }
        c.Expect(")") && c.Expect("=") && c.Member(value);
        return c.Finish(*this);
    }

    std::string ToText() const override {
        std::string text(W.word);
        text.append("(").append(number.ToText());
        if (kHasTarget && !implicitTarget) text.append(",").append(target.ToText());
        return text.append(")=").append(value.ToText());
    }

    IntOutcome Exec(ScriptRun& run) const override {
        IntOutcome owner = -1;
        if constexpr (kHasTarget) owner = implicitTarget ? ImplicitOwner(run) : target.Eval(run);
        if (!owner) return owner;
        const IntOutcome n = CheckNumber(run, number.Eval(run));
        if (!n) return n;
        if constexpr (kNumeric) {
            const IntOutcome v = value.Eval(run);
            if (!v) return v;
            Store(owner.value, n.value, v.value);
        } else {
            ScratchText v;
            if (!value.Append(run, v.Text())) return ScriptFailure();
            StoreText(owner.value, n.value, v.View());
        }
        return 0;
    }

    // The pieces of a run, in their order, for a line kept in compact form: the owner a line
    // without one writes to (the running object or monster; -1 for the level), the variable
    // number as evaluated and checked, and a number stored.
    static IntOutcome ImplicitOwner(ScriptRun& run) {
        if constexpr (kHasTarget) {
            const int32_t owner = Owner::Owner(run.context);
            if (!Owner::Lives(owner)) return run.Fail(W.noOwner);
            return owner;
        }
        return -1;
    }
    static IntOutcome CheckNumber(ScriptRun& run, IntOutcome n) {
        if (!n) return n;
        if (n.value < 1 || n.value > W.last) [[unlikely]]
            return OutOfRange(run, n.value);
        return n;
    }
    static void Store(int32_t owner, int32_t n, int32_t v) requires kNumeric {
        Owner::Numbers(owner)[size_t(n - 1)] = v;
    }
    static void StoreText(int32_t owner, int32_t n, std::string_view v) requires(!kNumeric) {
        Owner::Strings(owner)[size_t(n - 1)].assign(v);
    }

  private:
    [[gnu::noinline]] static ScriptFailure OutOfRange(ScriptRun& run, int32_t n) {
        return run.Fail(W.word, ": Variable number out of range 1-", W.last, " (was ", n, ")");
    }
};

using SetObjectVariable = VariableAssignment<ObjectVariables, Function, MakeTag("SObV"), 0>;
using SetGlobalVariable = VariableAssignment<LevelVariables, Function, MakeTag("SGlV"), 1>;
using SetObjectVariableStr =
    VariableAssignment<ObjectVariables, StringFunction, MakeTag("SOb$"), 2>;
using SetGlobalVariableStr = VariableAssignment<LevelVariables, StringFunction, MakeTag("SGl$"), 3>;
using SetMonsterVariable = VariableAssignment<MonsterVariables, Function, MakeTag("SMoV"), 4>;
using SetMonsterVariableStr =
    VariableAssignment<MonsterVariables, StringFunction, MakeTag("SMo$"), 5>;
