/*
 * Runs the player editor, which edits one name field and applies it to the current profile when
 * accepted, plus the information screen a new player sees next. Each key is let through only if it
 * is a name character and the longer name still fits the heading font. On accept, the mode picks
 * the rule: creating refuses any name whose file exists, and renaming refuses another player's
 * file and can report a failed save. Run sets accepted_ to true and only Close clears it, so
 * Accepted tells how the last run ended.
 */
#include "screens/PlayerEditor.h"

#include <cctype>
#include <cstring>

#include "gui/MessageDialogs.h"
#include "gui/Picture.h"

namespace {
constexpr int kHeadingTop = 64;
constexpr char kMoreNameChars[] = "_'- +.()";
const Point kNameCell(21, 25);

NameOutcome CreateWithName(Profile& profile, const std::string& typed, const std::string& folder) {
    // An empty field keeps the profile's own name, yet that name is still checked, so creating
    // over an existing file is refused even when nothing was typed.
    const std::string& name = typed.empty() ? profile.name : typed;
    if (ProfileFileExists(name, folder)) return NameOutcome::Taken;
    if (typed.empty()) return NameOutcome::Unchanged;
    profile.name = typed;
    return NameOutcome::Applied;
}

NameOutcome Rename(Profile& profile, const std::string& typed, const std::string& folder) {
    if (typed.empty()) return NameOutcome::Unchanged;
    // Renaming to the player's own name, as SameProfileName judges it, skips the existence check,
    // since the file found would be the player's own.
    if (!SameProfileName(typed, profile.name) && ProfileFileExists(typed, folder))
        return NameOutcome::Taken;
    // Any failure of RenameProfile is reported as SaveFailed, not Taken.
    return RenameProfile(profile, typed, folder) ? NameOutcome::Applied : NameOutcome::SaveFailed;
}
}  // namespace

bool IsPlayerNameChar(int c) {
    // Rejects zero, negatives and values above 127 before either test: isalnum is defined only for
    // unsigned-char values, and strchr with 0 would match the string's terminating null; a signed
    // char above 127 arrives negative and is refused here.
    if (c <= 0 || c > 127) return false;
    return std::isalnum(c) || std::strchr(kMoreNameChars, c) != nullptr;
}

NameOutcome ApplyPlayerName(Profile& profile, const std::string& typed, EditorMode mode,
                            const std::string& folder) {
    return mode == EditorMode::Create ? CreateWithName(profile, typed, folder)
                                      : Rename(profile, typed, folder);
}

PlayerEditorDialog::PlayerEditorDialog(EditorMode mode)
    : LayoutDialog(ScreenId::PlayerEditor, "playereditor"), mode_(mode) {
    Place(name_, kEditorName);
    buttons_ = PlaceButtons(*this, {kEditorAccept, kEditorCancel, kEditorClose, kEditorHelp});
    // Without the mono font the field keeps its default font and cell size.
    if (FONT* mono = gui::GraphicsFont(GraphicsEntry::FontMono)) name_.SetFont(mono, kNameCell);
    name_.textColour = -1;
    name_.caretColour = gui::Rgb565(20, 40, 31);
    name_.muted = true;
    name_.SetText(mode == EditorMode::Create ? "New Player" : CurrentProfile.name);
    name_.muted = false;
    // Taken after SetText, so it holds what the field actually displays, which Accept compares
    // against to tell an untouched field.
    shown_ = name_.GetLine(0);
}

PlayerEditorDialog::~PlayerEditorDialog() = default;

int32_t PlayerEditorDialog::Run() {
    // Reset on every run, since a Close from an earlier run left it false.
    accepted_ = true;
    return Dialog::Run();
}

void PlayerEditorDialog::Paint(BITMAP* page) {
    DrawHeading(page, mode_ == EditorMode::Create ? "Create New Player" : "Edit Player",
                kHeadingTop);
}

bool PlayerEditorDialog::AcceptChar(gui::Dialog&, gui::ControlEntry&, int key) {
    const char c = static_cast<char>(key & 0xFF);
    // The field's line plus the new character is tried, so a key that would make the name overflow
    // the heading font is refused before it is added.
    return IsPlayerNameChar(c) && PlayerNameFits(name_.GetLine(0) + c, HeadingFont());
}

void PlayerEditorDialog::Released(gui::Dialog&, gui::ControlEntry& entry) {
    switch (entry.id) {
        case kEditorAccept:
            Accept();
            break;
        case kEditorCancel:
        case kEditorClose:
            Close();
            break;
        case kEditorHelp:
            HelpInFront();
            break;
    }
}

void PlayerEditorDialog::Close() {
    accepted_ = false;
    RequestClose();
}

void PlayerEditorDialog::Accept() {
    // A long name from a file shows cut in the field: left as it was, it stays whole.
    const bool untouched = mode_ == EditorMode::Edit && name_.GetLine(0) == shown_;
    // In Create mode an untouched field still passes its text, the initial "New Player".
    const std::string typed = untouched ? CurrentProfile.name : name_.GetLine(0);
    switch (ApplyPlayerName(CurrentProfile, typed, mode_)) {
        case NameOutcome::Taken: {
            // Uses the same fallback as CreateWithName, so the message names the very name that
            // was checked.
            const std::string& name = typed.empty() ? CurrentProfile.name : typed;
            RunInFront([&] {
                gui::MessageDialog("Name in use", "A player called\n" + name +
                                                      "\nalready exists.\nPlease choose "
                                                      "another name.")
                    .RunPlain();
            });
            return;  // the editor stays for another name
        }
        case NameOutcome::SaveFailed:
            RunInFront([&] {
                gui::MessageDialog("Warning", "The player profile\n(" + CurrentProfile.name +
                                                  ")\nfailed to save.\nThe game tries again "
                                                  "when it ends.")
                    .RunPlain();
            });
            // The rename still counts as accepted and the editor closes after the warning.
            break;
        case NameOutcome::Unchanged:
        case NameOutcome::Applied:
            break;
    }
    // Every outcome except Taken ends here, closing the editor as accepted.
    accepted_ = true;
    RequestClose();
}

// Either of its two buttons closes it, through the header's Released.
NewPlayerInfoDialog::NewPlayerInfoDialog() : LayoutDialog(ScreenId::NewPlayerInfo, "game") {
    buttons_ = PlaceButtons(*this, {kInfoClose, kInfoStart});
}

NewPlayerInfoDialog::~NewPlayerInfoDialog() = default;
