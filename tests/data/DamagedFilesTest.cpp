// Damaged copies of the files players hand each other and the game writes: every cut and
// thousands of seeded bit flips of the shipped adventure, a profile and the audio settings must
// load or fail cleanly (the sanitizers watch), and a damaged adventure or profile always fails.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <random>
#include <sstream>

#include "base/ReplaceFile.h"
#include "base/records/FileContainer.h"
#include "platform/TempFile.h"
#include "settings/AudioConfig.h"
#include "settings/Profile.h"
#include "support/ScratchFolder.h"
#include "world/Adventure.h"
#include "world/TypeTables.h"

namespace fs = std::filesystem;
using testing_support::ScratchFolder;

namespace {

std::string FlipBit(std::string bytes, size_t bit) {
    bytes[bit / 8] = char(bytes[bit / 8] ^ (1 << (bit % 8)));
    return bytes;
}

// The plain content of a container, or "" when it is refused. A flip in the packed body can
// leave the content as it was (a back-reference moved within a run of equal bytes): such a
// file is not damaged, and loads.
std::string Unpacked(const std::string& container) {
    const auto plain = TempFile::Create();
    std::string bytes;
    if (!plain || !LoadContainerFile(container, plain->Path()) ||
        !ReadWholeFile(plain->Path(), bytes))
        return "";
    return bytes;
}

// `count` distinct bit positions of `bytes`, the same on every run.
std::vector<size_t> SeededBits(const std::string& bytes, size_t count, uint32_t seed) {
    std::mt19937 rng(seed);
    std::vector<size_t> bits;
    for (size_t i = 0; i < count; ++i) bits.push_back(rng() % (bytes.size() * 8));
    return bits;
}

class DamagedFiles : public ::testing::Test {
  protected:
    void SetUp() override { InitTypeTables(); }
    void TearDown() override {
        FreeAdventure();
        ClearLiveState();
        ClearTypeTables();
    }
    ScratchFolder dir;
};

}  // namespace

// The container's check finds any change to the shipped adventure: a cut never loads, and a
// flipped bit is refused unless the content is still exactly the shipped one.
TEST_F(DamagedFiles, TheShippedAdventureCutOrFlippedNeverLoads) {
    const char* home = std::getenv("KORVASTE_HOME");
    ASSERT_NE(home, nullptr);
    const std::string shipped = (fs::path(home) / AdventurePath(kDefaultAdventure)).string();
    std::string file;
    if (!ReadWholeFile(shipped, file)) GTEST_SKIP() << "the default adventure is not built yet";
    const std::string copy = dir.File("copy.kvls");
    ASSERT_TRUE(WriteWholeFile(copy, file));
    ASSERT_TRUE(LoadAdventure(copy));
    const std::string content = Unpacked(copy);
    ASSERT_FALSE(content.empty());

    // Every cut within the header and the packed file's own, then every 211th byte (each load
    // unpacks the whole rest, so every length would take minutes under the sanitizers).
    std::vector<size_t> cuts;
    for (size_t len = 0; len < file.size(); len += len < 64 ? 1 : 211) cuts.push_back(len);
    for (size_t len : cuts) {
        ASSERT_TRUE(WriteWholeFile(copy, file.substr(0, len)));
        std::string problem;
        EXPECT_FALSE(LoadAdventure(copy, &problem)) << "cut at " << len;
        EXPECT_EQ(problem, "the file is missing or damaged") << len;
        EXPECT_EQ(CurrentLevels[0], nullptr) << len;
    }
    size_t refused = 0;
    for (size_t bit : SeededBits(file, 200, 16)) {
        ASSERT_TRUE(WriteWholeFile(copy, FlipBit(file, bit)));
        const std::string back = Unpacked(copy);
        EXPECT_TRUE(back.empty() || back == content) << "bit " << bit;
        if (back.empty()) ++refused;
        EXPECT_EQ(LoadAdventure(copy), !back.empty()) << "bit " << bit;
    }
    EXPECT_GT(refused, 50u) << "about half the flips change the content";
}

// A profile and the audio settings, each cut at every length and flipped at 1000 and 3000 seeded
// bits:
// the profile container refuses every change to its content; the settings record loads or
// fails, and what it loads stays within the names' limit.
TEST_F(DamagedFiles, AProfileAndTheAudioSettingsCutOrFlipped) {
    Profile bob;
    bob.name = "Bob";
    bob.AccessFor("Duzadazu").levelPasswords = {"alpha", "beta", "", ""};
    ASSERT_TRUE(SaveProfile(bob, dir.Path()));
    const std::string path = *ProfilePath("Bob", dir.Path());
    std::string file;
    ASSERT_TRUE(ReadWholeFile(path, file));
    const std::string content = Unpacked(path);
    // Refused and the target untouched, or loaded from exactly the saved content.
    const auto clean = [&](const std::string& damaged) {
        Profile target;
        if (!WriteWholeFile(path, damaged)) return false;
        const bool loaded = LoadProfile(target, "Bob", dir.Path());
        return loaded ? Unpacked(path) == content && target.adventures == bob.adventures
                      : target.name == "Anonymous";
    };
    for (size_t len = 0; len < file.size(); ++len) {
        ASSERT_TRUE(WriteWholeFile(path, file.substr(0, len)));
        Profile target;
        EXPECT_FALSE(LoadProfile(target, "Bob", dir.Path())) << len;
    }
    for (size_t bit : SeededBits(file, 1000, 7)) EXPECT_TRUE(clean(FlipBit(file, bit))) << bit;

    AudioConfig config;
    config.digitalDriver = 4;
    config.windowed = true;
    config.lastProfileName = "Bob";
    std::ostringstream out(std::ios::binary);
    ASSERT_TRUE(config.Save(out));
    const std::string settings = out.str();
    const auto loadsSanely = [](const std::string& bytes) {
        std::istringstream in(bytes, std::ios::binary);
        AudioConfig loaded;
        loaded.Load(in);
        return loaded.lastProfileName.size() <= record_limits::kMaxNameLength;
    };
    for (size_t len = 0; len <= settings.size(); ++len)
        EXPECT_TRUE(loadsSanely(settings.substr(0, len))) << len;
    for (size_t bit : SeededBits(settings, 3000, 9))
        EXPECT_TRUE(loadsSanely(FlipBit(settings, bit))) << bit;
}
