/*
 * Redraws the play screen per page by comparing descriptions of frames. Draw describes this moment
 * into the scratch Shown and looks up the Shown kept for the page. It then either draws the frame
 * whole through DrawGameFrame, or scrolls the kept view pixels and redraws only the panel places
 * and cells that differ. Descriptions come from the same LevelGraphics calls and status-panel step
 * lists a whole frame uses, so a redrawn part shows what a whole frame would show there. The kept
 * and scratch descriptions swap after each frame, so their vectors keep their storage.
 */
#include "graphics/KeptGameFrame.h"

#include <allegro.h>

#include <algorithm>
#include <utility>

#include "graphics/TileBitmap.h"
#include "system/DisplayModes.h"

namespace {
constexpr int kPageWidth = 640, kPageHeight = 480;

// Rects include both corners, so Rect(5,5,5,5) is one pixel; a rect is empty only when its right
// lies left of its left or its bottom above its top.
bool IsEmpty(const Rect& r) {
    return r.Right() < r.Left() || r.Bottom() < r.Top();
}

Rect Intersection(Rect a, const Rect& b) {
    a.Intersect(b);
    return a;
}

// Inclusive edge test: rects sharing only one column or one row of pixels still overlap.
bool Overlap(const Rect& a, const Rect& b) {
    return a.Left() <= b.Right() && b.Left() <= a.Right() && a.Top() <= b.Bottom() &&
           b.Top() <= a.Bottom();
}

bool Inside(const Rect& inner, const Rect& outer) {
    return inner.Left() >= outer.Left() && inner.Right() <= outer.Right() &&
           inner.Top() >= outer.Top() && inner.Bottom() <= outer.Bottom();
}

Rect Moved(const Rect& r, const Point& by) {
    return Rect(r.Left() + by.x, r.Top() + by.y, r.Right() + by.x, r.Bottom() + by.y);
}

void ClipTo(BITMAP* page, const Rect& r) {
    set_clip_rect(page, r.Left(), r.Top(), r.Right(), r.Bottom());
}

void Unclip(BITMAP* page) {
    set_clip_rect(page, 0, 0, page->w - 1, page->h - 1);
}

// Whether the cell's pictures cover all of it, so that its pixels depend on the map alone.
bool Covers(const CellPictures& pictures, const Point& cellSize) {
    if (pictures.floor == nullptr) return true;  // filled black
    const Point size = pictures.floor->Size();
    // A smaller floor picture would leave stale pixels in the cell, so a frame with such a cell is
    // not kept.
    return size.x >= cellSize.x && size.y >= cellSize.y;
}
}  // namespace

// Row-major over `cells`, and the cell must lie inside them. E.g. cells from (10,4) to (19,11) are
// 10 wide, so (12,6) gives 2*10+2 = 22.
int32_t KeptGameFrame::Shown::IndexOf(const Point& cell) const {
    const Point offset = cell - cells.topLeft;
    return offset.y * cells.Size().x + offset.x;
}

// A cell the other frame did not show counts as changed. Otherwise both the pictures and the same
// sprites in the same order must match.
bool KeptGameFrame::Shown::SameCell(const Point& cell, const Shown& other) const {
    if (!other.cells.Contains(cell)) return false;
    const size_t here = size_t(IndexOf(cell));
    const size_t there = size_t(other.IndexOf(cell));
    if (!(pictures[here] == other.pictures[there])) return false;
    // firstSprite has one entry more than there are cells, so here+1 is always valid, and the
    // difference is the cell's sprite count.
    const uint32_t count = firstSprite[here + 1] - firstSprite[here];
    if (count != other.firstSprite[there + 1] - other.firstSprite[there]) return false;
    for (uint32_t k = 0; k < count; ++k) {
        const ViewSprite& a = sprites[spritesOfCell[firstSprite[here] + k]];
        const ViewSprite& b = other.sprites[other.spritesOfCell[other.firstSprite[there] + k]];
        if (!(a == b)) return false;
    }
    return true;
}

