#pragma once

// Which levels of the loaded adventure a player may choose. The first level is always open. A
// level opens when the player's record for the adventure holds its password: finishing a level
// writes the next level's password there, and so does typing a level's password on the level
// select screen. A level that has no password of its own cannot be locked by one and is open.
// Passwords are compared without regard to case.

#include <string>

struct AdventureAccess;

bool LevelUnlocked(const AdventureAccess& access, int level);
// The level whose password `typed` is (surrounding spaces ignored), stored in `access`; -1 when
// it names none.
int UnlockByPassword(AdventureAccess& access, const std::string& typed);
// Level `level` was finished: the next level's password goes into `access`.
void RecordLevelCompleted(AdventureAccess& access, int level);

// The current profile's record for the loaded adventure, added when it has none.
AdventureAccess& CurrentAccess();
