// Damaged copies of the files players hand each other and the game writes: every cut and
// thousands of seeded bit flips of the shipped adventure, its records, a profile and the audio
// settings must load or fail cleanly (the sanitizers watch), a damaged container always fails,
// and a failed load leaves nothing loaded and nothing held. Things that are no files at all (a
// pipe, a link to an endless device, a folder) and files far larger than their kind can be are
// refused by every reader at once, without reading them. Every cut of each shipped datafile is
// refused by the game's own check before the library's loader could read it.

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <random>
#include <sstream>
#include <tuple>

#include "base/ReplaceFile.h"
#include "base/records/DatafileCheck.h"
#include "base/records/DatafileManifest.h"
#include "base/records/FileContainer.h"
#include "base/records/MemoryStream.h"
#include "base/records/RecordStream.h"
#include "content/DataFiles.h"
#include "platform/RegularFile.h"
#include "platform/Splash.h"
#include "play/Replay.h"
#include "settings/AudioConfig.h"
#include "settings/Profile.h"
#include "support/HostileFiles.h"
#include "support/ScratchFolder.h"
#include "support/Shares.h"
#include "world/Adventure.h"
#include "world/TypeTables.h"

using container_format::kMaxContainerBytes;

#if defined(__SANITIZE_ADDRESS__)
// The address sanitizer's count of the heap in use (its interface header is not installed).
extern "C" size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace fs = std::filesystem;
using testing_support::EndIfStuckAfter;
using testing_support::Hostile;
using testing_support::kHostileKinds;
using testing_support::PlaceHostile;
using testing_support::ScratchFolder;

namespace {

std::string FlipBit(std::string bytes, size_t bit) {
    bytes[bit / 8] = char(bytes[bit / 8] ^ (1 << (bit % 8)));
    return bytes;
}

// `count` seeded positions in [0, size), the same on every run.
std::vector<size_t> SeededPositions(size_t size, size_t count, uint32_t seed) {
    std::mt19937 rng(seed);
    std::vector<size_t> at;
    for (size_t i = 0; i < count; ++i) at.push_back(rng() % size);
    return at;
}

std::vector<size_t> SeededBits(const std::string& bytes, size_t count, uint32_t seed) {
    return SeededPositions(bytes.size() * 8, count, seed);
}

// The heap the program holds now; none where no sanitizer counts it.
std::optional<size_t> HeapInUse() {
#if defined(__SANITIZE_ADDRESS__)
    return __sanitizer_get_current_allocated_bytes();
#else
    return std::nullopt;
#endif
}

bool NothingLoaded() {
    for (const auto& level : CurrentLevels)
        if (level) return false;
    return TheLevelSet.name == "Untitled" && !TheLevelSet.titlePicture;
}

bool AllLevelsLoaded() {
    for (const auto& level : CurrentLevels)
        if (!level) return false;
    return true;
}

// What one damaged copy of the adventure did.
struct Outcome {
    bool loaded = false;
    bool clean = true;     // failed with nothing loaded and nothing held, or loaded all four levels
    size_t heldBytes = 0;  // the heap a load kept (0 where it isn't counted)
};

// Loads through `load` after freeing what was there; the heap is measured around it. The script
// kinds' tables are built on their first use and kept for the program's life, so each test loads
// the intact adventure first: what a failed load keeps afterwards is then all its own.
template <class Load>
Outcome Attempt(Load load) {
    FreeAdventure();
    const auto before = HeapInUse();
    Outcome out;
    out.loaded = load();
    const auto after = HeapInUse();
    if (before && after) out.heldBytes = *after > *before ? *after - *before : 0;
    out.clean = out.loaded ? AllLevelsLoaded() : NothingLoaded() && out.heldBytes == 0;
    return out;
}

Outcome AttemptRecords(std::string_view plain) {
    return Attempt([plain] {
        MemoryStream in(plain);
        LoadReport report(in);
        return LoadAdventureRecords(in);
    });
}

class DamagedFiles : public ::testing::Test {
  protected:
    void SetUp() override { InitTypeTables(); }
    void TearDown() override {
        FreeAdventure();
        ClearLiveState();
        ClearTypeTables();
    }
    // The adventure the game ships, as built into the game folder of the test run.
    static std::optional<std::string> ShippedAdventure() {
        const char* home = std::getenv("KORVASTE_HOME");
        std::string file;
        if (home == nullptr ||
            !ReadWholeFile((fs::path(home) / AdventurePath(kDefaultAdventure)).string(), file,
                           kMaxContainerBytes))
            return std::nullopt;
        return file;
    }
    ScratchFolder dir;
};

// The cuts and flips are many (cuts near the end unpack what is left of the body), so they are
// dealt round several cases that run side by side.
class ShippedAdventureCuts : public DamagedFiles, public Shared {};
class ShippedAdventureFlips : public DamagedFiles, public Shared {};

}  // namespace

