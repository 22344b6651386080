/*
 * Completion and drawing of the two pressable controls: a Button reports its release, and a
 * CheckBox flips, reports and draws its state.
 */
#include "gui/Button.h"

#include <allegro.h>

namespace gui {

void Button::Completed() {
    Notify([](ButtonListener& l, Dialog& d, ControlEntry& e) { l.Released(d, e); });
}

void CheckBox::SetState(uint8_t state) {
    state_ = state;
    Notify([state](CheckBoxListener& l, Dialog& d, ControlEntry& e) { l.Changed(d, e, state); });
}

// Top and left take c1, bottom and right take c2, so swapping the colours when on turns the raised
// frame into a sunken one.
void CheckBox::DrawFace(BITMAP* page) {
    const Rect r = HitRect();
    const int c1 = state_ ? darkColour : lightColour;
    const int c2 = state_ ? lightColour : darkColour;
    hline(page, r.Left() + 2, r.Top() + 2, r.Right() - 3, c1);
    hline(page, r.Left() + 3, r.Bottom() - 2, r.Right() - 2, c2);
    vline(page, r.Left() + 2, r.Top() + 2, r.Bottom() - 2, c1);
    vline(page, r.Right() - 2, r.Top() + 2, r.Bottom() - 2, c2);
}

}  // namespace gui
