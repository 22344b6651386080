/*
 * Owns the level view's tile set, player character and viewport, and draws the map, objects,
 * monsters and player from them. UpdateViewport turns viewCentre, viewRect and the cell size into
 * the viewport in map pixels and the range of visible cells. MapToScreen, ScreenToMap and the
 * visibility tests read those results, so it must run again after any of its inputs changes. Cells
 * are drawn from their floor and surface pictures, and in play every moving thing becomes a
 * ViewSprite at map pixels, which KeptGameFrame can compare and redraw cell by cell. Each load,
 * free, release or rebuild of pictures calls PicturesChanged first. What is shown depends on
 * gDisplayModes: play, the in-game map view, or editing with script markers.
 */
#include "graphics/LevelGraphics.h"

#include <allegro.h>

#include <algorithm>

#include "graphics/ScreenColours.h"
#include "system/DisplayModes.h"
#include "world/LevelMap.h"
#include "world/LiveMonsters.h"
#include "world/LiveObjects.h"
#include "world/Player.h"
#include "world/TypeTables.h"

LevelGraphics TheLevelGraphics;

namespace {
// A dying monster shows less of itself and sinks over this many steps of dyingTicks.
constexpr int32_t kMonsterDyingSteps = 15;
// The player's picture sinks out of its cell over this many death ticks.
constexpr int32_t kPlayerSinkTicks = 120;
// On the map view the player is drawn at 16-pixel cells.
constexpr int32_t kMapCellPixels = 16;

// Rounds toward minus infinity: -1/32 gives -1, not 0, so a viewport starting left of the map
// still includes column -1.
int32_t FloorDivide(int32_t a, int32_t b) {
    const int32_t q = a / b;
    return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
}

// Built once and shared: cells outside the map, and unexplored cells on the map view, all show
// this one cell.
const MapCell& BlankCell() {
    static const MapCell blank = [] {
        MapCell cell;
        cell.floor = 0;
        cell.surface = 0;
        return cell;
    }();
    return blank;
}

// Inclusive, so a 20 by 15 map of 32-pixel cells gives 0..639 by 0..479. A map with no cells gives
// a right and bottom of -1.
Rect MapPixelRect(const Point& cellSize) {
    const Point size = LiveMap.Size().Multiply(cellSize);
    return Rect(0, 0, size.x - 1, size.y - 1);
}

const TypeRecord* FloorRecord(int32_t type) {
    return IsFloorType(type) ? &FloorTypes[size_t(type)] : nullptr;
}
const TypeRecord* SurfaceRecord(int32_t type) {
    return IsSurfaceType(type) ? &SurfaceTypes[size_t(type)] : nullptr;
}

// The picture of `record` at this moment, or an empty one.
const TileBitmap& FrameOf(const TypeRecord& record, const TileSet& tiles, int64_t tick) {
    return tiles.Tile(record.FrameAt(tick));
}

void FillBlack(BITMAP* to, const Point& from, const Point& size) {
    rectfill(to, from.x, from.y, from.x + size.x - 1, from.y + size.y - 1, ScreenBlack());
}

// A part (in percent) of the picture of `record` at animation tick `tick`, its top-left at `at`.
ViewSprite PartSprite(const TypeRecord* record, const Point& at, const TileSet* tiles,
                      const Rect& part, int64_t tick) {
    ViewSprite sprite;
    sprite.at = at;
    // Without tiles, with an empty part, or with a missing or undrawn type, the sprite keeps its
    // place but has no picture and draws nothing.
    if (tiles == nullptr) return sprite;
    // Percent parts are converted with the tile set's own cell size, which scaled sets may make
    // differ from the view's.
    sprite.source = PartInPixels(part, tiles->CellSize());
    const Point size = sprite.source.Size();
    if (size.x <= 0 || size.y <= 0 || record == nullptr || record->notDrawn) return sprite;
    sprite.picture = &FrameOf(*record, *tiles, tick);
    return sprite;
}

// The part's sprite; on a black backdrop the part's place in the cell is blacked out first.
void DrawPart(BITMAP* to, const TypeRecord* record, const Point& at, const TileSet* tiles,
              Backdrop backdrop, const Rect& part, int64_t tick) {
    if (tiles == nullptr) return;
    const ViewSprite sprite = PartSprite(record, at, tiles, part, tick);
    const Point size = sprite.source.Size();
    if (size.x <= 0 || size.y <= 0) return;
    // The black fill covers only the part's own pixels, offset by where the part starts within the
    // picture.
    if (backdrop == Backdrop::Black) FillBlack(to, at + sprite.source.topLeft, size);
    DrawViewSprite(to, sprite, Point(0, 0));
}

// Corners are given in twelfths of the cell: with 48-pixel cells u is 4, so corner (1,6) lands 4
// and 24 pixels from `at`.
void Triangle(BITMAP* to, const Point& at, int32_t u, int32_t v, const int (&corners)[6]) {
    triangle(to, at.x + corners[0] * u, at.y + corners[1] * v, at.x + corners[2] * u,
             at.y + corners[3] * v, at.x + corners[4] * u, at.y + corners[5] * v, ScreenWhite());
}

void DrawObjectMarkers(BITMAP* to, const Object& o, const Point& at, const Point& cellSize) {
    const int32_t u = cellSize.x / 12, v = cellSize.y / 12;
    // XOR mode keeps markers visible on any picture. solid_mode below restores normal drawing for
    // later calls.
    drawing_mode(DRAW_MODE_XOR, nullptr, 0, 0);
    if (o.collectScript.HasCode()) Triangle(to, at, u, v, {1, 6, 2, 5, 3, 6});
    if (o.dropScript.HasCode()) Triangle(to, at, u, v, {4, 5, 5, 6, 6, 5});
    if (o.clockScript.HasCode())
        circlefill(to, at.x + 8 * u, at.y + 6 * v, (u + v) / 2, ScreenWhite());
    if (o.useScript.HasCode())
        rectfill(to, at.x + 10 * u, at.y + 5 * v, at.x + 11 * u, at.y + 7 * v, ScreenWhite());
    solid_mode();
}

// The part and the moved corner of an object half-way through its wipe: directions 1 and 3 cut
// the left or top part away (the rest stays where it lies in the cell), 2 and 4 the right or
// bottom part.
void CutByWipe(const Object& o, const Point& cellSize, Rect& part, Point& at) {
    // Keeps wipePercent percent of the picture. E.g. p=30 on a 48-pixel cell: direction 1 keeps
    // part 70..99 and moves `at` 33 pixels right, while direction 2 keeps 0..30 where it lies.
    const int32_t p = o.wipePercent;
    const int32_t direction = o.wipeDirection;
    if (direction < 1 || direction > 4) return;
    // Directions 1 and 2 work on x, and 3 and 4 on y, through the same code.
    int32_t Point::*axis = direction <= 2 ? &Point::x : &Point::y;
    if (direction % 2 == 1) {
        part.topLeft.*axis = 100 - p;
        at.*axis += cellSize.*axis * (100 - p) / 100;
    } else {
        part.bottomRight.*axis = p;
    }
}
}  // namespace

