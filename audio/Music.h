#pragma once

// The game's one MIDI tune from "kvmidi.dat", looped, at the music volume of the player's
// profile applied channel by channel. Without the file the game is silent.

struct DATAFILE;
struct MIDI;

#include <array>
#include <cstdint>

extern DATAFILE* MusicDatafile;  // the loaded "kvmidi.dat", or none
extern MIDI* MusicTune;          // the tune of its first entry, or none

inline constexpr int32_t kMusicLoopStartBeat = 21;
inline constexpr int32_t kMusicLoopEndBeat = 437;

void LoadMusic();
void FreeMusic();
bool MusicPlaying();
// Stops any tune; plays MusicTune looped when the profile has music on.
void StartMusic();
void StopMusic();
// Applies the profile's music volume when music is on; every update of every loop calls it.
void UpdateMusicVolume();
// Sends the channel volumes for `volume` (0-100) when music is on and a tune plays.
void SetMusicVolume(int32_t volume);

// The sixteen control-change messages (channel volume) for `volume`: 48 bytes.
std::array<uint8_t, 48> MusicVolumeMessages(int32_t volume);
