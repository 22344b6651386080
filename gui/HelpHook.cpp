/*
 * Scopes stack viewers: each saves the viewer it replaces and puts it back on destruction, so
 * scopes must end in reverse order; ShowHelpPage passes the current key to the newest viewer, if
 * any.
 */
#include "gui/HelpHook.h"

namespace gui {

std::string CurrentHelpKey;

namespace {
HelpViewer* viewerInUse = nullptr;
}

HelpViewerScope::HelpViewerScope(HelpViewer& viewer) : previous_(viewerInUse) {
    viewerInUse = &viewer;
}

HelpViewerScope::~HelpViewerScope() {
    viewerInUse = previous_;
}

void ShowHelpPage() {
    if (viewerInUse != nullptr) viewerInUse->ShowPage(CurrentHelpKey);
}

void ResetHelpKey() {
    CurrentHelpKey.clear();
}

}  // namespace gui
