#pragma once

// Helpers of the condition tests: parsing into a holder, and a probe condition that counts its
// evaluations and answers a result fixed by the test, to show which operands a kind touches.

#include <gtest/gtest.h>

#include <memory>
#include <span>
#include <string>

#include "script/conditions/BoolFunction.h"
#include "script/core/ScriptKind.h"

namespace condition_test {

inline const ScriptContext kNoOwner;

inline BoolFunction Parsed(const std::string& text, ScriptKindFlags flags = 0) {
    BoolFunction h;
    const ScriptResult r = h.Parse(text, flags);
    EXPECT_EQ(r.status, 0) << text << ": " << r.message << " at " << r.number;
    return h;
}

// A node of any expression family that answers a fixed result and counts its evaluations.
template <class Base>
class ProbeNode final : public ScriptKind<ProbeNode<Base>, Base> {
  public:
    static constexpr uint32_t kTag = MakeTag("Prb%");
    ScriptResult answer;
    int* calls = nullptr;
    ScriptResult Evaluate(const ScriptContext&) const override {
        if (calls) ++*calls;
        return answer;
    }
};

// A holder of a probe that answers `answer` and counts its evaluations in `calls`.
template <class Holder = BoolFunction, class Base = BoolValue>
Holder ProbeHolder(ScriptResult answer, int* calls) {
    auto node = std::make_unique<ProbeNode<Base>>();
    node->answer = std::move(answer);
    node->calls = calls;
    Holder h;
    h.Set(1, std::move(node));
    return h;
}

// A probe's failure, with every field set so that "unchanged" can be seen.
inline ScriptResult ProbeFailure(const std::string& message) {
    ScriptResult r(17, message);
    r.text = "probe text";
    return r;
}

// One row of a parse table: the text, the result expected of the holder, the kind it then
// holds, its canonical text and its kept text.
struct ParseCase {
    const char* text;
    int status;
    const char* message;
    int number;
    const char* help;
    int32_t kind;
    const char* printed;
    const char* kept;
};

inline void CheckParseTable(std::span<const ParseCase> cases) {
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        BoolFunction h;
        const ScriptResult r = h.Parse(c.text, 0);
        EXPECT_EQ(r.status, c.status);
        EXPECT_EQ(r.message, c.message);
        EXPECT_EQ(r.number, c.number);
        EXPECT_EQ(r.text, c.help);
        EXPECT_EQ(h.Kind(), c.kind);
        EXPECT_EQ(h.ToText(), c.printed);
        if (!h.Empty()) {
            EXPECT_EQ(h.GetNode()->keptText, c.kept);
        }
    }
}

// A kind's answer to a text that is not its own: its miss message and number 0.
struct MissCase {
    std::unique_ptr<BoolValue> node;
    const char* text;
    const char* miss;
};

inline void CheckMisses(std::span<const MissCase> cases) {
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const ScriptResult r = c.node->Parse(c.text, 0);
        EXPECT_EQ(r.status, 1);
        EXPECT_EQ(r.message, c.miss);
        EXPECT_EQ(r.number, 0);
    }
}

// A condition's text and the truth value it evaluates to.
struct ValueCase {
    const char* text;
    int32_t value;
};

inline void CheckValues(std::span<const ValueCase> cases) {
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const ScriptResult r = Parsed(c.text).Evaluate(kNoOwner);
        EXPECT_EQ(r.status, 0) << r.message;
        EXPECT_EQ(r.number, c.value);
        EXPECT_EQ(r.message, "");
        EXPECT_EQ(r.text, "");
    }
}

// A kind of two operands, each a probe of holder type H answering `good` or a failure: the
// first failure is the result, unchanged, and a failing first operand keeps the second from
// being evaluated.
template <class Kind, class Holder, class Base>
void CheckFailingOperands(const ScriptResult& good) {
    const struct {
        bool firstFails, secondFails;
        int secondCalls;
        const char* message;
    } cases[] = {
        {true, false, 0, "first failed"},
        {true, true, 0, "first failed"},
        {false, true, 1, "second failed"},
    };
    for (const auto& c : cases) {
        int callsA = 0, callsB = 0;
        Kind node;
        node.first =
            ProbeHolder<Holder, Base>(c.firstFails ? ProbeFailure("first failed") : good, &callsA);
        node.second = ProbeHolder<Holder, Base>(
            c.secondFails ? ProbeFailure("second failed") : good, &callsB);
        const ScriptResult r = node.Evaluate(kNoOwner);
        EXPECT_EQ(callsA, 1);
        EXPECT_EQ(callsB, c.secondCalls);
        EXPECT_EQ(r.status, 1);
        EXPECT_EQ(r.message, c.message);
        EXPECT_EQ(r.number, 17);
        EXPECT_EQ(r.text, "probe text");
    }
}

}  // namespace condition_test
