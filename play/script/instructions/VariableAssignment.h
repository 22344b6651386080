/*
 * One template parses, prints, serializes and runs all six assignments. Each row struct supplies
 * its tag, texts, keyword, highest variable number and variable array, and inherits from an owner
 * struct how the owner is found and checked. Parse records whether the owner was written or
 * implied. Exec then finds the owner, evaluates and range-checks the variable number, evaluates
 * the value and writes slot n-1.
 */
#pragma once

// The six assignments to script variables: GV(n)=value and GV$(n)=string for the level's global
// variables, OV(n)=value and OV$(n)=string for an object's, MV(n)=value and MV$(n)=string for a
// monster's. The object and monster forms may name their owner after the number ("OV(1,wine)=0");
// without it they mean the object or monster that runs the script. One template, a row each.

#include <array>
#include <string>
#include <type_traits>

#include "play/script/instructions/InstructionRun.h"
#include "play/script/operands/Identifier.h"
#include "play/script/operands/MonsterIdentifier.h"
#include "script/core/ParseCursor.h"
#include "script/core/ScriptKind.h"
#include "script/numeric/Function.h"
#include "script/string/StringFunction.h"

// The operand of the global kinds: none.
struct NoOperand {
    std::string ToText() const { return {}; }
};

// Evaluates the value of an assignment: a number or a string.
inline bool EvaluateValue(const Function& f, ScriptRun& run, int32_t& v) {
    return EvalInto(f, run, v);
}
inline bool EvaluateValue(const StringFunction& f, ScriptRun& run, std::string& v) {
    return EvalText(f, run, v);
}

// Traits is one of the row structs below; all behaviour that differs between the six kinds comes
// from its static members.
template <class Traits>
class VariableAssignment final : public ScriptKind<VariableAssignment<Traits>, ScriptInstruction> {
  public:
    using Operand = typename Traits::Operand;
    using ValueHolder = typename Traits::Value;
    using Stored = std::conditional_t<std::is_same_v<ValueHolder, Function>, int32_t, std::string>;
    // The global rows use NoOperand, so for them every owner step in Fields, Parse, ToText and
    // Exec is compiled out.
    static constexpr bool kHasTarget = !std::is_same_v<Operand, NoOperand>;
    static constexpr uint32_t kTag = Traits::kTag;

    // 1 when the owner comes from the running script's context, 0 when it was written after the
    // number.
    uint8_t implicitTarget = 1;
    Operand target;
    Function number;
    ValueHolder value;

    template <class F>
    void Fields(F& f) {
        // F visits the implicit flag, the number, the value and then the owner, in that order; the
        // global kinds visit only the number and the value.
        if constexpr (kHasTarget) f.U8(implicitTarget);
        f.Member(number).Member(value);
        if constexpr (kHasTarget) f.Member(target);
    }

    ScriptResult Parse(std::string_view text, ScriptKindFlags flags) override {
        ParseCursor c(text, flags, Traits::kName, Traits::kHelpKey);
        c.Keyword(Traits::kKeyword) && c.Member(number);
        if constexpr (kHasTarget) {
            // Without a comma the owner is implied, which the Require allows only when the script
            // kind carries the row's owner flag; OV(1)=0 therefore parses only in object scripts.
            if (c.Accept(",")) {
                implicitTarget = 0;
                c.Member(target);
            } else {
                implicitTarget = 1;
                c.Require((flags & Traits::kOwnerFlag) != 0, Traits::kNotOwnerScript);
            }
        }
        // The closing parenthesis comes after the optional owner, because the keyword already
        // holds the opening one.
        c.Expect(")") && c.Expect("=") && c.Member(value);
        return c.Finish(*this);
    }

    std::string ToText() const override {
        std::string text = std::string(Traits::kText) + number.ToText();
        // The owner is printed only when it was written, so a parsed line prints back in the same
        // form.
        if (kHasTarget && !implicitTarget) text.append(",").append(target.ToText());
        return text + ")=" + value.ToText();
    }

    IntOutcome Exec(ScriptRun& run) const override {
        int32_t owner = -1, n = 0;
        if constexpr (kHasTarget) {
            // Only an implied owner is passed through Lives; an explicit owner's index is used as
            // the operand gives it.
            if (implicitTarget) {
                owner = Traits::Owner(run.context);
                if (!Traits::Lives(owner)) return run.Fail(Traits::kNoOwner);
            } else if (!EvalInto(target, run, owner)) {
                return ScriptFailure();
            }
        }
        if (!EvalInto(number, run, n)) return ScriptFailure();
        // Checked before the value is evaluated, so a bad number fails without evaluating it;
        // GV(201)=5 fails with "GV: Variable number out of range 1-200 (was 201)".
        if (n < 1 || n > Traits::kLast)
            return run.Fail(Traits::kRange, Traits::kLast, " (was ", n, ")");
        // Stored is int32_t for a Function value and std::string for a StringFunction value, which
        // picks the matching EvaluateValue overload.
        Stored v{};
        if (!EvaluateValue(value, run, v)) return ScriptFailure();
        // Script numbers are 1-based, so slot n-1 is written; OV(8) writes the last of the eight
        // slots.
        Traits::Variables(owner)[size_t(n - 1)] = std::move(v);
        return 0;
    }
};