// The container's length and check value find every cut: no length of the shipped adventure
// short of the whole loads, and each fails as a damaged file with nothing loaded.
TEST_P(ShippedAdventureCuts, EveryCutFailsAsDamaged) {
    const auto file = ShippedAdventure();
    if (!file) GTEST_SKIP() << "the default adventure is not built yet";
    ASSERT_TRUE(LoadAdventureBytes(*file));
    std::vector<size_t> unclean;
    for (size_t len = GetParam(); len < file->size(); len += kShares) {
        std::string problem;
        problem.reserve(64);  // the message is not memory the load held
        const Outcome out = Attempt(
            [&] { return LoadAdventureBytes(std::string_view(*file).substr(0, len), &problem); });
        if (out.loaded || !out.clean || problem != "the file is missing or damaged")
            unclean.push_back(len);
    }
    EXPECT_TRUE(unclean.empty()) << unclean.size() << " cuts misbehaved, the first at "
                                 << unclean.front();
}

INSTANTIATE_TEST_SUITE_P(Shares, ShippedAdventureCuts, AllShares());

// A flipped bit is refused unless the content is still exactly the shipped one (a flip in the
// packed body can move a back-reference within a run of equal bytes: such a file is not
// damaged). A refused file fails to load as a damaged one, with nothing loaded.
TEST_P(ShippedAdventureFlips, TheShippedAdventureFlippedIsRefusedUnlessItsContentIsIntact) {
    const auto file = ShippedAdventure();
    if (!file) GTEST_SKIP() << "the default adventure is not built yet";
    ASSERT_TRUE(LoadAdventureBytes(*file));
    std::string content;
    ASSERT_TRUE(UnpackContainer(*file, content));
    size_t refused = 0;
    const auto bits = SeededBits(*file, 2000, 16);
    for (size_t i = 0; i < bits.size(); ++i) {
        if (!Mine(i)) continue;
        const size_t bit = bits[i];
        const std::string damaged = FlipBit(*file, bit);
        std::string back;
        if (UnpackContainer(damaged, back)) {
            EXPECT_EQ(back, content) << "bit " << bit;  // the content loads as the shipped one
            continue;
        }
        ++refused;
        std::string problem;
        problem.reserve(64);  // the message is not memory the load held
        const Outcome out = Attempt([&] { return LoadAdventureBytes(damaged, &problem); });
        EXPECT_FALSE(out.loaded) << "bit " << bit;
        EXPECT_TRUE(out.clean) << "bit " << bit;
        EXPECT_EQ(problem, "the file is missing or damaged") << "bit " << bit;
    }
    EXPECT_GT(refused, 500u / kShares) << "a good share of the flips change the content";
}
INSTANTIATE_TEST_SUITE_P(Shares, ShippedAdventureFlips, AllShares());

namespace {

// Where in the adventure's plain content a damaged byte can matter: everything but the title
// picture's pixels, which take any value. Positions count from the start of the content.
class AdventureRecordPositions {
  public:
    explicit AdventureRecordPositions(const std::string& content) : size_(content.size()) {
        MemoryStream in(content);
        LevelSet header;
        if (!header.Load(in) || header.version != LevelSet::kVersion) return;
        // The picture ends one byte (the level select flag) before the levels.
        pictureEnd_ = size_t(in.tellg()) - 1;
        pictureStart_ = pictureEnd_ - size_t(kTitleWidth) * kTitleHeight;
    }
    bool Found() const { return pictureEnd_ != 0; }
    // The n-th position outside the picture.
    size_t At(size_t n) const { return n < pictureStart_ ? n : n + (pictureEnd_ - pictureStart_); }
    size_t Count() const { return size_ - (pictureEnd_ - pictureStart_); }

  private:
    size_t size_;
    size_t pictureStart_ = 0;
    size_t pictureEnd_ = 0;
};

}  // namespace

