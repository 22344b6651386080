/*
 * Runs a dialog screen. Each Update reads keyboard, joystick and mouse, picks the entry under the
 * pointer, hands it presses, releases, moves and keys, and then calls the screen's Poll. Draw
 * paints the background, the controls, the screen's own paint, the hover frame, the tooltip and
 * the focus frame, in that order. Entries live in heap slots indexed by id. Entries and controls
 * removed during an update wait in bins that are emptied when the update ends.
 */
#include "gui/Dialog.h"

#include <allegro.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "gui/HelpHook.h"
#include "platform/Devices.h"
#include "system/DialogPatterns.h"

namespace gui {

namespace {
// The slot count is the largest id plus one, so ids 0, 2 and 3 give four slots. Negative or
// repeated ids print a message and abort; an empty list gives no slots.
std::vector<std::unique_ptr<ControlEntry>> PlaceById(const std::vector<ControlEntry>& entries) {
    int count = 0;
    for (const ControlEntry& e : entries) count = std::max(count, e.id + 1);
    std::vector<std::unique_ptr<ControlEntry>> placed(count);
    for (const ControlEntry& e : entries) {
        if (e.id < 0 || placed[e.id] != nullptr) {
            std::fprintf(stderr, "A dialog was given %s with the id %d\n",
                         e.id < 0 ? "an entry" : "two entries", e.id);
            std::abort();
        }
        placed[e.id] = std::make_unique<ControlEntry>(e);
    }
    for (int i = 0; i < count; ++i) {
        if (placed[i] == nullptr)
            placed[i] = std::make_unique<ControlEntry>(nullptr, i, Rect(0, 0, 0, 0));
    }
    return placed;
}

// True when neither of the first stick's two buttons is down and the stick points nowhere;
// ignoreJoystickButtons_ starts true and only clears once this holds.
bool JoystickAtRest() {
    const Joystick& j = *Devices().joystick;
    return !j.ButtonDown(0, 0) && !j.ButtonDown(0, 1) && !j.Pointing(0, StickDirection::Left) &&
           !j.Pointing(0, StickDirection::Right) && !j.Pointing(0, StickDirection::Up) &&
           !j.Pointing(0, StickDirection::Down);
}

int Scancode(int key) {
    return (key >> 8) & 0xFF;
}

void DoubleFrame(BITMAP* page, const Rect& r, int colour) {
    rect(page, r.Left(), r.Top(), r.Right(), r.Bottom(), colour);
    rect(page, r.Left() + 1, r.Top() + 1, r.Right() - 1, r.Bottom() - 1, colour);
}
}  // namespace

Dialog::Dialog(const BITMAP* backgroundImage, const RGB* backgroundPalette,
               const BITMAP* pointerImage, const RGB* pointerPalette,
               const std::vector<ControlEntry>& entries, const Rect& bounds, std::string helpKey)
    : Screen(backgroundImage, backgroundPalette, pointerImage, pointerPalette, bounds),
      font(::font),
      entries_(PlaceById(entries)),
      helpKey_(std::move(helpKey)) {}

int32_t Dialog::Run() {
    // The previous key is kept both to restore it after the run and for Update's F1 check.
    savedHelpKey_ = CurrentHelpKey;
    CurrentHelpKey = helpKey_;
    closeRequested_ = false;
    // Resets what a previous run left, so a second Run starts with nothing held, hovered or
    // focused.
    leftHeld_ = rightHeld_ = false;
    lastPointer_ = Point(0, 0);
    tooltipIdle_ = 0;
    hover_ = focus_ = -1;
    const int32_t result = Screen::Run();
    CurrentHelpKey = savedHelpKey_;
    return result;
}

int Dialog::AddEntry(const ControlEntry& entry) {
    // The copy binds the control to the new heap entry, and the caller's id is then overwritten
    // with the index.
    entries_.push_back(std::make_unique<ControlEntry>(entry));
    entries_.back()->id = EntryCount() - 1;
    return entries_.back()->id;
}

void Dialog::TruncateEntries(int count) {
    // The clamp makes a count above EntryCount drop nothing and a negative one drop all; hover and
    // focus at or past the cut are set to -1 without notifying.
    count = std::clamp(count, 0, EntryCount());
    if (focus_ >= count) focus_ = -1;
    if (hover_ >= count) hover_ = -1;
    // Moved to the bin rather than destroyed, so an entry whose listener call is on the stack
    // stays valid until EmptyBins runs.
    for (auto it = entries_.begin() + count; it != entries_.end(); ++it)
        droppedEntries_.push_back(std::move(*it));
    entries_.resize(count);
    if (!updating_) EmptyBins();
}

void Dialog::RetireControl(std::unique_ptr<Control> control) {
    retiredControls_.push_back(std::move(control));
    if (!updating_) EmptyBins();
}

void Dialog::EmptyBins() {
    droppedEntries_.clear();
    retiredControls_.clear();
}

void Dialog::SetFocus(int index) {
    // Out-of-range indices are ignored. focus_ is stored before FocusLost and FocusGained run, so
    // both calls see the new index through Focus().
    if (index < 0 || index >= EntryCount()) return;
    const int old = focus_;
    focus_ = index;
    if (old != -1 && old < EntryCount() && entries_[old]->control != nullptr)
        entries_[old]->control->FocusLost();
    if (entries_[index]->control != nullptr) entries_[index]->control->FocusGained();
}

void Dialog::ClearFocus() {
    const int old = focus_;
    focus_ = -1;
    if (old != -1 && old < EntryCount() && entries_[old]->control != nullptr)
        entries_[old]->control->FocusLost();
}

void Dialog::EnableControl(int index, bool enabled) {
    if (index < 0 || index >= EntryCount()) return;
    entries_[index]->enabled = enabled;
    if (enabled) return;
    // Only disabling touches hover and focus; HitTest skips disabled entries, so the entry is not
    // hovered again.
    if (hover_ == index) hover_ = -1;
    if (focus_ == index) ClearFocus();
}

void Dialog::ShowHelp() {
    ReleaseGraphics();
    ShowHelpPage();
    RestoreGraphics();
}

int Dialog::HitTest(Point pointer) const {
    // The first match in index order wins where entries overlap; placeholders and disabled entries
    // are skipped.
    for (int i = 0; i < EntryCount(); ++i) {
        const ControlEntry& e = *entries_[i];
        if (e.control != nullptr && e.enabled && e.hit.Contains(pointer)) return i;
    }
    return -1;
}

Control* Dialog::HoveredControl() {
    return hover_ != -1 && hover_ < EntryCount() ? entries_[hover_]->control : nullptr;
}

// One mouse button's press or release: to the hovered control, or, over empty space, a press
// that only takes the focus away.
void Dialog::RouteButton(bool active, bool& held, bool hovered, MouseButton button) {
    // A press acts once, on the change from not held to held, and holding repeats nothing. Over
    // empty space a press only clears the focus and a release is dropped. Hover is frozen while
    // held, so the release reaches the control that took the press.
    const Point pointer = PointerPosition();
    const bool left = button == MouseButton::Left;
    if (active && !held) {
        held = true;
        if (!hovered) {
            ClearFocus();
        } else if (Control* c = HoveredControl()) {
            left ? c->LeftPress(pointer) : c->RightPress(pointer);
        }
    }
    if (active) {
        // Any held button restarts the tooltip wait.
        tooltipIdle_ = 0;
    } else if (held) {
        held = false;
        if (!hovered) return;
        if (Control* c = HoveredControl())
            left ? c->LeftRelease(pointer) : c->RightRelease(pointer);
    }
}

void Dialog::Update() {
    // While set, TruncateEntries and RetireControl leave their deletions to the end of this
    // update.
    updating_ = true;
    const DeviceSet& d = Devices();
    if (ignoreJoystickButtons_ && JoystickAtRest()) ignoreJoystickButtons_ = false;
    // A pending key is cleared each update while swallowing lasts, and swallowing ends at the
    // first update that sees no key.
    if (swallowKeys_) {
        if (key_ != 0)
            key_ = 0;
        else
            swallowKeys_ = false;
    }
    const Point pointer = PointerPosition();
    // Hover follows the pointer only while no button is held.
    if (!leftHeld_ && !rightHeld_) hover_ = HitTest(pointer);
    // The focused control sees the key first; when it uses it, key_ is cleared so that F1, Enter,
    // Space and Esc below do not also act.
    if (focus_ != -1 && key_ != 0 && entries_[focus_]->control != nullptr &&
        entries_[focus_]->control->Key(key_)) {
        key_ = 0;
        tooltipIdle_ = 0;
    }
    // F1 opens help only when this dialog's key differs from the one it replaced.
    if (Scancode(key_) == KEY_F1 && helpKey_ != savedHelpKey_) ShowHelp();
    const bool joystick = !ignoreJoystickButtons_;
    // Left is the first joystick button, Enter or mouse bit 0; right is the second joystick
    // button, Space or mouse bit 1.
    const bool left = (joystick && d.joystick->ButtonDown(0, 0)) || Scancode(key_) == KEY_ENTER ||
                      (d.mouse->Buttons() & 1) != 0;
    const bool right = (joystick && d.joystick->ButtonDown(0, 1)) || Scancode(key_) == KEY_SPACE ||
                       (d.mouse->Buttons() & 2) != 0;
    const bool hovered = hover_ != -1;
    RouteButton(left, leftHeld_, hovered, MouseButton::Left);
    RouteButton(right, rightHeld_, hovered, MouseButton::Right);
    // Moves go only to the hovered control; a still pointer counts idle updates toward the
    // tooltip.
    if (!(pointer == lastPointer_)) {
        lastPointer_ = pointer;
        if (Control* c = hovered ? HoveredControl() : nullptr)
            c->MouseMove(pointer, (left ? kLeftActive : 0) | (right ? kRightActive : 0));
        tooltipIdle_ = 0;
    } else {
        ++tooltipIdle_;
    }
    if (Scancode(key_) == KEY_ESC) ClearFocus();
    Poll();
    // Checked after Poll, so a close requested by a listener or by Poll during this update ends
    // the run after it.
    running_ = !closeRequested_;
    updating_ = false;
    // Emptied last, once every listener call of this update has returned.
    EmptyBins();
}

void Dialog::Draw(BITMAP* page) {
    PaintBack(page);
    DrawEntries(page);
    Paint(page);
    // The hover frame comes before the tooltip so the tooltip covers it, and the focus frame is
    // drawn last, above both.
    if (hover_ != -1) DoubleFrame(page, entries_[hover_]->hit, kHoverColour);
    DrawTooltip(page);
    if (focus_ != -1) DoubleFrame(page, entries_[focus_]->hit, kFocusColour);
}

void Dialog::DrawEntries(BITMAP* page) {
    for (const auto& entry : entries_) {
        const ControlEntry& e = *entry;
        if (e.control == nullptr) continue;
        e.control->Draw(page);
        // A disabled entry gets a masked chequer of black over what it drew, and with no pattern
        // bitmap it is drawn plain; solid_mode restores normal drawing for the entries after it.
        if (e.enabled || PatternBitmap == nullptr) continue;
        drawing_mode(DRAW_MODE_MASKED_PATTERN, PatternBitmap, 0, 0);
        rectfill(page, e.hit.Left(), e.hit.Top(), e.hit.Right(), e.hit.Bottom(), kBlack);
        solid_mode();
    }
}

std::vector<std::string> TooltipLines(const std::string& text) {
    std::vector<std::string> lines;
    size_t start = 0;
    // Text "a\nb\n" gives {"a", "b"}, "a\n\nb" gives an empty middle line, and empty text gives no
    // lines.
    while (start < text.size()) {
        const size_t end = std::min(text.find('\n', start), text.size());
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return lines;
}

Rect TooltipBox(Point pointer, int width, int lines, int lineHeight) {
    // The box is 5 pixels larger than the text: text 100 wide in 2 lines of 8 gives 105 x 21.
    const Point size(width + 5, lines * lineHeight + 5);
    Point corner(pointer.x + 10, pointer.y + 10);
    // Pulled back from the right edge, the box would lie under the pointer: it goes below it.
    if (corner.x + size.x > 640) {
        // With the pointer at (600, 100) and that box, 610 + 105 passes 640, so x becomes 535.
        corner.x = 640 - size.x;
        corner.y = pointer.y + kPointerSize;
    }
    // At the foot of the screen it goes above the pointer, or as high as it must when too tall.
    if (corner.y + size.y > 480) corner.y = pointer.y >= size.y ? pointer.y - size.y : 480 - size.y;
    return Rect(corner, size);
}

void Dialog::DrawTooltip(BITMAP* page) {
    // The tooltip shows only after more than kTooltipRestUpdates still updates over an entry whose
    // tooltipOn is set.
    if (hover_ == -1 || tooltipIdle_ <= kTooltipRestUpdates || !entries_[hover_]->tooltipOn) return;
    const std::vector<std::string> lines = TooltipLines(entries_[hover_]->tooltip);
    if (lines.empty()) return;
    const int h = text_height(font);
    int w = 0;
    // The box fits the widest line; lines are stacked one font height apart, 2 pixels inside the
    // border.
    for (const std::string& line : lines) w = std::max(w, text_length(font, line.c_str()));
    const Rect box = TooltipBox(PointerPosition(), w, static_cast<int>(lines.size()), h);
    rectfill(page, box.Left(), box.Top(), box.Right(), box.Bottom(), tooltipFill);
    rect(page, box.Left(), box.Top(), box.Right(), box.Bottom(), tooltipBorder);
    for (size_t i = 0; i < lines.size(); ++i) {
        textout_ex(page, font, lines[i].c_str(), box.Left() + 2,
                   box.Top() + 2 + static_cast<int>(i) * h, tooltipText, -1);
    }
}

}  // namespace gui
