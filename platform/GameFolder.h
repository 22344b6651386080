#pragma once

// Where the game's data lives and how the game gets there.

#include <optional>
#include <string>

// The game folder: the value of the environment variable KORVASTE_HOME when it is set and not
// empty, otherwise the folder holding the running executable. None when neither can be found.
std::optional<std::string> GameFolder();

// Makes `folder` the current directory; false when it can't be entered.
bool EnterFolder(const std::string& folder);
