#pragma once

// Conditions on the player and on the running script: whether the player holds an object, is
// strong, has reversed controls, Autocontrols, the map or Automapping, travels in a pipe;
// whether the script was called by another; and, in the scripts that run after a hit, whether
// an object, a monster or a floor or surface was hit. All but PlayerHolds are a keyword alone,
// stored as tag and version.

#include "play/script/readings/ReadingShapes.h"

namespace state_conditions {
ScriptResult Holds(const ScriptResult& object);
ScriptResult Strong(const ScriptContext& context);
ScriptResult Reversed(const ScriptContext& context);
ScriptResult Autocontrols(const ScriptContext& context);
ScriptResult MapEnabled(const ScriptContext& context);
ScriptResult Called(const ScriptContext& context);
ScriptResult Automapping(const ScriptContext& context);
ScriptResult InPipe(const ScriptContext& context);
ScriptResult HitObject(const ScriptContext& context);
ScriptResult HitMonster(const ScriptContext& context);
ScriptResult HitTile(const ScriptContext& context);

inline constexpr OperandRow kPlayerHolds{
    {MakeTag("PlH%"), "PlayerHolds", "playerholds(", "PlayerHolds(", "condplayerholds"}, Holds};
inline constexpr PlainRow kPlayerStrong{
    {MakeTag("PHS%"), "PlayerStrong", "playerstrong", "PlayerStrong", "condplayerstrong"}, Strong};
inline constexpr PlainRow kControlsReversed{
    {MakeTag("CoR%"), "ControlsReversed", "controlsreversed", "ControlsReversed",
     "condcontrolsreversed"},
    Reversed};
inline constexpr PlainRow kAutocontrols{
    {MakeTag("Auc%"), "Autocontrols", "autocontrols", "Autocontrols", "condautocontrols"},
    Autocontrols};
inline constexpr PlainRow kMapEnabled{
    {MakeTag("MpE%"), "MapEnabled", "mapenabled", "MapEnabled", "condmapenabled"}, MapEnabled};
inline constexpr PlainRow kCalled{{MakeTag("IsN%"), "Called", "called", "Called", "condcalled"},
                                  Called};
inline constexpr PlainRow kAutomapping{
    {MakeTag("Aum%"), "Automapping", "automapping", "Automapping", "condautomapping"}, Automapping};
inline constexpr PlainRow kPlayerInPipe{
    {MakeTag("PIP%"), "PlayerInPipe", "playerinpipe", "PlayerInPipe", "condplayerinpipe"}, InPipe};
inline constexpr PlainRow kHitObject{
    {MakeTag("HOb%"), "HitObject", "hitobject", "HitObject", "condhitobject"},
    HitObject,
    HitObjectFlag,
    "HitObject not allowed in this script type"};
inline constexpr PlainRow kHitMonster{
    {MakeTag("HMo%"), "HitMonster", "hitmonster", "HitMonster", "condhitmonster"},
    HitMonster,
    HitMonsterFlag,
    "HitMonster not allowed in this script type"};
inline constexpr PlainRow kHitTile{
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
