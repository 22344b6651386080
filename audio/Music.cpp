/*
 * Owns the music datafile and its one tune. LoadMusic frees any earlier file first and keeps the
 * first entry as the tune only when it is MIDI. FreeMusic stops playback before unloading. Playing
 * and volume go through the sound device and depend on the profile's music switch. Volume is sent
 * as one channel-volume control change for each of the 16 MIDI channels.
 */
#include "audio/Music.h"

#include <allegro.h>

#include "content/DataFiles.h"
#include "content/GameDatafiles.h"
#include "platform/Devices.h"
#include "settings/Profile.h"

#include <algorithm>

DATAFILE* MusicDatafile = nullptr;
MIDI* MusicTune = nullptr;

namespace {
// The value each channel gets at 100 percent; lower percentages scale it down.
constexpr std::array<uint8_t, 16> kChannelBaseVolume = {127, 114, 97,  99,  118, 94,  120, 99,
                                                        125, 96,  116, 127, 127, 127, 127, 127};
}  // namespace

// Each channel gets three bytes: status 0xB0 plus the channel, controller 7, then the scaled
// value. At volume 50, channel 1 gets 114*50/100 = 57. Volumes are clamped to 0-100, so 150 sends
// the table values unchanged.
std::array<uint8_t, 48> MusicVolumeMessages(int32_t volume) {
    std::array<uint8_t, 48> bytes{};
    const int32_t percent = std::clamp(volume, 0, 100);
    for (int ch = 0; ch < 16; ++ch) {
        bytes[ch * 3] = static_cast<uint8_t>(0xB0 + ch);
        bytes[ch * 3 + 1] = 7;
        bytes[ch * 3 + 2] = static_cast<uint8_t>(kChannelBaseVolume[ch] * percent / 100);
    }
    return bytes;
}

void LoadMusic() {
    FreeMusic();
    MusicDatafile = LoadGameDatafile(GameDatafile::Music);
    // When the first entry is not MIDI, MusicTune stays null but the datafile stays loaded, so
    // FreeMusic still unloads it.
    if (MusicDatafile != nullptr && MusicDatafile[0].type == DAT_MIDI)
        MusicTune = static_cast<MIDI*>(MusicDatafile[0].dat);
}

// Stops first so no tune from the datafile keeps playing after it is unloaded. A second call
// returns at once.
void FreeMusic() {
    if (MusicDatafile == nullptr) return;
    StopMusic();
    unload_datafile(MusicDatafile);
    MusicDatafile = nullptr;
    MusicTune = nullptr;
}

bool MusicPlaying() {
    return Devices().sound->TunePlaying();
}

void StopMusic() {
    Devices().sound->StopTune();
}

void StartMusic() {
    StopMusic();
    if (CurrentProfile.musicOn && MusicTune != nullptr)
        Devices().sound->PlayLooped(MusicTune, kMusicLoopStartBeat, kMusicLoopEndBeat);
}

void UpdateMusicVolume() {
    if (CurrentProfile.musicOn) SetMusicVolume(CurrentProfile.musicVolume);
}

void SetMusicVolume(int32_t volume) {
    // Nothing is sent when music is off or no tune plays; the per-update UpdateMusicVolume call
    // sends the volume later.
    if (!CurrentProfile.musicOn || !MusicPlaying()) return;
    const auto bytes = MusicVolumeMessages(std::clamp(volume, 0, 100));
    Devices().sound->SendMidi(bytes.data(), static_cast<int>(bytes.size()));
}
