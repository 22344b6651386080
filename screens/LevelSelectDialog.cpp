/*
 * Runs the level select screen and the loop that leads from it into play. Ten fixed controls fill
 * the entries in id order, and a button release is handled by Released, which either sets the
 * level to play and closes the screen or carries out the button's action. Run returns result_,
 * which only Close sets to back-to-menu. Which levels are open comes from the profile's access
 * record, and EnableLevels runs again after a password is accepted or another adventure is loaded.
 * The free functions choose an adventure file, word the level-complete message, and loop from
 * selection through play and back.
 */
#include "screens/LevelSelectDialog.h"

#include <allegro.h>

#include "gui/HelpHook.h"
#include "gui/MessageDialogs.h"
#include "gui/Picture.h"
#include "play/LevelUnlocks.h"
#include "play/RunGame.h"
#include "screens/FileSelector.h"
#include "screens/ScreenLayout.h"
#include "system/DialogPatterns.h"
#include "system/GameSpeed.h"
#include "world/Adventure.h"

// The path starts at the default adventure and changes only when another adventure loads
// successfully.
std::string LoadedAdventurePath = AdventurePath(kDefaultAdventure);

namespace {
constexpr int kNameCentreX = 320;
constexpr int kNameTop = 15;
constexpr int kBadgeLeft = 275;
constexpr int kBadgeTop = 50;
constexpr int kBadgeWidth = 90;
constexpr int kBadgeHeight = 25;
constexpr int kCaretColour = gui::Rgb565(31, 40, 20);

// Each entry takes its hit area and tooltip from the layout table's level select screen.
gui::ControlEntry SelectEntry(gui::Control* control, int id) {
    const HotArea& area = AreaOf(ScreenId::LevelSelect, id);
    return gui::ControlEntry(control, id, area.Area(), area.tooltip);
}

FONT* TitleFont() {
    FONT* large = gui::GraphicsFont(GraphicsEntry::FontLarge);
    // Without a large font in the graphics, Allegro's global font is used.
    return large != nullptr ? large : ::font;
}
}  // namespace

LevelSelectDialog::LevelSelectDialog()
    : Dialog(gui::GraphicsBitmap(GraphicsEntry::LevelSelect),
             gui::GraphicsPalette(GraphicsEntry::LevelSelect + 1),
             gui::GraphicsBitmap(GraphicsEntry::Pointer),
             gui::GraphicsPalette(GraphicsEntry::Pointer + 1), {}, gui::FullScreen(),
             "levelselect") {
    // The order matches LevelSelectId: index 0 to 3 are the levels, then adventure, saved game,
    // close, help, password and try, so each array index is the entry id.
    gui::Control* controls[kLevelSelectCount] = {&levels_[0], &levels_[1], &levels_[2], &levels_[3],
                                                 &adventure_, &savedGame_, &close_,     &help_,
                                                 &password_,  &try_};
    for (int id = 0; id < kLevelSelectCount; ++id) AddEntry(SelectEntry(controls[id], id));
    font = gui::GraphicsFont(GraphicsEntry::FontNormal);
    password_.SetMultiLine(false);
    // The password field uses Allegro's global font with 8 by 8 cells, not the dialog's font.
    password_.SetFont(::font, Point(8, 8));
    password_.textColour = gui::kWhite;
    password_.caretColour = kCaretColour;
    // Levels are enabled only after every entry exists, because enabling works by id.
    EnableLevels();
    chooseAdventure = ChooseAdventureFile;
    // The default tell releases this screen's graphics around a plain message, and a caller may
    // replace it.
    tell = [this](const std::string& title, const std::string& text) {
        ReleaseGraphics();
        gui::MessageDialog(title, text).RunPlain();
        RestoreGraphics();
    };
    badge_ = gui::MakeScreenBitmap(gui::GraphicsBitmap(GraphicsEntry::AdventureBadge),
                                   gui::GraphicsPalette(GraphicsEntry::AdventureBadge + 1));
}

int32_t LevelSelectDialog::Run() {
    // Every run starts as play, so only Close turns the result back to the menu.
    result_ = kPlay;
    Dialog::Run();
    return result_;
}

void LevelSelectDialog::Close() {
    result_ = kBackToMenu;
    RequestClose();
}

void LevelSelectDialog::EnableLevels() {
    const AdventureAccess& access = CurrentAccess();
    // The loop runs through buttons 0 to 3, which are also level indexes 0 to 3.
    for (int level = 0; level <= kLevelButton4; ++level)
        EnableControl(level, LevelUnlocked(access, level));
}

