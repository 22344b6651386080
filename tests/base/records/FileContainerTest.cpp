#include <allegro.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <string>

#include "base/ReplaceFile.h"
#include "base/records/FileContainer.h"
#include "platform/RegularFile.h"
#include "support/Bytes.h"
#include "support/ScratchFolder.h"

using container_format::kMaxContainerBytes;
using testing_support::Hex;
using testing_support::ScratchFolder;

namespace {

std::string SomeRecords(size_t size) {
    std::string s;
    uint32_t x = 12345;
    for (size_t i = 0; i < size; ++i) {
        x = x * 1103515245u + 12345u;
        s.push_back(char(i % 7 == 0 ? (x >> 16) : 'a' + i % 5));  // compressible, not trivial
    }
    return s;
}

class FileContainerTest : public ::testing::Test {
  protected:
    ScratchFolder dir;
    std::string plain = dir.File("plain.bin");
    std::string box = dir.File("box.kvc");
    std::string back = dir.File("back.bin");

    std::string RoundTrip(const std::string& content, int variant, uint32_t stored,
                          uint32_t* value) {
        EXPECT_TRUE(WriteWholeFile(plain, content));
        EXPECT_TRUE(SaveContainerFileAs(plain, box, variant, stored));
        EXPECT_TRUE(LoadContainerFile(box, back, value));
        std::string result;
        EXPECT_TRUE(ReadWholeFile(back, result, kMaxContainerBytes));
        return result;
    }
};

}  // namespace

TEST_F(FileContainerTest, EveryVariantRoundTrips) {
    const std::string content = SomeRecords(20000);
    for (int variant = 0; variant < int(container_format::kVariants.size()); ++variant) {
        uint32_t value = 77;
        EXPECT_EQ(RoundTrip(content, variant, 0xDEADBEEF, &value), content) << variant;
        const bool stores = container_format::kVariants[size_t(variant)].storesValue;
        EXPECT_EQ(value, stores ? 0xDEADBEEFu : 0u) << variant;
    }
}

TEST_F(FileContainerTest, TheWriterUsesTheCheckedVariantWithNoValue) {
    ASSERT_TRUE(WriteWholeFile(plain, "KVPr"));
    ASSERT_TRUE(SaveContainerFile(plain, box));
    std::string file;
    ASSERT_TRUE(ReadWholeFile(box, file, kMaxContainerBytes));
    const auto& sig = container_format::kSignature;
    ASSERT_GE(file.size(), 4u);
    EXPECT_EQ(file.substr(0, 3), std::string(sig.begin(), sig.end()));
    const auto& writer = container_format::kVariants[container_format::kWriterVariant];
    EXPECT_EQ(uint8_t(file[3]), writer.code);
    EXPECT_FALSE(writer.storesValue);
    EXPECT_TRUE(writer.checked);
    EXPECT_EQ(Hex(file.substr(4, 8)), Hex(std::string("\x04\0\0\0", 4) + "\x66\x1f\xd0\x01"))
        << "the content's length and CRC-32, low byte first";
    uint32_t value = 5;
    ASSERT_TRUE(LoadContainerFile(box, back, &value));
    EXPECT_EQ(value, 0u);
}

TEST_F(FileContainerTest, AnEmptyPlainFileLoadsBackEmpty) {
    uint32_t value = 1;
    EXPECT_EQ(RoundTrip("", 0, 0, &value), "");
    std::string file;
    ASSERT_TRUE(ReadWholeFile(box, file, kMaxContainerBytes));
    EXPECT_GT(file.size(), 4u) << "the header and the packed file's own magic";
}

TEST_F(FileContainerTest, TheStoredValueIsOptional) {
    EXPECT_EQ(RoundTrip("abc", 2, 0x01020304, nullptr), "abc");
}

