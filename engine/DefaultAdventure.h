#pragma once

// The adventure loaded at start-up from the folder "levelset".

#include "engine/Adventure.h"

// Reserves the live lists, builds the empty adventure, then loads the default one; false when
// it can't be loaded.
bool LoadDefaultAdventure();
// Frees the loaded adventure.
void FreeDefaultAdventure();