bool KeptGameFrame::Draw(BITMAP* page, const GameScreenArt& art) {
    if (page == nullptr) return true;
    PageState& state = StateOf(page);
    Describe(page, art, scratch_);
    // An unkeepable moment also invalidates the page, so the next frame there is drawn whole too.
    if (!scratch_.keepable) {
        DrawGameFrame(page, art);
        state.valid = false;
        return true;
    }
    // Anything that moves or repaints every pixel of the view forces a whole frame. A changed
    // viewport alone is only a scroll.
    const bool whole = !state.valid || !Compatible(state.shown, scratch_);
    if (whole) {
        DrawGameFrame(page, art);
    } else {
        DrawChanges(page, state.shown, scratch_);
    }
    // The new description becomes the page's kept state, and the old one becomes the scratch
    // reused by the next call.
    std::swap(state.shown, scratch_);
    state.valid = true;
    return whole;
}

void KeptGameFrame::Forget() {
    for (PageState& state : pages_) {
        state.page = nullptr;
        state.valid = false;
    }
}

// A page not seen before takes the three slots in turn and drops the page kept there; e.g. a
// fourth page replaces the first. A newly taken slot starts invalid, so its first frame is whole.
KeptGameFrame::PageState& KeptGameFrame::StateOf(BITMAP* page) {
    for (PageState& state : pages_)
        if (state.page == page) return state;
    PageState& state = pages_[nextSlot_];
    nextSlot_ = (nextSlot_ + 1) % pages_.size();
    state.page = page;
    state.valid = false;
    return state;
}

void KeptGameFrame::Describe(BITMAP* page, const GameScreenArt& art, Shown& out) {
    LevelGraphics& view = TheLevelGraphics;
    // Any of these failing means DrawGameFrame would draw something the description cannot hold.
    out.keepable = gDisplayModes.inGame && !gDisplayModes.drawingMapView &&
                   view.Tiles() != nullptr && art.panel != nullptr && page->w == kPageWidth &&
                   page->h == kPageHeight && !FrameHasOverlays();
    if (!out.keepable) return;
    // Centres the view before reading its rects, as DrawGameFrame does, so both see the same
    // viewport.
    CentreViewOnPlayer();
    out.picturesGeneration = view.PicturesGeneration();
    out.art = art;
    out.pageSize = Point(page->w, page->h);
    out.viewRect = view.ViewRect();
    out.cellSize = view.CellSize();
    out.viewport = view.ViewportRect();
    out.cells = view.VisibleCells();
    out.pictures.clear();
    for (int32_t row = out.cells.Top(); row <= out.cells.Bottom(); ++row) {
        for (int32_t column = out.cells.Left(); column <= out.cells.Right(); ++column) {
            out.pictures.push_back(view.PicturesOf(view.CellShown(Point(column, row))));
            if (!Covers(out.pictures.back(), out.cellSize)) out.keepable = false;
        }
    }
    out.sprites.clear();
    view.CollectPlaySprites(out.sprites);
    AssignSpritesToCells(out);
    // The status and the message line share one list. The notice goes in its own list because it
    // is drawn over the view.
    ListStatusPanel(art, page->h, out.panel);
    ListMessageLine(art, Point(page->w, page->h), out.panel);
    out.front.clear();
    ListNotice(art, out.front);
    // Redrawn cells would paint over a panel step reaching into the view, so such a frame is drawn
    // whole.
    for (const PanelStep& step : out.panel)
        if (Overlap(step.bounds, out.viewRect)) out.keepable = false;
}

