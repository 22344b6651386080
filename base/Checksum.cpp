#include "base/Checksum.h"

namespace {

// Eight tables: table k gives the CRC of a byte followed by k zero bytes, so eight bytes fold
// into the state with eight independent look-ups instead of a chain of eight.
struct Tables {
    uint32_t t[8][256];
};

constexpr Tables MakeTables() {
    Tables tables{};
    auto& t = tables.t;
    for (uint32_t n = 0; n < 256; ++n) {
        uint32_t c = n;
        for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
        t[0][n] = c;
    }
    for (size_t k = 1; k < 8; ++k)
        for (size_t n = 0; n < 256; ++n) t[k][n] = (t[k - 1][n] >> 8) ^ t[0][t[k - 1][n] & 0xFF];
    return tables;
}

constexpr Tables kTables = MakeTables();

}  // namespace

// Plain pointers into the bytes and the tables: the containers check every byte they read, and
// the checked accessors would cost more than the folding in an unoptimised build.
void Crc32::Add(std::string_view bytes) {
    const auto* p = reinterpret_cast<const uint8_t*>(bytes.data());
    const auto* const end = p + bytes.size();
    const auto& t = kTables.t;
    uint32_t c = state_;
    for (; end - p >= 8; p += 8) {
        const uint32_t low = c ^ (uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 |
                                  uint32_t(p[3]) << 24);
        c = t[7][low & 0xFF] ^ t[6][(low >> 8) & 0xFF] ^ t[5][(low >> 16) & 0xFF] ^
            t[4][low >> 24] ^ t[3][p[4]] ^ t[2][p[5]] ^ t[1][p[6]] ^ t[0][p[7]];
    }
    for (; p < end; ++p) c = t[0][(c ^ *p) & 0xFF] ^ (c >> 8);
    state_ = c;
}

uint32_t Crc32Of(std::string_view bytes) {
    Crc32 crc;
    crc.Add(bytes);
    return crc.Value();
}