// `shift` turns the sprite's map pixels into page pixels, and a sprite without a picture draws
// nothing.
void DrawViewSprite(BITMAP* to, const ViewSprite& sprite, const Point& shift) {
    if (sprite.picture != nullptr)
        sprite.picture->Draw(to, sprite.source, sprite.at + shift, Masking::Masked);
}

Point CellOfPixel(const Point& pixel, const Point& cellSize) {
    // E.g. pixel 40 with 32-pixel cells is cell 1. Negative pixels take p/size - 1, so -1 gives
    // cell -1.
    auto cell = [](int32_t p, int32_t size) { return p < 0 ? p / size - 1 : p / size; };
    return Point(cell(pixel.x, cellSize.x), cell(pixel.y, cellSize.y));
}

Rect PartInPixels(const Rect& part, const Point& cellSize) {
    Rect pixels(cellSize.x * part.Left() / 100, cellSize.y * part.Top() / 100,
                cellSize.x * part.Right() / 100, cellSize.y * part.Bottom() / 100);
    pixels.Intersect(Rect(0, 0, cellSize.x - 1, cellSize.y - 1));
    return pixels;
}

void LevelGraphics::LoadTileSet(const std::string& name, int32_t hueShift) {
    PicturesChanged();
    // The old set is destroyed before the new one is built, so the two never hold pictures at
    // once.
    tileSet_.reset();
    tileSet_ = std::make_unique<TileSet>(TileSetPath(name), hueShift);
    // A failed load keeps the previous cell size, so the viewport and cell grid do not collapse.
    cellSize_ = tileSet_->Loaded() ? tileSet_->CellSize() : cellSize_;
    UpdateViewport();
}

