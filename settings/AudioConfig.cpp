#include "settings/AudioConfig.h"

#include <allegro.h>

#include <fstream>

#include "system/DisplayModes.h"
#include "platform/Devices.h"

AudioConfig TheAudioConfig;

template <class F>
void AudioConfig::Fields(F& f) {
    f.I32(digitalDriver).Since(1).Flag(WindowedMode).Since(2).Str(lastProfileName);
}

bool AudioConfig::Load(std::istream& in) {
    return LoadRecord(*this, in);
}
bool AudioConfig::Save(std::ostream& out) const {
    return SaveRecord(*this, out);
}

void LoadAudioConfig() {
    std::ifstream in(kAudioConfigFile, std::ios::binary);
    if (!in.is_open()) return;
    if (!TheAudioConfig.Load(in)) TheAudioConfig.digitalDriver = kAutodetectDriver;
}

void SaveAudioConfig() {
    std::ofstream out(kAudioConfigFile, std::ios::binary | std::ios::trunc);
    if (out.is_open()) TheAudioConfig.Save(out);
}

std::vector<SoundDriverChoice> ListSoundDrivers() {
    std::vector<SoundDriverChoice> list{{kAutodetectDriver, "Autodetect"}};
    _DRIVER_INFO* drivers = nullptr;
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
