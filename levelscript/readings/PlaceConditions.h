#pragma once

// Conditions on places of the map: whether a cell lies on the map, is closed to the player,
// holds an object or a monster, has been revealed; whether the player, an object, a monster,
// any object, any monster or a plain location lies within a rectangle of cells; whether an
// inventory pocket is occupied. Coordinates are 1-based expressions; a rectangle is used as
// written (corners the wrong way about hold nothing). Monsters are compared by their 48-pixel
// squares, so one between two cells is in both. Every record here reads its members at any
// version of 0 and below.

#include "levelscript/readings/ReadingShapes.h"

namespace place_conditions {
using CellRead = IntOutcome (*)(ScriptRun& run, int32_t x, int32_t y);

IntOutcome Blocked(ScriptRun& run, int32_t x, int32_t y);
IntOutcome OnLevel(ScriptRun& run, int32_t x, int32_t y);
IntOutcome AnyObjectAt(ScriptRun& run, int32_t x, int32_t y);
IntOutcome MapRevealed(ScriptRun& run, int32_t x, int32_t y);
IntOutcome AnyMonsterAt(ScriptRun& run, int32_t x, int32_t y);
IntOutcome Occupied(ScriptRun& run, int32_t pocket);
IntOutcome PlayerWithin(ScriptRun& run, const NoSubject& none, const ScriptArea& area);
IntOutcome ObjectWithin(ScriptRun& run, const Identifier& object, const ScriptArea& area);
IntOutcome AnyObjectWithin(ScriptRun& run, const NoSubject& none, const ScriptArea& area);
IntOutcome LocInRange(ScriptRun& run, const ScriptLocation& location, const ScriptArea& area);
IntOutcome MonsterWithin(ScriptRun& run, const MonsterIdentifier& monster, const ScriptArea& area);
IntOutcome AnyMonsterWithin(ScriptRun& run, const NoSubject& none, const ScriptArea& area);

inline constexpr ReadingRow<CellRead> kBlocked{
    {MakeTag("Blk%"), "Blocked", "blocked(", "Blocked(", "condblocked", true}, Blocked};
inline constexpr ReadingRow<CellRead> kOnLevel{
    {MakeTag("OnL%"), "OnLevel", "onlevel(", "OnLevel(", "condonlevel", true}, OnLevel};
inline constexpr ReadingRow<CellRead> kAnyObjectAt{
    {MakeTag("AOA%"), "AnyObjectAt", "anyobjectat(", "AnyObjectAt(", "condanyobjectat", true},
    AnyObjectAt};
inline constexpr ReadingRow<CellRead> kMapRevealed{
    {MakeTag("MpR%"), "MapRevealed", "maprevealed(", "MapRevealed(", "condmaprevealed", true},
    MapRevealed};
inline constexpr ReadingRow<CellRead> kAnyMonsterAt{
    {MakeTag("AMA%"), "AnyMonsterAt", "anymonsterat(", "AnyMonsterAt(", "condanymonsterat", true},
    AnyMonsterAt};
inline constexpr ReadingRow<IndexRead> kOccupied{
    {MakeTag("Occ%"), "InvObject", "occupied(", "Occupied(", "condoccupied", true}, Occupied};
inline constexpr ReadingRow<AreaRead<NoSubject>> kPlayerWithin{
    {MakeTag("PiR%"), "PlayerInRange", "playerwithin(", "PlayerWithin(", "condplayerinrange", true},
    PlayerWithin};
inline constexpr ReadingRow<AreaRead<Identifier>> kObjectWithin{
    {MakeTag("ObR%"), "ObjectInRange", "objectwithin(", "ObjectWithin(", "condobjectinrange", true},
    ObjectWithin};
inline constexpr ReadingRow<AreaRead<NoSubject>> kAnyObjectWithin{
    {MakeTag("AOW%"), "AnyObjectWithin", "anyobjectwithin(", "AnyObjectWithin(",
     "condanyobjectwithin", true},
    AnyObjectWithin};
inline constexpr ReadingRow<AreaRead<ScriptLocation>> kLocInRange{
    {MakeTag("LiR%"), "LocInRange", "locinrange(", "LocInRange(", "condlocinrange", true},
    LocInRange};
inline constexpr ReadingRow<AreaRead<MonsterIdentifier>> kMonsterWithin{
    {MakeTag("MoR%"), "MonsterInRange", "monsterwithin(", "MonsterWithin(", "condmonsterinrange",
     true},
    MonsterWithin};
inline constexpr ReadingRow<AreaRead<NoSubject>> kAnyMonsterWithin{
    {MakeTag("AMW%"), "AnyMonsterWithin", "anymonsterwithin(", "AnyMonsterWithin(",
     "condanymonsterwithin", true},
    AnyMonsterWithin};
}  // namespace place_conditions

using Blocked = CellReading<BoolValue, place_conditions::kBlocked>;
using OnLevel = CellReading<BoolValue, place_conditions::kOnLevel>;
using AnyObjectAt = CellReading<BoolValue, place_conditions::kAnyObjectAt>;
using MapRevealed = CellReading<BoolValue, place_conditions::kMapRevealed>;
using AnyMonsterAt = CellReading<BoolValue, place_conditions::kAnyMonsterAt>;
using InvObject = OperandReading<BoolValue, Function, place_conditions::kOccupied>;
using PlayerInRange = AreaReading<NoSubject, place_conditions::kPlayerWithin>;
using ObjectInRange = AreaReading<Identifier, place_conditions::kObjectWithin>;
using AnyObjectWithin = AreaReading<NoSubject, place_conditions::kAnyObjectWithin>;
using LocInRange = AreaReading<ScriptLocation, place_conditions::kLocInRange>;
using MonsterInRange = AreaReading<MonsterIdentifier, place_conditions::kMonsterWithin>;
using AnyMonsterWithin = AreaReading<NoSubject, place_conditions::kAnyMonsterWithin>;

// A rectangle of pixels in 64 bits, so that cells far off any map never overflow.
struct PixelBox {
    int64_t left, top, right, bottom;
};
// The pixels of a rectangle of cells: (from x 48) to (to x 48 + 47), corners as they stand.
PixelBox CellsToPixels(const Rect& cells);
// The 48-pixel square whose top-left corner is `position`.
PixelBox SquareAt(const Point& position);
// True when the boxes share at least one pixel; a reversed box shares none.
bool BoxesOverlap(const PixelBox& a, const PixelBox& b);