void LevelGraphics::LoadScaledTileSet(const std::string& name, const Point& cellSize,
                                      int32_t hueShift) {
    PicturesChanged();
    tileSet_.reset();
    tileSet_ = std::make_unique<ScaledTileSet>(TileSetPath(name), cellSize, hueShift);
    // The requested cell size is used even if the load fails.
    cellSize_ = cellSize;
    UpdateViewport();
}

void LevelGraphics::LoadCharacter(const std::string& name) {
    PicturesChanged();
    character_.reset();
    character_ = std::make_unique<PlayerCharacter>(CharacterPath(name));
}

void LevelGraphics::LoadScaledCharacter(const std::string& name, const Point& cellSize) {
    PicturesChanged();
    character_.reset();
    character_ = std::make_unique<ScaledPlayerCharacter>(CharacterPath(name), cellSize);
}

void LevelGraphics::FreeTileSet() {
    PicturesChanged();
    tileSet_.reset();
}

void LevelGraphics::FreeCharacter() {
    PicturesChanged();
    character_.reset();
}

void LevelGraphics::ReleaseBitmaps() {
    PicturesChanged();
    if (tileSet_) tileSet_->ReleasePictures();
    if (character_) character_->ReleasePictures();
}

void LevelGraphics::RestoreBitmaps() {
    PicturesChanged();
    if (tileSet_) tileSet_->Build();
    if (character_) character_->Build();
}

// The viewport has viewRect's size and is placed so that viewCentre falls where viewRect's centre
// does.
void LevelGraphics::UpdateViewport() {
    const Point half = viewRect.Centre() - viewRect.topLeft;
    const Point size = viewRect.Size();
    const Point topLeft = viewCentre - half;
    viewport_ = size.x > 0 && size.y > 0 ? Rect(topLeft, size) : Rect(0, 0, 0, 0);
    const Point c = cellSize_;
    if (c.x <= 0 || c.y <= 0) {
        visibleCells_ = Rect(0, 0, 0, 0);
        return;
    }
    // The left and top are rounded down and the right and bottom up. E.g. viewport x 100..483 with
    // 32-pixel cells gives columns 3 to 16.
    visibleCells_ = Rect(FloorDivide(viewport_.Left(), c.x), FloorDivide(viewport_.Top(), c.y),
                         (viewport_.Right() + c.x - 1) / c.x, (viewport_.Bottom() + c.y - 1) / c.y);
    if (visibleCells_.Right() < visibleCells_.Left() ||
        visibleCells_.Bottom() < visibleCells_.Top())
        visibleCells_ = Rect(0, 0, 0, 0);
}

ViewPoint LevelGraphics::MapToScreen(const Point& mapPixel) const {
    const Point s = mapPixel - viewport_.topLeft + viewRect.topLeft;
    // The flag tells whether the point lands inside viewRect.
    return {s, viewRect.Contains(s)};
}

ViewPoint LevelGraphics::ScreenToMap(const Point& screenPixel) const {
    const Point m = screenPixel - viewRect.topLeft + viewport_.topLeft;
    // The flag tells whether the point lies on the map.
    return {m, MapPixelRect(cellSize_).Contains(m)};
}

