// The level view and the type tables as the help screen uses them.
#include "screens/HelpWorldView.h"

#include "graphics/LevelGraphics.h"
#include "system/DisplayModes.h"
#include "world/Adventure.h"
#include "world/Level.h"
#include "world/TypeTables.h"

namespace {
// The level being played, when there is one.
const Level* LevelInPlay() {
    // There is no level outside a game, or when the index is outside the adventure's level slots;
    // callers then use the standard tile set.
    if (!gDisplayModes.inGame || CurrentLevelIndex < 0 || CurrentLevelIndex >= kLevelsPerAdventure)
        return nullptr;
    return CurrentLevels[size_t(CurrentLevelIndex)].get();
}
}  // namespace

// Uses the level's own tile set and colour scheme when one is in play, otherwise the standard set
// with scheme 0. The character is always the standard one.
void GameHelpWorld::LoadGraphics() {
    if (const Level* level = LevelInPlay())
        TheLevelGraphics.LoadTileSet(level->tileSetName, level->colourScheme);
    else
        TheLevelGraphics.LoadTileSet(kStandardTileSet, 0);
    TheLevelGraphics.LoadCharacter(kStandardCharacter);
}

// Frees both what LoadGraphics loaded, the tile set and the character.
void GameHelpWorld::FreeGraphics() {
    TheLevelGraphics.FreeTileSet();
    TheLevelGraphics.FreeCharacter();
}

void GameHelpWorld::ReleaseBitmaps() {
    TheLevelGraphics.ReleaseBitmaps();
}
void GameHelpWorld::RestoreBitmaps() {
    TheLevelGraphics.RestoreBitmaps();
}
void GameHelpWorld::AdvanceAnimation() {
    TheLevelGraphics.AdvanceAnimation();
}

// Null when no tile set is loaded.
const DATAFILE* GameHelpWorld::TileSetData() const {
    const TileSet* tiles = TheLevelGraphics.Tiles();
    return tiles ? tiles->Data() : nullptr;
}

const DATAFILE* GameHelpWorld::CharacterData() const {
    const PlayerCharacter* character = TheLevelGraphics.Character();
    return character ? character->Data() : nullptr;
}

bool GameHelpWorld::HasType(help::CellPicture kind, int type) const {
    // Every type lookup reads false until a tile set is loaded.
    if (TheLevelGraphics.Tiles() == nullptr) return false;
    switch (kind) {
        case help::CellPicture::Object:
            return IsObjectType(type);
        case help::CellPicture::Floor:
            return IsFloorType(type);
        case help::CellPicture::Surface:
            // Surface, and any kind value other than Object or Floor, reaches IsSurfaceType.
            break;
    }
    return IsSurfaceType(type);
}

// Objects take the character's cell size, floors and surfaces the view's.
int GameHelpWorld::CellSize(help::CellPicture kind) const {
    const PlayerCharacter* character = TheLevelGraphics.Character();
    // Only the x extent of the cell is returned. When no character is loaded, objects fall back to
    // the view's cell size.
    if (kind == help::CellPicture::Object && character != nullptr) return character->CellSize().x;
    return TheLevelGraphics.CellSize().x;
}

void GameHelpWorld::DrawCell(help::CellPicture kind, int type, BITMAP* page, int x, int y,
                             bool masked) const {
    const TileSet* tiles = TheLevelGraphics.Tiles();
    const Point at(x, y);
    switch (kind) {
        case help::CellPicture::Object:
            // A masked draw keeps what is already on the page behind the tile; an unmasked one
            // draws over a black backdrop.
            TheLevelGraphics.DrawObjectTile(
                page, type, at, tiles, masked ? Backdrop::Kept : Backdrop::Black, kWholePicture, 0);
            break;
        case help::CellPicture::Floor:
            TheLevelGraphics.DrawFloorTile(page, type, at, tiles, 0);
            break;
        case help::CellPicture::Surface:
            TheLevelGraphics.DrawSurfaceTile(page, type, at, tiles, 0);
            break;
    }
}

bool GameHelpWorld::HasSound(int n) const {
    // Valid numbers run from 0 to one less than the size of SoundNames; SoundName returns "" for
    // anything outside that range.
    return n >= 0 && n < static_cast<int>(SoundNames.size());
}

std::string GameHelpWorld::SoundName(int n) const {
    return HasSound(n) ? SoundNames[static_cast<size_t>(n)].name : std::string();
}