// Each sprite joins the list of every visible cell its picture reaches.
void KeptGameFrame::AssignSpritesToCells(Shown& out) {
    const size_t cellCount = out.pictures.size();
    auto cellsOf = [&out](const ViewSprite& sprite) {
        const Rect b = sprite.Bounds();
        // Both corners of the picture's bounds are mapped to cells and clipped to the visible
        // cells. A sprite wholly out of sight reaches none, and its loops do nothing.
        const Point first = CellOfPixel(b.topLeft, out.cellSize);
        const Point last = CellOfPixel(b.bottomRight, out.cellSize);
        Rect reached(first.x, first.y, last.x, last.y);
        reached.Intersect(out.cells);
        return reached;
    };
    // Counting pass: firstSprite[i+1] counts the sprites reaching cell i. E.g. three cells reached
    // by 2, 0 and 1 sprites give [0,2,0,1], which the prefix sum turns into the starts [0,2,2,3],
    // the last entry being the total.
    out.firstSprite.assign(cellCount + 1, 0);
    for (const ViewSprite& sprite : out.sprites) {
        const Rect reached = cellsOf(sprite);
        for (int32_t row = reached.Top(); row <= reached.Bottom(); ++row)
            for (int32_t column = reached.Left(); column <= reached.Right(); ++column)
                ++out.firstSprite[size_t(out.IndexOf(Point(column, row))) + 1];
    }
    for (size_t i = 1; i <= cellCount; ++i) out.firstSprite[i] += out.firstSprite[i - 1];
    out.spritesOfCell.resize(out.firstSprite[cellCount]);
    // filled[i] is cell i's next free slot. Sprites are visited in collection order, so each
    // cell's list keeps drawing order.
    std::vector<uint32_t>& filled = counts_;
    filled.assign(out.firstSprite.begin(), out.firstSprite.end() - 1);
    for (uint32_t s = 0; s < out.sprites.size(); ++s) {
        const Rect reached = cellsOf(out.sprites[s]);
        for (int32_t row = reached.Top(); row <= reached.Bottom(); ++row)
            for (int32_t column = reached.Left(); column <= reached.Right(); ++column)
                out.spritesOfCell[filled[size_t(out.IndexOf(Point(column, row)))]++] = s;
    }
}

// The viewport and the cells are not compared, since a moved viewport is handled as a scroll.
bool KeptGameFrame::Compatible(const Shown& before, const Shown& now) const {
    return before.keepable && before.picturesGeneration == now.picturesGeneration &&
           before.art == now.art && before.pageSize == now.pageSize &&
           before.viewRect == now.viewRect && before.cellSize == now.cellSize;
}

// The order of a whole frame where it matters: the panel places that changed (or lie under a
// notice now or before) are drawn again with their steps, then the view's cells that changed or
// lie under such a place, then the notice over everything.
void KeptGameFrame::DrawChanges(BITMAP* page, const Shown& before, const Shown& now) {
    // Clears any clip left on the page so that the scroll blit and the panel picture reach their
    // whole areas.
    Unclip(page);
    // E.g. the viewport moving 8 pixels right gives scroll (-8,0): the kept pixels move 8 pixels
    // left on the page.
    const Point scroll = before.viewport.topLeft - now.viewport.topLeft;
    const Rect kept = ScrollView(page, now.viewRect, scroll);
    FindDirtyPlaces(before, now, scroll);
    // Texts see the grey palette, as in a whole frame.
    const bool texts = !dirty_.empty() || !now.front.empty();
    if (texts && now.art.greyPalette != nullptr) select_palette(now.art.greyPalette);
    DrawPanelPlaces(page, now);
    DrawCells(page, before, now, kept);
    for (const PanelStep& step : now.front) DrawPanelStep(page, step);
    if (texts && now.art.greyPalette != nullptr) unselect_palette();
    Unclip(page);
}

// The kept pixels move on the screen by as much as the view moved the other way; gives where
// kept pixels lie now (may be empty).
Rect KeptGameFrame::ScrollView(BITMAP* page, const Rect& view, const Point& scroll) {
    // The part of the view still covered by earlier pixels. E.g. view x 32..415 with scroll (-8,0)
    // keeps 32..407, copied from source x 40..415.
    const Rect kept = Intersection(view, Moved(view, scroll));
    if (!IsEmpty(kept) && !(scroll == Point(0, 0))) {
        const Point size = kept.Size();
        blit(page, page, kept.Left() - scroll.x, kept.Top() - scroll.y, kept.Left(), kept.Top(),
             size.x, size.y);
    }
    return kept;
}

