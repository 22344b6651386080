#pragma once

// What play shows and opens beyond its own state: the game screen drawn after the ticks, the
// three in-game screens, the tile animation and the dialogs that end a level. The base class is
// the headless form: it draws nothing, opens nothing and lets each frame last one retrace.

#include <cstdint>
#include <string>

#include "platform/ScopedService.h"

class Level;
class Point;

class PlayScreens {
  public:
    virtual ~PlayScreens() = default;

    // The game's own bitmaps (panel, overlay) for the whole of RunGame.
    virtual void Open() {}
    // Gives back the bitmaps, the level graphics, the effect sprites and the character.
    virtual void Close() {}
    // Around a change of the graphics mode.
    virtual void ReleaseGraphics() {}
    virtual void RestoreGraphics() {}
    // Level start: the level's tile set and the character at this cell size.
    virtual void LoadLevelGraphics(const Level&, const Point&) {}
    // The start of each life: the view's animation and viewport from the start.
    virtual void StartView() {}
    // One frame of the game screen; the headless frame waits for the retrace.
    virtual void Draw();
    virtual void AdvanceAnimation() {}
    // The lightning effect's four frames, tinted when it starts and given back when it ends.
    virtual void MakeEffectSprites(int32_t /*red*/, int32_t /*green*/, int32_t /*blue*/) {}
    virtual void FreeEffectSprites() {}

    // F1, F2 and M in play.
    virtual void Help() {}
    virtual void Options() {}
    virtual void Map() {}

    // A level that can't be started, and a level ended for breaking its time limits too often.
    virtual void Message(const std::string& /*title*/, const std::string& /*text*/) {}
};

PlayScreens& CurrentPlayScreens();
// Puts `screens` in use (nullptr: the headless base); returns the one it replaces.
PlayScreens* UsePlayScreens(PlayScreens* screens);
// `screens` in use for a scope.
using ScopedPlayScreens = ScopedService<PlayScreens, UsePlayScreens>;
