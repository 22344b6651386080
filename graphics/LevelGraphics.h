#pragma once

// The level view: the one object that draws a level. It owns the current tile set and player
// character, knows which part of the live map shows in which rectangle of the screen, converts
// between map pixels and screen pixels, and draws cells, objects, monsters and the player. Play
// draws only what belongs to play; outside play invisible things are outlined and scripts are
// marked; the in-game map hides what the player has not explored (gDisplayModes.inGame and
// gDisplayModes.drawingMapView).

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/Geometry.h"
#include "graphics/PlayerCharacter.h"
#include "graphics/TileSet.h"

struct BITMAP;
class MapCell;
class Monster;
class Object;
class TileBitmap;

// What lies under an object or monster part drawn on its own: the page as it is, or black.
enum class Backdrop { Kept, Black };

// A converted point and whether it lies in the target rectangle.
struct ViewPoint {
    Point point;
    bool inside = false;
};

// One masked copy of a part of a picture: `source` (inclusive corners) of `picture` to `at`.
// Without a picture nothing is drawn.
struct ViewSprite {
    const TileBitmap* picture = nullptr;
    Rect source;
    Point at;
    // Where it lands (its source size at `at`).
    Rect Bounds() const { return Rect(at, source.Size()); }
    bool operator==(const ViewSprite&) const = default;
};

// What a cell shows: its floor picture (none: black) and the surface over it (none: nothing).
struct CellPictures {
    const TileBitmap* floor = nullptr;
    const TileBitmap* surface = nullptr;
    bool operator==(const CellPictures&) const = default;
};

// Draws `sprite` moved by `shift` (from map to screen pixels, say).
void DrawViewSprite(BITMAP* to, const ViewSprite& sprite, const Point& shift);

// The whole picture of a cell, in percent of it.
inline const Rect kWholePicture{0, 0, 99, 99};

// The cell of a pixel: p / size, and one less than the truncated quotient below 0.
Point CellOfPixel(const Point& pixel, const Point& cellSize);
// A part of a picture in percent as pixels of a cell of `cellSize`, clipped to the cell (may
// come out empty).
Rect PartInPixels(const Rect& part, const Point& cellSize);

class LevelGraphics {
  public:
    LevelGraphics() = default;
    LevelGraphics(const LevelGraphics&) = delete;
    LevelGraphics& operator=(const LevelGraphics&) = delete;
    virtual ~LevelGraphics() = default;

    // Each replaces what it loads. A tile-set name comes from a level: one that would leave the
    // tile-set folder is treated as missing.
    void LoadTileSet(const std::string& name, int32_t hueShift);
    void LoadScaledTileSet(const std::string& name, const Point& cellSize, int32_t hueShift);
    void LoadCharacter(const std::string& name);
    void LoadScaledCharacter(const std::string& name, const Point& cellSize);
    void FreeTileSet();
    void FreeCharacter();
    // Around a change of the graphics mode: the pictures go and come back (same size, same hue).
    void ReleaseBitmaps();
    void RestoreBitmaps();

    void UpdateViewport();
    ViewPoint MapToScreen(const Point& mapPixel) const;
    ViewPoint ScreenToMap(const Point& screenPixel) const;
    Point ScreenToMapClamped(const Point& screenPixel) const;
    Rect ViewportRect() const { return viewport_; }
    Rect ViewRect() const { return viewRect; }
    Rect VisibleCells() const { return visibleCells_; }
    Point CellSize() const { return cellSize_; }
    void AdvanceAnimation() { ++animationTick; }
    // No tile set, no character, the view of program start.
    void Reset();

    const TileSet* Tiles() const { return tileSet_.get(); }
    const PlayerCharacter* Character() const { return character_.get(); }

    // Tile drawing with the given tile set (nothing without one); `at` is the screen position
    // of the cell's top-left corner. An object or monster part can first black out its place.
    void DrawSurfaceTile(BITMAP* to, int32_t type, const Point& at, const TileSet* tiles,
                         int32_t offset) const;
    void DrawFloorTile(BITMAP* to, int32_t type, const Point& at, const TileSet* tiles,
                       int32_t offset) const;
    void DrawObjectTile(BITMAP* to, int32_t type, const Point& at, const TileSet* tiles,
                        Backdrop backdrop, const Rect& part, int32_t offset) const;
    void DrawMonsterTile(BITMAP* to, int32_t type, const Point& at, const TileSet* tiles,
                         Backdrop backdrop, const Rect& part, int32_t offset) const;
    // What DrawObjectTile copies, without the black fill.
    ViewSprite ObjectTileSprite(int32_t type, const Point& at, const TileSet* tiles,
                                const Rect& part, int32_t offset) const;
    // With the view's own tile set and character.
    void DrawCell(BITMAP* to, const MapCell& cell, const Point& at) const;
    void DrawCellPictures(BITMAP* to, const CellPictures& pictures, const Point& at) const;
    void DrawObject(BITMAP* to, const Object& object, const Point& at) const;
    void DrawPlayerImage(BITMAP* to, int32_t picture, const Point& at, const Rect& part) const;
    // The whole view into viewRect (marks cells explored while the player automaps in play).
    void DrawLevelView(BITMAP* to);

    // The cell of the map at `cell` as the view shows it now: a blank cell outside the map or
    // where the in-game map hides it. In play, while the player automaps, it is marked explored.
    const MapCell& CellShown(const Point& cell);
    // The pictures DrawCell draws for `cell`, with the view's own tile set.
    CellPictures PicturesOf(const MapCell& cell) const;
    // The objects, monsters and player of play (not the map view) in drawing order, at map
    // pixels, as DrawLevelView draws them; appended to `out`.
    void CollectPlaySprites(std::vector<ViewSprite>& out) const;
    // Counts every change of the tile set or character: pictures drawn under another count
    // may have changed.
    uint64_t PicturesGeneration() const { return picturesGeneration_; }

    Point viewCentre;
    Rect viewRect{0, 0, 639, 479};
    int32_t animationTick = 0;

  private:
    void DrawCells(BITMAP* to);
    void DrawObjects(BITMAP* to) const;
    void DrawMonsters(BITMAP* to) const;
    void DrawCellMarkers(BITMAP* to) const;
    void DrawPlayerOnMap(BITMAP* to) const;
    void DrawPlaySprites(BITMAP* to) const;
    bool Overlaps(const Point& topLeft, const Point& size) const;
    bool ObjectShown(const Object& o) const;
    // The picture of an object at `at` (map or screen pixels), or none.
    ViewSprite ObjectSprite(const Object& object, const Point& at) const;
    // Whether a monster shows, and then its picture at map pixels.
    bool MonsterSprite(const Monster& m, ViewSprite& sprite) const;
    ViewSprite PlayerSprite(int32_t picture, const Point& at, const Rect& part) const;
    void PicturesChanged() { ++picturesGeneration_; }

    Rect visibleCells_;
    Rect viewport_;
    Point cellSize_{48, 48};
    std::unique_ptr<TileSet> tileSet_;
    std::unique_ptr<PlayerCharacter> character_;
    uint64_t picturesGeneration_ = 0;
};

extern LevelGraphics TheLevelGraphics;

// Back to the view of program start, with no tile set and no character (tests).
void ResetLevelGraphics();
