#pragma once

// Helpers of the string expression tests.

#include <gtest/gtest.h>

#include <string>

#include "script/string/StringFunction.h"

namespace string_tests {

inline const ScriptContext kNoOwner;

// A holder parsed from `text`, which must parse.
inline StringFunction Parsed(const std::string& text, ScriptKindFlags flags = 0) {
    StringFunction h;
    const ScriptResult r = h.Parse(text, flags);
    EXPECT_EQ(r.status, 0) << text << ": " << r.message << " at " << r.number;
    return h;
}

// The result of parsing `text` and evaluating it.
inline ScriptResult Evaluated(const std::string& text) {
    return Parsed(text).Evaluate(kNoOwner);
}

// A literal of `n` copies of `c`, as script text.
inline std::string Quoted(size_t n, char c = 'x') {
    return '"' + std::string(n, c) + '"';
}

}  // namespace string_tests
