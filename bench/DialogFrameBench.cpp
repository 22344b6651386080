// One frame of the busiest dialog the toolkit draws, into a memory page: a full-screen picture,
// a list with both scroll bars full of rows (tree markers, a selection), 20 more controls (a few
// held, two dimmed), the hover frame and a three-line tooltip, and the pointer. Reports the
// frame's 99th percentile as "p99_ms" (goal: at most 0.5 ms).

#include <allegro.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "base/Timing.h"
#include "gui/Button.h"
#include "gui/Dialog.h"
#include "gui/Edit.h"
#include "gui/ListScroll.h"
#include "gui/Slider.h"
#include "platform/scripted/ScriptedDevices.h"
#include "system/DialogPatterns.h"
#include "system/DisplayModes.h"
#include "system/DisplayPages.h"
#include "system/GameSpeed.h"

namespace {
// An 8-bit picture with a palette, as the datafile holds them.
struct Picture {
    // The pattern (x * 7 + y * 3) & 0xFF uses every palette index. Each colour component stays
    // within 0 to 63, the range of an Allegro palette entry: index 255 gives red 63, green 0 and
    // blue 1275 % 64 = 59.
    Picture(int w, int h) : image(create_bitmap_ex(8, w, h)) {
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w; ++x) putpixel(image.get(), x, y, (x * 7 + y * 3) & 0xFF);
        }
        for (int i = 0; i < 256; ++i) {
            palette[i] = RGB{uint8_t(i / 4), uint8_t(63 - i / 4), uint8_t((i * 5) % 64), 0};
        }
    }
    OwnedBitmap image;
    RGB palette[256];
};

// The dialog is also the listener of its buttons; the other controls get none.
class BusiestDialog : public gui::Dialog, public gui::ButtonListener {
  public:
    BusiestDialog(const Picture& background, const Picture& pointer)
        : Dialog(background.image.get(), background.palette, pointer.image.get(), pointer.palette,
                 {}, Rect(0, 0, 639, 479), "bench") {
        // Counting entries from 0 in the order added, the list is 0, the buttons 1 to 8, the boxes
        // 9 to 12, the sliders 13 to 16 and the edits 17 to 20. EnableControl and Hover below use
        // these numbers.
        AddEntry(gui::ControlEntry(&list_, 0, Rect(16, 80, 623, 351), "List of files"));
        std::vector<std::string> rows;
        for (int i = 0; i < 300; ++i) {
            // Each row begins with a character from 1 to 4 in turn, one of the tree markers; row
            // 5, for example, starts with character 2.
            const char marker = char(1 + i % 4);
            rows.push_back(std::string(1, marker) + "Row " + std::to_string(i) +
                           " of the busiest list the game shows, long enough to scroll sideways");
        }
        list_.Items().SetItems(rows);
        list_.Items().Select(150);
        for (int i = 0; i < 8; ++i) {
            // The controls are held through unique_ptr, so the addresses passed to AddEntry stay
            // fixed while the vectors grow.
            buttons_.push_back(std::make_unique<gui::Button>(this, this));
            AddEntry(gui::ControlEntry(buttons_.back().get(), 0,
                                       Rect(Point(16 + i * 76, 360), Point(70, 30)),
                                       "Button " + std::to_string(i) + "\nsecond line\nthird"));
        }
        for (int i = 0; i < 4; ++i) {
            boxes_.push_back(std::make_unique<gui::CheckBox>(this, nullptr));
            boxes_.back()->SetState(i % 2);
            AddEntry(gui::ControlEntry(boxes_.back().get(), 0,
                                       Rect(Point(16 + i * 40, 400), Point(24, 24)), "Box"));
        }
        for (int i = 0; i < 4; ++i) {
            sliders_.push_back(std::make_unique<gui::Slider>(this, nullptr));
            AddEntry(gui::ControlEntry(sliders_.back().get(), 0,
                                       Rect(Point(200 + i * 110, 400), Point(100, 20)), "Volume"));
            sliders_.back()->SetRange(0, 100);
            // The values 0, 30, 60 and 90 all fall inside the range set just before.
            sliders_.back()->SetValue(i * 30);
        }
        for (int i = 0; i < 4; ++i) {
            edits_.push_back(std::make_unique<gui::Edit>(this, nullptr, 30));
            AddEntry(gui::ControlEntry(edits_.back().get(), 0,
                                       Rect(Point(16 + i * 155, 440), Point(150, 30)), "Name"));
            edits_.back()->SetText("Player name " + std::to_string(i));
        }
        EnableControl(3, false);
        EnableControl(10, false);
        // Leaves the sixth button held down in every frame drawn.
        buttons_[5]->LeftPress(Point(0, 0));
    }

  private:
    gui::ListScroll list_{this, nullptr};
    std::vector<std::unique_ptr<gui::Button>> buttons_;
    std::vector<std::unique_ptr<gui::CheckBox>> boxes_;
    std::vector<std::unique_ptr<gui::Slider>> sliders_;
    std::vector<std::unique_ptr<gui::Edit>> edits_;
};

void InstallHeadless() {
    // The static lambda installs the library only once per process, however many times the
    // benchmark runs; the colour depth is set on every call.
    static const bool installed = [] {
        install_allegro(SYSTEM_NONE, &errno, atexit);
        return true;
    }();
    (void)installed;
    set_color_depth(16);
}

void BM_BusiestDialogFrame(benchmark::State& state) {
    InstallHeadless();
    ScriptedDevices devices;
    if (SetGraphicsMode(false)) {
        state.SkipWithError("no display");
        return;
    }
    CreatePatternBitmap();
    TickCounter = 0;
    StartTickTimer(kNormalGameSpeed);
    const Picture background(640, 480), pointer(16, 16);
    BusiestDialog dialog(background, pointer);
    // Rest the pointer on the first button long enough for its tooltip, then close.
    devices.At(1, [&] { devices.mouse.x = 40, devices.mouse.y = 370; });
    devices.At(45, [&] { dialog.RequestClose(); });
    dialog.RunPlain();
    OwnedBitmap page(create_bitmap(640, 480));
    std::vector<double> frames;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        dialog.DrawFrameOn(page.get());
        const auto end = std::chrono::steady_clock::now();
        frames.push_back(std::chrono::duration<double, std::milli>(end - start).count());
    }
    if (!frames.empty()) {
        std::sort(frames.begin(), frames.end());
        // With 1000 frames this takes index 990; the min keeps a short run in bounds, so a single
        // frame uses index 0.
        state.counters["p99_ms"] = frames[std::min(frames.size() - 1, frames.size() * 99 / 100)];
    }
    // 1 when the pointer ended up over entry 1, the first button, whose tooltip the frames draw.
    state.counters["tooltip"] = dialog.Hover() == 1 ? 1 : 0;
    state.SetItemsProcessed(state.iterations());
    // Undoes the setup: the timer, the pattern bitmap, then the display.
    StopTickTimer();
    DestroyPatternBitmap();
    TheDisplay.reset();
}
BENCHMARK(BM_BusiestDialogFrame);
}  // namespace