// The records themselves, damaged behind the container's back: thousands of seeded cuts and bit
// flips of the plain content go straight to the record loader, which loads all four levels or
// fails with none, holding no memory after a failure and a bounded amount after a success (its
// counts are limited by the bytes left to read, and every list is charged to the load).
class DamagedAdventureRecords : public DamagedFiles, public Shared {
  protected:
    void SetUp() override {
        DamagedFiles::SetUp();
        const auto file = ShippedAdventure();
        if (!file) GTEST_SKIP() << "the default adventure is not built yet";
        ASSERT_TRUE(UnpackContainer(*file, content));
        where.emplace(content);
        ASSERT_TRUE(where->Found());
        ASSERT_TRUE(AttemptRecords(content).loaded);
    }
    // Loads a damaged copy; true when it loaded.
    bool Check(const std::string& damaged, const char* what, size_t at) {
        constexpr size_t kMostHeld = 64u << 20;
        const Outcome out = AttemptRecords(damaged);
        EXPECT_TRUE(out.clean) << what << " " << at;
        EXPECT_LE(out.heldBytes, kMostHeld) << what << " " << at;
        return out.loaded;
    }
    std::string content;
    std::optional<AdventureRecordPositions> where;
};

TEST_P(DamagedAdventureRecords, CutShortTheyFail) {
    const auto positions = SeededPositions(where->Count(), 1000, 23);
    for (size_t i = 0; i < positions.size(); ++i) {
        if (!Mine(i)) continue;
        const size_t len = where->At(positions[i]);
        EXPECT_FALSE(Check(content.substr(0, len), "cut at", len));
    }
}

TEST_P(DamagedAdventureRecords, FlippedTheyLoadOrFailCleanly) {
    size_t loaded = 0;
    const auto positions = SeededPositions(where->Count() * 8, 2000, 29);
    for (size_t i = 0; i < positions.size(); ++i) {
        if (!Mine(i)) continue;
        const size_t n = positions[i];
        const size_t bit = where->At(n / 8) * 8 + n % 8;
        if (Check(FlipBit(content, bit), "bit", bit)) ++loaded;
    }
    // Some flips land in a number or a name any value of which loads; most are refused.
    EXPECT_GT(loaded, 0u);
    EXPECT_LT(loaded, 1000u / kShares);
}
INSTANTIATE_TEST_SUITE_P(Shares, DamagedAdventureRecords, AllShares());

// A profile, cut at every length and flipped at 1000 seeded bits, never loads damaged: the
// container refuses every change to its content. Its plain record, cut at every length and flipped
// at every bit, loads or fails, and what it loads keeps the names' limits and the volumes' range.
TEST_F(DamagedFiles, AProfileCutOrFlipped) {
    Profile bob;
    bob.name = "Bob";
    bob.AccessFor("Duzadazu").levelPasswords = {"alpha", "beta", "", ""};
    bob.AccessFor("Other").editCodes = {1, 2, 3, 4};
    ASSERT_TRUE(SaveProfile(bob, dir.Path()));
    const std::string path = *ProfilePath("Bob", dir.Path());
    std::string file;
    ASSERT_TRUE(ReadWholeFile(path, file, kMaxContainerBytes));
    std::string content;
    ASSERT_TRUE(UnpackContainer(file, content));
    // Refused and the target untouched, or loaded from exactly the saved content.
    const auto clean = [&](const std::string& damaged) {
        Profile target;
        if (!WriteWholeFile(path, damaged)) return false;
        const bool loaded = LoadProfile(target, "Bob", dir.Path());
        std::string back;
        return loaded ? UnpackContainer(damaged, back) && back == content &&
                            target.adventures == bob.adventures
                      : target.name == "Anonymous";
    };
    for (size_t len = 0; len < file.size(); ++len) {
        ASSERT_TRUE(WriteWholeFile(path, file.substr(0, len)));
        Profile target;
        EXPECT_FALSE(LoadProfile(target, "Bob", dir.Path())) << len;
    }
    for (size_t bit : SeededBits(file, 1000, 7)) EXPECT_TRUE(clean(FlipBit(file, bit))) << bit;

    const auto sane = [](const std::string& plain) {
        MemoryStream in(plain);
        Profile loaded;
        if (!loaded.Load(in)) return true;
        bool ok = loaded.name.size() <= record_limits::kMaxNameLength;
        for (const auto& a : loaded.adventures)
            ok = ok && a.adventureName.size() <= record_limits::kMaxNameLength;
        for (int32_t volume : {loaded.musicVolume, loaded.effectsVolume, loaded.footstepsVolume})
            ok = ok && volume >= 0 && volume <= 100;
        return ok;
    };
    for (size_t len = 0; len <= content.size(); ++len)
        EXPECT_TRUE(sane(content.substr(0, len))) << "cut at " << len;
    for (size_t bit = 0; bit < content.size() * 8; ++bit)
        EXPECT_TRUE(sane(FlipBit(content, bit))) << "bit " << bit;
}

