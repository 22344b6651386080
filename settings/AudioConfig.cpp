#include "settings/AudioConfig.h"

#include <fstream>
#include <sstream>

#include "base/ReplaceFile.h"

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
    std::ifstream in(kAudioConfigFile, std::ios::binary);
    if (!in.is_open()) return;
    if (!TheAudioConfig.Load(in)) TheAudioConfig.digitalDriver = kAutodetectDriver;
}

void SaveAudioConfig() {
    std::ostringstream out(std::ios::binary);
    if (TheAudioConfig.Save(out)) ReplaceFileContents(kAudioConfigFile, out.str());
}
