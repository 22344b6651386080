#include "platform/Splash.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

#include "support/ScratchFolder.h"

namespace {
// A BMP file of `width` x `height` at `bits` per pixel whose pixel rows are `rows` (bottom row
// first, each padded to four bytes), as the data tool writes it, or behind a longer information
// header of `info` bytes.
std::string Bmp(int width, int height, const std::string& rows, int bits = 24, int compression = 0,
                uint32_t info = 40) {
    const auto le = [](uint32_t v, int n) {
        std::string s;
        for (int i = 0; i < n; ++i) s += char(v >> (8 * i) & 0xFF);
        return s;
    };
    const uint32_t offset = 14 + info;
    return "BM" + le(uint32_t(offset + rows.size()), 4) + le(0, 4) + le(offset, 4) + le(info, 4) +
           le(uint32_t(width), 4) + le(uint32_t(height), 4) + le(1, 2) + le(uint32_t(bits), 2) +
           le(uint32_t(compression), 4) + le(uint32_t(rows.size()), 4) +
           std::string(info - 24, '\0') + rows;
}
}  // namespace

// Rows are stored bottom up, blue-green-red, padded to four bytes; the picture reads top down.
TEST(SplashPicture, ATrueColourBmpReadsTopDownAsRgb) {
    const std::string bottom(
        "\x03\x02\x01"
        "\x06\x05\x04"
        "\0\0",
        8);
    const std::string top(
        "\xff\x00\x00"
        "\x00\x00\xff"
        "\0\0",
        8);
    const auto picture = ReadSplashPicture(Bmp(2, 2, bottom + top));
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->width, 2);
    EXPECT_EQ(picture->height, 2);
    EXPECT_EQ(picture->pixels, (std::vector<uint32_t>{0x0000FF, 0xFF0000, 0x010203, 0x040506}));
}

// Anything but a whole uncompressed 24-bit picture of a sensible size shows no splash.
TEST(SplashPicture, OtherBytesGiveNoPicture) {
    const std::string rows(8 * 2, '\x40');
    const std::string good = Bmp(2, 2, rows);
    ASSERT_TRUE(ReadSplashPicture(good));
    const struct {
        const char* what;
        std::string bytes;
    } cases[] = {
        {"empty", ""},
        {"header only", good.substr(0, 54)},
        {"last row cut", good.substr(0, good.size() - 1)},
        {"not a BMP", "XM" + good.substr(2)},
        {"8 bits a pixel", Bmp(2, 2, rows, 8)},
        {"compressed", Bmp(2, 2, rows, 24, 1)},
        {"no width", Bmp(0, 2, rows)},
        {"rows from the top", Bmp(2, -2, rows)},
        {"too wide",
         Bmp(kSplashMaxSide + 1, 1, std::string(size_t(kSplashMaxSide + 1) * 3 + 1, 'x'))},
    };
    for (const auto& c : cases) EXPECT_FALSE(ReadSplashPicture(c.bytes)) << c.what;
}

// The largest picture the splash shows, behind the longest header, is the largest file it reads;
// a byte more and the file is refused, picture or not.
TEST(SplashPicture, TheFileIsReadUpToTheLargestPictureItCanHold) {
    const std::string rows(size_t(kSplashMaxSide) * kSplashMaxSide * 3, '\x20');
    const std::string largest = Bmp(kSplashMaxSide, kSplashMaxSide, rows, 24, 0,
                                    uint32_t(kSplashBmpLongestInfoHeaderBytes));
    ASSERT_EQ(largest.size(), kSplashMaxFileBytes);
    testing_support::ScratchFolder dir;
    const struct {
        const char* what;
        std::string bytes;
        bool shown;
    } cases[] = {
        {"the largest", largest, true},
        {"a byte more", largest + '\0', false},
    };
    for (const auto& c : cases) {
        std::ofstream(dir.File(kSplashPicture), std::ios::binary | std::ios::trunc) << c.bytes;
        ASSERT_TRUE(ReadSplashPicture(c.bytes)) << c.what;
        const auto picture = ReadSplashFile(dir.File(kSplashPicture));
        EXPECT_EQ(bool(picture), c.shown) << c.what;
        if (picture) {
            EXPECT_EQ(picture->height, kSplashMaxSide) << c.what;
        }
    }
}
