/*
 * Drives the shared level view TheLevelGraphics from a control's hit rectangle. Layout runs at the
 * start of most events to place the two bars and the view's rectangle inside the hit rectangle.
 * The bars report to a relay that moves the view's centre. SyncScrollBars copies the view back
 * into the bars with the bars muted. A press goes to a bar only when the scroller holds no button
 * of its own. Otherwise, cell mode reports every press, drag and release with its cell and map
 * pixel, while rectangle mode grows selection_ from a left press to its release. Dragging near the
 * view's edge scrolls it.
 */
#include "screens/LevelScroller.h"

#include <allegro.h>

#include <utility>

#include "graphics/LevelGraphics.h"
#include "gui/Dialog.h"
#include "gui/Slider.h"
#include "world/LevelMap.h"

namespace {
constexpr int32_t kLeftClick = 500;
constexpr int32_t kRightClick = 750;
// The right edge lies left of the left edge, so Draw treats this rectangle as empty and frames
// nothing.
const Rect kNoSelection{0, 0, -1, -1};

// The live map in pixels at the view's cell size.
Rect MapPixels() {
    // For example, a 64 by 48 cell map at 16 by 16 pixels gives 0,0 to 1023,767.
    const Point size = LiveMap.Size().Multiply(TheLevelGraphics.CellSize());
    return Rect(0, 0, size.x - 1, size.y - 1);
}

void SetSlider(gui::ScrollBar& bar, int32_t first, int32_t last, int32_t page, int32_t value) {
    gui::Slider& slider = bar.Bar();
    slider.SetRange(first, last);
    slider.SetPage(page);
    slider.SetValue(value);
}
}  // namespace

Rect OrderedCells(const Rect& cells) {
    Rect r = cells;
    // A drag from cell 5,7 to cell 2,9 becomes 2,7 to 5,9.
    if (r.topLeft.x > r.bottomRight.x) std::swap(r.topLeft.x, r.bottomRight.x);
    if (r.topLeft.y > r.bottomRight.y) std::swap(r.topLeft.y, r.bottomRight.y);
    return r;
}

LevelScroller::LevelScroller(gui::Dialog* owner, LevelScrollerListener* listener)
    : ControlOf(owner, listener) {
    for (int id : {kHorizontalBar, kVerticalBar}) {
        // Both bars report to relay_, which turns their positions into the view's centre.
        bars_[size_t(id)] = std::make_unique<gui::ScrollBar>(owner, &relay_);
        bars_[size_t(id)]->Bar().SetHorizontal(id == kHorizontalBar);
        // The hit rectangles stay zero until Layout gives them real ones.
        barEntries_[size_t(id)] = gui::ControlEntry(bars_[size_t(id)].get(), id, Rect(0, 0, 0, 0));
    }
}

void LevelScroller::Layout() {
    // A scroller not yet placed has no hit rectangle to lay out from.
    if (Entry() == nullptr) return;
    const Rect r = HitRect();
    const int hb = horizontalBarHeight, vb = verticalBarWidth;
    // With a hit rectangle of 0,0 to 399,299 and 20-pixel bars, the horizontal bar covers 0,279 to
    // 379,299 and the vertical bar covers 379,0 to 399,279. The view gets 4,4 to 375,275, which
    // keeps a 4-pixel margin.
    barEntries_[kHorizontalBar].hit = Rect(r.Left(), r.Bottom() - hb, r.Right() - vb, r.Bottom());
    barEntries_[kVerticalBar].hit = Rect(r.Right() - vb, r.Top(), r.Right(), r.Bottom() - hb);
    for (auto& bar : bars_) bar->Layout();
    TheLevelGraphics.viewRect =
        Rect(r.Left() + 4, r.Top() + 4, r.Right() - vb - 4, r.Bottom() - hb - 4);
    TheLevelGraphics.UpdateViewport();
}

void LevelScroller::SyncScrollBars() {
    // While the sliders are set, they are muted so that their new values are not reported back
    // through the relay to move the centre again.
    for (auto& bar : bars_) bar->muted = true;
    const LevelGraphics& view = TheLevelGraphics;
    const Rect v = view.ViewportRect();
    const Rect m = MapPixels();
    const int32_t vw = v.Right() - v.Left() + 1, vh = v.Bottom() - v.Top() + 1;
    // The range runs from the map's left edge to its right edge plus one view width. For a map
    // 1024 pixels wide and a view 320 wide, the range is 0 to 1343 with a page of 320, and the
    // value is the view's centre.
    SetSlider(*bars_[kHorizontalBar], m.Left(), m.Right() + vw, vw, view.viewCentre.x);
    SetSlider(*bars_[kVerticalBar], m.Top(), m.Bottom() + vh, vh, view.viewCentre.y);
    for (auto& bar : bars_) bar->muted = false;
}

void LevelScroller::BarRelay::PositionChanged(gui::Dialog&, gui::ControlEntry& bar,
                                              int32_t position) {
    Point& centre = TheLevelGraphics.viewCentre;
    (bar.id == kHorizontalBar ? centre.x : centre.y) = position;
    TheLevelGraphics.UpdateViewport();
}

