#pragma once

// Where an object or a monster is and how a monster moves, read by a script: an object's cell,
// the pocket that holds it, a monster's nearest cell, velocity and scheduled velocity. Each
// names its object or monster in parentheses, or, bare, means the one whose script runs.
// Record: tag, version, the bare flag (u8), then the operand's record (stored bare too).

#include "levelscript/readings/ReadingShapes.h"

namespace object_readings {
IntOutcome ObjectX(ScriptRun& run, int32_t object);
IntOutcome ObjectY(ScriptRun& run, int32_t object);
IntOutcome InvPosition(ScriptRun& run, int32_t object);
IntOutcome MonsterX(ScriptRun& run, int32_t monster);
IntOutcome MonsterY(ScriptRun& run, int32_t monster);
IntOutcome MonsterVelX(ScriptRun& run, int32_t monster);
IntOutcome MonsterVelY(ScriptRun& run, int32_t monster);
IntOutcome ScheduledVelX(ScriptRun& run, int32_t monster);
IntOutcome ScheduledVelY(ScriptRun& run, int32_t monster);

inline constexpr ReadingRow<IndexRead> kObjectX{
    {MakeTag("ObjX"), "ObjectX", "objectx", "ObjectX", "valobjectx"}, ObjectX};
inline constexpr ReadingRow<IndexRead> kObjectY{
    {MakeTag("ObjY"), "ObjectY", "objecty", "ObjectY", "valobjecty"}, ObjectY};
inline constexpr ReadingRow<IndexRead> kInvPosition{
    {MakeTag("InvP"), "InvPosition", "invposition", "InvPosition", "valinvposition"}, InvPosition};
inline constexpr ReadingRow<IndexRead> kMonsterX{
    {MakeTag("MonX"), "MonsterX", "monsterx", "MonsterX", "valmonsterx"}, MonsterX};
inline constexpr ReadingRow<IndexRead> kMonsterY{
    {MakeTag("MonY"), "MonsterY", "monstery", "MonsterY", "valmonstery"}, MonsterY};
inline constexpr ReadingRow<IndexRead> kMonsterVelX{
    {MakeTag("MoVX"), "MonsterVelX", "monstervelx", "MonsterVelX", "valmonstervelx"}, MonsterVelX};
inline constexpr ReadingRow<IndexRead> kMonsterVelY{
    {MakeTag("MoVY"), "MonsterVelY", "monstervely", "MonsterVelY", "valmonstervely"}, MonsterVelY};
inline constexpr ReadingRow<IndexRead> kScheduledVelX{
    {MakeTag("MSVX"), "ScheduledVelX", "monsterscheduledvelx", "MonsterScheduledVelX",
     "valmonsterscheduledvelx"},
    ScheduledVelX};
inline constexpr ReadingRow<IndexRead> kScheduledVelY{
    {MakeTag("MSVY"), "ScheduledVelY", "monsterscheduledvely", "MonsterScheduledVelY",
     "valmonsterscheduledvely"},
    ScheduledVelY};
}  // namespace object_readings

using ObjectX = OwnedReading<ObjectOwner, object_readings::kObjectX>;
using ObjectY = OwnedReading<ObjectOwner, object_readings::kObjectY>;
using InvPosition = OwnedReading<ObjectOwner, object_readings::kInvPosition>;
using MonsterX = OwnedReading<MonsterOwner, object_readings::kMonsterX>;
using MonsterY = OwnedReading<MonsterOwner, object_readings::kMonsterY>;
using MonsterVelX = OwnedReading<MonsterOwner, object_readings::kMonsterVelX>;
using MonsterVelY = OwnedReading<MonsterOwner, object_readings::kMonsterVelY>;
using ScheduledVelX = OwnedReading<MonsterOwner, object_readings::kScheduledVelX>;
using ScheduledVelY = OwnedReading<MonsterOwner, object_readings::kScheduledVelY>;
