// The sound names help shows in its sound links.
#include "screens/HelpWorldView.h"

#include "world/TypeTables.h"

bool GameHelpWorld::HasSound(int n) const {
    return n >= 0 && n < static_cast<int>(SoundNames.size());
}

std::string GameHelpWorld::SoundName(int n) const {
    return HasSound(n) ? SoundNames[static_cast<size_t>(n)].name : std::string();
}