Point LevelGraphics::ScreenToMapClamped(const Point& screenPixel) const {
    const Point m = ScreenToMap(screenPixel).point;
    const Rect map = MapPixelRect(cellSize_);
    // std::max keeps the upper bound no lower than the lower one when the map is empty, since
    // std::clamp needs ordered bounds.
    return Point(std::clamp(m.x, map.Left(), std::max(map.Left(), map.Right())),
                 std::clamp(m.y, map.Top(), std::max(map.Top(), map.Bottom())));
}

void LevelGraphics::DrawSurfaceTile(BITMAP* to, int32_t type, const Point& at, const TileSet* tiles,
                                    int32_t offset) const {
    if (tiles == nullptr) return;
    const Point size = tiles->CellSize();
    // The surface is masked, so the cell is blacked first and the surface's transparent pixels
    // show black rather than what lay there.
    FillBlack(to, at, size);
    const TypeRecord* record = SurfaceRecord(type);
    if (record == nullptr || record->notDrawn) return;
    FrameOf(*record, *tiles, int64_t(animationTick) + offset)
        .Draw(to, Rect(Point(0, 0), size), at, Masking::Masked);
}

void LevelGraphics::DrawFloorTile(BITMAP* to, int32_t type, const Point& at, const TileSet* tiles,
                                  int32_t offset) const {
    if (tiles == nullptr) return;
    const Point size = tiles->CellSize();
    const TypeRecord* record = FloorRecord(type);
    // A missing or undrawn floor is blacked out, so the cell is still fully painted.
    if (record == nullptr || record->notDrawn) {
        FillBlack(to, at, size);
        return;
    }
    FrameOf(*record, *tiles, int64_t(animationTick) + offset)
        .Draw(to, Rect(Point(0, 0), size), at, Masking::Opaque);
}

void LevelGraphics::DrawObjectTile(BITMAP* to, int32_t type, const Point& at, const TileSet* tiles,
                                   Backdrop backdrop, const Rect& part, int32_t offset) const {
    const ObjectType* record = IsObjectType(type) ? &ObjectTypes[size_t(type)] : nullptr;
    // An object's own offset is applied only when its type asks for it. Monsters always add
    // theirs.
    const bool ownOffset = record != nullptr && record->animationOffset;
    DrawPart(to, record, at, tiles, backdrop, part,
             int64_t(animationTick) + (ownOffset ? offset : 0));
}

ViewSprite LevelGraphics::ObjectTileSprite(int32_t type, const Point& at, const TileSet* tiles,
                                           const Rect& part, int32_t offset) const {
    const ObjectType* record = IsObjectType(type) ? &ObjectTypes[size_t(type)] : nullptr;
    const bool ownOffset = record != nullptr && record->animationOffset;
    return PartSprite(record, at, tiles, part, int64_t(animationTick) + (ownOffset ? offset : 0));
}

void LevelGraphics::DrawMonsterTile(BITMAP* to, int32_t type, const Point& at, const TileSet* tiles,
                                    Backdrop backdrop, const Rect& part, int32_t offset) const {
    const MonsterType* record = IsMonsterType(type) ? &MonsterTypes[size_t(type)] : nullptr;
    DrawPart(to, record, at, tiles, backdrop, part, int64_t(animationTick) + offset);
}

CellPictures LevelGraphics::PicturesOf(const MapCell& cell) const {
    CellPictures pictures;
    if (!tileSet_) return pictures;
    const TypeRecord* floor = FloorRecord(cell.floor);
    // A floor frame uses the plain animation tick, while the surface adds the cell's own offset. A
    // null picture means black floor or no surface.
    if (floor != nullptr && !floor->notDrawn)
        pictures.floor = &FrameOf(*floor, *tileSet_, animationTick);
    const TypeRecord* surface = SurfaceRecord(cell.surface);
    if (surface != nullptr && !surface->notDrawn)
        pictures.surface =
            &FrameOf(*surface, *tileSet_, int64_t(animationTick) + cell.animationOffset);
    return pictures;
}

void LevelGraphics::DrawCell(BITMAP* to, const MapCell& cell, const Point& at) const {
    if (tileSet_) DrawCellPictures(to, PicturesOf(cell), at);
}