// The audio settings, cut at every length and flipped at 3000 seeded bits: the record loads or
// fails, and what it loads stays within the names' limit.
TEST_F(DamagedFiles, TheAudioSettingsCutOrFlipped) {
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

namespace {

// The most memory the process has held so far, in bytes.
uint64_t PeakMemory() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return uint64_t(usage.ru_maxrss) * 1024;
}

// One file the game reads and the reader it goes through: `refused` reads the file at `path`
// and tells whether the reader refused it cleanly, leaving what it would have loaded as it was.
struct GameFileReader {
    const char* what;
    const char* file;
    bool (*refused)(const std::string& path);
};

bool ProfileRefused(const std::string& path) {
    Profile target;
    const std::string folder = fs::path(path).parent_path().string();
    return !LoadProfile(target, "Bob", folder) && target.name == "Anonymous";
}

bool AdventureRefused(const std::string& path) {
    std::string problem;
    return !LoadAdventure(path, &problem) && NothingLoaded() && !problem.empty();
}

// The settings are read from the game folder, the current folder.
bool AudioSettingsRefused(const std::string& path) {
    const fs::path before = fs::current_path();
    fs::current_path(fs::path(path).parent_path());
    const AudioConfig saved = TheAudioConfig;
    TheAudioConfig.digitalDriver = 4;
    LoadAudioConfig();
    const bool refused = TheAudioConfig.digitalDriver == kAutodetectDriver;
    TheAudioConfig = saved;
    fs::current_path(before);
    return refused;
}

bool ManifestRefused(const std::string& path) {
    const std::string folder = fs::path(path).parent_path().string();
    return CheckAgainstManifest("sound.dat", folder) == ManifestCheck::Unlisted;
}

// A datafile the manifest lists is read whole to compare it with its line.
bool ListedDatafileRefused(const std::string& path) {
    const std::string folder = fs::path(path).parent_path().string();
    WriteWholeFile(folder + "/" + kManifestFile, ManifestLine("sound.dat", "samples"));
    return CheckAgainstManifest("sound.dat", folder) == ManifestCheck::Differs;
}

bool UnsavedNoteRefused(const std::string& path) {
    return !TakeUnsavedProfileNote(path);
}

bool ContainerHeaderRefused(const std::string& path) {
    return !ContainerHeaderValue(path);
}

bool ReplayRefused(const std::string& path) {
    std::vector<ReplayStep> steps;
    std::string error;
    return !ReadReplay(path, steps, error) && steps.empty() &&
           error.find(path + ": cannot be read (") == 0;
}

// A splash picture that can't be read is left out.
bool SplashRefused(const std::string& path) {
    return !ReadSplashFile(path);
}

constexpr GameFileReader kGameFileReaders[] = {
    {"profile", "Bob.kvprf", ProfileRefused},
    {"adventure", "Duzadazu.kvls", AdventureRefused},
    {"audio settings", "kvaudio.cfg", AudioSettingsRefused},
    {"datafile list", "datafiles.sum", ManifestRefused},
    {"listed datafile", "sound.dat", ListedDatafileRefused},
    {"unsaved profile note", "kvunsaved.txt", UnsavedNoteRefused},
    {"adventure header in a file list", "Other.kvls", ContainerHeaderRefused},
    {"recording", "level1.kvr", ReplayRefused},
    {"splash picture", "kvsplash.bmp", SplashRefused},
};

// The objects of each datafile are dealt round several cases that run side by side.
constexpr size_t kDatafileCutShares = 4;

class ShippedDatafileCuts : public ::testing::TestWithParam<std::tuple<GameDatafile, size_t>> {
  protected:
    void SetUp() override {
        const char* home = std::getenv("KORVASTE_HOME");
        if (home == nullptr || !ReadWholeFile((fs::path(home) / Info().fileName).string(), file,
                                              datafile_format::kMaxFileBytes))
            GTEST_SKIP() << "the game folder is not built yet";
        ASSERT_EQ(DatafileFault(file, Info().password), "");
        ASSERT_TRUE(DatafileContent(file, Info().password, content));
    }
    const DatafileInfo& Info() const { return Datafile(std::get<0>(GetParam())); }
    size_t Share() const { return std::get<1>(GetParam()); }
    std::string file;
    std::string content;
};

}  // namespace

