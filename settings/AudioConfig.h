#pragma once

// The audio settings file "kvaudio.cfg" in the game folder: the digital sound driver, whether
// the game runs in a window and the name of the profile used last.

#include <cstdint>
#include <string>

#include "base/records/RecordFields.h"
#include "base/records/Storable.h"

class AudioConfig : public Storable {
  public:
    static constexpr uint32_t kTag = MakeTag("RAuC");
    static constexpr int16_t kVersion = 2;

    int32_t digitalDriver = -1;  // the library's digital driver id; -1 asks for autodetection
    bool windowed = false;       // the game ran in a window when it last ended
    std::string lastProfileName;

    // The largest file the record can be: tag, version, driver, flag and the longest name.
    static constexpr uint64_t kMostStoredBytes = 4 + 2 + 4 + 1 + record_limits::kMaxNameLength + 1;

    bool Load(std::istream& in) override;
    bool Save(std::ostream& out) const override;
    template <class F>
    void Fields(F& f);
};

extern AudioConfig TheAudioConfig;

inline constexpr const char* kAudioConfigFile = "kvaudio.cfg";
inline constexpr int32_t kAutodetectDriver = -1;

// Reads "kvaudio.cfg" into TheAudioConfig. A missing file changes nothing; a damaged one, or
// anything there that is not a regular file of the record's size, sets the driver to
// autodetection (fields read before the damage stay).
void LoadAudioConfig();
// Writes TheAudioConfig to "kvaudio.cfg"; a failure is not reported.
void SaveAudioConfig();
