/*
 * Runs the main menu over and over. Each pass builds a new menu dialog and reads the choice made
 * on it. It then finds that choice in kActions, which either runs a function or shows a plain
 * message. Exit ends the loop. Start-up notices are kept in a shared vector, shown once in the
 * order they were added, then cleared.
 */
#include "app/MainMenuLoop.h"

#include "base/Fatal.h"
#include "gui/MessageDialogs.h"
#include "screens/LevelSelectDialog.h"
#include "screens/MainMenu.h"
#include "screens/ProfileMenu.h"

// Filled during start-up and emptied by ShowStartUpNotices; notices added after that call wait for
// the next one.
std::vector<StartUpNotice> StartUpNotices;

const char* const kCreditsText =
    "*A puzzle adventure\nmade by the Korvaste developers\n\n*Built with Allegro\nThe game "
    "uses the Allegro game programming library\nfor its graphics, sound, timer and input.";

namespace {
// The level select screen, then the level chosen there; the menu shows again afterwards.
void Play() {
    ChooseLevelAndPlay();
}
void PlayerProfiles() {
    ProfileMenuDialog menu(ProfileMenuMode::MainMenu);
    menu.Run();  // its result does not matter here
}

// A choice runs its screens, or only tells its message; then the menu shows again.
struct ChoiceAction {
    MainMenuChoice choice;
    void (*act)();
    const char* title = nullptr;
    const char* text = nullptr;
};

// Each entry sets either act or the title and text. A choice with no entry here does nothing, and
// the menu simply shows again.
const ChoiceAction kActions[] = {
    {MainMenuChoice::Play, Play},
    {MainMenuChoice::AdventureEditor, nullptr, kAdventureEditorTitle, kNoAdventureEditorText},
    {MainMenuChoice::TileSetEditor, nullptr, kTileSetEditorTitle, kNoTileSetEditorText},
    {MainMenuChoice::Player, PlayerProfiles},
    {MainMenuChoice::Credits, nullptr, kGameTitle, kCreditsText},
};

void Act(const ChoiceAction& action) {
    if (action.act != nullptr)
        action.act();
    else
        gui::MessageDialog(action.title, action.text).RunPlain();
}

MainMenuChoice RunMainMenu() {
    MainMenuDialog menu;  // afresh each time: it greets whoever is the player now
    menu.Run();
    return menu.Choice();
}
}  // namespace

// For the name "p1" with FileKept, the text names the profile on its own line as "(p1)", and the
// kept sentence comes after the final newline.
StartUpNotice UnsavedProfileNotice(const std::string& name, SavedBefore saved) {
    const char* kept = saved == SavedBefore::FileKept
                           ? "Its file was kept as it was before."
                           : "It had no earlier file,\nso its progress is lost.";
    return {"Warning", "The player profile\n(" + name +
                           ")\nfailed to save when the game last ended.\n" + kept};
}

// Each dialog runs to its end before the next opens, so notices appear one at a time. Clearing
// afterwards makes a second call show nothing.
void ShowStartUpNotices() {
    for (const StartUpNotice& notice : StartUpNotices)
        gui::MessageDialog(notice.title, notice.text).RunPlain();
    StartUpNotices.clear();
}

bool ChoosePlayerAtStartUp() {
    ProfileMenuDialog menu(ProfileMenuMode::StartUp);
    menu.Run();
    return menu.Result() != 0;
}

// RunMainMenu is called once before the first pass and again after each action, so every choice
// comes from a new menu. Exit is tested before any lookup in kActions.
void RunMainMenuLoop() {
    for (MainMenuChoice choice = RunMainMenu(); choice != MainMenuChoice::Exit;
         choice = RunMainMenu()) {
        for (const ChoiceAction& action : kActions)
            if (action.choice == choice) Act(action);
    }
}
