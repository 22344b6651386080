#pragma once

// The names a script reads out of the running game: an object's or a monster's own name and
// its type's, a monster's script entry and its four priorities as letters (F, B, L, R), the
// floor and surface of a cell, the player's name and the level's. Every result keeps to the
// length of a script string.

#include "play/script/readings/ReadingShapes.h"
#include "script/string/StringFunction.h"

namespace name_readings {
ScriptResult ObjectName(const ScriptResult& object);
ScriptResult MonsterName(const ScriptResult& monster);
ScriptResult ObjectTypeName(const ScriptResult& object);
ScriptResult MonsterTypeName(const ScriptResult& monster);
ScriptResult MonsterScriptName(const ScriptResult& monster);
ScriptResult MonsterPriorities(const ScriptResult& monster);
ScriptResult FloorTypeName(int32_t x, int32_t y);
ScriptResult SurfaceTypeName(int32_t x, int32_t y);
ScriptResult PlayerName(const ScriptContext& context);
ScriptResult LevelName(const ScriptContext& context);

inline constexpr OperandRow kObjectName{
    {MakeTag("ObN$"), "ObjectNameStr", "oname$(", "OName$(", "stroname"}, ObjectName};
inline constexpr OperandRow kMonsterName{
    {MakeTag("MoN$"), "MonsterNameStr", "mname$(", "MName$(", "strmname"}, MonsterName};
inline constexpr OperandRow kObjectType{
    {MakeTag("ObT$"), "ObjectTypeStr", "otype$(", "OType$(", "strotype"}, ObjectTypeName};
inline constexpr OperandRow kMonsterType{
    {MakeTag("MoT$"), "MonsterTypeStr", "mtype$(", "MType$(", "strmtype"}, MonsterTypeName};
inline constexpr OperandRow kMonsterScript{
    {MakeTag("MoS$"), "MonsterScriptStr", "mscript$(", "MScript$(", "strmscript"},
    MonsterScriptName};
inline constexpr OperandRow kMonsterPriority{
    {MakeTag("MPr$"), "MonsterPriorityStr", "mpriority$(", "MPriority$(", "strmpriority"},
    MonsterPriorities};
inline constexpr CellRow kFloorType{
    {MakeTag("FlT$"), "FloorTypeStr", "ftype$(", "FType$(", "strftype"}, FloorTypeName};
inline constexpr CellRow kSurfaceType{
    {MakeTag("SuT$"), "SurfaceTypeStr", "stype$(", "SType$(", "strstype"}, SurfaceTypeName};
inline constexpr PlainRow kPlayerName{
    {MakeTag("PNa$"), "PlayerNameStr", "playername$", "PlayerName$", "strplayername"}, PlayerName};
inline constexpr PlainRow kLevelName{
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
