#pragma once

// The screen between the main menu and play: the loaded adventure's name and badge, its four
// levels (the ones not yet open dimmed), a field for a level password with its Try button, and
// the buttons for another adventure and for a saved position. A click on an open level makes it
// the level to play and closes the screen with result 1; the close button gives 0.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "gui/Button.h"
#include "gui/Dialog.h"
#include "gui/Edit.h"
#include "platform/OwnedBitmap.h"
#include "screens/HotAreaIds.h"

class LevelSelectDialog : public gui::Dialog, gui::ButtonListener, gui::EditListener {
  public:
    enum Result { kBackToMenu = 0, kPlay = 1 };

    LevelSelectDialog();
    int32_t Run() override;
    void Paint(BITMAP* page) override;
    // Levels 2 to 4 open as the profile's record for the adventure says.
    void EnableLevels();

    int32_t Result() const { return result_; }
    // Back to the menu, as the close button goes.
    void Close() override;
    gui::Edit& PasswordField() { return password_; }

    // Picks another adventure file (the file selector on "levelset"); nothing when it was
    // cancelled.
    std::function<std::optional<std::string>()> chooseAdventure;
    // Shows the outcome of the Try button and the other buttons: a message over this screen,
    // which gives up its graphics meanwhile.
    std::function<void(const std::string& title, const std::string& text)> tell;

  private:
    void Released(gui::Dialog&, gui::ControlEntry& e) override;
    void TryPassword();
    void LoadOtherAdventure();
    void Tell(const std::string& title, const std::string& text);

    int32_t result_ = kPlay;
    gui::Button levels_[4] = {{this, this}, {this, this}, {this, this}, {this, this}};
    gui::Button adventure_{this, this};
    gui::Button savedGame_{this, this};
    gui::Button close_{this, this};
    gui::Button help_{this, this};
    gui::Edit password_{this, this, kPasswordLength};
    gui::Button try_{this, this};
    OwnedBitmap badge_;

    static constexpr int kPasswordLength = 20;
};

// The words the Try button and the saved-game button answer with.
inline constexpr const char* kPasswordAcceptedTitle = "Password Accepted";
inline constexpr const char* kPasswordUnknownTitle = "Password Not Recognised";
inline constexpr const char* kPasswordUnknownText =
    "That is not the password of any level\nof this adventure.";
inline constexpr const char* kSavedGameTitle = "Saved Games";
inline constexpr const char* kSavedGameText =
    "Positions within a level are not saved in this game.\n"
    "Every level you have opened can be started again\nfrom this screen.";
inline constexpr const char* kAdventureFailedTitle = "Adventure Not Loaded";
inline constexpr const char* kAdventureFailedText =
    "The adventure file could not be read.\nThe adventure you had stays loaded.";

// The path of the adventure file now loaded.
extern std::string LoadedAdventurePath;

// The file selector on the adventures in "levelset"; the path of the chosen one.
std::optional<std::string> ChooseAdventureFile();

// What the player is told on finishing a level: its number and name, the score, and the next
// level now open with its password, or, after the last one, that the adventure is finished.
struct CompletionNotice {
    std::string title;
    std::string text;
};
CompletionNotice LevelCompletedNotice(int level, int32_t score);

// The level select screen, then the chosen level played, with the game speed back to normal
// afterwards. A completed level is told in a message and the level select screen comes again,
// the next level open. True when play ended otherwise (the caller's menu follows); false when
// the level select screen was closed.
bool ChooseLevelAndPlay();
