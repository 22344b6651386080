#pragma once

// How the toolkit opens help without knowing the help system: the page key of the screen in
// front (every dialog makes its own key current while it runs) and a viewer that the help
// system installs for as long as it is there. Without a viewer, asking for help does nothing.

#include <string>

namespace gui {

// The key of the help page that F1 and the Help buttons open; "" for none.
extern std::string CurrentHelpKey;

class HelpViewer {
  public:
    virtual ~HelpViewer() = default;
    // Runs the help screen on the page of `key` until the player closes it.
    virtual void ShowPage(const std::string& key) = 0;
};

// Puts `viewer` in use for its own lifetime; the one before comes back after.
class HelpViewerScope {
  public:
    explicit HelpViewerScope(HelpViewer& viewer);
    ~HelpViewerScope();
    HelpViewerScope(const HelpViewerScope&) = delete;
    HelpViewerScope& operator=(const HelpViewerScope&) = delete;

  private:
    HelpViewer* previous_;
};

// Runs the help screen on CurrentHelpKey through the viewer in use.
void ShowHelpPage();

// The key back to "" (tests).
void ResetHelpKey();

}  // namespace gui
