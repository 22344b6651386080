/*
 * Runs a screen as one of the game's loops. Each update polls the devices, takes at most one key,
 * runs the screen's Update and then moves the drawn pointer. Each frame draws the background, the
 * contents and the pointer on the display page. Run resets the pointer state before the loop
 * starts, and afterwards it restores the whole-screen mouse range and flushes input. Releasing and
 * restoring graphics drops the 16-bit bitmaps and rebuilds them from the kept datafile images.
 */
#include "gui/Screen.h"

#include <allegro.h>

#include <algorithm>

#include "platform/Devices.h"
#include "system/DisplayModes.h"
#include "system/DisplayPages.h"
#include "system/GameLoop.h"

namespace gui {

// The screen as one of the game's loops.
class Screen::Loop : public LoopBody {
  public:
    explicit Loop(Screen& screen) : screen_(screen) {}
    // Returning running_ is what tells the loop whether to go on, so a Close or an Update that
    // clears it stops the run after this tick.
    bool Update() override {
        screen_.Tick();
        return screen_.running_;
    }
    void Draw() override { screen_.DrawFrame(); }
    void Close() override { screen_.Close(); }
    void ReleaseGraphics() override { screen_.ReleaseGraphics(); }
    void RestoreGraphics() override { screen_.RestoreGraphics(); }

    Screen& OfScreen() const { return screen_; }

  private:
    Screen& screen_;
};

// Walks the open loops from the innermost outwards and returns the first screen loop it finds,
// passing over loops of other kinds.
Screen* Screen::Showing() {
    const auto& loops = OpenLoops();
    for (auto it = loops.rbegin(); it != loops.rend(); ++it)
        if (auto* loop = dynamic_cast<Loop*>(*it)) return &loop->OfScreen();
    return nullptr;
}

Screen::Screen(const BITMAP* backgroundImage, const RGB* backgroundPalette,
               const BITMAP* pointerImage, const RGB* pointerPalette, const Rect& bounds)
    : backgroundImage_(backgroundImage),
      backgroundPalette_(backgroundPalette),
      pointerImage_(pointerImage),
      pointerPalette_(pointerPalette),
      bounds_(bounds) {
    MakeBitmaps();
}

void Screen::MakeBitmaps() {
    background_ = MakeScreenBitmap(backgroundImage_, backgroundPalette_);
    pointerBitmap_ = MakeScreenBitmap(pointerImage_, pointerPalette_);
}

int32_t Screen::Run() {
    SetMouseRange();
    Devices().mouse->ShowPointer(nullptr);
    pointer_ = bounds_.topLeft;
    running_ = true;
    // With (-1,-1) as the previous mouse, the first tick counts as a mouse move, so the pointer
    // jumps to the mouse (unless the mouse sits exactly there).
    previousMouse_ = Point(-1, -1);
    result_ = -1;
    pointerStep_ = 1;
    Loop loop(*this);
    RunLoop(loop);
    // The narrowed range holds only while this screen runs; after it the mouse may roam the whole
    // screen again.
    Devices().mouse->SetRange(0, 0, kScreenWidth - 1, kScreenHeight - 1);
    FlushInput();
    return result_;
}

void Screen::ReleaseGraphics() {
    background_.reset();
    pointerBitmap_.reset();
}

void Screen::RestoreGraphics() {
    SetMouseRange();
    MakeBitmaps();
}

void Screen::SetMouseRange() const {
    // In a window the mouse may leave it.
    if (gDisplayModes.windowedMode)
        Devices().mouse->SetRange(-1000, -1000, 1640, 1480);
    else
        Devices().mouse->SetRange(bounds_.Left(), bounds_.Top(), bounds_.Right(), bounds_.Bottom());
}

void Screen::Tick() {
    const DeviceSet& d = Devices();
    d.mouse->Poll();
    d.joystick->Poll();
    d.keyboard->Poll();
    key_ = d.keyboard->HasKey() ? d.keyboard->ReadKey() : 0;
    Update();
    const Point mouse(d.mouse->X(), d.mouse->Y());
    // A mouse that stayed still leaves the pointer to the stick and the arrow keys. Any mouse move
    // puts the pointer on the mouse and resets the acceleration.
    if (mouse == previousMouse_) {
        StepPointer();
    } else {
        pointer_ = mouse;
        pointerStep_ = 1;
        stillTicks_ = 0;
    }
    previousMouse_ = mouse;
}

namespace {
// -1, 0 or +1 along one axis: the stick on every tick, the arrow keys only on a tick whose
// key was delivered and not used by the screen.
int Direction(bool keyDelivered, StickDirection less, int lessKey, StickDirection more,
              int moreKey) {
    const DeviceSet& d = Devices();
    if (d.joystick->Pointing(0, less) || (keyDelivered && d.keyboard->IsDown(lessKey))) return -1;
    if (d.joystick->Pointing(0, more) || (keyDelivered && d.keyboard->IsDown(moreKey))) return 1;
    return 0;
}
}  // namespace

void Screen::StepPointer() {
    // Arrow keys count only when a key arrived this tick and Update left it unused, so a key the
    // screen took does not also move the pointer.
    const bool keyDelivered = key_ != 0;
    const int dx =
        Direction(keyDelivered, StickDirection::Left, KEY_LEFT, StickDirection::Right, KEY_RIGHT);
    const int dy =
        Direction(keyDelivered, StickDirection::Up, KEY_UP, StickDirection::Down, KEY_DOWN);
    const Point moved(pointer_.x + dx * pointerStep_, pointer_.y + dy * pointerStep_);
    // A move that would leave the bounds, or no direction at all, counts as a still tick. Example:
    // holding right moves 1, 2, 3, then 4 pixels a tick, and after 7 still ticks the step is back
    // to 1.
    if (bounds_.Contains(moved) && !(moved == pointer_)) {
        pointer_ = moved;
        stillTicks_ = 0;
        pointerStep_ = std::min(pointerStep_ + 1, kMaxPointerStep);
    } else if (++stillTicks_ >= kPointerRestTicks) {
        pointerStep_ = 1;
        stillTicks_ = 0;
    }
}

void Screen::DrawFrame() {
    // Without a display there is nowhere to draw, so the frame is skipped.
    if (TheDisplay == nullptr) return;
    TheDisplay->Acquire();
    DrawFrameOn(TheDisplay->Page());
    TheDisplay->Flip();
}

void Screen::DrawFrameOn(BITMAP* page) {
    if (background_ != nullptr)
        blit(background_.get(), page, 0, 0, 0, 0, kScreenWidth, kScreenHeight);
    else
        clear_bitmap(page);
    Draw(page);
    if (pointerBitmap_ != nullptr) {
        masked_blit(pointerBitmap_.get(), page, 0, 0, pointer_.x, pointer_.y, kPointerSize,
                    kPointerSize);
    }
}

}  // namespace gui
