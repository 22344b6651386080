#pragma once

// What the help screen needs from the game world, which lives above it: the tile set and the
// player character it shows pictures from, the level view's drawing of object, floor and
// surface types, and the names of the sound effects. The graphics side installs the real one for
// a scope; until one is installed help shows its pages without those pictures, and sound links
// carry the sounds' numbers.

#include <string>

#include "help/PageResources.h"
#include "platform/ScopedService.h"

struct BITMAP;
struct DATAFILE;

namespace help {

class HelpWorld {
  public:
    virtual ~HelpWorld() = default;

    // Loads the tile set of the level in play (gDisplayModes.inGame set) or the main tile set, and
    // the default character; frees them again. The help screen loads on opening, before it clears
    // gDisplayModes.inGame, and frees on closing.
    virtual void LoadGraphics() = 0;
    virtual void FreeGraphics() = 0;
    // Gives up and rebuilds the converted pictures around a change of display mode.
    virtual void ReleaseBitmaps() = 0;
    virtual void RestoreBitmaps() = 0;
    // One update of the tile animation.
    virtual void AdvanceAnimation() = 0;

    // The loaded datafiles; nullptr while none is loaded.
    virtual const DATAFILE* TileSetData() const = 0;
    virtual const DATAFILE* CharacterData() const = 0;

    virtual bool HasType(CellPicture kind, int type) const = 0;
    virtual int CellSize(CellPicture kind) const = 0;
    virtual void DrawCell(CellPicture kind, int type, BITMAP* page, int x, int y,
                          bool masked) const = 0;

    virtual bool HasSound(int n) const = 0;
    virtual std::string SoundName(int n) const = 0;
};

// The world in use: the installed one, or one that has no pictures and names sounds by number.
HelpWorld& World();
HelpWorld* UseWorld(HelpWorld* world);
using ScopedWorld = ScopedService<HelpWorld, UseWorld>;

}  // namespace help
