/*
 * Creates the frame pages for the current screen: three video pages when the driver enables triple
 * buffering and all three can be made, otherwise one back buffer. Flip shows or copies the drawn
 * page and then advances to the next.
 */
#include "system/DisplayPages.h"

#include <allegro.h>

#include "platform/Devices.h"

std::unique_ptr<DisplayPages> TheDisplay;

// shown_ starts as the screen; a null screen leaves ok_ false and no pages.
DisplayPages::DisplayPages() : screen_(Devices().display->Screen()), shown_(screen_) {
    if (screen_ == nullptr) return;
    if (Devices().display->EnableTripleBuffering()) MakeVideoPages();
    if (!ok_) MakeBackBuffer();
}

DisplayPages::~DisplayPages() {
    for (BITMAP* page : pages_)
        if (page != nullptr) destroy_bitmap(page);
}

void DisplayPages::MakeVideoPages() {
    for (BITMAP*& page : pages_) {
        page = Devices().display->CreateVideoPage();
        // All or nothing: one failure frees the pages already made, and the constructor then falls
        // back to a back buffer.
        if (page == nullptr) {
            for (BITMAP*& made : pages_) {
                if (made != nullptr) destroy_bitmap(made);
                made = nullptr;
            }
            return;
        }
    }
    Devices().display->RequestShow(screen_);
    ok_ = true;
}

void DisplayPages::MakeBackBuffer() {
    backBufferMode_ = true;
    pages_[0] = Devices().display->CreateSystemBitmap(screen_->w, screen_->h);
    // A memory bitmap when the driver gives no system bitmap.
    if (pages_[0] == nullptr) pages_[0] = create_bitmap(screen_->w, screen_->h);
    if (pages_[0] != nullptr) clear_bitmap(pages_[0]);
    ok_ = pages_[0] != nullptr;
}

void DisplayPages::Acquire() {
    if (Page() != nullptr) acquire_bitmap(Page());
}

void DisplayPages::Flip() {
    if (Page() == nullptr) return;
    release_bitmap(Page());
    if (backBufferMode_) {
        Devices().retrace->Wait();
        blit(pages_[0], screen_, 0, 0, 0, 0, screen_->w, screen_->h);
        shown_ = screen_;
    } else {
        shown_ = pages_[current_];
        Devices().display->RequestShow(shown_);
        // Cycling 0, 1, 2: the page just sent to be shown is drawn on again only two flips later.
        // In back-buffer mode current_ stays 0.
        current_ = (current_ + 1) % 3;
    }
}