// Whose variables a row writes.
struct ObjectOwner {
    using Operand = Identifier;
    // A script may leave the owner out only when its kind includes this flag.
    static constexpr ScriptKindFlags kOwnerFlag = ObjectScriptFlag;
    static constexpr const char* kNotOwnerScript = "Not an object script";
    static int32_t Owner(const ScriptContext& context) { return context.objectIndex; }
    static bool Lives(int32_t index);
};
struct MonsterOwner {
    using Operand = MonsterIdentifier;
    static constexpr ScriptKindFlags kOwnerFlag = MonsterScriptFlag;
    static constexpr const char* kNotOwnerScript = "Not a Monster script";
    static int32_t Owner(const ScriptContext& context) { return context.monsterIndex; }
    static bool Lives(int32_t index);
};
struct LevelOwner {
    using Operand = NoOperand;
    // These members fill the owner shape only: with kHasTarget false, Exec never calls Owner or
    // Lives and passes owner -1 to Variables, which ignores it.
    static constexpr ScriptKindFlags kOwnerFlag = 0;
    static constexpr const char* kNotOwnerScript = "";
    static int32_t Owner(const ScriptContext&) { return -1; }
    static bool Lives(int32_t) { return false; }
};

// kLast must not exceed the size of the array Variables returns, since Exec writes slot n-1 after
// checking only that n is at most kLast.
struct ObjectNumberRow : ObjectOwner {
    using Value = Function;
    static constexpr uint32_t kTag = MakeTag("SObV");
    static constexpr const char* kName = "SetObjectVariable";
    static constexpr const char* kHelpKey = "scrinov";
    static constexpr const char* kKeyword = "ov(";
    static constexpr const char* kText = "OV(";
    static constexpr int32_t kLast = 8;
    static constexpr const char* kNoOwner = "OV: Not an object script";
    static constexpr const char* kRange = "OV: Variable number out of range 1-";
    static std::array<int32_t, 8>& Variables(int32_t owner);
};
// The global rows share one array per value kind for the whole level, whatever script runs the
// assignment.
struct GlobalNumberRow : LevelOwner {
    using Value = Function;
    static constexpr uint32_t kTag = MakeTag("SGlV");
    static constexpr const char* kName = "SetGlobalVariable";
    static constexpr const char* kHelpKey = "scringv";
    static constexpr const char* kKeyword = "gv(";
    static constexpr const char* kText = "GV(";
    static constexpr int32_t kLast = 200;
    static constexpr const char* kNoOwner = "";
    static constexpr const char* kRange = "GV: Variable number out of range 1-";
    static std::array<int32_t, 200>& Variables(int32_t owner);
};
struct ObjectStringRow : ObjectOwner {
    using Value = StringFunction;
    static constexpr uint32_t kTag = MakeTag("SOb$");
    static constexpr const char* kName = "SetObjectVariableStr";
    static constexpr const char* kHelpKey = "scrinovstr";
    static constexpr const char* kKeyword = "ov$(";
    static constexpr const char* kText = "OV$(";
    static constexpr int32_t kLast = 2;
    static constexpr const char* kNoOwner = "OV$: Not an object script";
    static constexpr const char* kRange = "OV$: Variable number out of range 1-";
    static std::array<std::string, 2>& Variables(int32_t owner);
};
struct GlobalStringRow : LevelOwner {
    using Value = StringFunction;
    static constexpr uint32_t kTag = MakeTag("SGl$");
    static constexpr const char* kName = "SetGlobalVariableStr";
    static constexpr const char* kHelpKey = "scringvstr";
    static constexpr const char* kKeyword = "gv$(";
    static constexpr const char* kText = "GV$(";
    static constexpr int32_t kLast = 50;
    static constexpr const char* kNoOwner = "";
    static constexpr const char* kRange = "GV$: Variable number out of range 1-";
    static std::array<std::string, 50>& Variables(int32_t owner);
};
struct MonsterNumberRow : MonsterOwner {
    using Value = Function;
    static constexpr uint32_t kTag = MakeTag("SMoV");
    static constexpr const char* kName = "SetMonsterVariable";
    static constexpr const char* kHelpKey = "scrinmv";
    static constexpr const char* kKeyword = "mv(";
    static constexpr const char* kText = "MV(";
    static constexpr int32_t kLast = 8;
    static constexpr const char* kNoOwner = "MV: Not an Monster script";
    static constexpr const char* kRange = "MV: Variable number out of range 1-";
    static std::array<int32_t, 8>& Variables(int32_t owner);
};
struct MonsterStringRow : MonsterOwner {
    using Value = StringFunction;
    static constexpr uint32_t kTag = MakeTag("SMo$");
    static constexpr const char* kName = "SetMonsterVariableStr";
    static constexpr const char* kHelpKey = "scrinmvstr";
    static constexpr const char* kKeyword = "mv$(";
    static constexpr const char* kText = "MV$(";
    static constexpr int32_t kLast = 2;
    static constexpr const char* kNoOwner = "MV$: Not a Monster script";
    static constexpr const char* kRange = "MV$: Variable number out of range 1-";
    static std::array<std::string, 2>& Variables(int32_t owner);
};

using SetObjectVariable = VariableAssignment<ObjectNumberRow>;
using SetGlobalVariable = VariableAssignment<GlobalNumberRow>;
using SetObjectVariableStr = VariableAssignment<ObjectStringRow>;
using SetGlobalVariableStr = VariableAssignment<GlobalStringRow>;
using SetMonsterVariable = VariableAssignment<MonsterNumberRow>;
using SetMonsterVariableStr = VariableAssignment<MonsterStringRow>;
