#pragma once

// The message box of fatal problems. The text always goes to stderr, titled; when the library
// runs with a real system driver (a display is there) its own modal message box shows it too
// and this returns once the player has closed it. Works with or without a graphics mode.

#include <string>

void ShowMessageBox(const std::string& title, const std::string& text);
