#pragma once

// Screens of the toolkit run headless: the scripted devices (one tick passes per frame), a
// memory display page, the dialogs' chequer, a recorder of the clicks and a help viewer that
// only remembers the keys it was asked for. A test scripts the devices by update: what it sets for
// update n is what the dialog's n-th update reads.

#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "gui/Dialog.h"
#include "gui/HelpHook.h"
#include "support/LoopFixture.h"
#include "support/SoundRecorder.h"

struct BITMAP;

inline void PrintTo(const Rect& r, std::ostream* os) {
    *os << "(" << r.Left() << "," << r.Top() << ")-(" << r.Right() << "," << r.Bottom() << ")";
}
inline void PrintTo(const Point& p, std::ostream* os) {
    *os << "(" << p.x << "," << p.y << ")";
}

class KeyRecordingHelp : public gui::HelpViewer {
  public:
    void ShowPage(const std::string& key) override { keys.push_back(key); }
    std::vector<std::string> keys;
};

class GuiTest : public LoopTest {
  protected:
    void SetUp() override;
    void TearDown() override;

    // Runs `action` just before update n (1-based) of the next run. The pointer follows the
    // mouse at the end of an update: a mouse moved before update n is where update n + 1 sees
    // the pointer.
    void BeforeUpdate(int n, std::function<void()> action) {
        dev.At(origin_ + n, std::move(action));
    }
    // The next run's updates count from 1 again (the dialog's own count is the test's to reset).
    // The tick the last frame let pass is dropped, so that update 1 follows a frame again.
    void NextRun();
    // Mouse at (x, y) with `buttons` from update n on.
    void MouseAt(int n, int x, int y, int buttons = 0);
    // The mouse moved to (x, y) before update n, pressed in update n + 1 and released in n + 2.
    void ClickAt(int n, int x, int y);
    // A key delivered to update n and released before update n + 1.
    void KeyAt(int n, int scancode, int character = 0);
    // Closes `dialog` in update n.
    void CloseAt(int n, gui::Dialog& dialog);

    SoundRecorder clicks;
    KeyRecordingHelp help;

  private:
    int origin_ = 0;
    std::optional<ScopedSounds> sounds_;
    std::optional<gui::HelpViewerScope> helpScope_;
};

// A dialog with no pictures that logs what its controls report, as "Pressed 2", "Released 2",
// "Changed 1 5"...
class LoggingDialog : public gui::Dialog,
                      public gui::ButtonListener,
                      public gui::CheckBoxListener,
                      public gui::SliderListener,
                      public gui::EditListener,
                      public gui::ListListener,
                      public gui::ScrollBarListener,
                      public gui::ListScrollListener {
  public:
    explicit LoggingDialog(const std::vector<gui::ControlEntry>& entries = {},
                           std::string helpKey = "");
    void Released(gui::Dialog&, gui::ControlEntry& e) override { Log("Released", e); }
    void Pressed(gui::Dialog&, gui::ControlEntry& e) override { Log("Pressed", e); }
    void Changed(gui::Dialog&, gui::ControlEntry& e, uint8_t state) override {
        Log("Changed", e, state);
    }
    void Changed(gui::Dialog&, gui::ControlEntry& e, int32_t value) override {
        Log("Changed", e, value);
    }
    void Released(gui::Dialog&, gui::ControlEntry& e, int32_t value) override {
        Log("Released", e, value);
    }
    void TextChanged(gui::Dialog&, gui::ControlEntry& e) override { Log("TextChanged", e); }
    bool AcceptChar(gui::Dialog&, gui::ControlEntry&, int key) override {
        return refused == 0 || (key & 0xFF) != refused;
    }
    void CaretMoved(gui::Dialog&, gui::ControlEntry& e, Point now, Point) override {
        Log("Caret", e, now.x);
    }
    void Selected(gui::Dialog&, gui::ControlEntry& e, int32_t row) override {
        Log("Selected", e, row);
    }
    void SelectionChanged(gui::Dialog&, gui::ControlEntry& e) override {
        Log("SelectionChanged", e);
    }
    void PositionChanged(gui::Dialog&, gui::ControlEntry& e, int32_t v) override {
        Log("PositionChanged", e, v);
    }
    void PositionReleased(gui::Dialog&, gui::ControlEntry& e, int32_t v) override {
        Log("PositionReleased", e, v);
    }
    void Update() override;
    void Paint(BITMAP*) override { ++frames; }

    void Log(const std::string& what, const gui::ControlEntry& e);
    void Log(const std::string& what, const gui::ControlEntry& e, int value);
    // The log as one string, entries joined by ", ".
    std::string Joined() const;

    std::vector<std::string> log;
    int refused = 0;  // a character AcceptChar refuses (0: none)
    int updates = 0;
    int frames = 0;
    std::vector<int> keysSeen;  // the key field after each update
};

// A control that writes every event it gets into its dialog's log, with the update it came in:
// "L+ 2" (left press in update 2), "L- 3", "R+ 4", "R- 5", "M 6 b1" (move with the buttons
// state), "F+ 7", "F- 8", "K 9".
class ProbeControl : public gui::Control {
  public:
    explicit ProbeControl(LoggingDialog& dialog, bool usesKeys = false)
        : Control(&dialog), dialog_(dialog), usesKeys_(usesKeys) {}
    void MouseMove(Point, uint8_t buttons) override { Note("M", " b" + std::to_string(buttons)); }
    void LeftPress(Point) override { Note("L+"); }
    void LeftRelease(Point) override { Note("L-"); }
    void RightPress(Point) override { Note("R+"); }
    void RightRelease(Point) override { Note("R-"); }
    void FocusGained() override { Note("F+"); }
    void FocusLost() override { Note("F-"); }
    bool Key(int) override {
        Note("K");
        return usesKeys_;
    }
    // Only the presses and releases, for tests that don't care about moves.
    static std::string Clicks(const LoggingDialog& d);

  private:
    void Note(const std::string& what, const std::string& more = "") {
        dialog_.log.push_back(what + " " + std::to_string(dialog_.updates) + more);
    }
    LoggingDialog& dialog_;
    bool usesKeys_;
};
