#pragma once

// The player's name in the bars of the menus that show it (the profile menu's heading and the
// main menu's greeting, from the screen layout table). A name the player types always fits every
// bar whole: the editor takes no more than that. A longer one read from a profile file is
// shortened inside its bar, the words around it kept.

#include <string>

#include "screens/ScreenLayout.h"

struct FONT;

// The most letters a name may have: as many as the player editor's field shows.
inline constexpr int kPlayerNameMaxLength = 19;

// The large font of headings (the library's own while the datafile is not loaded).
FONT* HeadingFont();

// The bar's words with the whole name between them.
std::string NameLine(const NameBar& bar, const std::string& name);
// How wide the bar's line may be: inside its sunken edge, with a little air, centred on the
// screen's middle.
int LineRoom(const NameBar& bar);
// The line as drawn in `font`: the whole line when it fits, else the name shortened to fit.
std::string FittedNameLine(const NameBar& bar, const std::string& name, FONT* font);
// Whether the player may have this name: not too many letters, and in `font` no wider than
// every bar leaves room for.
bool PlayerNameFits(const std::string& name, FONT* font);
