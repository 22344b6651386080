#pragma once

// The names a script reads out of the running game: an object's or a monster's own name and
// its type's, a monster's script entry and its four priorities as letters (F, B, L, R), the
// floor and surface of a cell, the player's name and the level's. Every result keeps to the
// length of a script string (the holder takes back a longer one).

#include "levelscript/readings/ReadingShapes.h"

namespace name_readings {
using IndexText = bool (*)(ScriptRun& run, std::string& out, int32_t index);
using CellText = bool (*)(ScriptRun& run, std::string& out, int32_t x, int32_t y);

bool ObjectName(ScriptRun& run, std::string& out, int32_t object);
bool MonsterName(ScriptRun& run, std::string& out, int32_t monster);
bool ObjectTypeName(ScriptRun& run, std::string& out, int32_t object);
bool MonsterTypeName(ScriptRun& run, std::string& out, int32_t monster);
bool MonsterScriptName(ScriptRun& run, std::string& out, int32_t monster);
bool MonsterPriorities(ScriptRun& run, std::string& out, int32_t monster);
bool FloorTypeName(ScriptRun& run, std::string& out, int32_t x, int32_t y);
bool SurfaceTypeName(ScriptRun& run, std::string& out, int32_t x, int32_t y);
bool PlayerName(ScriptRun& run, std::string& out);
bool LevelName(ScriptRun& run, std::string& out);

inline constexpr ReadingRow<IndexText> kObjectName{
    {MakeTag("ObN$"), "ObjectNameStr", "oname$(", "OName$(", "stroname"}, ObjectName};
inline constexpr ReadingRow<IndexText> kMonsterName{
    {MakeTag("MoN$"), "MonsterNameStr", "mname$(", "MName$(", "strmname"}, MonsterName};
inline constexpr ReadingRow<IndexText> kObjectType{
    {MakeTag("ObT$"), "ObjectTypeStr", "otype$(", "OType$(", "strotype"}, ObjectTypeName};
inline constexpr ReadingRow<IndexText> kMonsterType{
    {MakeTag("MoT$"), "MonsterTypeStr", "mtype$(", "MType$(", "strmtype"}, MonsterTypeName};
inline constexpr ReadingRow<IndexText> kMonsterScript{
    {MakeTag("MoS$"), "MonsterScriptStr", "mscript$(", "MScript$(", "strmscript"},
    MonsterScriptName};
inline constexpr ReadingRow<IndexText> kMonsterPriority{
    {MakeTag("MPr$"), "MonsterPriorityStr", "mpriority$(", "MPriority$(", "strmpriority"},
    MonsterPriorities};
inline constexpr ReadingRow<CellText> kFloorType{
    {MakeTag("FlT$"), "FloorTypeStr", "ftype$(", "FType$(", "strftype"}, FloorTypeName};
inline constexpr ReadingRow<CellText> kSurfaceType{
    {MakeTag("SuT$"), "SurfaceTypeStr", "stype$(", "SType$(", "strstype"}, SurfaceTypeName};
inline constexpr ReadingRow<TextRead> kPlayerName{
    {MakeTag("PNa$"), "PlayerNameStr", "playername$", "PlayerName$", "strplayername"}, PlayerName};
inline constexpr ReadingRow<TextRead> kLevelName{
    {MakeTag("LNa$"), "LevelNameStr", "levelname$", "LevelName$", "strlevelname"}, LevelName};
}  // namespace name_readings

using ObjectNameStr = OperandReading<StringValue, Identifier, name_readings::kObjectName>;
using MonsterNameStr = OperandReading<StringValue, MonsterIdentifier, name_readings::kMonsterName>;
using ObjectTypeStr = OperandReading<StringValue, Identifier, name_readings::kObjectType>;
using MonsterTypeStr = OperandReading<StringValue, MonsterIdentifier, name_readings::kMonsterType>;
using MonsterScriptStr =
    OperandReading<StringValue, MonsterIdentifier, name_readings::kMonsterScript>;
using MonsterPriorityStr =
    OperandReading<StringValue, MonsterIdentifier, name_readings::kMonsterPriority>;
using FloorTypeStr = CellReading<StringValue, name_readings::kFloorType>;
using SurfaceTypeStr = CellReading<StringValue, name_readings::kSurfaceType>;
using PlayerNameStr = PlainReading<StringValue, name_readings::kPlayerName>;
using LevelNameStr = PlainReading<StringValue, name_readings::kLevelName>;
