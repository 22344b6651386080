/*
 * Binds each player reading to the PlainReading shape: a row pairs the words of a kind with the
 * function in PlayerReadings.cpp that reads it, and each alias at the end instantiates the shape
 * from that row. Most rows leave needs at 0 and refused empty, so any script may parse them. The
 * ThisTile and HitTile rows add a flag the script must have, tested right after the keyword, and
 * the refused text becomes the parse failure without it. Those readers still check at run time,
 * since a script with the flag can run without a tile or a hit.
 */
#pragma once

// The numbers a script reads off the player, the level and the running script, none with an
// operand: the clock, score, lives and sulphur, the player's cell and the one it faces, crate
// pushes, game speed, the level's number, the cell of a running Enter or Exit script and the
// cell a thrown object struck. Cells read 1-based. Record: tag and version only.

#include "play/script/readings/ReadingShapes.h"

namespace player_readings {
// Each reader takes the context so it fits PlainRow's read pointer, even where it ignores it.
ScriptResult ThisTileX(const ScriptContext& context);
ScriptResult ThisTileY(const ScriptContext& context);
ScriptResult PlayerX(const ScriptContext& context);
ScriptResult PlayerY(const ScriptContext& context);
ScriptResult Sulphur(const ScriptContext& context);
ScriptResult TimeLeft(const ScriptContext& context);
ScriptResult LevelNumber(const ScriptContext& context);
ScriptResult FacingX(const ScriptContext& context);
ScriptResult FacingY(const ScriptContext& context);
ScriptResult GameSpeed(const ScriptContext& context);
ScriptResult Score(const ScriptContext& context);
ScriptResult Lives(const ScriptContext& context);
ScriptResult HitTileX(const ScriptContext& context);
ScriptResult HitTileY(const ScriptContext& context);
ScriptResult CratePushes(const ScriptContext& context);

// TileScriptFlag is required at parse time; ThisTileX still fails at run time when the context's
// tile is -1.
inline constexpr PlainRow kThisTileX{
    {MakeTag("TTiX"), "ThisTileX", "thistilex", "ThisTileX", "valthistilex"},
    ThisTileX,
    TileScriptFlag,
    "Not a tile script"};
inline constexpr PlainRow kThisTileY{
    {MakeTag("TTiY"), "ThisTileY", "thistiley", "ThisTileY", "valthistiley"},
    ThisTileY,
    TileScriptFlag,
    "Not a tile script"};
inline constexpr PlainRow kPlayerX{{MakeTag("PlaX"), "PlayerX", "playerx", "PlayerX", "valplayerx"},
                                   PlayerX};
inline constexpr PlainRow kPlayerY{{MakeTag("PlaY"), "PlayerY", "playery", "PlayerY", "valplayery"},
                                   PlayerY};
// The reported name and help key say treasure while the keyword and printed spelling say sulphur;
// the five words are separate strings and need not agree.
inline constexpr PlainRow kPlayerTreasure{
    {MakeTag("PlTr"), "PlayerTreasure", "playersulphur", "PlayerSulphur", "valplayertreasure"},
    Sulphur};
// A miss reports this whole name, slash included.
inline constexpr PlainRow kTimeLeft{
    {MakeTag("TiLe"), "TimeLeft/PlayerHealth", "timeleft", "TimeLeft", "valtimeleft"}, TimeLeft};
inline constexpr PlainRow kLevelNumber{
    {MakeTag("LvNm"), "LevelNumber", "levelnumber", "LevelNumber", "vallevelnumber"}, LevelNumber};
inline constexpr PlainRow kPlayerFacingX{
    {MakeTag("PlFX"), "PlayerFacingX", "playerfacingx", "PlayerFacingX", "valplayerfacingx"},
    FacingX};
inline constexpr PlainRow kPlayerFacingY{
    {MakeTag("PlFY"), "PlayerFacingY", "playerfacingy", "PlayerFacingY", "valplayerfacingy"},
    FacingY};
inline constexpr PlainRow kGameSpeedValue{
    {MakeTag("GaSV"), "GameSpeed", "gamespeed", "GameSpeed", "valgamespeed"}, GameSpeed};
inline constexpr PlainRow kPlayerScore{
    {MakeTag("PlSc"), "PlayerScore", "playerscore", "PlayerScore", "valplayerscore"}, Score};
inline constexpr PlainRow kPlayerLives{
    {MakeTag("PlLi"), "PlayerLives", "playerlives", "PlayerLives", "valplayerlives"}, Lives};
// Parsing outside a script with HitTileFlag fails with the refused text; an allowed script can
// still fail at run time when its object is gone or has hit nothing.
inline constexpr PlainRow kHitTileX{
    {MakeTag("HTiX"), "HitTileX", "hittilex", "HitTileX", "valhittilex"},
    HitTileX,
    HitTileFlag,
    "HitTileX is not allowed in this script type"};
inline constexpr PlainRow kHitTileY{
    {MakeTag("HTiY"), "HitTileY", "hittiley", "HitTileY", "valhittiley"},
    HitTileY,
    HitTileFlag,
    "HitTileY is not allowed in this script type"};
// Reads through CratePushes, which gives 0 for a player who is not strong.
inline constexpr PlainRow kCratePushes{
    {MakeTag("CrPu"), "CratePushes", "cratepushes", "CratePushes", "valcratepushes"}, CratePushes};
}  // namespace player_readings

using ThisTileX = PlainReading<Value, player_readings::kThisTileX>;
using ThisTileY = PlainReading<Value, player_readings::kThisTileY>;
using PlayerX = PlainReading<Value, player_readings::kPlayerX>;
using PlayerY = PlainReading<Value, player_readings::kPlayerY>;
using PlayerTreasure = PlainReading<Value, player_readings::kPlayerTreasure>;
using TimeLeft = PlainReading<Value, player_readings::kTimeLeft>;
using LevelNumber = PlainReading<Value, player_readings::kLevelNumber>;
using PlayerFacingX = PlainReading<Value, player_readings::kPlayerFacingX>;
using PlayerFacingY = PlainReading<Value, player_readings::kPlayerFacingY>;
using GameSpeedValue = PlainReading<Value, player_readings::kGameSpeedValue>;
using PlayerScore = PlainReading<Value, player_readings::kPlayerScore>;
using PlayerLives = PlainReading<Value, player_readings::kPlayerLives>;
using HitTileX = PlainReading<Value, player_readings::kHitTileX>;
using HitTileY = PlainReading<Value, player_readings::kHitTileY>;
using CratePushes = PlainReading<Value, player_readings::kCratePushes>;