void KeptGameFrame::FindDirtyPlaces(const Shown& before, const Shown& now, const Point& scroll) {
    dirty_.clear();
    // Steps are paired by list position. A step added or removed in the middle marks the old and
    // new bounds of every later step, which redraws more but never less.
    const size_t n = std::max(before.panel.size(), now.panel.size());
    for (size_t i = 0; i < n; ++i) {
        const PanelStep* a = i < before.panel.size() ? &before.panel[i] : nullptr;
        const PanelStep* b = i < now.panel.size() ? &now.panel[i] : nullptr;
        if (a != nullptr && b != nullptr && *a == *b) continue;
        if (a != nullptr) dirty_.push_back(a->bounds);
        if (b != nullptr) dirty_.push_back(b->bounds);
    }
    // The last notice where it was, where the scroll took it, and the notice of now.
    for (const PanelStep& step : before.front) {
        dirty_.push_back(step.bounds);
        // The scroll blit carried the old notice's pixels along inside the view, so their moved
        // place must be repainted too.
        dirty_.push_back(Moved(step.bounds, scroll));
    }
    for (const PanelStep& step : now.front) dirty_.push_back(step.bounds);
    const Rect pageRect(Point(0, 0), now.pageSize);
    // Places are clipped to the page, and empty ones are dropped, so no clip rect is set outside
    // the page.
    for (Rect& place : dirty_) place.Intersect(pageRect);
    std::erase_if(dirty_, IsEmpty);
}

// Each place is restored from the panel picture, and every overlapping step is redrawn clipped to
// it, so a step reaching out of the place is redrawn only inside it.
void KeptGameFrame::DrawPanelPlaces(BITMAP* page, const Shown& now) {
    for (const Rect& place : dirty_) {
        ClipTo(page, place);
        now.art.panel->Draw(page, place, place.topLeft, Masking::Opaque);
        for (const PanelStep& step : now.panel)
            if (Overlap(step.bounds, place)) DrawPanelStep(page, step);
    }
    Unclip(page);
}

bool KeptGameFrame::UnderDirtyPlace(const Rect& onScreen) const {
    for (const Rect& place : dirty_)
        if (Overlap(place, onScreen)) return true;
    return false;
}

void KeptGameFrame::DrawCells(BITMAP* page, const Shown& before, const Shown& now,
                              const Rect& kept) const {
    const Rect view = now.viewRect;
    const LevelGraphics& graphics = TheLevelGraphics;
    // Adds to map pixels to give page pixels, the same shift DrawPlaySprites uses.
    const Point toScreen = view.topLeft - now.viewport.topLeft;
    for (int32_t row = now.cells.Top(); row <= now.cells.Bottom(); ++row) {
        for (int32_t column = now.cells.Left(); column <= now.cells.Right(); ++column) {
            const Point cell(column, row);
            const Point at = cell.Multiply(now.cellSize) + toScreen;
            const Rect onScreen = Intersection(Rect(at, now.cellSize), view);
            if (IsEmpty(onScreen)) continue;
            // A cell is kept only when it lies wholly within the scrolled pixels, shows the same
            // pictures and sprites, and is under no dirty place such as an old or new notice.
            if (!IsEmpty(kept) && Inside(onScreen, kept) && now.SameCell(cell, before) &&
                !UnderDirtyPlace(onScreen))
                continue;
            ClipTo(page, onScreen);
            const size_t index = size_t(now.IndexOf(cell));
            graphics.DrawCellPictures(page, now.pictures[index], at);
            // A neighbouring sprite that reaches into this cell is listed for it too, so the
            // clipped redraw restores that sprite's part here.
            for (uint32_t k = now.firstSprite[index]; k < now.firstSprite[index + 1]; ++k)
                DrawViewSprite(page, now.sprites[now.spritesOfCell[k]], toScreen);
        }
    }
    Unclip(page);
}
