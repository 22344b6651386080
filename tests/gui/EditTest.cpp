/*
 * Checks the edit field through its public calls: each row of kKeys is replayed on a fresh field,
 * and single tests cover Ctrl typing, notifications, the length limit, clicks, scrolling, Enter in
 * a one-line field and caret blinking. Make replaces the previous Edit and makes it the dialog's
 * only entry. Fill loads the text and Text reads it back in the same '|' notation. Key codes carry
 * the scancode in the high byte and the character in the low byte, as K builds them.
 */
#include "gui/Edit.h"

#include <allegro.h>

#include <sstream>

#include "support/GuiFixture.h"

using gui::ControlEntry;
using gui::Edit;

namespace {
// The lines joined by '|'.
std::string Text(const Edit& edit) {
    std::string all;
    // Lines "ab" and "cd" read "ab|cd", the notation of kKeys; an empty last line leaves a
    // trailing '|', as in "ab|".
    for (int i = 0; i < edit.LineCount(); ++i) all += (i ? "|" : "") + edit.GetLine(i);
    return all;
}

// An edit field of 25 columns and 2 rows holding `text` ('|' separates lines).
void Fill(Edit& edit, const std::string& text) {
    std::stringstream lines(text);
    std::string line;
    // The first piece goes in through SetText and the rest are typed, so later lines pass through
    // the key handling and length limit that the tests examine.
    std::getline(lines, line, '|');
    edit.SetText(line);
    while (std::getline(lines, line, '|')) {
        // The caret goes to the end of the last line before each Enter, so every piece is appended
        // as a new line instead of splitting text wherever the caret was left.
        edit.SetCaret(Point(edit.GetLine(edit.LineCount() - 1).size(), edit.LineCount() - 1));
        edit.Key(KEY_ENTER << 8 | 13);
        for (char c : line) edit.Key(c);
    }
}

int K(int scancode, int character = 0) {
    // K(KEY_ENTER, 13) is KEY_ENTER * 256 + 13, the value Fill builds by hand; keys with no
    // character, such as the arrows and F5, keep a low byte of 0.
    return scancode << 8 | character;
}

// One row of kKeys: the starting text and mode and the caret before the key, then the text, caret
// and used flag expected after it.
struct KeyCase {
    const char* text;
    bool multi;
    // Column first, then line: {0, 1} is the start of the second line.
    Point caret;
    int key;
    const char* after;
    Point caretAfter;
    // Whether Key reports the key as handled; false leaves it to the dialog, as for Up in a
    // one-line field, Escape or a refused q.
    bool used;
    // Rows that give 5 test the limit: "abc|de" joins into exactly 5 letters, while "abc|def"
    // would make 6 and stays split.
    int maxLength = 20;
};

// clang-format off
const KeyCase kKeys[] = {
    {"abc", false, {1, 0}, K(KEY_LEFT), "abc", {0, 0}, true},
    {"abc", false, {0, 0}, K(KEY_LEFT), "abc", {0, 0}, true},
    {"ab|cd", true, {0, 1}, K(KEY_LEFT), "ab|cd", {2, 0}, true},
    {"abc", false, {3, 0}, K(KEY_RIGHT), "abc", {3, 0}, true},
    {"ab|cd", true, {2, 0}, K(KEY_RIGHT), "ab|cd", {0, 1}, true},
    {"abc", false, {1, 0}, K(KEY_UP), "abc", {1, 0}, false},
    {"abc", false, {1, 0}, K(KEY_DOWN), "abc", {1, 0}, false},
    {"abc|d", true, {3, 0}, K(KEY_DOWN), "abc|d", {1, 1}, true},
    {"abc|d", true, {1, 1}, K(KEY_UP), "abc|d", {1, 0}, true},
    {"abc", false, {2, 0}, K(KEY_HOME), "abc", {0, 0}, false},
    {"abc", false, {0, 0}, K(KEY_END), "abc", {3, 0}, false},
    {"abcd", true, {2, 0}, K(KEY_ENTER, 13), "ab|cd", {0, 1}, true},
    {"ab", true, {2, 0}, K(KEY_ENTER, 13), "ab|", {0, 1}, true},
    {"abc", false, {2, 0}, K(KEY_BACKSPACE, 8), "ac", {1, 0}, true},
    {"abc", false, {0, 0}, K(KEY_BACKSPACE, 8), "abc", {0, 0}, true},
    {"abc", false, {5, 0}, K(KEY_BACKSPACE, 8), "ab", {2, 0}, true},
    {"ab|cd", true, {0, 1}, K(KEY_BACKSPACE, 8), "abcd", {2, 0}, true},
    // Joining two lines: their lengths may add up to the maximum, not to one more.
    {"abc|de", true, {0, 1}, K(KEY_BACKSPACE, 8), "abcde", {3, 0}, true, 5},
    {"abc|def", true, {0, 1}, K(KEY_BACKSPACE, 8), "abc|def", {0, 1}, true, 5},
    {"abc|de", true, {3, 0}, K(KEY_DEL, 127), "abcde", {3, 0}, true, 5},
    {"abc|def", true, {3, 0}, K(KEY_DEL, 127), "abc|def", {3, 0}, true, 5},
    {"abc", false, {1, 0}, K(KEY_DEL, 127), "ac", {1, 0}, true},
    {"abc", false, {3, 0}, K(KEY_DEL, 127), "abc", {3, 0}, true},
    {"ab|cd", true, {2, 0}, K(KEY_DEL, 127), "abcd", {2, 0}, true},
    {"abc", false, {1, 0}, K(KEY_ESC, 27), "abc", {1, 0}, false},
    {"abc", false, {1, 0}, K(KEY_X, 'x'), "axbc", {2, 0}, true},
    {"abc", false, {1, 0}, K(KEY_F5), "abc", {1, 0}, false},
    {"abc", false, {1, 0}, K(KEY_TILDE, 127), "abc", {1, 0}, false},
    {"abc", false, {1, 0}, K(KEY_Q, 'q'), "abc", {1, 0}, false},  // the listener refuses q
    {"abcde", false, {5, 0}, K(KEY_X, 'x'), "abcde", {5, 0}, false, 5},
};
// clang-format on

class EditTest : public GuiTest {
  protected:
    void SetUp() override {
        GuiTest::SetUp();
        dialog.refused = 'q';
    }
    // The default rect of 208 by 24 pixels is the 25-column, 2-row field that Fill's comment
    // describes: with 8 pixels of margin and 8-pixel cells, (208 - 8) / 8 = 25.
    Edit& Make(int maxLength, const Rect& hit = Rect(0, 0, 207, 23)) {
        edit = std::make_unique<Edit>(&dialog, &dialog, maxLength);
        // The old entry points at the Edit just replaced, so the entries are cut to none before
        // the new field becomes entry 0.
        dialog.TruncateEntries(0);
        dialog.AddEntry(ControlEntry(edit.get(), 0, hit));
        return *edit;
    }
    LoggingDialog dialog;
    std::unique_ptr<Edit> edit;
};
}  // namespace

