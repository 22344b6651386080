#pragma once

// What the help screen sees of the game world: the names of the sound effects for its sound
// links. The tile set, the character and the object, floor and surface pictures come from the
// level view, which joins this view when it is built; until then the pages show without them.

#include "help/HelpWorld.h"

class GameHelpWorld : public help::HelpWorld {
  public:
    void LoadGraphics() override {}
    void FreeGraphics() override {}
    void ReleaseBitmaps() override {}
    void RestoreBitmaps() override {}
    void AdvanceAnimation() override {}
    const DATAFILE* TileSetData() const override { return nullptr; }
    const DATAFILE* CharacterData() const override { return nullptr; }
    bool HasType(help::CellPicture, int) const override { return false; }
    int CellSize(help::CellPicture) const override { return 0; }
    void DrawCell(help::CellPicture, int, BITMAP*, int, int, bool) const override {}

    bool HasSound(int n) const override;
    std::string SoundName(int n) const override;
};
