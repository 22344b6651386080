#pragma once

// The base of every control on the game's screens, the entry that places a control on a dialog,
// and the listener interfaces through which controls report to the screen that owns them. A
// screen implements each listener once for all its controls of that kind and tells them apart
// by the id of the entry it is handed: the id equals the entry's place in the dialog's list, and
// screens name their ids with an enum that their entry table and their listeners share.

#include <cstdint>
#include <string>

#include "base/Geometry.h"

struct BITMAP;

namespace gui {

class Dialog;
struct ControlEntry;

// Bits of the button state handed to MouseMove.
inline constexpr uint8_t kLeftActive = 1;
inline constexpr uint8_t kRightActive = 2;

class Control {
  public:
    explicit Control(Dialog* owner) : owner_(owner) {}
    virtual ~Control() = default;
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    virtual std::string ListenerName() const { return "No control"; }
    virtual void MouseMove(Point /*pointer*/, uint8_t /*buttons*/) {}
    virtual void LeftPress(Point /*pointer*/) {}
    virtual void LeftRelease(Point /*pointer*/) {}
    virtual void RightPress(Point /*pointer*/) {}
    virtual void RightRelease(Point /*pointer*/) {}
    virtual void FocusGained() {}
    virtual void FocusLost() {}
    // `key` as the keyboard buffer delivers it: scancode in bits 8-15, character in bits 0-7.
    // True when the control used it.
    virtual bool Key(int /*key*/) { return false; }
    // Draws the control within its entry's hit rectangle on `page`.
    virtual void Draw(BITMAP* /*page*/) {}

    Dialog* Owner() const { return owner_; }
    ControlEntry* Entry() const { return entry_; }
    // Kept current by the entry's constructors and assignment.
    void SetEntry(ControlEntry* entry) { entry_ = entry; }

    // While set, the control changes its own state but tells its listener nothing.
    bool muted = false;

  protected:
    // Whether a notification may go out: a listener, an entry and no mute.
    bool MayNotify(const void* listener) const {
        return listener != nullptr && entry_ != nullptr && !muted && owner_ != nullptr;
    }
    // Plays the click at `frequency` when the entry asks for it and the profile has effects on.
    void Click(int32_t frequency) const;
    // The hit rectangle of the entry, or an empty one without an entry.
    Rect HitRect() const;

  private:
    Dialog* owner_;
    ControlEntry* entry_ = nullptr;
};

// Frequencies of the click sound for the events that play it.
inline constexpr int32_t kClickPress = 1000;
inline constexpr int32_t kClickSliderPress = 750;
inline constexpr int32_t kClickSliderRelease = 1250;
inline constexpr int32_t kClickListPress = 500;

// Where a control sits on its dialog: the id the listeners switch on, the hit rectangle (also
// the area it draws in), and the tooltip. The control is not owned; null makes a placeholder
// that every step of the dialog skips.
struct ControlEntry {
    ControlEntry() = default;
    ControlEntry(Control* c, int entryId, const Rect& area);
    ControlEntry(Control* c, int entryId, const Rect& area, std::string tooltipText);
    ControlEntry(const ControlEntry& other);
    ControlEntry& operator=(const ControlEntry& other);
    // Leaves the control alone: screens delete their controls before the dialog's entries go.
    ~ControlEntry() = default;

    Control* control = nullptr;
    int id = 0;
    Rect hit = Rect(0, 0, 0, 0);
    bool tooltipOn = false;
    bool enabled = true;
    bool clickSound = true;
    std::string tooltip;
};

// The listener interfaces. Every operation is handed the owning dialog and the entry of the
// control that fired; the defaults do nothing.
class ButtonListener {
  public:
    virtual ~ButtonListener() = default;
    virtual void Pressed(Dialog&, ControlEntry&) {}
    virtual void Released(Dialog&, ControlEntry&) {}
};

class CheckBoxListener {
  public:
    virtual ~CheckBoxListener() = default;
    virtual void Pressed(Dialog&, ControlEntry&) {}
    virtual void Changed(Dialog&, ControlEntry&, uint8_t /*state*/) {}
};

class SliderListener {
  public:
    virtual ~SliderListener() = default;
    virtual void Changed(Dialog&, ControlEntry&, int32_t /*value*/) {}
    virtual void Released(Dialog&, ControlEntry&, int32_t /*value*/) {}
};

class EditListener {
  public:
    virtual ~EditListener() = default;
    // Whether the character of `key` may be typed.
    virtual bool AcceptChar(Dialog&, ControlEntry&, int /*key*/) { return true; }
    virtual void TextChanged(Dialog&, ControlEntry&) {}
    virtual void FocusGained(Dialog&, ControlEntry&) {}
    virtual void FocusLost(Dialog&, ControlEntry&) {}
    // Carets as (column, line).
    virtual void CaretMoved(Dialog&, ControlEntry&, Point /*caret*/, Point /*old*/) {}
};

class ListListener {
  public:
    virtual ~ListListener() = default;
    virtual void Selected(Dialog&, ControlEntry&, int32_t /*row*/) {}
    virtual void SelectionChanged(Dialog&, ControlEntry&) {}
};

class ScrollBarListener {
  public:
    virtual ~ScrollBarListener() = default;
    virtual void PositionChanged(Dialog&, ControlEntry&, int32_t /*position*/) {}
    virtual void PositionReleased(Dialog&, ControlEntry&, int32_t /*position*/) {}
};

class ListScrollListener {
  public:
    virtual ~ListScrollListener() = default;
    virtual void Selected(Dialog&, ControlEntry&, int32_t /*row*/) {}
    virtual void SelectionChanged(Dialog&, ControlEntry&) {}
};

// A control whose kind reports to listener interface L.
template <class L>
class ControlOf : public Control {
  public:
    ControlOf(Dialog* owner, L* listener) : Control(owner), listener_(listener) {}

  protected:
    // Calls `call(listener, owner, entry)` when a notification may go out.
    template <class F>
    void Notify(F&& call) {
        if (MayNotify(listener_)) call(*listener_, *Owner(), *Entry());
    }
    L* listener_;
};

}  // namespace gui