TEST_F(EditTest, KeysEditAndMoveAsTheirTableSays) {
    for (const KeyCase& c : kKeys) {
        // A fresh field per row keeps one row's text, caret and scroll out of the next.
        Edit& e = Make(c.maxLength);
        e.SetMultiLine(c.multi);
        Fill(e, c.text);
        // This is set after Fill, which moves the caret. {5, 0} on "abc" lies past the end, and
        // Backspace there removes the last letter and leaves the caret at 2.
        e.SetCaret(c.caret);
        const bool used = e.Key(c.key);
        std::string name = c.text;
        name.append(" key ").append(std::to_string(c.key));
        EXPECT_EQ(Text(e), c.after) << name;
        EXPECT_EQ(e.Caret(), c.caretAfter) << name;
        EXPECT_EQ(used, c.used) << name;
    }
}

TEST_F(EditTest, TypingWithCtrlHeldInsertsNothingAndLeavesTheKeyToTheDialog) {
    Edit& e = Make(20);
    dev.keyboard.Press(KEY_LCONTROL);
    // With Ctrl held, the character key is not handled, so the dialog may still act on it.
    EXPECT_FALSE(e.Key(K(KEY_X, 'x')));
    EXPECT_EQ(Text(e), "");
}

TEST_F(EditTest, TypingReportsTheTextBeforeTheCaret) {
    Edit& e = Make(20);
    dialog.log.clear();
    e.Key(K(KEY_A, 'a'));
    EXPECT_EQ(dialog.Joined(), "TextChanged 0, Caret 0 1");
}

