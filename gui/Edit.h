#pragma once

// The text field: lines of text with a caret on a scrolled character grid. It takes the keyboard
// focus when clicked and edits with the arrow keys, Home, End, Backspace, Delete and printable
// characters; its listener may refuse characters. Every field has a maximum length of a line,
// so a name typed into it always fits what will hold it (a file name, a record's string). The
// game's fields are one line; in multi-line mode Enter splits lines and Up and Down move
// between them.

#include <string>
#include <vector>

#include "gui/Control.h"

struct FONT;

namespace gui {

class Edit : public ControlOf<EditListener> {
  public:
    Edit(Dialog* owner, EditListener* listener, int maxLength);
    std::string ListenerName() const override { return "EditListener"; }
    void LeftPress(Point pointer) override;
    void LeftRelease(Point pointer) override;
    void FocusGained() override;
    void FocusLost() override;
    bool Key(int key) override;
    void Draw(BITMAP* page) override;

    // The text becomes this one line (a '\n' is kept, not split), cut to the maximum length.
    // Caret and scroll stay.
    void SetText(const std::string& text);
    const std::string& GetLine(int line) const { return lines_.at(line); }
    int LineCount() const { return static_cast<int>(lines_.size()); }
    void SetMultiLine(bool multiLine);
    void SetFont(FONT* f, Point cellSize);
    void SetScroll(Point scroll) { scroll_ = scroll; }
    Point GetScroll() const { return scroll_; }
    // Caret as (column, line).
    void SetCaret(Point caret);
    Point Caret() const { return caret_; }
    void ScrollToCaret();
    int MaxLength() const { return maxLength_; }
    bool Focused() const { return focused_; }

    int caretColour = 0;
    int textColour = 0;  // -1: the font's own colours

  private:
    using KeyHandler = bool (Edit::*)();
    static KeyHandler HandlerOf(int scancode);
    bool Left();
    bool Right();
    bool Up();
    bool Down();
    bool Home();
    bool End();
    bool Enter();
    bool Backspace();
    bool Delete();
    bool Escape() { return false; }
    bool Insert(int key);
    // After a move from `old`: scroll to the caret and report it.
    void CaretMoved(Point old);
    void TextChanged();
    int LineLength(int line) const { return static_cast<int>(lines_[line].size()); }
    int LastLine() const { return LineCount() - 1; }
    // Joins line `line + 1` onto `line` when the result fits; false when it would not.
    bool JoinWithNext(int line);

    std::vector<std::string> lines_{std::string()};
    Point caret_;
    Point scroll_;
    bool multiLine_ = false;
    FONT* font_;
    Point cell_{8, 8};
    bool focused_ = false;
    int blinkCounter_ = 0;
    int maxLength_;
    Point keyStartCaret_;  // the caret when the key being handled arrived
};

}  // namespace gui
