/*
 * Declares fifteen reading functions that take only the run and give an IntOutcome, and pairs each
 * one with its words in a ReadingRow. Each alias then makes a PlainReading kind that parses the
 * row's keyword, prints the row's printed spelling and answers by calling the function. The
 * ThisTile and HitTile rows also carry a script flag and a refusal, which Parse checks right after
 * the keyword. With no members, each kind can be answered from the run alone through AloneAnswer.
 */
#pragma once

// The numbers a script reads off the player, the level and the running script, none with an
// operand: the clock, score, lives and sulphur, the player's cell and the one it faces, crate
// pushes, game speed, the level's number, the cell of a running Enter or Exit script and the
// cell a thrown object struck. Cells read 1-based. Record: tag and version only.

#include "levelscript/readings/ReadingShapes.h"

namespace player_readings {
IntOutcome ThisTileX(ScriptRun& run);
IntOutcome ThisTileY(ScriptRun& run);
IntOutcome PlayerX(ScriptRun& run);
IntOutcome PlayerY(ScriptRun& run);
IntOutcome Sulphur(ScriptRun& run);
IntOutcome TimeLeft(ScriptRun& run);
IntOutcome LevelNumber(ScriptRun& run);
IntOutcome FacingX(ScriptRun& run);
IntOutcome FacingY(ScriptRun& run);
IntOutcome GameSpeed(ScriptRun& run);
IntOutcome Score(ScriptRun& run);
IntOutcome Lives(ScriptRun& run);
IntOutcome HitTileX(ScriptRun& run);
IntOutcome HitTileY(ScriptRun& run);
IntOutcome CratePushes(ScriptRun& run);

// The words come in order: tag, miss name, keyword, printed spelling, help key. Parse requires
// (flags & TileScriptFlag) == TileScriptFlag, so ThisTileX in a script without that flag fails
// with "Not a tile script" after the keyword has matched.
inline constexpr ReadingRow<NumberRead> kThisTileX{
    {MakeTag("TTiX"), "ThisTileX", "thistilex", "ThisTileX", "valthistilex"},
    ThisTileX,
    TileScriptFlag,
    "Not a tile script"};
inline constexpr ReadingRow<NumberRead> kThisTileY{
    {MakeTag("TTiY"), "ThisTileY", "thistiley", "ThisTileY", "valthistiley"},
    ThisTileY,
    TileScriptFlag,
    "Not a tile script"};
// No flag or refusal is given, so needs stays 0, and (flags & 0) == 0 holds for any flags: PlayerX
// parses in every script type.
inline constexpr ReadingRow<NumberRead> kPlayerX{
    {MakeTag("PlaX"), "PlayerX", "playerx", "PlayerX", "valplayerx"}, PlayerX};
inline constexpr ReadingRow<NumberRead> kPlayerY{
    {MakeTag("PlaY"), "PlayerY", "playery", "PlayerY", "valplayery"}, PlayerY};
// The keyword and printed spelling say sulphur, while the name and help key say treasure.
// "PlayerSulphur" parses and prints back as PlayerSulphur, and a miss reports "Not
// PlayerTreasure".
inline constexpr ReadingRow<NumberRead> kPlayerTreasure{
    {MakeTag("PlTr"), "PlayerTreasure", "playersulphur", "PlayerSulphur", "valplayertreasure"},
    Sulphur};
// The miss name holds a slash, "TimeLeft/PlayerHealth", while the keyword and printed form are
// TimeLeft alone.
inline constexpr ReadingRow<NumberRead> kTimeLeft{
    {MakeTag("TiLe"), "TimeLeft/PlayerHealth", "timeleft", "TimeLeft", "valtimeleft"}, TimeLeft};
inline constexpr ReadingRow<NumberRead> kLevelNumber{
    {MakeTag("LvNm"), "LevelNumber", "levelnumber", "LevelNumber", "vallevelnumber"}, LevelNumber};
inline constexpr ReadingRow<NumberRead> kPlayerFacingX{
    {MakeTag("PlFX"), "PlayerFacingX", "playerfacingx", "PlayerFacingX", "valplayerfacingx"},
    FacingX};
inline constexpr ReadingRow<NumberRead> kPlayerFacingY{
    {MakeTag("PlFY"), "PlayerFacingY", "playerfacingy", "PlayerFacingY", "valplayerfacingy"},
    FacingY};
inline constexpr ReadingRow<NumberRead> kGameSpeedValue{
    {MakeTag("GaSV"), "GameSpeed", "gamespeed", "GameSpeed", "valgamespeed"}, GameSpeed};
inline constexpr ReadingRow<NumberRead> kPlayerScore{
    {MakeTag("PlSc"), "PlayerScore", "playerscore", "PlayerScore", "valplayerscore"}, Score};
inline constexpr ReadingRow<NumberRead> kPlayerLives{
    {MakeTag("PlLi"), "PlayerLives", "playerlives", "PlayerLives", "valplayerlives"}, Lives};
// Needs HitTileFlag, the same flag the HitTile condition needs; unlike the ThisTile rows' shared
// message, the refusal names HitTileX itself.
inline constexpr ReadingRow<NumberRead> kHitTileX{
    {MakeTag("HTiX"), "HitTileX", "hittilex", "HitTileX", "valhittilex"},
    HitTileX,
    HitTileFlag,
    "HitTileX is not allowed in this script type"};
inline constexpr ReadingRow<NumberRead> kHitTileY{
    {MakeTag("HTiY"), "HitTileY", "hittiley", "HitTileY", "valhittiley"},
    HitTileY,
    HitTileFlag,
    "HitTileY is not allowed in this script type"};
inline constexpr ReadingRow<NumberRead> kCratePushes{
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
