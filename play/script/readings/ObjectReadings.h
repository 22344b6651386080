#pragma once

// Where an object or a monster is and how a monster moves, read by a script: an object's cell,
// the pocket that holds it, a monster's nearest cell, velocity and scheduled velocity. Each
// names its object or monster in parentheses, or, bare, means the one whose script runs.
// Record: tag, version, the bare flag (u8), then the operand's record (stored bare too).

#include "play/script/readings/ReadingShapes.h"

namespace object_readings {
ScriptResult ObjectX(int32_t object);
ScriptResult ObjectY(int32_t object);
ScriptResult InvPosition(int32_t object);
ScriptResult MonsterX(int32_t monster);
ScriptResult MonsterY(int32_t monster);
ScriptResult MonsterVelX(int32_t monster);
ScriptResult MonsterVelY(int32_t monster);
ScriptResult ScheduledVelX(int32_t monster);
ScriptResult ScheduledVelY(int32_t monster);

inline constexpr OwnedRow kObjectX{{MakeTag("ObjX"), "ObjectX", "objectx", "ObjectX", "valobjectx"},
                                   ObjectX};
inline constexpr OwnedRow kObjectY{{MakeTag("ObjY"), "ObjectY", "objecty", "ObjectY", "valobjecty"},
                                   ObjectY};
inline constexpr OwnedRow kInvPosition{
    {MakeTag("InvP"), "InvPosition", "invposition", "InvPosition", "valinvposition"}, InvPosition};
inline constexpr OwnedRow kMonsterX{
    {MakeTag("MonX"), "MonsterX", "monsterx", "MonsterX", "valmonsterx"}, MonsterX};
inline constexpr OwnedRow kMonsterY{
    {MakeTag("MonY"), "MonsterY", "monstery", "MonsterY", "valmonstery"}, MonsterY};
inline constexpr OwnedRow kMonsterVelX{
    {MakeTag("MoVX"), "MonsterVelX", "monstervelx", "MonsterVelX", "valmonstervelx"}, MonsterVelX};
inline constexpr OwnedRow kMonsterVelY{
    {MakeTag("MoVY"), "MonsterVelY", "monstervely", "MonsterVelY", "valmonstervely"}, MonsterVelY};
inline constexpr OwnedRow kScheduledVelX{{MakeTag("MSVX"), "ScheduledVelX", "monsterscheduledvelx",
                                          "MonsterScheduledVelX", "valmonsterscheduledvelx"},
                                         ScheduledVelX};
inline constexpr OwnedRow kScheduledVelY{{MakeTag("MSVY"), "ScheduledVelY", "monsterscheduledvely",
                                          "MonsterScheduledVelY", "valmonsterscheduledvely"},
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
