#pragma once

// Helpers of the condition tests: parsing into a holder, and a probe condition that counts its
// evaluations and answers a result fixed by the test, to show which operands a kind touches.

#include <gtest/gtest.h>

#include <memory>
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

class Probe final : public ScriptKind<Probe, BoolValue> {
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
inline BoolFunction ProbeHolder(ScriptResult answer, int* calls) {
    auto node = std::make_unique<Probe>();
    node->answer = std::move(answer);
    node->calls = calls;
    BoolFunction h;
    h.Set(1, std::move(node));
    return h;
}

// A probe's failure, with every field set so that "unchanged" can be seen.
inline ScriptResult ProbeFailure(const std::string& message) {
    ScriptResult r(17, message);
    r.text = "probe text";
    return r;
}

}  // namespace condition_test