void LevelGraphics::DrawCellPictures(BITMAP* to, const CellPictures& pictures,
                                     const Point& at) const {
    const Rect whole(Point(0, 0), cellSize_);
    if (pictures.floor == nullptr) {
        FillBlack(to, at, cellSize_);
    } else {
        pictures.floor->Draw(to, whole, at, Masking::Opaque);
    }
    if (pictures.surface != nullptr) pictures.surface->Draw(to, whole, at, Masking::Masked);
}

ViewSprite LevelGraphics::ObjectSprite(const Object& object, const Point& at) const {
    ViewSprite none;
    none.at = at;
    if (!tileSet_) return none;
    const int32_t p = object.wipePercent;
    // A fully wiped-out object shows nothing, and in play an invisible object shows nothing once
    // its wipe is complete. A partial wipe is still drawn.
    if (p <= 0 || (gDisplayModes.inGame && !object.visible && p >= 100)) return none;
    Rect part = kWholePicture;
    Point moved = at;
    if (p < 100) CutByWipe(object, cellSize_, part, moved);
    return ObjectTileSprite(object.type, moved, tileSet_.get(), part, object.animationOffset);
}

void LevelGraphics::DrawObject(BITMAP* to, const Object& object, const Point& at) const {
    if (!tileSet_) return;
    const int32_t p = object.wipePercent;
    if (p <= 0 || (gDisplayModes.inGame && !object.visible && p >= 100)) return;
    const ViewSprite sprite = ObjectSprite(object, at);
    DrawViewSprite(to, sprite, Point(0, 0));
    // Script markers and the outline of invisible objects appear only outside play.
    if (gDisplayModes.inGame) return;
    DrawObjectMarkers(to, object, sprite.at, cellSize_);
    if (!object.visible)
        rect(to, at.x, at.y, at.x + cellSize_.x, at.y + cellSize_.y, ScreenColour(0, 0, 31));
}

ViewSprite LevelGraphics::PlayerSprite(int32_t picture, const Point& at, const Rect& part) const {
    ViewSprite sprite;
    sprite.at = at;
    if (!character_) return sprite;
    const TileBitmap& image = character_->Picture(picture);
    if (ThePlayer.dying) {
        const int32_t cw = cellSize_.x, ch = cellSize_.y;
        // E.g. 48-pixel cells at 60 death ticks give k=24: rows 0..22 are drawn 24 pixels lower.
        // At 120 ticks the source becomes empty and nothing is drawn.
        const int32_t k = ch * ThePlayer.deathTicks / kPlayerSinkTicks;
        sprite.source = Rect(0, 0, cw - 1, ch - k - 2);
        sprite.source.Intersect(Rect(0, 0, cw - 1, ch - 1));
        sprite.at = at + Point(0, k);
    } else {
        sprite.source = PartInPixels(part, character_->CellSize());
    }
    const Point size = sprite.source.Size();
    if (size.x > 0 && size.y > 0) sprite.picture = &image;
    return sprite;
}

void LevelGraphics::DrawPlayerImage(BITMAP* to, int32_t picture, const Point& at,
                                    const Rect& part) const {
    DrawViewSprite(to, PlayerSprite(picture, at, part), Point(0, 0));
}

void LevelGraphics::DrawLevelView(BITMAP* to) {
    set_clip_rect(to, viewRect.Left(), viewRect.Top(), viewRect.Right(), viewRect.Bottom());
    DrawCells(to);
    // In play the map is drawn through the sprite list KeptGameFrame also uses. The map view and
    // editing draw objects and monsters directly instead.
    if (gDisplayModes.inGame && !gDisplayModes.drawingMapView) {
        DrawPlaySprites(to);
    } else {
        DrawObjects(to);
        DrawMonsters(to);
        if (!gDisplayModes.inGame) DrawCellMarkers(to);
        if (gDisplayModes.inGame) DrawPlayerOnMap(to);
    }
    set_clip_rect(to, 0, 0, to->w - 1, to->h - 1);
}