TEST(ContainerScrambling, CounterAndPositionMaskEachByte) {
    // With the period 37 and the phases 5 and 19, the counter rises at positions 5, 19, 42, 56...
    std::string body(300, '\0');
    container_format::ScrambleBody(body, 37);
    EXPECT_EQ(uint8_t(body[0]), 1);         // position 1: counter 0
    EXPECT_EQ(uint8_t(body[3]), 4);         // position 4: counter 0
    EXPECT_EQ(uint8_t(body[4]), 5 ^ 1);     // position 5: counter 1
    EXPECT_EQ(uint8_t(body[255]), 0 ^ 14);  // position 256: n mod 256 is 0, counter 14
    std::string twice = body;
    container_format::ScrambleBody(twice, 37);
    EXPECT_EQ(twice, std::string(300, '\0')) << Hex(twice.substr(0, 16));
}

TEST_F(FileContainerTest, ABarePackedFileLoadsToo) {
    const std::string content = SomeRecords(5000);
    PACKFILE* f = pack_fopen(box.c_str(), F_WRITE_PACKED);
    ASSERT_NE(f, nullptr);
    ASSERT_EQ(pack_fwrite(content.data(), long(content.size()), f), long(content.size()));
    ASSERT_EQ(pack_fclose(f), 0);
    uint32_t value = 9;
    ASSERT_TRUE(LoadContainerFile(box, back, &value));
    std::string result;
    ASSERT_TRUE(ReadWholeFile(back, result, kMaxContainerBytes));
    EXPECT_EQ(result, content);
}

TEST_F(FileContainerTest, FilesThatAreNeitherFailToLoad) {
    const auto& sig = container_format::kSignature;
    const std::string header(sig.begin(), sig.end());
    const struct {
        const char* what;
        std::string bytes;
    } cases[] = {
        {"empty", ""},
        {"plain text", "hello, this is not packed"},
        {"unknown variant", header + "\x7F" + "slh!rest"},
        {"signature only", header},
        {"value variant cut short", header + char(container_format::kVariants[2].code) + "ab"},
        {"scrambled garbage", header + char(container_format::kVariants[0].code) + "zzzzzzzz"},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(WriteWholeFile(box, c.bytes));
        EXPECT_FALSE(LoadContainerFile(box, back)) << c.what;
    }
    EXPECT_FALSE(LoadContainerFile(dir.File("missing"), back));
}

TEST_F(FileContainerTest, ATruncatedContainerNeverCrashes) {
    const std::string content = SomeRecords(600);
    ASSERT_EQ(RoundTrip(content, 2, 3, nullptr), content);
    std::string file;
    ASSERT_TRUE(ReadWholeFile(box, file, kMaxContainerBytes));
    for (size_t len = 0; len < file.size(); ++len) {
        ASSERT_TRUE(WriteWholeFile(box, file.substr(0, len)));
        std::string result;
        // A cut packed stream may still unpack, but never into the whole content.
        if (LoadContainerFile(box, back) && ReadWholeFile(back, result, kMaxContainerBytes)) {
            EXPECT_NE(result, content) << len;
        }
    }
}

TEST_F(FileContainerTest, AFailedSaveLeavesTheOldFile) {
    ASSERT_TRUE(WriteWholeFile(box, "old contents"));
    EXPECT_FALSE(SaveContainerFile(dir.File("no such plain file"), box));
    EXPECT_FALSE(SaveContainerFileAs(plain, box, 4, 0)) << "no fifth variant";
    std::string still;
    ASSERT_TRUE(ReadWholeFile(box, still, kMaxContainerBytes));
    EXPECT_EQ(still, "old contents");
    ASSERT_TRUE(WriteWholeFile(plain, "x"));
    EXPECT_FALSE(SaveContainerFile(plain, dir.File("no folder/box.kvc")));
}

// The game reads containers without writing anything: the file's bytes are unscrambled and
// unpacked in memory, and a damaged one fails the same way.
TEST_F(FileContainerTest, UnpacksFromBytesInMemory) {
    const std::string content = SomeRecords(30000);
    ASSERT_EQ(RoundTrip(content, 1, 0, nullptr), content);
    std::string file, result;
    ASSERT_TRUE(ReadWholeFile(box, file, kMaxContainerBytes));
    ASSERT_TRUE(UnpackContainer(file, result));
    EXPECT_EQ(result, content);
    EXPECT_FALSE(UnpackContainer(file.substr(0, 6), result));
    EXPECT_FALSE(UnpackContainer("", result));
}

