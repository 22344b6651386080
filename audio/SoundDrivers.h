#pragma once

// The digital sound drivers the player can choose from, and installing sound with the one the
// audio settings name.

#include <cstdint>
#include <string>
#include <vector>

#include "settings/AudioConfig.h"

struct SoundDriverChoice {
    int32_t id;
    std::string name;
};
// "Autodetect" (-1) first, then the library's digital drivers in its order.
std::vector<SoundDriverChoice> ListSoundDrivers();

// Installs sound with the stored driver; when that fails, once more with autodetection, which
// is then stored. A second failure leaves the game silent. True when sound is installed.
bool InstallSoundFromConfig(AudioConfig& config);
