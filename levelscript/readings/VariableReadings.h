#pragma once

// The script variables read back: 200 global numbers GV(n) and 50 global strings GV$(n), eight
// numbers OV(n) and two strings OV$(n) in every object, eight numbers MV(n) and two strings
// MV$(n) in every monster. n is an expression, evaluated each time; OV and MV name their
// object or monster after a comma, or, bare, mean the one whose script runs.

#include "levelscript/readings/ReadingShapes.h"

namespace variable_readings {
IntOutcome GlobalNumber(ScriptRun& run, int32_t owner, int32_t slot);
IntOutcome ObjectNumber(ScriptRun& run, int32_t owner, int32_t slot);
IntOutcome MonsterNumber(ScriptRun& run, int32_t owner, int32_t slot);
bool GlobalString(ScriptRun& run, std::string& out, int32_t owner, int32_t slot);
bool ObjectString(ScriptRun& run, std::string& out, int32_t owner, int32_t slot);
bool MonsterString(ScriptRun& run, std::string& out, int32_t owner, int32_t slot);

using NumberRow = VariableRow<VariableNumberRead>;
using TextRow = VariableRow<VariableTextRead>;
inline constexpr NumberRow kGlobalVariable{
    {MakeTag("GlVa"), "GlobalVariable", "gv(", "GV(", "valgv"}, {"GV", 200}, GlobalNumber};
inline constexpr NumberRow kObjectVariable{
    {MakeTag("ObVa"), "ObjectVariable", "ov(", "OV(", "valov"}, {"OV", 8}, ObjectNumber};
inline constexpr NumberRow kMonsterVariable{
    {MakeTag("MoVa"), "MonsterVariable", "mv(", "MV(", "valmv"}, {"MV", 8}, MonsterNumber};
inline constexpr TextRow kGlobalVariableStr{
    {MakeTag("GlV$"), "GlobalVariableStr", "gv$(", "GV$(", "strgv"}, {"GV$", 50}, GlobalString};
inline constexpr TextRow kObjectVariableStr{
    {MakeTag("ObV$"), "ObjectVariableStr", "ov$(", "OV$(", "strov"}, {"OV$", 2}, ObjectString};
inline constexpr TextRow kMonsterVariableStr{
    {MakeTag("MoV$"), "MonsterVariableStr", "mv$(", "MV$(", "strmv"}, {"MV$", 2}, MonsterString};
}  // namespace variable_readings

using GlobalVariable = GlobalVariableReading<Value, variable_readings::kGlobalVariable>;
using ObjectVariable = OwnedVariableReading<Value, ObjectOwner, variable_readings::kObjectVariable>;
using MonsterVariable =
    OwnedVariableReading<Value, MonsterOwner, variable_readings::kMonsterVariable>;
using GlobalVariableStr = GlobalVariableReading<StringValue, variable_readings::kGlobalVariableStr>;
using ObjectVariableStr =
    OwnedVariableReading<StringValue, ObjectOwner, variable_readings::kObjectVariableStr>;
using MonsterVariableStr =
    OwnedVariableReading<StringValue, MonsterOwner, variable_readings::kMonsterVariableStr>;