gui::Control* LevelScroller::BarAt(Point pointer) {
    // The one pixel the two bars share goes to the horizontal bar.
    for (gui::ControlEntry& bar : barEntries_)
        if (bar.hit.Contains(pointer)) return bar.control;
    return nullptr;
}

Point LevelScroller::CellUnder(Point pointer, Point& mapPixel) const {
    mapPixel = TheLevelGraphics.ScreenToMapClamped(pointer);
    return mapPixel.Divide(TheLevelGraphics.CellSize());
}

void LevelScroller::LeftPress(Point pointer) {
    // Layout comes first so the bars' hit rectangles match the current hit rectangle before the
    // pointer is tested.
    Click(kLeftClick);
    Layout();
    if (!leftHeld_ && !rightHeld_) {
        if (gui::Control* bar = BarAt(pointer)) {
            bar->LeftPress(pointer);
            return;
        }
    }
    // A left press during a right hold is ignored.
    if (rightHeld_) return;
    leftHeld_ = true;
    Point pixel;
    const Point cell = CellUnder(pointer, pixel);
    if (mode == ScrollerMode::Cell) {
        Notify([&](LevelScrollerListener& l, gui::Dialog& d, gui::ControlEntry& e) {
            l.LeftPressCell(d, e, cell, pixel);
        });
    } else {
        // The selection starts as the single cell pressed, and the release sets its other corner.
        selection_ = Rect(cell.x, cell.y, cell.x, cell.y);
        dragging_ = true;
    }
}

void LevelScroller::LeftRelease(Point pointer) {
    Layout();
    // When the scroller holds no button, the press went to a bar, so the release goes there too.
    if (!leftHeld_ && !rightHeld_) {
        if (gui::Control* bar = BarAt(pointer)) bar->LeftRelease(pointer);
        return;
    }
    if (!leftHeld_) return;
    leftHeld_ = false;
    Point pixel;
    const Point cell = CellUnder(pointer, pixel);
    if (mode == ScrollerMode::Cell) {
        Notify([&](LevelScrollerListener& l, gui::Dialog& d, gui::ControlEntry& e) {
            l.LeftReleaseCell(d, e, cell, pixel);
        });
        return;
    }
    selection_.bottomRight = cell;
    // The corners are ordered only now, so during the drag the press cell stays the fixed corner.
    selection_ = OrderedCells(selection_);
    dragging_ = false;
    const Rect made = selection_;
    Notify([&](LevelScrollerListener& l, gui::Dialog& d, gui::ControlEntry& e) {
        l.SelectionMade(d, e, made);
    });
}

void LevelScroller::RightPress(Point pointer) {
    Click(kRightClick);
    Layout();
    if (mode == ScrollerMode::Cell) {
        // A right press during a left hold is ignored.
        if (leftHeld_) return;
        rightHeld_ = true;
        Point pixel;
        const Point cell = CellUnder(pointer, pixel);
        Notify([&](LevelScrollerListener& l, gui::Dialog& d, gui::ControlEntry& e) {
            l.RightPressCell(d, e, cell, pixel);
        });
        return;
    }
    // In rectangle mode, a right press clears the selection, cancels any left drag and reports the
    // empty rectangle. The bars are not consulted.
    selection_ = kNoSelection;
    if (leftHeld_) leftHeld_ = dragging_ = false;
    const Rect none = selection_;
    Notify([&](LevelScrollerListener& l, gui::Dialog& d, gui::ControlEntry& e) {
        l.SelectionMade(d, e, none);
    });
}

void LevelScroller::RightRelease(Point pointer) {
    // Only cell-mode right presses set rightHeld_, so any other right release is ignored.
    if (mode != ScrollerMode::Cell || !rightHeld_) return;
    Layout();
    rightHeld_ = false;
    Point pixel;
    const Point cell = CellUnder(pointer, pixel);
    Notify([&](LevelScrollerListener& l, gui::Dialog& d, gui::ControlEntry& e) {
        l.RightReleaseCell(d, e, cell, pixel);
    });
}

// Cell mode's drag reports; true when the drag may scroll the view. A query that can't be asked
// (no listener, a muted scroller) lets it scroll.
bool LevelScroller::CellDrag(Point pointer, uint8_t buttons) {
    // A held button that is still down sets scroll to true, and then the listener's answer
    // replaces it. When both buttons are held, the right button's answer decides.
    bool scroll = false;
    Point pixel;
    const Point cell = CellUnder(pointer, pixel);
    if (leftHeld_ && (buttons & gui::kLeftActive)) {
        scroll = true;
        Notify([&](LevelScrollerListener& l, gui::Dialog& d, gui::ControlEntry& e) {
            l.LeftDragCell(d, e, cell, pixel);
            scroll = l.ScrollOnLeftDrag(d, e);
        });
    }
    if (rightHeld_ && (buttons & gui::kRightActive)) {
        scroll = true;
        Notify([&](LevelScrollerListener& l, gui::Dialog& d, gui::ControlEntry& e) {
            l.RightDragCell(d, e, cell, pixel);
            scroll = l.ScrollOnRightDrag(d, e);
        });
    }
    return scroll;
}

