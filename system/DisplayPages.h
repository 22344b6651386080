#pragma once

// The pages every frame is drawn on. When the display driver can show pages of video memory in
// turn, three of them are cycled (triple buffering); otherwise one back buffer is copied to the
// screen after the vertical retrace. A frame is: Acquire, draw on Page(), Flip.

struct BITMAP;

#include <array>
#include <memory>

class DisplayPages {
  public:
    // Makes the pages for the screen of the current graphics mode.
    DisplayPages();
    ~DisplayPages();
    DisplayPages(const DisplayPages&) = delete;
    DisplayPages& operator=(const DisplayPages&) = delete;

    bool Ok() const { return ok_; }
    bool BackBufferMode() const { return backBufferMode_; }
    // The page to draw the next frame on.
    BITMAP* Page() const { return pages_[current_]; }
    void Acquire();
    void Flip();
    // The bitmap last shown: the screen itself in back-buffer mode and before the first flip.
    BITMAP* Shown() const { return shown_; }

  private:
    void MakeVideoPages();
    void MakeBackBuffer();

    BITMAP* screen_;
    bool backBufferMode_ = false;
    bool ok_ = false;
    int current_ = 0;
    std::array<BITMAP*, 3> pages_{};
    BITMAP* shown_;
};

// The one display, rebuilt by every graphics-mode change; empty without a mode.
extern std::unique_ptr<DisplayPages> TheDisplay;
