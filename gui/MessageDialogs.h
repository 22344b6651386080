#pragma once

// The two small full-screen dialogs every part of the game can show: a message (a title and
// lines of text over the message picture, with OK, a second OK in the corner and Help), and a
// yes/no question whose words are part of its picture (Yes, No, a close button meaning No, and
// Help). Neither closes on Esc; Enter and Space click at the pointer as in every dialog.

#include <memory>
#include <string>
#include <vector>

#include "content/GraphicsEntries.h"
#include "gui/Button.h"
#include "gui/Dialog.h"

namespace gui {

// The bounds of every full-screen dialog.
inline Rect FullScreen() {
    return Rect(0, 0, 639, 479);
}

// Ids of the message's entries.
enum MessageId { kMessageOk = 0, kMessageCornerOk = 1, kMessageHelp = 2 };

// Ids of the yes/no question's entries.
enum YesNoId { kYesNoYes = 0, kYesNoNo = 1, kYesNoClose = 2, kYesNoHelp = 3 };

// One line of a message as drawn: its text, whether it uses the large font, its top.
struct MessageLine {
    std::string text;
    bool large;
    int top;
    bool operator==(const MessageLine&) const = default;
};

// The message's text cut at each '\n': a line of more than one character that starts with '*'
// is shown without it in the large font, every other one in the normal font; the first line's
// top is at 130 and each line moves the next down by its font's height.
std::vector<MessageLine> LayOutMessage(const std::string& text, int largeHeight, int normalHeight);

class MessageDialog : public Dialog, private ButtonListener {
  public:
    MessageDialog(std::string title, std::string text);
    ~MessageDialog() override;
    void Paint(BITMAP* page) override;

    const std::string& Title() const { return title_; }
    const std::string& Text() const { return text_; }

  private:
    void Released(Dialog&, ControlEntry& entry) override;

    std::string title_;
    std::string text_;
    std::vector<std::unique_ptr<Button>> buttons_;
};

class YesNoDialog : public Dialog, private ButtonListener {
  public:
    enum Answer { kNone = 0, kYes = 1, kNo = 2 };

    // The question is in `picture` (a 640x480 datafile image with its palette).
    YesNoDialog(const BITMAP* picture, const RGB* palette);
    ~YesNoDialog() override;
    // Asks anew: the answer starts at none.
    int32_t Run() override;
    int32_t GetAnswer() const { return answer_; }
    // No, as the close button says.
    void Close() override;

  private:
    void Released(Dialog&, ControlEntry& entry) override;

    int32_t answer_ = kNone;
    std::vector<std::unique_ptr<Button>> buttons_;
};

}  // namespace gui
