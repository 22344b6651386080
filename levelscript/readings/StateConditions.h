#pragma once

// Conditions on the player and on the running script: whether the player holds an object, is
// strong, has reversed controls, Autocontrols, the map or Automapping, travels in a pipe;
// whether the script was called by another; and, in the scripts that run after a hit, whether
// an object, a monster or a floor or surface was hit. All but PlayerHolds are a keyword alone,
// stored as tag and version.

#include "levelscript/readings/ReadingShapes.h"

namespace state_conditions {
IntOutcome Holds(ScriptRun& run, int32_t object);
IntOutcome Strong(ScriptRun& run);
IntOutcome Reversed(ScriptRun& run);
IntOutcome Autocontrols(ScriptRun& run);
IntOutcome MapEnabled(ScriptRun& run);
IntOutcome Called(ScriptRun& run);
IntOutcome Automapping(ScriptRun& run);
IntOutcome InPipe(ScriptRun& run);
IntOutcome HitObject(ScriptRun& run);
IntOutcome HitMonster(ScriptRun& run);
IntOutcome HitTile(ScriptRun& run);

inline constexpr ReadingRow<IndexRead> kPlayerHolds{
    {MakeTag("PlH%"), "PlayerHolds", "playerholds(", "PlayerHolds(", "condplayerholds"}, Holds};
inline constexpr ReadingRow<NumberRead> kPlayerStrong{
    {MakeTag("PHS%"), "PlayerStrong", "playerstrong", "PlayerStrong", "condplayerstrong"}, Strong};
inline constexpr ReadingRow<NumberRead> kControlsReversed{
    {MakeTag("CoR%"), "ControlsReversed", "controlsreversed", "ControlsReversed",
     "condcontrolsreversed"},
    Reversed};
inline constexpr ReadingRow<NumberRead> kAutocontrols{
    {MakeTag("Auc%"), "Autocontrols", "autocontrols", "Autocontrols", "condautocontrols"},
    Autocontrols};
inline constexpr ReadingRow<NumberRead> kMapEnabled{
    {MakeTag("MpE%"), "MapEnabled", "mapenabled", "MapEnabled", "condmapenabled"}, MapEnabled};
inline constexpr ReadingRow<NumberRead> kCalled{
    {MakeTag("IsN%"), "Called", "called", "Called", "condcalled"}, Called};
inline constexpr ReadingRow<NumberRead> kAutomapping{
    {MakeTag("Aum%"), "Automapping", "automapping", "Automapping", "condautomapping"}, Automapping};
inline constexpr ReadingRow<NumberRead> kPlayerInPipe{
    {MakeTag("PIP%"), "PlayerInPipe", "playerinpipe", "PlayerInPipe", "condplayerinpipe"}, InPipe};
inline constexpr ReadingRow<NumberRead> kHitObject{
    {MakeTag("HOb%"), "HitObject", "hitobject", "HitObject", "condhitobject"},
    HitObject,
    HitObjectFlag,
    "HitObject not allowed in this script type"};
inline constexpr ReadingRow<NumberRead> kHitMonster{
    {MakeTag("HMo%"), "HitMonster", "hitmonster", "HitMonster", "condhitmonster"},
    HitMonster,
    HitMonsterFlag,
    "HitMonster not allowed in this script type"};
inline constexpr ReadingRow<NumberRead> kHitTile{
    {MakeTag("HTi%"), "HitTile", "hittile", "HitTile", "condhittile"},
    HitTile,
    HitTileFlag,
    "HitTile not allowed in this script type"};
}  // namespace state_conditions

using PlayerHolds = OperandReading<BoolValue, Identifier, state_conditions::kPlayerHolds>;
using PlayerStrong = PlainReading<BoolValue, state_conditions::kPlayerStrong>;
using ControlsReversed = PlainReading<BoolValue, state_conditions::kControlsReversed>;
using CondAutocontrols = PlainReading<BoolValue, state_conditions::kAutocontrols>;
using MapEnabled = PlainReading<BoolValue, state_conditions::kMapEnabled>;
using Called = PlainReading<BoolValue, state_conditions::kCalled>;
using CondAutomapping = PlainReading<BoolValue, state_conditions::kAutomapping>;
using PlayerInPipe = PlainReading<BoolValue, state_conditions::kPlayerInPipe>;
using HitObject = PlainReading<BoolValue, state_conditions::kHitObject>;
using HitMonster = PlainReading<BoolValue, state_conditions::kHitMonster>;
using HitTile = PlainReading<BoolValue, state_conditions::kHitTile>;
