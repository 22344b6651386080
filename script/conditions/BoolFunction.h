#pragma once

// A condition: the holder of one BoolValue node of the 44 condition kinds. Record "Fun%": tag,
// version 0, i32 kind (0 when empty), then the node's own record. Evaluating gives number 1
// (true) or 0 (false), or the failure of the node.

#include <memory>

#include "base/records/RecordStream.h"
#include "script/conditions/ComparisonTrials.h"
#include "script/core/ScriptHolder.h"
#include "script/core/ScriptNodes.h"

class BoolFunction final : public ScriptHolder<BoolFunction, BoolValue> {
  public:
    static constexpr uint32_t kTag = MakeTag("Fun%");
    static constexpr HolderRules kRules = HolderRules::Expression;
    static constexpr const char* kNoMatch = "Expected condition";
    static constexpr const char* kNoNode =
        "Internal Error: BoolFunction doesn't have an associated BoolValue";
    // The comparisons read their first operand once for the six of them.
    using Trials = ComparisonTrials;

    // The 44 kinds and the order in which Parse tries them.
    static const KindTable<BoolValue>& Kinds();
    // The faster form of a condition's tree (ConditionProgram.h), or none.
    static std::unique_ptr<HolderPlan> MakePlan(const BoolFunction& condition);
};