void LevelSelectDialog::Paint(BITMAP* page) {
    // Colour fonts take their shades from the current palette.
    set_palette_range(GreyPalette, 0, PAL_SIZE - 1, FALSE);
    FONT* large = TitleFont();
    textout_centre_ex(page, large, TheLevelSet.name.c_str(), kNameCentreX, kNameTop, -1, -1);
    // The badge is drawn only when the adventure asks for it and its bitmap was made.
    if (TheLevelSet.levelSelectPicture && badge_)
        masked_blit(badge_.get(), page, 0, 0, kBadgeLeft, kBadgeTop, kBadgeWidth, kBadgeHeight);
    for (int level = 0; level <= kLevelButton4; ++level) {
        const gui::ControlEntry& entry = EntryAt(level);
        // The large font takes its shades from the palette, so a locked level's name comes out in
        // dim grey.
        set_palette_range(entry.enabled ? GreyPalette : DimGreyPalette, 0, PAL_SIZE - 1, FALSE);
        const Level* l = CurrentLevels[size_t(level)].get();
        // An empty level slot gets no name, but the palette for it has still been set.
        if (l == nullptr) continue;
        textout_centre_ex(page, large, l->name.c_str(), entry.hit.Centre().x, entry.hit.Top() + 2,
                          -1, -1);
    }
    // Grey is restored for whatever draws after the level names.
    set_palette_range(GreyPalette, 0, PAL_SIZE - 1, FALSE);
}

void LevelSelectDialog::Released(gui::Dialog&, gui::ControlEntry& e) {
    if (e.id >= kLevelButton1 && e.id <= kLevelButton4) {
        CurrentAccess();
        result_ = kPlay;
        // Button ids 0 to 3 are the level indexes themselves.
        CurrentLevelIndex = e.id;
        RequestClose();
        return;
    }
    switch (e.id) {
        case kLevelClose:
            Close();
            break;
        case kLevelHelp:
            ShowHelp();
            break;
        case kLevelTry:
            TryPassword();
            break;
        case kLevelSavedGame:
            Tell(kSavedGameTitle, kSavedGameText);
            break;
        case kLevelAdventure:
            LoadOtherAdventure();
            break;
        default:
            break;
    }
}

void LevelSelectDialog::Tell(const std::string& title, const std::string& text) {
    // Without a tell function, the message is dropped.
    if (tell) tell(title, text);
}

void LevelSelectDialog::TryPassword() {
    // A negative result means the password is unknown. The field is cleared in either case.
    const int level = UnlockByPassword(CurrentAccess(), password_.GetLine(0));
    password_.SetText("");
    if (level < 0) {
        Tell(kPasswordUnknownTitle, kPasswordUnknownText);
        return;
    }
    EnableLevels();
    // The level is shown one-based, so index 2 reads "Level 3".
    Tell(kPasswordAcceptedTitle, "Level " + std::to_string(level + 1) + ", \"" +
                                     CurrentLevels[size_t(level)]->name + "\", is open.");
}

// A file that fails to load leaves no adventure behind: the one before is read again.
void LevelSelectDialog::LoadOtherAdventure() {
    if (!chooseAdventure) return;
    // The file selector runs with this screen's graphics released.
    ReleaseGraphics();
    const std::optional<std::string> path = chooseAdventure();
    RestoreGraphics();
    if (!path) return;
    if (LoadAdventure(*path)) {
        LoadedAdventurePath = *path;
    } else {
        LoadAdventure(LoadedAdventurePath);
        Tell(kAdventureFailedTitle, kAdventureFailedText);
    }
    // The buttons are re-enabled for whichever adventure is now loaded.
    EnableLevels();
}

std::optional<std::string> ChooseAdventureFile() {
    FileSelector selector(std::string(kAdventureFolder) + "/", {kAdventureExtension}, "",
                          "Choose Adventure to Load", SelectorMode::Simple, SaveMode::Off);
    selector.Run();
    // An empty result means the selector was cancelled.
    if (selector.Result().empty()) return std::nullopt;
    // The directory, the chosen name and the adventure extension are joined into a full path.
    return selector.Path() + selector.Result() + kAdventureExtension;
}

CompletionNotice LevelCompletedNotice(int level, int32_t score) {
    std::string text = "*" + CurrentLevels[size_t(level)]->name +
                       "\n\nYour score: " + std::to_string(score) + "\n\n";
    const int next = level + 1;
    const Level* nextLevel =
        next < kLevelsPerAdventure ? CurrentLevels[size_t(next)].get() : nullptr;
    if (nextLevel == nullptr) {
        text += "That was the last level: you have finished\nthe adventure \"" + TheLevelSet.name +
                "\".";
    } else {
        text += "Level " + std::to_string(next + 1) + ", \"" + nextLevel->name + "\", is now open.";
        // The password line is added only when the next level has a password.
        if (!nextLevel->password.empty()) text += "\nIts password is " + nextLevel->password + ".";
    }
    // The title is one-based: level 0 gives "Level 1 Complete".
    return {"Level " + std::to_string(level + 1) + " Complete", text};
}

bool ChooseLevelAndPlay() {
    for (;;) {
        // A fresh screen on each pass re-enables the levels, so a level just opened by a
        // completion shows as open.
        LevelSelectDialog select;
        if (select.Run() != LevelSelectDialog::kPlay) return false;
        const GameResult result = RunGame();
        // The speed is reset after every game, whatever its outcome.
        SetGameSpeed(kNormalGameSpeed);
        // Any end other than completion leaves the loop with true.
        if (result.end != GameEnd::Completed) return true;
        const CompletionNotice notice = LevelCompletedNotice(result.level, result.score);
        gui::MessageDialog(notice.title, notice.text).RunPlain();
    }
}
