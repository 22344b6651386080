#pragma once

// The help screen as the toolkit opens it: F1 and the Help buttons of every screen come here
// through the toolkit's help hook. Opening loads the help datafile, which the help screen cannot
// do without, runs the screen on the page asked for and unloads the datafile again.

#include <string>

#include "gui/HelpHook.h"

namespace help {

class HelpScreenViewer : public gui::HelpViewer {
  public:
    void ShowPage(const std::string& key) override;
};

// F1 in play: the help screen on the game's own page. Play is left as the help screen leaves
// it (gDisplayModes.inGame cleared); this sets gDisplayModes.inGame again afterwards. The caller
// loads the level's tile set and character again, since the help screen gave back the ones it
// loaded.
void ShowInGameHelp();

// The message the game ends with when help.dat cannot be loaded.
inline constexpr const char* kHelpDatafileMissing =
    "Couldn't load \"help.dat\" - the help system cannot run without this file.";

}  // namespace help
