#pragma once

// What the help screen sees of the game world: the level view, into which it loads the tile set
// of the level in play (or the main tile set outside play) and the standard character while it
// is open, the view's drawing of object, floor and surface types for the pictures on its pages,
// and the names of the sound effects for its sound links.

#include "help/HelpWorld.h"

class GameHelpWorld : public help::HelpWorld {
  public:
    void LoadGraphics() override;
    void FreeGraphics() override;
    void ReleaseBitmaps() override;
    void RestoreBitmaps() override;
    void AdvanceAnimation() override;
    const DATAFILE* TileSetData() const override;
    const DATAFILE* CharacterData() const override;
    bool HasType(help::CellPicture kind, int type) const override;
    int CellSize(help::CellPicture kind) const override;
    void DrawCell(help::CellPicture kind, int type, BITMAP* page, int x, int y,
                  bool masked) const override;
    bool HasSound(int n) const override;
    std::string SoundName(int n) const override;
};