// Every single bit flipped anywhere in a checked container is refused: the header, the stored
// length and CRC, or the body (whose damage the packed format alone would often let through).
TEST_F(FileContainerTest, AFlippedBitInACheckedContainerIsRefused) {
    const std::string content = SomeRecords(300);
    ASSERT_EQ(RoundTrip(content, container_format::kWriterVariant, 0, nullptr), content);
    std::string file;
    ASSERT_TRUE(ReadWholeFile(box, file, kMaxContainerBytes));
    for (size_t bit = 0; bit < file.size() * 8; bit += 3) {
        std::string damaged = file;
        damaged[bit / 8] = char(damaged[bit / 8] ^ (1 << (bit % 8)));
        ASSERT_TRUE(WriteWholeFile(box, damaged));
        EXPECT_FALSE(LoadContainerFile(box, back)) << "bit " << bit;
    }
}

// Content that packs as tightly as the library can (long runs of one byte) still loads, and a
// checked container cut anywhere is refused, also where its stated length no longer fits in
// what is left of the body (which is then refused without unpacking it).
TEST_F(FileContainerTest, TheTightestPackingLoadsAndEveryCutIsRefused) {
    for (size_t size : {size_t(18), size_t(144), size_t(1) << 20}) {
        for (char fill : {'\0', 'x'}) {
            const std::string content(size, fill);
            ASSERT_EQ(RoundTrip(content, container_format::kWriterVariant, 0, nullptr), content)
                << size;
            std::string file;
            ASSERT_TRUE(ReadWholeFile(box, file, kMaxContainerBytes));
            for (size_t len = 0; len < file.size(); len += 1 + len / 64) {
                std::string result;
                EXPECT_FALSE(UnpackContainer(std::string_view(file).substr(0, len), result))
                    << size << " cut at " << len;
            }
        }
    }
}

TEST_F(FileContainerTest, ACheckedContainerPromisingTooMuchIsRefused) {
    ASSERT_TRUE(WriteWholeFile(plain, "abc"));
    ASSERT_TRUE(SaveContainerFile(plain, box));
    std::string file;
    ASSERT_TRUE(ReadWholeFile(box, file, kMaxContainerBytes));
    file[7] = char(0x7F);  // a length of about two gigabytes
    ASSERT_TRUE(WriteWholeFile(box, file));
    EXPECT_FALSE(LoadContainerFile(box, back));
}

// The reader's bound on a container file is the largest one that content of the largest size it
// accepts can make: the header and the packer's worst case, every byte as it is with a flag byte
// before each eight. Content that doesn't compress meets that worst case and stays within it.
TEST_F(FileContainerTest, TheWorstPackingStaysWithinTheReadersBound) {
    std::mt19937 rng(11);
    std::string noise(64 * 1024, '\0');
    for (auto& c : noise) c = char(rng());
    ASSERT_TRUE(WriteWholeFile(plain, noise));
    ASSERT_TRUE(SaveContainerFile(plain, box));
    const uint64_t size = std::filesystem::file_size(box);
    const uint64_t header =
        container_format::HeaderSize(container_format::kVariants[container_format::kWriterVariant]);
    EXPECT_LE(size, header + 4 + noise.size() + (noise.size() + 7) / 8);
    EXPECT_GT(size, header + 4 + noise.size());  // it really did not compress
}

// A container file larger than the bound is refused before it is read.
TEST_F(FileContainerTest, AFileLargerThanAnyContainerIsRefusedUnread) {
    ASSERT_TRUE(WriteWholeFile(plain, "KVPr"));
    ASSERT_TRUE(SaveContainerFile(plain, box));
    std::string content;
    ASSERT_TRUE(ReadContainerFile(box, content));
    std::filesystem::resize_file(box, kMaxContainerBytes + 1);
    EXPECT_FALSE(ReadContainerFile(box, content));
    EXPECT_EQ(ReadWholeFile(box, content, kMaxContainerBytes).What(), FileRead::Outcome::TooLarge);
}