void LevelGraphics::DrawPlaySprites(BITMAP* to) const {
    std::vector<ViewSprite> sprites;
    CollectPlaySprites(sprites);
    // The sprites hold map pixels, and this shift places them in viewRect.
    const Point shift = viewRect.topLeft - viewport_.topLeft;
    for (const ViewSprite& sprite : sprites) DrawViewSprite(to, sprite, shift);
}

const MapCell& LevelGraphics::CellShown(const Point& cell) {
    if (!LiveMap.Contains(cell)) return BlankCell();
    MapCell& live = LiveMap.At(cell);
    // Drawing the play view while automapping marks each visible cell explored, which is why this
    // method is not const.
    if (gDisplayModes.inGame && !gDisplayModes.drawingMapView && ThePlayer.automapping)
        live.explored = 1;
    // The map view hides unexplored cells as the blank cell.
    if (gDisplayModes.inGame && gDisplayModes.drawingMapView && !live.explored) return BlankCell();
    return live;
}

void LevelGraphics::DrawCells(BITMAP* to) {
    for (int32_t row = visibleCells_.Top(); row <= visibleCells_.Bottom(); ++row) {
        for (int32_t column = visibleCells_.Left(); column <= visibleCells_.Right(); ++column) {
            const Point cell(column, row);
            DrawCell(to, CellShown(cell), MapToScreen(cell.Multiply(cellSize_)).point);
        }
    }
}

// Inclusive test of a map-pixel area against the viewport.
bool LevelGraphics::Overlaps(const Point& topLeft, const Point& size) const {
    const Point bottomRight = topLeft + size - Point(1, 1);
    return topLeft.x <= viewport_.Right() && bottomRight.x >= viewport_.Left() &&
           topLeft.y <= viewport_.Bottom() && bottomRight.y >= viewport_.Top();
}

bool LevelGraphics::ObjectShown(const Object& o) const {
    if (!IsObjectType(o.type)) return false;
    if (gDisplayModes.inGame && !o.Type().inPlay) return false;
    // The Contains test comes first, so At is only given a cell inside the map.
    if (gDisplayModes.inGame && gDisplayModes.drawingMapView &&
        !(LiveMap.Contains(o.cell) && LiveMap.At(o.cell).explored))
        return false;
    return Overlaps(o.PixelPosition(cellSize_), cellSize_);
}

void LevelGraphics::DrawObjects(BITMAP* to) const {
    for (const Object& o : LiveObjects)
        if (ObjectShown(o)) DrawObject(to, o, MapToScreen(o.PixelPosition(cellSize_)).point);
}

bool LevelGraphics::MonsterSprite(const Monster& m, ViewSprite& sprite) const {
    const Point tileSize = tileSet_ ? tileSet_->CellSize() : cellSize_;
    Point p = m.cell.Multiply(cellSize_);
    if (gDisplayModes.inGame) {
        // In play, monsters are placed from pixelPosition, which is in kCellPixels units and is
        // scaled here to the view's cell size.
        p = m.pixelPosition.Multiply(cellSize_).Divide(Point(kCellPixels, kCellPixels));
        if (gDisplayModes.drawingMapView) {
            // Checked before At, so only map cells are looked up.
            if (!MapPixelRect(cellSize_).Contains(p)) return false;
            if (!LiveMap.At(p.Divide(cellSize_)).explored) return false;
        }
    }
    if (!Overlaps(p, cellSize_) || (gDisplayModes.inGame && !m.visible)) return false;
    Rect part = kWholePicture;
    if (m.dyingTicks > 0) {
        // E.g. dyingTicks 5 keeps parts 0..66 of the picture and, with 48-pixel tiles, moves it
        // (5*48-1)/15 = 15 pixels down.
        part.bottomRight.y = 99 - m.dyingTicks * 99 / kMonsterDyingSteps;
        p.y += (m.dyingTicks * tileSize.y - 1) / kMonsterDyingSteps;
    }
    const MonsterType* record = IsMonsterType(m.type) ? &MonsterTypes[size_t(m.type)] : nullptr;
    sprite =
        PartSprite(record, p, tileSet_.get(), part, int64_t(animationTick) + m.animationOffset);
    return true;
}

