#pragma once

// The in-game map: the running level at 16-pixel cells in a level scroller, showing only what
// the player has explored. The player scrolls with the bars or by dragging against an edge and
// goes back to the game with Space, M, Enter, a joystick button or either "Return to the game"
// button. Its help comes back to the same part of the map.

#include <cstdint>

#include "gui/Button.h"
#include "gui/Dialog.h"
#include "screens/HotAreaIds.h"
#include "screens/LevelScroller.h"

class Level;

// The map's cell size.
inline constexpr int32_t kMapCellPixels = 16;

// The level view's rectangle and centre, kept across a screen that moves them.
struct KeptView {
    KeptView();
    // Back into the level view, each followed by the viewport.
    void Restore() const;
    Rect rect;
    Point centre;
};

// The level's tile set in its colour scheme and the standard character, at 16-pixel cells.
void LoadMapGraphics(const Level& level);

class MapDialog : public gui::Dialog, gui::ButtonListener, LevelScrollerListener {
  public:
    MapDialog();
    int32_t Run() override;
    void ReleaseGraphics() override;
    void RestoreGraphics() override;
    void Poll() override;
    void ShowHelp() override;

    LevelScroller& Scroller() { return scroller_; }

  private:
    void Released(gui::Dialog&, gui::ControlEntry& e) override;

    LevelScroller scroller_{this, this};
    gui::Button back_{this, this};
    gui::Button close_{this, this};
    gui::Button help_{this, this};
};
