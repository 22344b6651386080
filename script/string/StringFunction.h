#pragma once

// A string expression: the holder of one StringValue node of the 20 string kinds. Record
// "Fun$": tag, version 0, i32 kind (0 when empty), then the node's own record. A string value
// travels in the text of the result that Evaluate gives, at most 999 bytes long.

#include <string>
#include <string_view>

#include "base/records/RecordStream.h"
#include "script/core/ScriptHolder.h"
#include "script/core/ScriptNodes.h"

class StringLiteral;

class StringFunction final : public ScriptHolder<StringFunction, StringValue> {
  public:
    static constexpr uint32_t kTag = MakeTag("Fun$");
    static constexpr HolderRules kRules = HolderRules::Expression;
    static constexpr const char* kNoMatch = "Expected string or string-returning function";
    static constexpr const char* kNoNode =
        "Internal Error: String Function doesn't have an associated String Value";

    // The 20 kinds and the order in which Parse tries them.
    static const KindTable<StringValue>& Kinds();

    // Holds a copy of `literal` as kind 1 (the name holder of a freshly loaded identifier).
    void SetStringLiteral(const StringLiteral& literal);

    // A string literal made by code.
    static StringFunction Literal(std::string value);
};

// The values of two strings, first then second, as views: literals where they lie, the others
// evaluated into `scratch`. False on the first failure.
inline bool ViewBoth(ScriptRun& run, ScratchText& scratch, const StringFunction& first,
                     const StringFunction& second, std::string_view& a, std::string_view& b) {
    const size_t start = scratch.Size();
    if (!first.View(run, scratch, a)) return false;
    const bool evaluated = scratch.Size() != start;
    if (!second.View(run, scratch, b)) return false;
    if (evaluated) a = scratch.View(start, a.size());  // the buffer may have moved since
    return true;
}
