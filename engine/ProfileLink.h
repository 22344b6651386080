#pragma once

// What the engine needs of the player's profile: its name for the audio settings, its music
// switch and volume, and saving it at exit. Until profiles exist there is no current profile:
// the name is empty, music is off and nothing is saved.

#include <cstdint>
#include <string>

bool HaveCurrentProfile();
std::string CurrentProfileName();
bool CurrentProfileMusicOn();
int32_t CurrentProfileMusicVolume();
// Loads the named profile as the current one; false when it can't be loaded.
bool LoadCurrentProfile(const std::string& name);
void SaveCurrentProfile();
