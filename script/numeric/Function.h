#pragma once

// A numeric expression: the holder of one Value node of the 34 numeric kinds. Record "Func":
// tag, version 0, i32 kind (0 when empty), then the node's own record.

#include "base/records/RecordStream.h"
#include "script/core/ScriptHolder.h"
#include "script/core/ScriptNodes.h"

class Function final : public ScriptHolder<Function, Value> {
  public:
    static constexpr uint32_t kTag = MakeTag("Func");
    static constexpr HolderRules kRules = HolderRules::Expression;
    static constexpr const char* kNoMatch = "Expected function or number";
    static constexpr const char* kNoNode =
        "Internal Error: Function doesn't have an associated Value";

    // The 34 kinds and the order in which Parse tries them.
    static const KindTable<Value>& Kinds();

    // An integer literal made by code, for an operand that a script may leave out.
    static Function Literal(int32_t value);
};
