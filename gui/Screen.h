#pragma once

// A full-screen modal loop of the front end, paced by the tick counter like every loop of the
// game: one update per pending tick, one frame whenever none is pending. It draws its own
// background picture and its own 16x16 pointer (the library's pointer is never shown), which
// follows the mouse, or is stepped by the joystick or the arrow keys, faster the longer it moves.

#include <cstdint>

#include "base/Geometry.h"
#include "gui/Picture.h"

namespace gui {

inline constexpr int kPointerSize = 16;
inline constexpr int kMaxPointerStep = 4;
// Ticks without a stepped move after which the step falls back to one pixel.
inline constexpr int kPointerRestTicks = 7;

class Screen {
  public:
    // The images and palettes are the datafile's and stay its own; any of them may be null.
    Screen(const BITMAP* backgroundImage, const RGB* backgroundPalette, const BITMAP* pointerImage,
           const RGB* pointerPalette, const Rect& bounds);
    virtual ~Screen() = default;
    Screen(const Screen&) = delete;
    Screen& operator=(const Screen&) = delete;

    // The modal loop; returns the result field.
    virtual int32_t Run();
    // Before a change of the graphics mode: the bitmaps go. After it: back they come.
    virtual void ReleaseGraphics();
    virtual void RestoreGraphics();
    // What lies between background and pointer.
    virtual void Draw(BITMAP* /*page*/) {}
    // One tick of the screen's logic, after the devices were read.
    virtual void Update() {}
    // What the screen's close button does: the run ends with the answer closing gives. When the
    // game is asked to end, every open screen closes this way.
    virtual void Close() { running_ = false; }

    // One frame on `page`: background (or a cleared page), Draw, pointer.
    void DrawFrameOn(BITMAP* page);
    // The innermost of the screens whose loops run now (the one the player sees, unless play
    // runs inside it), or null when none does.
    static Screen* Showing();

    Point PointerPosition() const { return pointer_; }
    const Rect& Bounds() const { return bounds_; }

  protected:
    // The key read this tick (scancode in bits 8-15, character in bits 0-7), 0 for none; an
    // update that uses it sets it to 0.
    int key_ = 0;
    int32_t result_ = -1;
    bool running_ = false;

  private:
    class Loop;
    void Tick();
    void StepPointer();
    void DrawFrame();
    void SetMouseRange() const;
    void MakeBitmaps();

    const BITMAP* backgroundImage_;
    const RGB* backgroundPalette_;
    const BITMAP* pointerImage_;
    const RGB* pointerPalette_;
    OwnedBitmap background_;
    OwnedBitmap pointerBitmap_;
    Rect bounds_;
    Point previousMouse_{-1, -1};
    Point pointer_;
    int pointerStep_ = 1;
    int stillTicks_ = 0;
};

}  // namespace gui
