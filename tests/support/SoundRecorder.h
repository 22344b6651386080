/*
 * Records each Play call in order, with all its arguments, so tests can check what played and how
 * often.
 */
#pragma once

// A sound output that only remembers what it was asked to play.

#include <algorithm>
#include <cstdint>
#include <vector>

#include "audio/SoundEffects.h"

struct PlayedSound {
    int32_t sample, volume, pan, frequency;
};

class SoundRecorder : public SoundOutput {
  public:
    void Play(int32_t sample, int32_t volume, int32_t pan, int32_t frequency) override {
        played.push_back({sample, volume, pan, frequency});
    }
    // Counts the recorded plays of `sample`; zero when it never played.
    int Count(int32_t sample) const {
        return static_cast<int>(
            std::count_if(played.begin(), played.end(),
                          [sample](const PlayedSound& s) { return s.sample == sample; }));
    }
    std::vector<PlayedSound> played;
};
