#pragma once

// The message box of fatal problems. The text always goes to stderr, titled; on a desktop the
// same title and text show in a modal box of the desktop's own (not the library's), and this
// returns once the player has closed it. It needs no graphics mode and not even the library:
// it also serves before the library is up. Headless runs (the library without a system
// driver) show no box.

#include <string>

void ShowMessageBox(const std::string& title, const std::string& text);
