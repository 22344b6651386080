#pragma once

// The base of every screen outside play. A dialog holds the screen's control entries, finds the
// one under the pointer, hands it presses, releases and moves (the pressed control keeps the
// hover until the release), turns Enter into a left click and Space into a right click at the
// pointer, keeps the keyboard focus, shows tooltips once the pointer has rested, dims disabled
// entries with a chequer and frames the hovered and focused ones. While it runs its own help
// key is current, and F1 opens that page.
//
// A screen derives from Dialog, builds its controls, passes their entries (ids from an enum of
// its own, which its listeners switch on) and overrides the hooks it needs: Paint, PaintBack,
// Poll, ShowHelp, ReleaseGraphics/RestoreGraphics and its listener operations. A handler ends
// the run with RequestClose().

#include <memory>
#include <string>
#include <vector>

#include "gui/Control.h"
#include "gui/Screen.h"

namespace gui {

// Updates of rest after which the tooltip shows.
inline constexpr int kTooltipRestUpdates = 30;
inline constexpr int kHoverColour = Rgb565(31, 17, 4);
inline constexpr int kFocusColour = Rgb565(8, 8, 31);

class Dialog : public Screen {
  public:
    // Every entry is placed at the index its id names; ids a screen leaves out become empty
    // placeholders. Two entries with one id are a fault of the screen and stop the program.
    Dialog(const BITMAP* backgroundImage, const RGB* backgroundPalette, const BITMAP* pointerImage,
           const RGB* pointerPalette, const std::vector<ControlEntry>& entries, const Rect& bounds,
           std::string helpKey);

    // Runs with the own help key current; always returns -1.
    int32_t Run() override;
    // Run as it is: for screens whose outcome needs no reset.
    int32_t RunPlain() { return Dialog::Run(); }

    void Draw(BITMAP* page) override;
    void Update() override;
    // Drawn before the controls, and after them.
    virtual void PaintBack(BITMAP* /*page*/) {}
    virtual void Paint(BITMAP* /*page*/) {}
    // Checks of the screen's own at the end of every update.
    virtual void Poll() {}
    // Opens help on the current key, giving up the graphics meanwhile.
    virtual void ShowHelp();

    void SetFocus(int index);
    void ClearFocus();
    void EnableControl(int index, bool enabled);
    void RequestClose() { closeRequested_ = true; }

    // Appends an entry (help links grow a page's list while a listener runs): its id becomes
    // its index, which is returned. Entries already held stay where they are.
    int AddEntry(const ControlEntry& entry);
    // Drops the entries from `count` on (a help page leaving its links behind); entries added
    // next take their places. An entry dropped inside an update lives on until the update ends,
    // so that the one on the call stack (the link that was clicked) outlives its listener call.
    void TruncateEntries(int count);
    // Deletes a control the screen no longer shows, at the end of the update when one is
    // running, so that a control whose own listener call retires it returns to a live object.
    void RetireControl(std::unique_ptr<Control> control);
    int EntryCount() const { return static_cast<int>(entries_.size()); }
    ControlEntry& EntryAt(int index) { return *entries_[index]; }
    int Hover() const { return hover_; }
    int Focus() const { return focus_; }
    const std::string& HelpKey() const { return helpKey_; }

    FONT* font;  // the tooltips' font
    int tooltipBorder = kBlack;
    int tooltipFill = kWhite;
    int tooltipText = kBlack;

  protected:
    bool closeRequested_ = false;

  private:
    int HitTest(Point pointer) const;
    Control* HoveredControl();
    enum class MouseButton { Left, Right };
    void RouteButton(bool active, bool& held, bool hovered, MouseButton button);
    void DrawEntries(BITMAP* page);
    void DrawTooltip(BITMAP* page);
    void EmptyBins();

    // Each entry in a place of its own: growing the list never moves the entries a control or
    // a caller holds.
    std::vector<std::unique_ptr<ControlEntry>> entries_;
    // What was dropped during the running update, kept until it ends.
    std::vector<std::unique_ptr<ControlEntry>> droppedEntries_;
    std::vector<std::unique_ptr<Control>> retiredControls_;
    Point lastPointer_;
    int hover_ = -1;
    int focus_ = -1;
    bool leftHeld_ = false;
    bool rightHeld_ = false;
    bool swallowKeys_ = true;
    bool ignoreJoystickButtons_ = true;
    int tooltipIdle_ = 0;
    bool updating_ = false;
    std::string savedHelpKey_;
    std::string helpKey_;
};

// The tooltip's lines: the text cut at each '\n', without an empty last line.
std::vector<std::string> TooltipLines(const std::string& text);

// The tooltip box for a text `width` wide of `lines` lines `lineHeight` high, placed 10 pixels
// right of and below the pointer. Near the right edge it ends at x 639 and lies below the
// pointer's picture; near the foot it lies above the pointer, so the pointer never covers it and
// it stays on the 640x480 screen.
Rect TooltipBox(Point pointer, int width, int lines, int lineHeight);

}  // namespace gui
