#include "base/Checksum.h"

#include <array>

namespace {

// Eight tables: table k gives the CRC of a byte followed by k zero bytes, so eight bytes fold
// into the state with eight independent look-ups instead of a chain of eight.
using Tables = std::array<std::array<uint32_t, 256>, 8>;

constexpr Tables MakeTables() {
    Tables t{};
    for (uint32_t n = 0; n < 256; ++n) {
        uint32_t c = n;
        for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
        t[0][n] = c;
    }
    for (size_t k = 1; k < t.size(); ++k)
        for (size_t n = 0; n < 256; ++n) t[k][n] = (t[k - 1][n] >> 8) ^ t[0][t[k - 1][n] & 0xFF];
    return t;
}

constexpr Tables kTables = MakeTables();

uint32_t Byte(std::string_view bytes, size_t at) {
    return uint8_t(bytes[at]);
}

}  // namespace

void Crc32::Add(std::string_view bytes) {
    uint32_t c = state_;
    size_t i = 0;
    for (; i + 8 <= bytes.size(); i += 8) {
        const uint32_t low = c ^ (Byte(bytes, i) | Byte(bytes, i + 1) << 8 |
                                  Byte(bytes, i + 2) << 16 | Byte(bytes, i + 3) << 24);
        c = kTables[7][low & 0xFF] ^ kTables[6][(low >> 8) & 0xFF] ^
            kTables[5][(low >> 16) & 0xFF] ^ kTables[4][low >> 24] ^
            kTables[3][Byte(bytes, i + 4)] ^ kTables[2][Byte(bytes, i + 5)] ^
            kTables[1][Byte(bytes, i + 6)] ^ kTables[0][Byte(bytes, i + 7)];
    }
    for (; i < bytes.size(); ++i) c = kTables[0][(c ^ Byte(bytes, i)) & 0xFF] ^ (c >> 8);
    state_ = c;
}

uint32_t Crc32Of(std::string_view bytes) {
    Crc32 crc;
    crc.Add(bytes);
    return crc.Value();
}
