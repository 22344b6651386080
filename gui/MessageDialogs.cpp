/*
 * Builds the message and yes/no dialogs from tables of button rects on a 640x480 screen. Each
 * dialog is its own ButtonListener. Help buttons run the help viewer around a release and restore
 * of the dialog's graphics, while the other buttons close the dialog. LayOutMessage turns the
 * message text into positioned lines that Paint draws centred.
 */
#include "gui/MessageDialogs.h"

#include <allegro.h>

#include <span>

#include "gui/HelpHook.h"
#include "gui/Picture.h"
#include "system/DialogPatterns.h"

namespace gui {

namespace {
struct ButtonRow {
    int id;
    int left, top, right, bottom;
    const char* tooltip;
};

// Inclusive rects: OK is 128x48 at the bottom centre, and the corner buttons are 32x32 at the top
// right.
constexpr ButtonRow kMessageButtons[] = {
    {kMessageOk, 256, 352, 383, 399, "OK"},
    {kMessageCornerOk, 608, 0, 639, 31, "OK"},
    {kMessageHelp, 608, 32, 639, 63, "Help"},
};

// Yes and No are each 128x32.
constexpr ButtonRow kYesNoButtons[] = {
    {kYesNoYes, 160, 352, 287, 383, "Yes"},
    {kYesNoNo, 336, 352, 463, 383, "No"},
    {kYesNoClose, 608, 0, 639, 31, "Close (implies No)"},
    {kYesNoHelp, 608, 32, 639, 63, "Help"},
};

// Makes the buttons of `rows` on `dialog`, reporting to `listener`, in id order.
std::vector<std::unique_ptr<Button>> AddButtons(Dialog& dialog, ButtonListener& listener,
                                                std::span<const ButtonRow> rows) {
    // The returned buttons are owned by the caller, while the dialog's entries only point at them.
    std::vector<std::unique_ptr<Button>> buttons;
    for (const ButtonRow& row : rows) {
        buttons.push_back(std::make_unique<Button>(&dialog, &listener));
        dialog.AddEntry(ControlEntry(buttons.back().get(), row.id,
                                     Rect(row.left, row.top, row.right, row.bottom), row.tooltip));
    }
    return buttons;
}

// Help from a Help button: the dialog stays open.
void HelpFrom(Dialog& dialog) {
    // The dialog's graphics are released while the help screen runs and restored when it returns.
    dialog.ReleaseGraphics();
    ShowHelpPage();
    dialog.RestoreGraphics();
}

constexpr int kMessageCentreX = 320;
constexpr int kTitleTop = 64;
constexpr int kTextTop = 130;
}  // namespace

// Example: "*Title\nabc" with heights 20 and 10 gives "Title" large at 130 and "abc" normal at
// 150. An empty text gives one empty line, a trailing '\n' gives a final empty line, and a lone
// "*" stays normal.
std::vector<MessageLine> LayOutMessage(const std::string& text, int largeHeight, int normalHeight) {
    std::vector<MessageLine> lines;
    int top = kTextTop;
    size_t start = 0;
    while (true) {
        // find returns npos after the last '\n'; the min clamps it to the end of the text.
        const size_t end = std::min(text.find('\n', start), text.size());
        std::string line = text.substr(start, end - start);
        const bool large = line.size() > 1 && line[0] == '*';
        if (large) line.erase(0, 1);
        lines.push_back({std::move(line), large, top});
        top += large ? largeHeight : normalHeight;
        if (end >= text.size()) break;
        start = end + 1;
    }
    return lines;
}

MessageDialog::MessageDialog(std::string title, std::string text)
    : Dialog(GraphicsBitmap(GraphicsEntry::Message), GraphicsPalette(GraphicsEntry::Message + 1),
             GraphicsBitmap(GraphicsEntry::Pointer), GraphicsPalette(GraphicsEntry::Pointer + 1),
             {}, FullScreen(), ""),
      title_(std::move(title)),
      text_(std::move(text)) {
    // Without a normal font in the graphics, the dialog keeps its default font.
    if (FONT* normal = GraphicsFont(GraphicsEntry::FontNormal)) font = normal;
    buttons_ = AddButtons(*this, *this, kMessageButtons);
}

MessageDialog::~MessageDialog() = default;

void MessageDialog::Released(Dialog&, ControlEntry& entry) {
    if (entry.id == kMessageHelp)
        HelpFrom(*this);
    else
        RequestClose();
}

void MessageDialog::Paint(BITMAP* page) {
    // Colour fonts take their shades from the current palette: greys here.
    set_palette_range(GreyPalette, 0, PAL_SIZE - 1, FALSE);
    FONT* large = GraphicsFont(GraphicsEntry::FontLarge);
    FONT* normal = GraphicsFont(GraphicsEntry::FontNormal);
    // Missing graphics fonts fall back to Allegro's global font.
    if (large == nullptr) large = ::font;
    if (normal == nullptr) normal = ::font;
    textout_centre_ex(page, large, title_.c_str(), kMessageCentreX, kTitleTop, -1, -1);
    for (const MessageLine& line : LayOutMessage(text_, text_height(large), text_height(normal))) {
        // Large lines keep the font's own colours (-1), while normal lines are white.
        textout_centre_ex(page, line.large ? large : normal, line.text.c_str(), kMessageCentreX,
                          line.top, line.large ? -1 : makecol(255, 255, 255), -1);
    }
}

YesNoDialog::YesNoDialog(const BITMAP* picture, const RGB* palette)
    : Dialog(picture, palette, GraphicsBitmap(GraphicsEntry::Pointer),
             GraphicsPalette(GraphicsEntry::Pointer + 1), {}, FullScreen(), "") {
    if (FONT* normal = GraphicsFont(GraphicsEntry::FontNormal)) font = normal;
    buttons_ = AddButtons(*this, *this, kYesNoButtons);
}

YesNoDialog::~YesNoDialog() = default;

int32_t YesNoDialog::Run() {
    // Resets the answer so that one from an earlier run does not carry over.
    answer_ = kNone;
    return Dialog::Run();
}

void YesNoDialog::Released(Dialog&, ControlEntry& entry) {
    if (entry.id == kYesNoHelp) {
        HelpFrom(*this);
        return;
    }
    // Any button other than Help and Yes, including the corner close, answers No.
    answer_ = entry.id == kYesNoYes ? kYes : kNo;
    RequestClose();
}

void YesNoDialog::Close() {
    answer_ = kNo;
    RequestClose();
}

}  // namespace gui
