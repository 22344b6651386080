#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Writes 16-bit mono PCM samples as a WAV file.
bool SaveWav(const std::string& path, const std::vector<int16_t>& samples, int rate);
