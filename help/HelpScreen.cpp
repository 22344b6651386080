// Opening the help screen.
#include "help/HelpScreen.h"

#include <allegro.h>

#include "base/Fatal.h"
#include "content/GameDatafiles.h"
#include "help/HelpDialog.h"
#include "system/DisplayModes.h"

namespace help {

void HelpScreenViewer::ShowPage(const std::string& key) {
    // The colour depth is 8 only while the datafile loads and is 16 again before the dialog is
    // built.
    set_color_depth(8);
    DATAFILE* helpData = LoadGameDatafile(GameDatafile::Help);
    set_color_depth(16);
    // Without the datafile the game ends here, so the dialog is never given a null datafile.
    if (helpData == nullptr) FatalExit(kHelpDatafileMissing, kExitFatalRunTime);
    {
        // The inner scope destroys the dialog, and whatever it holds from helpData, before the
        // datafile is unloaded.
        HelpDialog dialog(key, helpData);
        dialog.Run();
    }
    UnloadGameDatafile(helpData);
}

void ShowInGameHelp() {
    // The key of the screen that called is kept, so it gets its own help page back after play's
    // help.
    const std::string saved = gui::CurrentHelpKey;
    gui::CurrentHelpKey = "game";
    gui::ShowHelpPage();
    gui::CurrentHelpKey = saved;
    gDisplayModes.inGame = true;
}

}  // namespace help
