/*
 * Plays effect samples from the sound datafile through a replaceable output held in a service
 * slot; the default is the library player. PlaySoundNow applies the profile's effects switch and
 * volume before handing the sound on.
 */
#include "audio/SoundEffects.h"

#include <allegro.h>

#include <algorithm>

#include "content/GameDatafiles.h"
#include "settings/Profile.h"

namespace {
class LibrarySound : public SoundOutput {
  public:
    void Play(int32_t sample, int32_t volume, int32_t pan, int32_t frequency) override {
        if (SoundDatafile == nullptr || digi_driver == nullptr || sample < 0) return;
        // Walks entries up to `sample` looking for the end marker, so an index past the datafile's
        // end is dropped rather than read. An entry that is not a sample is dropped as well.
        for (int32_t i = 0; i <= sample; ++i)
            if (SoundDatafile[i].type == DAT_END) return;
        if (SoundDatafile[sample].type != DAT_SAMPLE) return;
        play_sample(static_cast<SAMPLE*>(SoundDatafile[sample].dat), volume, pan, frequency, 0);
    }
};

LibrarySound librarySound;
ServiceSlot<SoundOutput> soundSlot(librarySound);
}  // namespace

// Volume 255 at 40 percent gives 102. A negative percent clamps to 0, and 300 percent (765) clamps
// to 255.
int32_t ScaledVolume(int32_t volume, int32_t percent) {
    return int32_t(std::clamp<int64_t>(int64_t(volume) * percent / 100, 0, 255));
}

SoundOutput& Sounds() {
    return soundSlot.Current();
}

SoundOutput* UseSounds(SoundOutput* output) {
    return soundSlot.Use(output);
}

void PlaySoundNow(int32_t sample, int32_t frequency) {
    if (!CurrentProfile.effectsOn) return;
    Sounds().Play(sample, ScaledVolume(255, CurrentProfile.effectsVolume), kCentrePan, frequency);
}
