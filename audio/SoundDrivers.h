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

// Which driver sound ended up with after a change of driver.
enum class DriverOutcome { Chosen, Previous, Autodetect, Silent };

// Puts sound on driver `chosen`: the tune is let go, sound comes down and up again on that
// driver, else on the previous one, else on autodetection (then stored); the settings keep the
// driver that works. The music is loaded again and a tune that was playing starts over.
DriverOutcome SwitchSoundDriver(AudioConfig& config, int32_t chosen);
