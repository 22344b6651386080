/*
 * Builds the fuzz target table once from the record and script target files, and looks targets up
 * by name.
 */
#include "fuzz/FuzzTargets.h"

#include "fuzz/FuzzTargetsTable.h"

const std::vector<FuzzTarget>& FuzzTargets() {
    // As a function-local static the vector is built on first use only, so the pointers
    // FindFuzzTarget returns stay valid.
    static const std::vector<FuzzTarget> targets = [] {
        std::vector<FuzzTarget> all;
        AddRecordTargets(all);
        AddScriptTargets(all);
        return all;
    }();
    return targets;
}

// A linear search that gives nullptr when no name matches.
const FuzzTarget* FindFuzzTarget(std::string_view name) {
    for (const auto& target : FuzzTargets())
        if (name == target.name) return &target;
    return nullptr;
}
