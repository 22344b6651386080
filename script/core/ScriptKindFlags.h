#pragma once

// The bit set given to every Parse, naming the kind of script the line is parsed for; a
// construct that the kind of script does not allow refuses to parse.

#include <array>
#include <cstdint>

using ScriptKindFlags = uint32_t;

inline constexpr ScriptKindFlags ObjectScriptFlag = 0x01;   // This object, object readings
inline constexpr ScriptKindFlags TileScriptFlag = 0x02;     // ThisTileX, ThisTileY
inline constexpr ScriptKindFlags MonsterScriptFlag = 0x08;  // This monster, monster readings
inline constexpr ScriptKindFlags HitObjectFlag = 0x10;      // Hit object, HitObject
inline constexpr ScriptKindFlags MoveHitCreateFlag = 0x20;  // direction forms, IsMonsterBlocked
inline constexpr ScriptKindFlags HitMonsterFlag = 0x80;     // Hit monster, HitMonster
inline constexpr ScriptKindFlags HitTileFlag = 0x100;       // HitTile, HitTileX, HitTileY
// Not a script's: set by a holder trying its kinds in turn, which reads nothing of a kind's
// miss but its number, so the miss's message is left unmade (ParseCursor.h).
inline constexpr ScriptKindFlags MissUnreadFlag = 0x80000000;

// Every script the game runs, by its owner and purpose.
enum class ScriptSlot {
    ObjectUse,
    ObjectCollect,
    ObjectDrop,
    ObjectClock,
    ObjectThrowKey,
    ObjectThrowHit,
    CellEnter,
    CellExit,
    MonsterMove,
    MonsterHit,
    MonsterCreate,
    MonsterDestroy,
    GlobalMove,
    GlobalTreasure,
    GlobalRobot,
    GlobalLife,
    Count
};

// The flags a script of each slot is parsed with.
inline constexpr std::array<ScriptKindFlags, size_t(ScriptSlot::Count)> kScriptSlotFlags = {
    ObjectScriptFlag,                                                 // Use
    ObjectScriptFlag,                                                 // Collect
    ObjectScriptFlag,                                                 // Drop
    ObjectScriptFlag,                                                 // Clock
    ObjectScriptFlag,                                                 // ThrowKey
    ObjectScriptFlag | HitObjectFlag | HitMonsterFlag | HitTileFlag,  // ThrowHit (0x191)
    TileScriptFlag,                                                   // Enter
    TileScriptFlag,                                                   // Exit
    MonsterScriptFlag | MoveHitCreateFlag,                            // Move (0x28)
    MonsterScriptFlag | MoveHitCreateFlag | HitObjectFlag,            // Hit (0x38)
    MonsterScriptFlag | MoveHitCreateFlag,                            // Create (0x28)
    MonsterScriptFlag,                                                // Destroy
    0,                                                                // level Move
    0,                                                                // level Treasure
    0,                                                                // level Robot
    0,                                                                // level Life
};

constexpr ScriptKindFlags FlagsForScript(ScriptSlot slot) {
    return kScriptSlotFlags[size_t(slot)];
}
