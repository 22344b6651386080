/*
 * Start-up loading and freeing of the default adventure, over the general adventure calls.
 */
#include "engine/DefaultAdventure.h"

bool LoadDefaultAdventure() {
    ReserveLiveLists();
    NewAdventure();
    return LoadAdventure(AdventurePath(kDefaultAdventure));
}

void FreeDefaultAdventure() { FreeAdventure(); }
