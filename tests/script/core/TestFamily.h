/*
 * Declares a value holder with four kinds and a line holder with two. Each holder gives its tag,
 * its rules, a message for text no kind matches, a message for an empty holder, and its kind
 * table. Each kind parses through a ParseCursor chain joined by &&, so later steps are skipped
 * once one fails, and then hands itself to Finish. Fields lists the stored members in the order
 * they are saved and loaded.
 */
#pragma once

// A tiny script family for testing the framework on its own: an expression holder with a few
// kinds of the common shapes, and a statement holder with a blank line and a Stop.

#include <array>
#include <string>

#include "script/core/ParseCursor.h"
#include "script/core/ScriptHolder.h"
#include "script/core/ScriptKind.h"

class TestValue : public ExpressionNode<TestValue> {};

class TestHolder final : public ScriptHolder<TestHolder, TestValue> {
  public:
    static constexpr uint32_t kTag = MakeTag("Tst#");
    static constexpr HolderRules kRules = HolderRules::Expression;
    static constexpr const char* kNoMatch = "Expected test value";
    static constexpr const char* kNoNode = "Internal Error: TestHolder is empty";
    static const KindTable<TestValue>& Kinds();
};

// Kind 1, "Halt": a keyword alone; evaluates to 7.
class Halt final : public ScriptKind<Halt, TestValue> {
  public:
    static constexpr uint32_t kTag = MakeTag("Halt");
    ScriptResult Parse(std::string_view text, ScriptKindFlags flags) override {
        ParseCursor c(text, flags, "Halt", "testhalt");
        c.Keyword("halt");
        return c.Finish(*this);
    }
    std::string ToText() const override { return "Halt"; }
    ScriptResult Evaluate(const ScriptContext&) const override { return ScriptResult(7); }
};

// Kind 2, "Pair(a,b)" or "Swap(a,b)": two operands; stored as its choice, then b before a.
class Pair final : public ScriptKind<Pair, TestValue> {
  public:
    static constexpr uint32_t kTag = MakeTag("Pair");
    int32_t swapped = 0;
    TestHolder a, b;
    template <class F>
    void Fields(F& f) {
        // The stored order is swapped, then b, then a, which is not the text order a,b. Saving and
        // loading both follow this list.
        f.I32(swapped).Member(b).Member(a);
    }
    ScriptResult Parse(std::string_view text, ScriptKindFlags flags) override {
        static constexpr std::array<ParseCursor::Choice, 2> kWords{
            {{"pair(", "testpair"}, {"swap(", "testswap"}}};
        ParseCursor c(text, flags, "Pair", "testpairs");
        // KeywordOf sets swapped to the index of the word that matched: 0 for "pair(" and 1 for
        // "swap(". ToText reads it back the same way.
        c.KeywordOf(std::span(kWords), swapped) && c.Member(a) && c.Expect(",") && c.Member(b) &&
            c.Expect(")");
        return c.Finish(*this);
    }
    std::string ToText() const override {
        return std::string(swapped ? "Swap(" : "Pair(") + a.ToText() + "," + b.ToText() + ")";
    }
    ScriptResult Evaluate(const ScriptContext& context) const override {
        ScriptResult left = a.Evaluate(context);
        // An error in an operand is returned as it is, and the left one is checked first.
        // Pair(Halt,Pair(Halt,Halt)) gives 7*10 + 77 = 147; with Swap, b comes first, giving 77*10
        // + 7 = 777.
        if (left.status) return left;
        ScriptResult right = b.Evaluate(context);
        if (right.status) return right;
        return ScriptResult(swapped ? right.number * 10 + left.number
                                    : left.number * 10 + right.number);
    }
};

// Kind 4, "Needy": allowed only in object scripts.
class Needy final : public ScriptKind<Needy, TestValue> {
  public:
    static constexpr uint32_t kTag = MakeTag("Need");
    ScriptResult Parse(std::string_view text, ScriptKindFlags flags) override {
        ParseCursor c(text, flags, "Needy", "testneedy");
        // The flag is checked only after the keyword matched. Without ObjectScriptFlag the parse
        // fails with "Not an object script".
        c.Keyword("needy") && c.Require(flags & ObjectScriptFlag, "Not an object script");
        return c.Finish(*this);
    }
    std::string ToText() const override { return "Needy"; }
};

// Kind 5, "a=b": no keyword; only a failing second operand is an error.
class Same final : public ScriptKind<Same, TestValue> {
  public:
    static constexpr uint32_t kTag = MakeTag("Same");
    TestHolder a, b;
    template <class F>
    void Fields(F& f) {
        f.Member(a).Member(b);
    }
    ScriptResult Parse(std::string_view text, ScriptKindFlags flags) override {
        ParseCursor c(text, flags, "Same", "testsame");
        c.Member(a) && c.Expect("=") && c.Member(b);
        return c.Finish(*this);
    }
    std::string ToText() const override { return a.ToText() + "=" + b.ToText(); }
};

// The statement side: kind 0 a blank line, kind 1 Stop.
class TestLine final : public ScriptHolder<TestLine, ScriptInstruction> {
  public:
    static constexpr uint32_t kTag = MakeTag("TLin");
    static constexpr HolderRules kRules = HolderRules::Statement;
    static constexpr const char* kNoMatch = "Unrecognised instruction";
    static constexpr const char* kNoNode = "Internal Error: line without instruction";
    static const KindTable<ScriptInstruction>& Kinds();
};

class Blank final : public ScriptKind<Blank, ScriptInstruction> {
  public:
    static constexpr uint32_t kTag = MakeTag("Nop_");
    ScriptResult Parse(std::string_view text, ScriptKindFlags flags) override {
        ParseCursor c(text, flags, "Nop", "");
        // The parse succeeds only when the cursor is at the end of the text. A failure adds no
        // message of its own.
        c.Require(c.AtEnd(), "");
        return c.Finish(*this);
    }
};

class TestStop final : public ScriptKind<TestStop, ScriptInstruction> {
  public:
    static constexpr uint32_t kTag = MakeTag("Stop");
    ScriptResult Parse(std::string_view text, ScriptKindFlags flags) override {
        ParseCursor c(text, flags, "Stop", "scrinstop");
        c.Keyword("stop");
        return c.Finish(*this);
    }
    std::string ToText() const override { return "Stop"; }
    ScriptResult Execute(const ScriptContext&) const override {
        // A ScriptResult built from a string is a failure, so Stop ends a run through a failing
        // result with the message "STOP".
        return ScriptResult(std::string("STOP"));
    }
};
