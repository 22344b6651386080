#include "base/Checksum.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The plain one-byte-at-a-time definition, to hold the fast one against.
uint32_t ReferenceCrc(std::string_view bytes) {
    uint32_t c = 0xFFFFFFFFu;
    for (unsigned char b : bytes) {
        c ^= b;
        for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
    }
    return ~c;
}

}  // namespace

TEST(Checksum, KnownValues) {
    const struct {
        const char* text;
        uint32_t crc;
    } cases[] = {
        {"", 0x00000000u},
        {"a", 0xE8B7BE43u},
        {"123456789", 0xCBF43926u},
        {"The quick brown fox jumps over the lazy dog", 0x414FA339u},
    };
    for (const auto& c : cases) EXPECT_EQ(Crc32Of(c.text), c.crc) << c.text;
}

// Every length around the eight-byte steps, every split of the input into two Adds, and bytes
// with the high bit set all give the one-byte-at-a-time value.
TEST(Checksum, AgreesWithTheBytewiseDefinitionAcrossLengthsAndSplits) {
    std::string bytes;
    for (int i = 0; i < 40; ++i) bytes.push_back(char(i * 97 + 200));
    for (size_t len = 0; len <= bytes.size(); ++len) {
        const std::string_view part(bytes.data(), len);
        EXPECT_EQ(Crc32Of(part), ReferenceCrc(part)) << len;
        for (size_t split = 0; split <= len; ++split) {
            Crc32 crc;
            crc.Add(part.substr(0, split));
            crc.Add(part.substr(split));
            ASSERT_EQ(crc.Value(), ReferenceCrc(part)) << len << " " << split;
        }
    }
}
