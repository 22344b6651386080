#pragma once

// The two pressable controls. A Button is an invisible hot area over the screen's picture, which
// already shows its face; while held down its area is inverted. A CheckBox draws a bevelled
// frame (raised when off, sunken when on) and toggles when released.

#include "gui/Control.h"
#include "gui/Picture.h"

namespace gui {

// A control that is pressed and then released: while pressed its area is inverted (after
// whatever it draws itself), and only a release after a press completes it.
template <class L>
class Pressable : public ControlOf<L> {
  public:
    using ControlOf<L>::ControlOf;
    void LeftPress(Point) override {
        pressed_ = true;
        this->Click(kClickPress);
        this->Notify([](L& l, Dialog& d, ControlEntry& e) { l.Pressed(d, e); });
    }
    void LeftRelease(Point) override {
        if (!pressed_) return;
        pressed_ = false;
        Completed();
    }
    void Draw(BITMAP* page) override {
        DrawFace(page);
        if (pressed_) InvertArea(page, this->HitRect());
    }
    bool Pressed() const { return pressed_; }

  protected:
    virtual void Completed() = 0;
    virtual void DrawFace(BITMAP* /*page*/) {}

  private:
    bool pressed_ = false;
};

class Button : public Pressable<ButtonListener> {
  public:
    Button(Dialog* owner, ButtonListener* listener) : Pressable(owner, listener) {}
    std::string ListenerName() const override { return "ButtonListener"; }

  private:
    void Completed() override;
};

class CheckBox : public Pressable<CheckBoxListener> {
  public:
    CheckBox(Dialog* owner, CheckBoxListener* listener) : Pressable(owner, listener) {}
    std::string ListenerName() const override { return "CheckBoxListener"; }
    // Sets the state and reports it, also when it was already so.
    void SetState(uint8_t state);
    uint8_t State() const { return state_; }

    int lightColour = 0xFFFF;
    int darkColour = 0;

  private:
    void Completed() override { SetState(state_ ? 0 : 1); }
    void DrawFace(BITMAP* page) override;

    uint8_t state_ = 0;
};

}  // namespace gui
