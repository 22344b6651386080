/*
 * Writes one WAV file: a 44-byte header for 16-bit mono PCM, then each sample, every field
 * little-endian through Put.
 */
#include "data/Wav.h"

#include <fstream>

namespace {
void Put(std::ofstream& out, uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) out.put(char((v >> (8 * i)) & 255));
}
}  // namespace

bool SaveWav(const std::string& path, const std::vector<int16_t>& samples, int rate) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out) return false;
    uint32_t bytes = uint32_t(samples.size() * 2);
    out.write("RIFF", 4);
    // Counts the 36 header bytes after this field plus the data: 1000 samples give 36 + 2000 =
    // 2036.
    Put(out, 36 + bytes, 4);
    out.write("WAVEfmt ", 8);
    Put(out, 16, 4);
    Put(out, 1, 2);  // PCM
    Put(out, 1, 2);  // mono
    Put(out, rate, 4);
    Put(out, rate * 2, 4);
    Put(out, 2, 2);
    Put(out, 16, 2);
    out.write("data", 4);
    Put(out, bytes, 4);
    for (int16_t s : samples) Put(out, uint16_t(s), 2);
    return bool(out);
}
