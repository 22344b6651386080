/*
 * A text field of one or more lines, each capped at maxLength_ characters, with a caret as
 * (column, line) and a scroll offset into a character grid. Key records the caret as the key
 * starts and passes the key to a handler from a table or to Insert. Handlers report text changes
 * before moving the caret. CaretMoved scrolls the caret into view and reports it together with the
 * caret from the start of the key.
 */
#include "gui/Edit.h"

#include <allegro.h>

#include <algorithm>

#include "gui/Dialog.h"
#include "gui/TextGrid.h"
#include "platform/Devices.h"

namespace gui {

Edit::Edit(Dialog* owner, EditListener* listener, int maxLength)
    : ControlOf(owner, listener), font_(::font), maxLength_(std::max(maxLength, 0)) {}

void Edit::TextChanged() {
    Notify([](EditListener& l, Dialog& d, ControlEntry& e) { l.TextChanged(d, e); });
}

void Edit::CaretMoved(Point old) {
    ScrollToCaret();
    const Point now = caret_;
    Notify(
        [now, old](EditListener& l, Dialog& d, ControlEntry& e) { l.CaretMoved(d, e, now, old); });
}

void Edit::SetText(const std::string& text) {
    // The caret is left as it was and is clamped on the next key or scroll.
    lines_.assign(1, text.substr(0, maxLength_));
    TextChanged();
}

void Edit::SetMultiLine(bool multiLine) {
    multiLine_ = multiLine;
    // Leaving multi-line mode drops every line after the first.
    if (!multiLine_) lines_.resize(1);
    ScrollToCaret();
}

void Edit::SetFont(FONT* f, Point cellSize) {
    font_ = f;
    cell_ = cellSize;
}

void Edit::SetCaret(Point caret) {
    const Point old = caret_;
    caret_ = caret;
    CaretMoved(old);
}

void Edit::ScrollToCaret() {
    if (Entry() == nullptr) return;
    // The caret is clamped into the text first, so callers may set any caret.
    caret_.y = std::clamp(caret_.y, 0, LastLine());
    caret_.x = std::clamp(caret_.x, 0, LineLength(caret_.y));
    const TextGrid grid(HitRect(), cell_, scroll_);
    // Only an axis whose caret lies outside the window is scrolled, and it is centred there: 20
    // columns with the caret at x 35 give scroll x 25, while near the start the scroll stays 0.
    if (grid.window.Contains(caret_)) return;
    Point scroll = scroll_;
    if (caret_.x < grid.window.Left() || caret_.x > grid.window.Right())
        scroll.x = std::max(caret_.x - grid.columns / 2, 0);
    if (caret_.y < grid.window.Top() || caret_.y > grid.window.Bottom())
        scroll.y = std::max(caret_.y - grid.rows / 2, 0);
    SetScroll(scroll);
}

void Edit::LeftPress(Point) {
    Click(kClickPress);
    // Focus goes through the dialog by entry id, which in turn calls FocusGained here.
    if (Entry() != nullptr && Owner() != nullptr) Owner()->SetFocus(Entry()->id);
}

void Edit::LeftRelease(Point pointer) {
    const TextGrid grid(HitRect(), cell_, scroll_);
    // A zero cell size would divide by zero, so clicks do nothing until a cell size is set.
    if (cell_.x <= 0 || cell_.y <= 0) return;
    // 37 pixels right of the text with 8-pixel cells and scroll 4 gives column 8, which is then
    // clamped to the line's length.
    int column = (pointer.x - grid.text.Left()) / cell_.x + scroll_.x;
    int line = multiLine_
                   ? std::clamp((pointer.y - grid.text.Top()) / cell_.y + scroll_.y, 0, LastLine())
                   : 0;
    column = std::clamp(column, 0, LineLength(line));
    SetCaret(Point(column, line));
}

void Edit::FocusGained() {
    focused_ = true;
    Notify([](EditListener& l, Dialog& d, ControlEntry& e) { l.FocusGained(d, e); });
}

void Edit::FocusLost() {
    focused_ = false;
    Notify([](EditListener& l, Dialog& d, ControlEntry& e) { l.FocusLost(d, e); });
}

// The keys with a meaning of their own; every other key may type its character.
Edit::KeyHandler Edit::HandlerOf(int scancode) {
    struct Row {
        int scancode;
        KeyHandler handler;
    };
    static const Row kKeys[] = {
        {KEY_LEFT, &Edit::Left},   {KEY_RIGHT, &Edit::Right},         {KEY_UP, &Edit::Up},
        {KEY_DOWN, &Edit::Down},   {KEY_HOME, &Edit::Home},           {KEY_END, &Edit::End},
        {KEY_ENTER, &Edit::Enter}, {KEY_BACKSPACE, &Edit::Backspace}, {KEY_DEL, &Edit::Delete},
        {KEY_ESC, &Edit::Escape},
    };
    for (const Row& row : kKeys) {
        if (row.scancode == scancode) return row.handler;
    }
    return nullptr;
}

bool Edit::Key(int key) {
    // Every handler reports this starting caret as `old`.
    keyStartCaret_ = caret_;
    // SetText may have left the caret below the one line there is now.
    caret_.y = std::clamp(caret_.y, 0, LastLine());
    const KeyHandler handler = HandlerOf((key >> 8) & 0xFF);
    // The handler's result becomes Key's result: true tells the dialog the key was used.
    return handler != nullptr ? (this->*handler)() : Insert(key);
}

bool Edit::Left() {
    // At column 0 the caret wraps to the end of the previous line; at the very start nothing
    // moves, but the key still counts as used.
    if (caret_.x > 0) {
        --caret_.x;
    } else if (caret_.y > 0) {
        --caret_.y;
        caret_.x = LineLength(caret_.y);
    } else {
        return true;
    }
    CaretMoved(keyStartCaret_);
    return true;
}

bool Edit::Right() {
    if (caret_.x < LineLength(caret_.y)) {
        ++caret_.x;
    } else if (caret_.y < LastLine()) {
        ++caret_.y;
        caret_.x = 0;
    } else {
        return true;
    }
    CaretMoved(keyStartCaret_);
    return true;
}

bool Edit::Up() {
    // In a single line, Up and Down are left to the dialog.
    if (!multiLine_) return false;
    if (caret_.y > 0) {
        --caret_.y;
        caret_.x = std::min(caret_.x, LineLength(caret_.y));
        CaretMoved(keyStartCaret_);
    }
    return true;
}

bool Edit::Down() {
    if (!multiLine_) return false;
    if (caret_.y < LastLine()) {
        ++caret_.y;
        caret_.x = std::min(caret_.x, LineLength(caret_.y));
        CaretMoved(keyStartCaret_);
    }
    return true;
}

bool Edit::Home() {
    caret_.x = 0;
    CaretMoved(keyStartCaret_);
    return false;
}

bool Edit::End() {
    caret_.x = LineLength(caret_.y);
    CaretMoved(keyStartCaret_);
    return false;
}

bool Edit::Enter() {
    // In a single line, Enter ends editing by dropping the focus.
    if (!multiLine_) {
        if (Owner() != nullptr) Owner()->ClearFocus();
        return true;
    }
    // Splits the line at the caret: "abcd" with the caret at 2 becomes "ab" followed by a new line
    // "cd", with the caret at the start of the new line.
    std::string& line = lines_[caret_.y];
    const size_t at = std::min<size_t>(caret_.x, line.size());
    std::string rest = line.substr(at);
    line.erase(at);
    lines_.insert(lines_.begin() + caret_.y + 1, std::move(rest));
    TextChanged();
    caret_ = Point(0, caret_.y + 1);
    CaretMoved(keyStartCaret_);
    return true;
}

bool Edit::JoinWithNext(int line) {
    // Refuses a join whose result would pass maxLength_, such as 6 + 5 against a limit of 10, and
    // callers then leave the text unchanged.
    if (LineLength(line) + LineLength(line + 1) > maxLength_) return false;
    lines_[line] += lines_[line + 1];
    lines_.erase(lines_.begin() + line + 1);
    return true;
}

bool Edit::Backspace() {
    std::string& line = lines_[caret_.y];
    if (caret_.x > 0) {
        line.erase(std::min<size_t>(caret_.x, line.size()) - 1, 1);
        TextChanged();
        --caret_.x;
        CaretMoved(keyStartCaret_);
    } else if (caret_.y > 0) {
        // At column 0 the line joins onto the previous one, and the caret lands where that line
        // used to end.
        const int joinAt = LineLength(caret_.y - 1);
        if (!JoinWithNext(caret_.y - 1)) return true;
        TextChanged();
        caret_ = Point(joinAt, caret_.y - 1);
        CaretMoved(keyStartCaret_);
    }
    return true;
}

bool Edit::Delete() {
    // At the end of a line, the next line is pulled up when the join fits, and the caret stays
    // where it is.
    if (caret_.x < LineLength(caret_.y)) {
        lines_[caret_.y].erase(caret_.x, 1);
        TextChanged();
    } else if (caret_.y < LastLine() && JoinWithNext(caret_.y)) {
        TextChanged();
    }
    return true;
}

bool Edit::Insert(int key) {
    const int c = key & 0xFF;
    // Only characters 1 to 126 are typed; anything else goes back to the dialog.
    if (c < 1 || c > 126) return false;
    bool accepted = true;
    // The listener may veto the character; with no listener, or while muted, it is accepted.
    Notify(
        [&](EditListener& l, Dialog& d, ControlEntry& e) { accepted = l.AcceptChar(d, e, key); });
    if (!accepted) return false;
    const Keyboard& keyboard = *Devices().keyboard;
    // Ctrl combinations are never typed.
    if (keyboard.IsDown(KEY_LCONTROL) || keyboard.IsDown(KEY_RCONTROL)) return false;
    std::string& line = lines_[caret_.y];
    if (static_cast<int>(line.size()) >= maxLength_) return false;
    caret_.x = std::min<int>(caret_.x, static_cast<int>(line.size()));
    line.insert(line.begin() + caret_.x, static_cast<char>(c));
    TextChanged();
    ++caret_.x;
    CaretMoved(keyStartCaret_);
    return true;
}

void Edit::Draw(BITMAP* page) {
    const TextGrid grid(HitRect(), cell_, scroll_);
    const Rect& w = grid.window;
    for (int i = 0; i < grid.rows; ++i) {
        const int line = w.Top() + i;
        // Skips lines outside the text and lines that end before the window's left column.
        if (line < 0 || line >= LineCount() || LineLength(line) <= w.Left() || w.Left() < 0)
            continue;
        const std::string shown = lines_[line].substr(w.Left(), grid.columns);
        textout_ex(page, font_, shown.c_str(), grid.text.Left(), grid.text.Top() + i * cell_.y,
                   textColour, -1);
    }
    if (!focused_) return;
    // Counted only on focused draws; bit 32 hides the caret for 32 draws, then shows it for the
    // next 32.
    ++blinkCounter_;
    if ((blinkCounter_ & 32) != 0 || !w.Contains(caret_)) return;
    const int x = grid.text.Left() + (caret_.x - w.Left()) * cell_.x;
    const int y = grid.text.Top() + (caret_.y - w.Top()) * cell_.y;
    rectfill(page, x, y, x + 1, y + cell_.y - 1, caretColour);
}

}  // namespace gui
