#pragma once

// The main menu, the screen the game comes back to between everything else: it greets the
// player by name and hands back the player's choice, which the main-menu loop acts on.

#include <cstdint>
#include <optional>

#include "screens/LayoutDialog.h"

enum class MainMenuChoice : int32_t {
    Play = 0,
    AdventureEditor = 1,
    TileSetEditor = 2,
    Exit = 3,
    Player = 4,
    Credits = 5,
};

// The choice a button of the menu makes; none for help (and for ids the menu lacks).
std::optional<MainMenuChoice> ChoiceOf(int id);

// "Welcome, " and the player's name.
std::string Greeting(const std::string& name);

class MainMenuDialog : public LayoutDialog, private gui::ButtonListener {
  public:
    MainMenuDialog();
    ~MainMenuDialog() override;
    // The choice starts at play each run.
    int32_t Run() override;
    MainMenuChoice Choice() const { return choice_; }
    // The exit button is the menu's close button: closing chooses to exit.
    void Close() override;
    void Paint(BITMAP* page) override;

  private:
    void Released(gui::Dialog&, gui::ControlEntry& entry) override;

    MainMenuChoice choice_ = MainMenuChoice::Play;
    std::vector<std::unique_ptr<gui::Button>> buttons_;
};