void LevelScroller::MouseMove(Point pointer, uint8_t buttons) {
    Layout();
    // A move with a button down reaches a bar only when the scroller holds no press of its own.
    if (buttons != 0 && !leftHeld_ && !rightHeld_) {
        if (gui::Control* bar = BarAt(pointer)) {
            bar->MouseMove(pointer, buttons);
            return;
        }
    }
    if (mode == ScrollerMode::Cell) {
        if (!CellDrag(pointer, buttons)) return;
    } else {
        // Only a left drag that the scroller started moves the selection's far corner.
        if (!(buttons & gui::kLeftActive) || !leftHeld_) return;
        Point pixel;
        selection_.bottomRight = CellUnder(pointer, pixel);
    }
    EdgeScroll(pointer);
}

void LevelScroller::EdgeScroll(Point pointer) {
    LevelGraphics& view = TheLevelGraphics;
    const Rect r = view.ViewRect();
    bool moved = false;
    // With the view's left edge at 100 and a band of 3, a pointer at x 103 or less, including
    // beyond the edge, moves the centre 16 pixels left. The bars are synced once, after both axes.
    auto step = [&](int32_t p, int32_t low, int32_t high, int32_t& centre) {
        if (p <= low + kEdgeBand)
            centre -= kEdgeScrollStep;
        else if (p >= high - kEdgeBand)
            centre += kEdgeScrollStep;
        else
            return;
        view.UpdateViewport();
        moved = true;
    };
    step(pointer.x, r.Left(), r.Right(), view.viewCentre.x);
    step(pointer.y, r.Top(), r.Bottom(), view.viewCentre.y);
    if (moved) SyncScrollBars();
}

void LevelScroller::Draw(BITMAP* page) {
    Layout();
    // The first draw, or any draw after needsSync is set, pushes the view's position into the
    // bars.
    if (needsSync) {
        SyncScrollBars();
        needsSync = false;
    }
    for (auto& bar : bars_) bar->Draw(page);
    TheLevelGraphics.DrawLevelView(page);
    DrawCursor(page);
    // While dragging, only the drawn copy is ordered, so selection_ keeps its press corner as the
    // anchor.
    const Rect shown = dragging_ ? OrderedCells(selection_) : selection_;
    if (shown.Right() >= shown.Left() && shown.Bottom() >= shown.Top()) FrameCells(page, shown);
}

void LevelScroller::DrawCursor(BITMAP* page) const {
    // The cursor frame needs cell mode, a non-zero size and an owner to ask for the pointer.
    if (mode != ScrollerMode::Cell || cursorSize == Point(0, 0) || Owner() == nullptr) return;
    const ViewPoint m = TheLevelGraphics.ScreenToMap(Owner()->PointerPosition());
    // No cursor is drawn while the pointer is off the map.
    if (!m.inside) return;
    const Point cell = m.point.Divide(TheLevelGraphics.CellSize());
    FrameCells(page, Rect(cell, cursorSize));
}

void LevelScroller::FrameCells(BITMAP* page, Rect cells) const {
    const LevelGraphics& view = TheLevelGraphics;
    const Point size = view.CellSize();
    const Rect v = view.ViewportRect();
    // Cells 2,3 to 4,5 at 16 pixels become pixels 32,48 to 79,95.
    Rect px(cells.Left() * size.x, cells.Top() * size.y, (cells.Right() + 1) * size.x - 1,
            (cells.Bottom() + 1) * size.y - 1);
    // A side that runs past the viewport is moved one pixel outside it, where the clip rectangle
    // below hides it. The frame then shows open sides at the view's edges instead of a false
    // border.
    if (px.topLeft.x < v.Left()) px.topLeft.x = v.Left() - 1;
    if (px.topLeft.y < v.Top()) px.topLeft.y = v.Top() - 1;
    if (px.bottomRight.x > v.Right()) px.bottomRight.x = v.Right() + 1;
    if (px.bottomRight.y > v.Bottom()) px.bottomRight.y = v.Bottom() + 1;
    const Point a = view.MapToScreen(px.topLeft).point;
    const Point b = view.MapToScreen(px.bottomRight).point;
    const Rect clip = view.ViewRect();
    set_clip_rect(page, clip.Left(), clip.Top(), clip.Right(), clip.Bottom());
    hline(page, a.x, a.y, b.x, frameColour);
    hline(page, a.x, b.y, b.x, frameColour);
    vline(page, a.x, a.y, b.y, frameColour);
    vline(page, b.x, a.y, b.y, frameColour);
    // The clip is reset to the whole page for whatever draws next.
    set_clip_rect(page, 0, 0, page->w - 1, page->h - 1);
}
