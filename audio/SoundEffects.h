#pragma once

// Sound effects of play. A sound played at once uses the profile's effects volume and is centred;
// sounds that must keep their order are queued as sound actions (play/ActionQueue.h), also centred.
// The sound output is an interface so that tests can hear what would play.

#include <cstdint>

#include "platform/ScopedService.h"

inline constexpr int32_t kCentrePan = 127;
inline constexpr int32_t kRecordedFrequency = 1000;
// Bit 30 of a queued sound's sample marks a footstep (its own switch and volume).
inline constexpr int32_t kFootstepBit = 0x40000000;

// Sound numbers the game plays by value (indices of SoundNames).
enum GameSound : int32_t {
    kSoundAllSulphurRetrieved = 0,
    kSoundBleepShort = 4,
    kSoundBoom = 6,
    kSoundBubbles = 7,
    kSoundCollectTreasure = 8,
    kSoundControlRobotCollected = 9,
    kSoundCratePush = 10,
    kSoundDie = 11,
    kSoundMetalSweep = 20,
    kSoundPlatformClear = 24,
    kSoundSquish = 26,
    kSoundTick = 29,
};

class SoundOutput {
  public:
    virtual ~SoundOutput() = default;
    // Plays sound-effects datafile entry `sample` once: volume 0-255, pan 0 (left) to 255,
    // frequency in thousandths of the recorded rate.
    virtual void Play(int32_t sample, int32_t volume, int32_t pan, int32_t frequency) = 0;
};

// `volume` scaled by a percentage of the profile, as a volume 0-255: the product is taken in 64
// bits and the result clamped, whatever a script or a file supplied.
int32_t ScaledVolume(int32_t volume, int32_t percent);

// The output in use: the sound datafile through the library unless a test installed another.
SoundOutput& Sounds();
// Puts `output` in use (nullptr: the library again); returns the one it replaces.
SoundOutput* UseSounds(SoundOutput* output);
// `output` in use for a scope.
using ScopedSounds = ScopedService<SoundOutput, UseSounds>;

// Plays sound `sample` at once at the profile's effects volume, centred, when effects are on.
void PlaySoundNow(int32_t sample, int32_t frequency = kRecordedFrequency);
