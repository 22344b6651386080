#pragma once

// The adventure loaded at start-up from the folder "levelset".

inline constexpr const char* kAdventureFolder = "levelset";
inline constexpr const char* kAdventureExtension = ".kvls";
inline constexpr const char* kDefaultAdventure = "Duzadazu";

// Builds the empty adventure, then loads the default one; false when it can't be loaded.
bool LoadDefaultAdventure();
// Frees the loaded adventure.
void FreeDefaultAdventure();
