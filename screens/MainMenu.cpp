/*
 * Maps the menu's button ids to MainMenuChoice through a fixed table and runs the menu dialog that
 * records the chosen value. Each Run starts with Play. A button in the table stores its choice and
 * asks to close. Closing the dialog any other way stores Exit. Help opens in front and leaves the
 * menu open.
 */
#include "screens/MainMenu.h"

#include "screens/NameBars.h"
#include "settings/Profile.h"

namespace {
struct ChoiceRow {
    int id;
    MainMenuChoice choice;
};

// One row per choosing button. kMainHelp has no row, so ChoiceOf yields none for it.
constexpr ChoiceRow kChoices[] = {
    {kMainPlay, MainMenuChoice::Play},
    {kMainAdventureEditor, MainMenuChoice::AdventureEditor},
    {kMainTileSetEditor, MainMenuChoice::TileSetEditor},
    {kMainPlayer, MainMenuChoice::Player},
    {kMainExit, MainMenuChoice::Exit},
    {kMainCredits, MainMenuChoice::Credits},
};
}  // namespace

std::optional<MainMenuChoice> ChoiceOf(int id) {
    // This is a linear search. The first row with a matching id wins, and an id with no row gives
    // nullopt.
    for (const ChoiceRow& row : kChoices)
        if (row.id == id) return row.choice;
    return std::nullopt;
}

std::string Greeting(const std::string& name) {
    return NameLine(NameBarOf(ScreenId::MainMenu), name);
}

MainMenuDialog::MainMenuDialog() : LayoutDialog(ScreenId::MainMenu, "mainmenu") {
    buttons_ = PlaceButtons(*this, {kMainPlay, kMainAdventureEditor, kMainTileSetEditor,
                                    kMainPlayer, kMainExit, kMainCredits, kMainHelp});
}

MainMenuDialog::~MainMenuDialog() = default;

int32_t MainMenuDialog::Run() {
    choice_ = MainMenuChoice::Play;
    // Resetting here makes a second run start from Play, not from the last run's choice.
    return Dialog::Run();
}

void MainMenuDialog::Paint(BITMAP* page) {
    // Read at every frame: the name may have changed behind the menu.
    DrawNameBar(page, CurrentProfile.name);
}

void MainMenuDialog::Close() {
    choice_ = MainMenuChoice::Exit;
    RequestClose();
}

void MainMenuDialog::Released(gui::Dialog&, gui::ControlEntry& entry) {
    // The table is checked before help, so only ids absent from kChoices reach the help branch.
    if (const auto choice = ChoiceOf(entry.id)) {
        choice_ = *choice;
        RequestClose();
    } else if (entry.id == kMainHelp) {
        HelpInFront();
    }
}
