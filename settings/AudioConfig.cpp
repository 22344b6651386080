/*
 * Holds the single AudioConfig object and moves it to and from kvaudio.cfg. Loading reads the
 * whole file into memory and parses it as one record, and saving builds the record in memory
 * before it replaces the file.
 */
#include "settings/AudioConfig.h"

#include <sstream>

#include "base/ReplaceFile.h"
#include "base/records/MemoryStream.h"
#include "platform/RegularFile.h"

AudioConfig TheAudioConfig;

template <class F>
void AudioConfig::Fields(F& f) {
    f.I32(digitalDriver).Since(1).Flag(windowed).Since(2).Name(lastProfileName);
}

bool AudioConfig::Load(std::istream& in) {
    return LoadRecord(*this, in);
}
bool AudioConfig::Save(std::ostream& out) const {
    return SaveRecord(*this, out);
}

void LoadAudioConfig() {
    std::string bytes;
    // The read is capped at the largest size the record can have.
    const FileRead read = ReadWholeFile(kAudioConfigFile, bytes, AudioConfig::kMostStoredBytes);
    if (read.What() == FileRead::Outcome::Missing) return;
    // A pipe, a device or a file too large for the record counts as a damaged file.
    MemoryStream in(bytes);
    // Only the driver is reset here, so fields read before the damage keep their values.
    if (!read || !TheAudioConfig.Load(in)) TheAudioConfig.digitalDriver = kAutodetectDriver;
}

void SaveAudioConfig() {
    std::ostringstream out(std::ios::binary);
    // The file is replaced only after the whole record has been built, so a failed Save leaves it
    // untouched.
    if (TheAudioConfig.Save(out)) ReplaceFileContents(kAudioConfigFile, out.str());
}
