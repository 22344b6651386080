#pragma once

// The scrolling window onto the running level that the in-game map shows: it gives the level
// view the part of the screen to draw in, keeps a horizontal and a vertical scroll bar in step
// with the view's centre, scrolls by itself while a press is dragged against an edge, and tells
// its listener which map cell a press, drag or release fell on (cell mode) or which rectangle of
// cells the left button dragged out (rectangle mode).

#include <array>
#include <cstdint>
#include <memory>

#include "gui/Control.h"
#include "gui/ScrollBar.h"

class LevelScrollerListener {
  public:
    virtual ~LevelScrollerListener() = default;
    virtual void SelectionMade(gui::Dialog&, gui::ControlEntry&, const Rect& /*cells*/) {}
    virtual void LeftPressCell(gui::Dialog&, gui::ControlEntry&, const Point& /*cell*/,
                               const Point& /*mapPixel*/) {}
    virtual void LeftDragCell(gui::Dialog&, gui::ControlEntry&, const Point&, const Point&) {}
    virtual void LeftReleaseCell(gui::Dialog&, gui::ControlEntry&, const Point&, const Point&) {}
    // Whether a drag may scroll the view at its edges.
    virtual bool ScrollOnLeftDrag(gui::Dialog&, gui::ControlEntry&) { return true; }
    virtual void RightPressCell(gui::Dialog&, gui::ControlEntry&, const Point&, const Point&) {}
    virtual void RightDragCell(gui::Dialog&, gui::ControlEntry&, const Point&, const Point&) {}
    virtual void RightReleaseCell(gui::Dialog&, gui::ControlEntry&, const Point&, const Point&) {}
    virtual bool ScrollOnRightDrag(gui::Dialog&, gui::ControlEntry&) { return true; }
};

enum class ScrollerMode { Rectangle = 0, Cell = 1 };

// The pixels a drag against an edge scrolls per pointer movement, and the band inside each edge
// (besides everything beyond it) that counts as against it.
inline constexpr int32_t kEdgeScrollStep = 16;
inline constexpr int32_t kEdgeBand = 3;

class LevelScroller : public gui::ControlOf<LevelScrollerListener> {
  public:
    enum BarId { kHorizontalBar = 0, kVerticalBar = 1 };

    LevelScroller(gui::Dialog* owner, LevelScrollerListener* listener);
    std::string ListenerName() const override { return "LevelScrollerListener"; }
    void MouseMove(Point pointer, uint8_t buttons) override;
    void LeftPress(Point pointer) override;
    void LeftRelease(Point pointer) override;
    void RightPress(Point pointer) override;
    void RightRelease(Point pointer) override;
    void Draw(BITMAP* page) override;

    // The bars and the level view's rectangle from the hit rectangle.
    void Layout();
    // Both bars from the level view, quietly.
    void SyncScrollBars();

    gui::ScrollBar& Bar(BarId id) { return *bars_[id]; }
    const gui::ControlEntry& BarEntry(BarId id) const { return barEntries_[id]; }
    bool LeftHeld() const { return leftHeld_; }
    bool RightHeld() const { return rightHeld_; }
    bool Dragging() const { return dragging_; }
    const Rect& Selection() const { return selection_; }

    ScrollerMode mode = ScrollerMode::Rectangle;
    int frameColour = 0xFFFF;
    int horizontalBarHeight = 20;
    int verticalBarWidth = 20;
    Point cursorSize{0, 0};
    bool needsSync = true;

  private:
    // Moves the level view's centre as either bar moves.
    class BarRelay : public gui::ScrollBarListener {
      public:
        void PositionChanged(gui::Dialog&, gui::ControlEntry& bar, int32_t position) override;
    };

    // The bar under `pointer`, the horizontal one first; null when none.
    gui::Control* BarAt(Point pointer);
    Point CellUnder(Point pointer, Point& mapPixel) const;
    bool CellDrag(Point pointer, uint8_t buttons);
    void EdgeScroll(Point pointer);
    void FrameCells(BITMAP* page, Rect cells) const;
    void DrawCursor(BITMAP* page) const;

    BarRelay relay_;
    std::array<std::unique_ptr<gui::ScrollBar>, 2> bars_;
    std::array<gui::ControlEntry, 2> barEntries_;
    Rect selection_{0, 0, -1, -1};
    bool leftHeld_ = false;
    bool rightHeld_ = false;
    bool dragging_ = false;
};

// The selection with its corners ordered: top-left, then bottom-right.
Rect OrderedCells(const Rect& cells);
