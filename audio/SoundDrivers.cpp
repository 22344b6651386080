/*
 * Lists the library's digital sound drivers and installs sound with fallbacks, writing into the
 * config the driver that actually worked. Switching drivers frees the music before sound is
 * removed and loads it again once sound is back.
 */
#include "audio/SoundDrivers.h"

#include <allegro.h>

#include "audio/Music.h"
#include "platform/Devices.h"

std::vector<SoundDriverChoice> ListSoundDrivers() {
    std::vector<SoundDriverChoice> list{{kAutodetectDriver, "Autodetect"}};
    _DRIVER_INFO* drivers = nullptr;
    // The system driver's own list is used when it has one, else the library's global list. The
    // list ends at an entry with no driver or an id of 0.
    if (system_driver != nullptr && system_driver->digi_drivers != nullptr)
        drivers = system_driver->digi_drivers();
    if (drivers == nullptr) drivers = _digi_driver_list;
    for (int i = 0; drivers[i].driver != nullptr && drivers[i].id != 0; ++i) {
        const auto* driver = static_cast<const DIGI_DRIVER*>(drivers[i].driver);
        list.push_back({drivers[i].id, driver->ascii_name ? driver->ascii_name : ""});
    }
    return list;
}

bool InstallSoundFromConfig(AudioConfig& config) {
    SoundSystem& sound = *Devices().sound;
    if (sound.Install(config.digitalDriver)) return true;
    if (!sound.Install(kAutodetectDriver)) return false;
    config.digitalDriver = kAutodetectDriver;
    return true;
}

namespace {
// Tries `chosen`, then the stored driver, then autodetection. The stored driver is set to
// autodetection before the last try, so it stays that way even when the result is Silent.
DriverOutcome InstallWithFallbacks(AudioConfig& config, int32_t chosen) {
    SoundSystem& sound = *Devices().sound;
    if (sound.Install(chosen)) {
        config.digitalDriver = chosen;
        return DriverOutcome::Chosen;
    }
    if (sound.Install(config.digitalDriver)) return DriverOutcome::Previous;
    config.digitalDriver = kAutodetectDriver;
    return sound.Install(kAutodetectDriver) ? DriverOutcome::Autodetect : DriverOutcome::Silent;
}
}  // namespace

// wasPlaying is read before FreeMusic stops the tune. The music is released before the driver goes
// and reloaded after it returns, so no tune outlives its driver.
DriverOutcome SwitchSoundDriver(AudioConfig& config, int32_t chosen) {
    const bool wasPlaying = MusicPlaying();
    FreeMusic();
    Devices().sound->Remove();
    const DriverOutcome outcome = InstallWithFallbacks(config, chosen);
    LoadMusic();
    if (wasPlaying) StartMusic();
    return outcome;
}
