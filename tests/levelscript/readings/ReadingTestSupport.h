#pragma once

// The tables the reading tests are written in: a text parsed in a kind of script, or a text
// evaluated for an owner in the small level of ReadingWorldFixture.

#include <gtest/gtest.h>

#include <set>
#include <span>
#include <string>

#include "script/corpus/ParseCase.h"
#include "support/ReadingWorldFixture.h"

namespace reading_test {

// The kind codes of the readings, by family.
inline const std::set<int32_t> kNumberReadings = {2,  3,  4,  7,  8,  9,  10, 11, 12,
                                                  13, 14, 15, 16, 17, 18, 19, 23, 24,
                                                  26, 27, 28, 29, 30, 31, 32, 33, 34};
inline const std::set<int32_t> kStringReadings = {4, 5, 6, 10, 11, 12, 13, 14, 15, 16, 18, 19, 20};
// Every condition but the logical ones and the comparisons.
inline const std::set<int32_t> kConditionReadings = {7,  8,  9,  13, 14, 15, 16, 17, 18, 19, 20,
                                                     21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31,
                                                     32, 36, 37, 38, 39, 40, 41, 42, 43, 44};

// A text, the owner it runs for, and what it gives: a failure's message, or else the number
// (numbers and conditions) or the text (strings).
struct EvalCase {
    const char* text;
    ScriptContext context;
    const char* failure;  // "" for a success
    int32_t number = 0;
    const char* value = "";
};

template <class H>
void CheckEvaluations(std::span<const EvalCase> cases) {
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const ScriptResult r = script_world::Evaluated<H>(c.text, c.context);
        EXPECT_EQ(r.message, c.failure);
        EXPECT_EQ(r.status, c.failure[0] ? 1 : 0);
        EXPECT_EQ(r.number, c.failure[0] ? 0 : c.number);
        EXPECT_EQ(r.text, c.value);
    }
}

template <class H>
void CheckParses(std::span<const ParseCase> cases) {
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        ExpectHolderParse<H>(c);
    }
}

}  // namespace reading_test