void LevelGraphics::DrawMonsters(BITMAP* to) const {
    const Point shift = viewRect.topLeft - viewport_.topLeft;
    for (const Monster& m : LiveMonsters) {
        ViewSprite sprite;
        if (!MonsterSprite(m, sprite)) continue;
        DrawViewSprite(to, sprite, shift);
        if (!m.visible) {
            const Point at = sprite.at + shift;
            rect(to, at.x + 1, at.y + 1, at.x + cellSize_.x - 1, at.y + cellSize_.y - 1,
                 ScreenColour(0, 63, 0));
        }
    }
}

void LevelGraphics::CollectPlaySprites(std::vector<ViewSprite>& out) const {
    // The player is placed at the centre of viewRect in page pixels, and this shift turns that
    // into map pixels like the other sprites.
    const Point toMap = viewport_.topLeft - viewRect.topLeft;
    // Objects, then monsters, then the player: this order is the drawing order, and KeptGameFrame
    // keeps it per cell.
    for (const Object& o : LiveObjects) {
        if (!ObjectShown(o)) continue;
        const ViewSprite sprite = ObjectSprite(o, o.PixelPosition(cellSize_));
        if (sprite.picture != nullptr) out.push_back(sprite);
    }
    for (const Monster& m : LiveMonsters) {
        ViewSprite sprite;
        if (MonsterSprite(m, sprite) && sprite.picture != nullptr) out.push_back(sprite);
    }
    const Player& player = ThePlayer;
    // The player is hidden inside a pipe unless dying.
    if (player.dying || !player.inPipe) {
        const Point at = viewRect.Centre() - Point(cellSize_.x / 2, cellSize_.y / 2);
        const ViewSprite sprite = PlayerSprite(player.CurrentImage(), at + toMap, kWholePicture);
        if (sprite.picture != nullptr) out.push_back(sprite);
    }
}

void LevelGraphics::DrawCellMarkers(BITMAP* to) const {
    const int32_t u = cellSize_.x / 12, v = cellSize_.y / 12;
    drawing_mode(DRAW_MODE_XOR, nullptr, 0, 0);
    for (int32_t row = visibleCells_.Top(); row <= visibleCells_.Bottom(); ++row) {
        for (int32_t column = visibleCells_.Left(); column <= visibleCells_.Right(); ++column) {
            const Point cell(column, row);
            if (!LiveMap.Contains(cell)) continue;
            const MapCell& c = LiveMap.At(cell);
            const Point at = MapToScreen(cell.Multiply(cellSize_)).point;
            // Enter and exit script markers sit at different places in the cell, so both can show
            // at once.
            if (c.enterScript.HasCode()) Triangle(to, at, u, v, {2, 2, 3, 3, 2, 4});
            if (c.exitScript.HasCode()) Triangle(to, at, u, v, {6, 2, 7, 3, 6, 4});
        }
    }
    solid_mode();
}

void LevelGraphics::DrawPlayerOnMap(BITMAP* to) const {
    const Player& player = ThePlayer;
    if (player.inPipe) return;
    // The player's position is scaled to the map view's 16-pixel cells, not to the view's cell
    // size.
    const Point position =
        player.position.Scale(kMapCellPixels).Divide(Point(kCellPixels, kCellPixels));
    if (Overlaps(position, Point(kMapCellPixels, kMapCellPixels)))
        DrawPlayerImage(to, player.CurrentImage(), MapToScreen(position).point, kWholePicture);
}

void LevelGraphics::Reset() {
    // Freed through the methods that call PicturesChanged. The viewport rects are set directly
    // here, not by UpdateViewport.
    FreeTileSet();
    FreeCharacter();
    viewCentre = Point(0, 0);
    viewRect = Rect(0, 0, 639, 479);
    animationTick = 0;
    visibleCells_ = viewport_ = Rect(0, 0, 0, 0);
    cellSize_ = Point(kCellPixels, kCellPixels);
}

void ResetLevelGraphics() {
    TheLevelGraphics.Reset();
}
