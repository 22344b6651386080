// The game's own reading of the library's packed files, held against the library itself: what
// its packer writes, unpacked here, is the content it was given and what its own reader gives.

#include "base/records/SlidingWindow.h"

#include <allegro.h>
#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <string>

#include "base/ReplaceFile.h"
#include "platform/RegularFile.h"
#include "support/ScratchFolder.h"

using testing_support::ScratchFolder;

namespace {

constexpr size_t kMagic = 4;

// The library's packed file of `content`, and what the library's reader gives back from it.
struct Packed {
    std::string file;
    std::string readBack;
};

Packed PackWithTheLibrary(const std::string& content, const std::string& path) {
    Packed p;
    packfile_password(nullptr);
    PACKFILE* out = pack_fopen(path.c_str(), F_WRITE_PACKED);
    if (!out) return p;
    if (!content.empty()) pack_fwrite(content.data(), long(content.size()), out);
    pack_fclose(out);
    ReadWholeFile(path, p.file, 64u << 20);  // far more than any case here packs to
    PACKFILE* in = pack_fopen(path.c_str(), F_READ_PACKED);
    if (!in) return p;
    char buffer[4096];
    long n = 0;
    while ((n = pack_fread(buffer, sizeof buffer, in)) > 0) p.readBack.append(buffer, size_t(n));
    pack_fclose(in);
    return p;
}

std::string Made(size_t size, const std::function<char(size_t, std::mt19937&)>& byte) {
    std::mt19937 random(uint32_t(size) * 31u + 7u);
    std::string s;
    for (size_t i = 0; i < size; ++i) s.push_back(byte(i, random));
    return s;
}

}  // namespace

// Contents that make the packer use every kind of item: bytes as they are, references far back
// and near, patterns that run into themselves (a run of one byte, of two, of three), references
// into the window's first zeros, and lengths around the window's size.
TEST(SlidingWindow, UnpacksWhatTheLibraryPacks) {
    ScratchFolder dir;
    const struct {
        const char* name;
        std::function<char(size_t, std::mt19937&)> byte;
    } kinds[] = {
        {"noise", [](size_t, std::mt19937& r) { return char(r()); }},
        {"four symbols", [](size_t, std::mt19937& r) { return "ab \0"[r() % 4]; }},
        {"zeros first",
         [](size_t i, std::mt19937& r) { return i < 300 ? '\0' : char('a' + r() % 3); }},
        {"one long run", [](size_t, std::mt19937&) { return 'x'; }},
        {"period two", [](size_t i, std::mt19937&) { return "xy"[i % 2]; }},
        {"period three", [](size_t i, std::mt19937&) { return "xyz"[i % 3]; }},
        {"records",
         [](size_t i, std::mt19937& r) { return i % 24 < 4 ? char(r() % 5) : char(i % 24); }},
    };
    for (const auto& kind : kinds) {
        for (size_t size : {0u, 1u, 2u, 17u, 18u, 19u, 4077u, 4078u, 4096u, 4097u, 9000u, 70000u}) {
            const std::string content = Made(size, kind.byte);
            const Packed packed = PackWithTheLibrary(content, dir.File("p.bin"));
            ASSERT_GE(packed.file.size(), kMagic) << kind.name << " " << size;
            ASSERT_EQ(packed.readBack, content) << kind.name << " " << size;
            std::string plain = "left over";
            ASSERT_TRUE(UnpackSlidingWindow(std::string_view(packed.file).substr(kMagic), plain,
                                            uint32_t(size)))
                << kind.name << " " << size;
            EXPECT_EQ(plain, content) << kind.name << " " << size;
            if (size > 0) {
                EXPECT_FALSE(UnpackSlidingWindow(std::string_view(packed.file).substr(kMagic),
                                                 plain, uint32_t(size - 1)))
                    << "over the limit: " << kind.name << " " << size;
            }
        }
    }
}

// A body cut anywhere unpacks to the start of the content; any bytes at all unpack within the
// most a body of their length can give.
TEST(SlidingWindow, CutOrDamagedBodiesStayInBounds) {
    ScratchFolder dir;
    const std::string content = Made(6000, [](size_t i, std::mt19937& r) {
        return i % 10 < 3 ? char(r() % 4) : char('a' + i % 7);
    });
    const std::string body = PackWithTheLibrary(content, dir.File("p.bin")).file.substr(kMagic);
    for (size_t cut = 0; cut <= body.size(); ++cut) {
        std::string plain;
        ASSERT_TRUE(UnpackSlidingWindow(std::string_view(body).substr(0, cut), plain, 1u << 20));
        ASSERT_EQ(plain, content.substr(0, plain.size())) << cut;
    }
    std::mt19937 random(5);
    for (int round = 0; round < 2000; ++round) {
        std::string noise(random() % 300, '\0');
        for (char& c : noise) c = char(random());
        std::string plain;
        ASSERT_TRUE(UnpackSlidingWindow(noise, plain, 1u << 20));
        EXPECT_LE(plain.size(), MostUnpackedFrom(noise.size()));
    }
}
