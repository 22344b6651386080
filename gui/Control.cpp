/*
 * Holds Control's click and hit-rectangle helpers and ControlEntry's constructors and copy
 * assignment. Each constructor that is given a control, and each assignment, points that control
 * back at the new entry. As a result a control answers to the entry last constructed or assigned
 * with it.
 */
#include "gui/Control.h"

#include "audio/SoundEffects.h"

namespace gui {

// With no entry, or with clickSound off on the entry, nothing plays.
void Control::Click(int32_t frequency) const {
    if (entry_ == nullptr || !entry_->clickSound) return;
    PlaySoundNow(kSoundTick, frequency);
}

Rect Control::HitRect() const {
    return entry_ != nullptr ? entry_->hit : Rect(0, 0, -1, -1);
}

ControlEntry::ControlEntry(Control* c, int entryId, const Rect& area)
    : control(c), id(entryId), hit(area) {
    if (control != nullptr) control->SetEntry(this);
}

ControlEntry::ControlEntry(Control* c, int entryId, const Rect& area, std::string tooltipText)
    : control(c), id(entryId), hit(area), tooltipOn(true), tooltip(std::move(tooltipText)) {
    if (control != nullptr) control->SetEntry(this);
}

// The copy rebinds the control to the new entry; Dialog copies each entry into a heap slot of its
// own, and without this the control would keep pointing at the caller's vector element.
ControlEntry::ControlEntry(const ControlEntry& other)
    : control(other.control),
      id(other.id),
      hit(other.hit),
      tooltipOn(other.tooltipOn),
      enabled(other.enabled),
      clickSound(other.clickSound),
      tooltip(other.tooltip) {
    if (control != nullptr) control->SetEntry(this);
}

ControlEntry& ControlEntry::operator=(const ControlEntry& other) {
    // Self-assignment returns early; otherwise the control is taken over by this entry, while
    // `other` still names the same control.
    if (this == &other) return *this;
    control = other.control;
    id = other.id;
    hit = other.hit;
    tooltipOn = other.tooltipOn;
    enabled = other.enabled;
    clickSound = other.clickSound;
    tooltip = other.tooltip;
    if (control != nullptr) control->SetEntry(this);
    return *this;
}

}  // namespace gui