// Every file the game reads, as a pipe with no writer, a link to /dev/zero and a folder: each
// reader refuses it at once (a read that waited would end the test program) and holds on to
// nothing.
TEST_F(DamagedFiles, APipeADeviceOrAFolderInPlaceOfAnyFileIsRefusedAtOnce) {
    EndIfStuckAfter(120);
    const uint64_t before = PeakMemory();
    for (const auto& reader : kGameFileReaders) {
        for (const auto& hostile : kHostileKinds) {
            const std::string path = dir.File(reader.file);
            ASSERT_TRUE(PlaceHostile(path, hostile.kind)) << hostile.name;
            EXPECT_TRUE(reader.refused(path)) << reader.what << " as " << hostile.name;
            fs::remove_all(path);
        }
    }
    alarm(0);
    EXPECT_LT(PeakMemory() - before, uint64_t(64) << 20);
}

// Every file the game reads, as a sparse file of two gigabytes: each is refused by its size,
// before a byte of it is read, so the process never comes near holding it.
TEST_F(DamagedFiles, AFileFarLargerThanItsKindCanBeIsRefusedUnread) {
    ASSERT_GT(uint64_t(2) << 30, container_format::kMaxContainerBytes);
    const uint64_t before = PeakMemory();
    for (const auto& reader : kGameFileReaders) {
        const std::string path = dir.File(reader.file);
        ASSERT_TRUE(WriteWholeFile(path, "K"));
        fs::resize_file(path, uint64_t(2) << 30);
        EXPECT_TRUE(reader.refused(path)) << reader.what;
        fs::remove(path);
    }
    EXPECT_LT(PeakMemory() - before, uint64_t(64) << 20);
}

// The game's datafiles store their content as it is behind the magic, so a cut of the file is
// a cut of its content; a cut leaves the objects before it whole and ends inside one object.
// Each object is therefore cut at every length behind the content's header (its count set to
// one), and a seeded sample of whole-file cuts goes through the check from the file's first
// byte and through the loader from the disk (in the first share).
TEST_P(ShippedDatafileCuts, EveryCutIsRefusedBeforeTheLibraryReadsIt) {
    const std::vector<size_t> ends = DatafileObjectEnds(content);
    ASSERT_FALSE(ends.empty());
    ASSERT_EQ(ends.back(), content.size());
    EXPECT_EQ(file.size(), content.size() + 4) << "stored as it is";
    std::vector<size_t> passed;
    for (size_t len = 0; len < 8 && Share() == 0; ++len)
        if (DatafileContentFault(std::string_view(content).substr(0, len)).empty())
            passed.push_back(len);
    size_t start = 8;  // "ALL." and the count
    for (size_t n = 0; n < ends.size(); start = ends[n++]) {
        if (n % kDatafileCutShares != Share()) continue;
        const size_t end = ends[n];
        std::string alone = "ALL.";
        alone += std::string("\0\0\0\1", 4);
        alone += content.substr(start, end - start);
        const std::string_view view = alone;
        ASSERT_EQ(DatafileContentFault(view), "") << "the object ending at " << end;
        for (size_t len = 8; len < alone.size(); ++len)
            if (DatafileContentFault(view.substr(0, len)).empty())
                passed.push_back(start + len - 8);
    }
    EXPECT_TRUE(passed.empty()) << passed.size() << " cuts of the content passed, the first at "
                                << passed.front();
    if (Share() != 0) return;

    std::vector<size_t> cuts = {0, 1, 3, 4, 5, 8, 16, 1000, file.size() - 1};
    for (size_t at : SeededPositions(file.size(), 8, 41)) cuts.push_back(at);
    ScratchFolder scratch;
    const std::string path = scratch.File("cut.dat");
    for (size_t n = 0; n < cuts.size(); ++n) {
        const std::string cut = file.substr(0, cuts[n]);
        EXPECT_NE(DatafileFault(cut, Info().password), "") << "cut at " << cuts[n];
        if (n % 6 != 0) continue;
        ASSERT_TRUE(WriteWholeFile(path, cut));
        EXPECT_EQ(LoadCheckedDatafile(path, Info().password), nullptr) << "cut at " << cuts[n];
    }
}

INSTANTIATE_TEST_SUITE_P(
    Shipped, ShippedDatafileCuts,
    ::testing::Combine(::testing::Values(GameDatafile::LoadingScreen, GameDatafile::Graphics,
                                         GameDatafile::Sound, GameDatafile::Music,
                                         GameDatafile::Help, GameDatafile::TileSet,
                                         GameDatafile::Character),
                       ::testing::Range<size_t>(0, kDatafileCutShares)),
    [](const auto& info) {
        return fs::path(Datafile(std::get<0>(info.param)).fileName).stem().string() + "_" +
               std::to_string(std::get<1>(info.param));
    });
