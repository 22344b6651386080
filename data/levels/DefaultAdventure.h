#pragma once

// The default adventure, Duzadazu: its four levels read from the level texts in `folder`
// (level1.kvl to level4.kvl) into the game's adventure globals.

#include <string>

// False with `error` naming the file and line when a level text does not build.
bool BuildDefaultAdventure(const std::string& folder, std::string& error);