TEST_F(EditTest, NoLineOutgrowsTheMaximumLength) {
    Edit& e = Make(8);
    e.SetText("a much too long name");
    // SetText cuts the text to the maximum of 8, and typing at that limit adds nothing.
    EXPECT_EQ(e.GetLine(0), "a much t");
    for (char c : std::string("more")) e.Key(c);
    EXPECT_EQ(e.GetLine(0), "a much t");
}

TEST_F(EditTest, AClickPutsTheCaretInTheTextOrAtItsEnds) {
    struct Case {
        Point pointer;
        int column;
    };
    // The text starts at x 4 with 8-pixel cells; the field is scrolled by 2 columns.
    for (const Case& c : {Case{{21, 8}, 4}, Case{{150, 8}, 7}, Case{{1, 8}, 2}}) {
        // x 21 lies (21 - 4) / 8 = 2 cells in, which the scroll of 2 turns into column 4. x 150 is
        // past the seven letters, so the caret stops at 7. x 1 is left of the text and gives the
        // first shown column, 2.
        Edit& e = Make(20);
        e.SetText("abcdefg");
        e.SetScroll(Point(2, 0));
        e.LeftPress(c.pointer);
        e.LeftRelease(c.pointer);
        EXPECT_EQ(e.Caret(), Point(c.column, 0)) << c.pointer.x;
        EXPECT_EQ(dialog.Focus(), 0);
    }
}

TEST_F(EditTest, TypingPastTheRightEdgeScrollsTheCaretToTheMiddle) {
    Edit& e = Make(40, Rect(0, 0, 87, 15));  // 10 columns
    for (int i = 0; i < 10; ++i) e.Key(K(KEY_A, 'a'));
    // Ten letters put the caret at column 10, past the last of the 10 shown, so the field scrolls
    // by 5, half its width, and the caret ends mid-view.
    EXPECT_EQ(e.GetScroll(), Point(5, 0));
    EXPECT_EQ(e.Caret(), Point(10, 0));
}

TEST_F(EditTest, SetTextLeavesCaretAndScrollUntilTheNextKey) {
    Edit& e = Make(20);
    e.SetText("abcdef");
    e.SetCaret(Point(6, 0));
    e.SetText("ab");
    // The caret is still 6, past the end of "ab", until a key is handled.
    EXPECT_EQ(e.Caret(), Point(6, 0));
    e.Key(K(KEY_END));
    EXPECT_EQ(e.Caret(), Point(2, 0));
}

// Enter ends the editing of a one-line field; the dialog never sees it as a click.
TEST_F(EditTest, EnterInAOneLineFieldClearsTheFocusAndIsNoClick) {
    Edit& e = Make(20);
    // The click at update 1 focuses the field before Enter arrives at update 5.
    ClickAt(1, 10, 10);
    KeyAt(5, KEY_ENTER, 13);
    CloseAt(7, dialog);
    dialog.Run();
    EXPECT_EQ(dialog.Focus(), -1);
    EXPECT_FALSE(e.Focused());
    // One press sound: the click, not the Enter.
    EXPECT_EQ(clicks.played.size(), 1u);
}

TEST_F(EditTest, TheCaretBlinksThirtyTwoFramesOnAndThirtyTwoOff) {
    Edit& e = Make(20);
    e.caretColour = gui::kWhite;
    dialog.SetFocus(0);
    BITMAP* page = create_bitmap(640, 480);
    std::vector<int> seen;
    for (int frame = 1; frame <= 64; ++frame) {
        clear_bitmap(page);
        // Each Draw is one frame; the focused field's caret sits at x 4, y 4, where the text
        // starts.
        e.Draw(page);
        // These samples sit at both edges of each phase: on through 31, off from 32 through 63,
        // and on again at 64.
        if (frame == 1 || frame == 31 || frame == 32 || frame == 63 || frame == 64)
            seen.push_back(getpixel(page, 4, 4));
    }
    destroy_bitmap(page);
    EXPECT_EQ(seen,
              (std::vector<int>{gui::kWhite, gui::kWhite, gui::kBlack, gui::kBlack, gui::kWhite}));
}
