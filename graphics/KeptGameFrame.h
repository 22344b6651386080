#pragma once

// The play screen drawn over the frame drawn last on the same page. It remembers, per page, what
// that frame showed: the view's place on the map, each visible cell's pictures, the sprites with
// their pictures, parts and map places, the status panel's steps and the notice. The next frame
// moves the kept view by the scroll inside the page, then draws again only the cells whose
// pictures or sprites changed or that scrolled into sight, the panel places whose steps changed,
// and what lies under a notice. Whatever the kept state does not describe (explosions, flames,
// video effects, the map view, other pictures, another page size, a status text reaching into
// the play area) is drawn whole, and so is the first frame after Forget.

#include <array>
#include <cstdint>
#include <vector>

#include "base/Geometry.h"
#include "graphics/GameScreen.h"
#include "graphics/LevelGraphics.h"
#include "graphics/StatusPanel.h"

struct BITMAP;

class KeptGameFrame {
  public:
    // The frame of this moment on `page`, the same picture as DrawGameFrame draws; true when it
    // was drawn whole.
    bool Draw(BITMAP* page, const GameScreenArt& art);
    // Every page is drawn whole next time: something else drew on the pages or changed what
    // the frame is drawn with.
    void Forget();

  private:
    // What one frame showed.
    struct Shown {
        bool keepable = false;
        uint64_t picturesGeneration = 0;
        GameScreenArt art;
        Point pageSize;
        Rect viewRect;
        Point cellSize;
        Rect viewport;
        Rect cells;
        std::vector<CellPictures> pictures;   // row by row over `cells`
        std::vector<uint32_t> firstSprite;    // per cell its first entry of spritesOfCell, + end
        std::vector<uint32_t> spritesOfCell;  // indexes into `sprites`, in drawing order
        std::vector<ViewSprite> sprites;      // at map pixels
        std::vector<PanelStep> panel;         // the status and the message line, beside the view
        std::vector<PanelStep> front;         // the notice, over everything

        bool SameCell(const Point& cell, const Shown& other) const;
        int32_t IndexOf(const Point& cell) const;
    };
    struct PageState {
        BITMAP* page = nullptr;
        bool valid = false;
        Shown shown;
    };

    PageState& StateOf(BITMAP* page);
    void Describe(BITMAP* page, const GameScreenArt& art, Shown& out);
    void AssignSpritesToCells(Shown& out);
    bool Compatible(const Shown& before, const Shown& now) const;
    void DrawChanges(BITMAP* page, const Shown& before, const Shown& now);
    Rect ScrollView(BITMAP* page, const Rect& view, const Point& scroll);
    void FindDirtyPlaces(const Shown& before, const Shown& now, const Point& scroll);
    void DrawPanelPlaces(BITMAP* page, const Shown& now);
    bool UnderDirtyPlace(const Rect& onScreen) const;
    void DrawCells(BITMAP* page, const Shown& before, const Shown& now, const Rect& kept) const;

    std::array<PageState, 3> pages_;
    size_t nextSlot_ = 0;
    Shown scratch_;
    std::vector<uint32_t> counts_;
    std::vector<Rect> dirty_;
};
