/*
 * Tests the profile record and the functions that store it as a file. The golden-byte tests fix
 * the exact layout, with the Bytes builder spelling out every field. The round-trip, check,
 * truncation and header tests push records through SaveToBytes and LoadFromBytes to show that
 * damaged input is refused. The ProfileFileTest fixture gives each file test its own "profiles"
 * folder inside a scratch folder. Those tests cover the container around the record,
 * case-insensitive matching of the name and file, failed saves that keep the old file, making the
 * folder, and names that would point outside it.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "base/ReplaceFile.h"
#include "base/records/FileContainer.h"
#include "platform/RegularFile.h"
#include "platform/scripted/RecordingFileSteps.h"
#include "settings/Profile.h"
#include "support/Bytes.h"
#include "support/ScratchFolder.h"

using container_format::kMaxContainerBytes;
using testing_support::Bytes;
using testing_support::Hex;
using testing_support::LoadFromBytes;
using testing_support::SaveToBytes;
using testing_support::ScratchFolder;

namespace {

// Two adventures, with most options set away from their defaults, so a load that drops or swaps a
// member shows up. The first adventure has empty passwords, negative and large edit codes and set
// spare fields. The second is default except for its last password.
Profile TwoAdventures() {
    Profile p;
    p.name = "Bob";
    AdventureAccess a;
    a.adventureName = "Duzadazu";
    a.levelPasswords = {"alpha", "", "gamma", ""};
    a.editCodes = {11, 0, -3, 400000};
    a.spareFlag = 7;
    a.spareValue1 = -1;
    a.spareValue2 = 99;
    AdventureAccess b;
    b.adventureName = "Second";
    b.levelPasswords[3] = "last";
    p.adventures = {a, b};
    p.musicOn = 0;
    p.showObjectNames = 1;
    p.musicVolume = 12;
    p.footstepsVolume = 90;
    return p;
}

// Compares member by member with EXPECT, so every member that differs is reported and not only the
// first; the adventures are compared as whole vectors.
void ExpectSameProfile(const Profile& a, const Profile& b) {
    EXPECT_EQ(a.name, b.name);
    EXPECT_EQ(a.adventures, b.adventures);
    EXPECT_EQ(a.musicOn, b.musicOn);
    EXPECT_EQ(a.effectsOn, b.effectsOn);
    EXPECT_EQ(a.footstepsOn, b.footstepsOn);
    EXPECT_EQ(a.showObjectNames, b.showObjectNames);
    EXPECT_EQ(a.musicVolume, b.musicVolume);
    EXPECT_EQ(a.effectsVolume, b.effectsVolume);
    EXPECT_EQ(a.footstepsVolume, b.footstepsVolume);
}

// The byte offset of the first occurrence of `what` in the saved record.
size_t Find(const std::string& bytes, const std::string& what) {
    // The searched strings each occur once in TwoAdventures' record. A miss is recorded as a
    // failure, but npos is still returned.
    const size_t at = bytes.find(what);
    EXPECT_NE(at, std::string::npos) << what;
    return at;
}

}  // namespace

// The options of a default profile as stored: music, effects, object names, footsteps, volumes.
const std::string kDefaultOptions = Bytes().U8(1).U8(1).U8(0).U8(1).I32(50).I32(100).I32(100);

// Tag "KVPr" (stored reversed by Bytes::Tag), version 0, the check, adventure count 0, the default
// name with its terminating zero, then the options. The check value is fixed here because a
// changed formula would make existing files fail to load.
TEST(Profile, DefaultProfileGoldenBytes) {
    const Profile p;
    EXPECT_EQ(p.Check(), 0xB30E734Au) << "stored files depend on the check formula";
    const std::string expected = Bytes()
                                     .Tag("KVPr")
                                     .I16(0)
                                     .I32(int32_t(0xB30E734Au))
                                     .I32(0)
                                     .Str("Anonymous")
                                     .Raw(kDefaultOptions);
    EXPECT_EQ(Hex(SaveToBytes(p)), Hex(expected));
}

// The expected check is taken from p.Check(), so this test fixes the layout and not the formula.
// Note that the adventure name follows its four levels, and that the spare flag takes one byte
// while the two spare values take four each.
TEST(Profile, AccessRecordGoldenBytes) {
    Profile p;
    p.name = "A";
    AdventureAccess& a = p.AccessFor("Adv");
    a.editCodes = {1, 2, 3, 4};
    a.levelPasswords = {"p", "", "", "q"};
    a.spareFlag = 5;
    a.spareValue1 = 6;
    a.spareValue2 = 7;
    // Each level: edit code, then password; then the name and the spare fields.
    const std::string expected = Bytes()
                                     .Tag("KVPr")
                                     .I16(0)
                                     .I32(int32_t(p.Check()))
                                     .I32(1)
                                     .Str("A")
                                     .I32(1)
                                     .Str("p")
                                     .I32(2)
                                     .Str("")
                                     .I32(3)
                                     .Str("")
                                     .I32(4)
                                     .Str("q")
                                     .Str("Adv")
                                     .U8(5)
                                     .I32(6)
                                     .I32(7)
                                     .Raw(kDefaultOptions);
    EXPECT_EQ(Hex(SaveToBytes(p)), Hex(expected));
}

// Load must give back every member that TwoAdventures sets, including both adventures in their
// order.
TEST(Profile, RoundTripKeepsEveryMember) {
    const Profile p = TwoAdventures();
    Profile back;
    ASSERT_TRUE(LoadFromBytes(back, SaveToBytes(p)));
    ExpectSameProfile(back, p);
}

// Each case flips bit 0x20 of one byte, which turns 'a' into 'A' and 'B' into 'b', so the check
// must tell letter case apart even where name matching ignores it. The edit code case hits the low
// byte of 11 just before "alpha", turning it into 43. "Duzadazu" + 9 skips its 8 letters and the
// zero to reach the spare flag.
TEST(Profile, CheckCoversNamesPasswordsAndCodesOnly) {
    const std::string bytes = SaveToBytes(TwoAdventures());
    struct Case {
        const char* what;
        size_t offset;
        bool loads;
    };
    // The record ends with three 4-byte volumes, so size - 12 is the low byte of the music volume.
    // That byte goes from 12 to 44 and stays inside 0-100, so clamping can't hide the change. The
    // byte before it is the footsteps switch.
    const size_t tail = bytes.size() - 12;  // the three volumes
    const Case cases[] = {
        {"password byte", Find(bytes, "alpha"), false},
        {"adventure name byte", Find(bytes, "Second"), false},
        {"player name byte", Find(bytes, "Bob"), false},
        {"edit code byte", Find(bytes, "alpha") - 4, false},
        {"spare flag", Find(bytes, "Duzadazu") + 9, true},
        {"music volume", tail, true},
        {"footsteps switch", tail - 1, true},
    };
    for (const auto& c : cases) {
        std::string changed = bytes;
        changed[c.offset] = char(changed[c.offset] ^ 0x20);
        Profile back;
        EXPECT_EQ(LoadFromBytes(back, changed), c.loads) << c.what;
    }
}

// Load must see the whole record, the options at the end included; even length 0 fails.
TEST(Profile, EveryProperPrefixFailsToLoad) {
    const std::string bytes = SaveToBytes(TwoAdventures());
    for (size_t len = 0; len < bytes.size(); ++len) {
        Profile back;
        EXPECT_FALSE(LoadFromBytes(back, bytes.substr(0, len))) << len;
    }
}

// Each case loads into a TwoAdventures profile, so a success that leaves it alone keeps both
// adventures. Worked offsets: substr(6) drops the tag and version (4 + 2). Offset 24 is 4 + 2 + 4
// + 4 header bytes plus "Anonymous" and its zero (10), which is where the options start. A
// negative version with nothing after it reports success and changes nothing.
TEST(Profile, HeaderCases) {
    const Profile defaults;
    const std::string good = SaveToBytes(defaults);
    const struct {
        const char* what;
        std::string bytes;
        bool loads;
    } cases[] = {
        {"newer version", Bytes().Tag("KVPr").I16(1).Raw(good.substr(6)), false},
        {"other tag", Bytes().Tag("KVPx").Raw(good.substr(4)), false},
        {"negative version", Bytes().Tag("KVPr").I16(-1), true},
        {"enormous count",
         Bytes().Tag("KVPr").I16(0).I32(0).I32(0x7FFFFFFF).Str("Anonymous").Raw(good.substr(24)),
         false},
        {"negative count", Bytes().Tag("KVPr").I16(0).I32(0).I32(-1).Str("Anonymous"), false},
    };
    for (const auto& c : cases) {
        Profile p = TwoAdventures();
        EXPECT_EQ(LoadFromBytes(p, c.bytes), c.loads) << c.what;
        if (c.loads) {
            EXPECT_EQ(p.adventures.size(), 2u) << c.what << ": left unchanged";
        }
    }
}

// Loading replaces the adventure list and doesn't merge it: a stored count of 0 leaves none.
TEST(Profile, CountZeroEmptiesTheAdventures) {
    Profile none;
    none.name = "Bob";
    Profile p = TwoAdventures();
    ASSERT_TRUE(LoadFromBytes(p, SaveToBytes(none)));
    EXPECT_TRUE(p.adventures.empty());
}

// AccessFor finds an entry whose name matches without regard to case. Otherwise it appends one
// entry named as asked, with empty passwords and zero codes and spares. Asking again in another
// case finds that entry, so the list doesn't grow.
TEST(Profile, AccessForMatchesIgnoringCaseAndAppendsOnce) {
    Profile p;
    p.adventures.resize(1);
    p.adventures[0].adventureName = "DUZADAZU";
    EXPECT_EQ(&p.AccessFor("Duzadazu"), &p.adventures[0]);
    AdventureAccess& other = p.AccessFor("Other");
    EXPECT_EQ(p.adventures.size(), 2u);
    EXPECT_EQ(other.adventureName, "Other");
    EXPECT_EQ(other, (AdventureAccess{"Other", {}, {0, 0, 0, 0}, 0, 0, 0}));
    EXPECT_EQ(&p.AccessFor("other"), &p.adventures[1]);
    EXPECT_EQ(p.adventures.size(), 2u);
}

// Empty names, "..", either slash, control characters and absolute paths give no path; spaces and
// '#' are allowed. The second argument is the folder, joined with "/" and given the ".kvprf"
// extension.
TEST(ProfilePath, NamesCannotLeaveTheFolder) {
    const struct {
        const char* name;
        bool allowed;
    } cases[] = {
        {"Bob", true},        {"Mary Jane", true},    {"..", false},  {"x#y", true},
        {"", false},          {"../Bob", false},      {"a/b", false}, {"a\\b", false},
        {"tab\there", false}, {"/etc/passwd", false},
    };
    for (const auto& c : cases) EXPECT_EQ(ProfilePath(c.name).has_value(), c.allowed) << c.name;
    EXPECT_EQ(*ProfilePath("Bob", "p"), "p/Bob.kvprf");
}

// dir is declared before folder, so the scratch folder exists when folder is built from it. SetUp
// makes the profiles folder before each test.
class ProfileFileTest : public ::testing::Test {
  protected:
    ScratchFolder dir;
    std::string folder = dir.File("profiles");
    void SetUp() override { std::filesystem::create_directory(folder); }
};

// The profile file is a container. Unpacking it gives the record bytes followed by an "end" mark.
TEST_F(ProfileFileTest, SaveAndLoadThroughTheContainer) {
    const Profile p = TwoAdventures();
    ASSERT_TRUE(SaveProfile(p, folder));
    const std::string file = folder + "/Bob.kvprf";
    ASSERT_TRUE(std::filesystem::exists(file));
    std::string plain;
    ASSERT_TRUE(LoadContainerFile(file, dir.File("plain")));
    ASSERT_TRUE(ReadWholeFile(dir.File("plain"), plain, kMaxContainerBytes));
    EXPECT_EQ(plain, SaveToBytes(p) + "end");
    Profile back;
    ASSERT_TRUE(LoadProfile(back, "Bob", folder));
    ExpectSameProfile(back, p);
}

// Each stored profile is saved under its own spelling and then renamed to Bob.kvprf. A load for
// "Bob" succeeds only if the stored name matches it ignoring case. On failure the target keeps its
// default name "Anonymous".
TEST_F(ProfileFileTest, TheStoredNameMustMatchIgnoringCase) {
    // A file named for Bob that holds another spelling, or another name.
    const struct {
        const char* stored;
        bool loads;
    } cases[] = {{"bob", true}, {"BOB", true}, {"Robert", false}};
    for (const auto& c : cases) {
        Profile stored = TwoAdventures();
        stored.name = c.stored;
        ASSERT_TRUE(SaveProfile(stored, folder));
        std::filesystem::rename(folder + "/" + c.stored + ".kvprf", folder + "/Bob.kvprf");
        Profile target;
        EXPECT_EQ(LoadProfile(target, "Bob", folder), c.loads) << c.stored;
        EXPECT_EQ(target.name, c.loads ? c.stored : "Anonymous");
    }
}

// The file is saved as bob.kvprf, so finding it for "BOB" shows that the file lookup itself
// ignores case.
TEST_F(ProfileFileTest, AFileNamedInOtherCaseIsFound) {
    Profile stored = TwoAdventures();
    stored.name = "bob";
    ASSERT_TRUE(SaveProfile(stored, folder));
    Profile target;
    EXPECT_TRUE(LoadProfile(target, "BOB", folder));
    EXPECT_EQ(target.name, "bob");
}

// The container is cut at every length. A load either gives the full profile (the cut removed only
// the end mark) or fails and leaves a default target untouched.
TEST_F(ProfileFileTest, DamagedFilesFailAndLeaveTheTarget) {
    const std::string file = folder + "/Bob.kvprf";
    ASSERT_TRUE(SaveProfile(TwoAdventures(), folder));
    std::string container;
    ASSERT_TRUE(ReadWholeFile(file, container, kMaxContainerBytes));
    for (size_t len = 0; len < container.size(); ++len) {
        ASSERT_TRUE(WriteWholeFile(file, container.substr(0, len)));
        // The end mark may go without harm; any cut into the record fails and changes nothing.
        Profile target;
        if (LoadProfile(target, "Bob", folder)) {
            ExpectSameProfile(target, TwoAdventures());
        } else {
            ExpectSameProfile(target, Profile());
        }
    }
    EXPECT_FALSE(LoadProfile(CurrentProfile, "Nobody", folder));
}

// Three saves fail here: one into a folder whose parent is missing, one for a name with "../", and
// one where the step named "sync file" is made to fail while inUse is in scope. Afterwards the old
// bytes are intact and no temporary is left beside them.
TEST_F(ProfileFileTest, AFailedSaveKeepsTheOldFile) {
    const Profile p = TwoAdventures();
    ASSERT_TRUE(SaveProfile(p, folder));
    std::string before;
    ASSERT_TRUE(ReadWholeFile(folder + "/Bob.kvprf", before, kMaxContainerBytes));
    EXPECT_FALSE(SaveProfile(p, dir.File("missing/folder")));  // only the last folder is made
    Profile evil;
    evil.name = "../evil";
    EXPECT_FALSE(SaveProfile(evil, folder));
    EXPECT_FALSE(std::filesystem::exists(dir.File("evil.kvprf")));
    {
        // A new file that can't be flushed to disk never takes the old one's name.
        Profile changed = p;
        changed.musicVolume = 50;
        RecordingFileSteps steps;
        steps.failing = "sync file";
        ScopedFileSteps inUse(steps);
        EXPECT_FALSE(SaveProfile(changed, folder));
    }
    std::string after;
    ASSERT_TRUE(ReadWholeFile(folder + "/Bob.kvprf", after, kMaxContainerBytes));
    EXPECT_EQ(after, before);
    size_t files = 0;
    for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(folder)) ++files;
    EXPECT_EQ(files, 1u) << "no half-written file left beside it";
}

// A game folder without its profile folder gets one at the first save, so a new player's
// progress is kept; where no folder can be made, the save fails.
TEST_F(ProfileFileTest, AMissingProfileFolderIsMadeBeforeTheSave) {
    // A plain file sits where one case asks for a folder. The cases cover a new folder, an
    // existing one, a file in the way and a missing parent, since only the last folder level is
    // made.
    std::ofstream(dir.File("a file")) << "in the way";
    const struct {
        std::string folder;
        bool saves;
    } cases[] = {
        {dir.File("new profiles"), true},
        {folder, true},
        {dir.File("a file"), false},
        {dir.File("no parent/profiles"), false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(SaveProfile(TwoAdventures(), c.folder), c.saves) << c.folder;
        Profile back;
        EXPECT_EQ(LoadProfile(back, "Bob", c.folder), c.saves) << c.folder;
        EXPECT_EQ(std::filesystem::is_directory(c.folder), c.saves) << c.folder;
    }
}

// The second delete finds no file and must pass quietly. "../keep" must not reach a file outside
// the folder.
TEST_F(ProfileFileTest, DeleteRemovesTheFileAndIgnoresAMissingOne) {
    const Profile p = TwoAdventures();
    ASSERT_TRUE(SaveProfile(p, folder));
    DeleteProfileFile(p, folder);
    EXPECT_FALSE(std::filesystem::exists(folder + "/Bob.kvprf"));
    DeleteProfileFile(p, folder);
    Profile evil;
    evil.name = "../keep";
    ASSERT_TRUE(WriteWholeFile(dir.File("keep.kvprf"), "x"));
    DeleteProfileFile(evil, folder);
    EXPECT_TRUE(std::filesystem::exists(dir.File("keep.kvprf")));
}

// A volume outside 0-100 (a damaged or hand-made file) is brought into range on load, so the
// sound code never scales by it.
TEST(Profile, VolumesOutsideAPercentageAreClampedOnLoad) {
    // The INT32 extremes check that clamping compares the stored value directly, with no
    // arithmetic that could overflow.
    const struct {
        int32_t stored, loaded;
    } cases[] = {{-5, 0}, {0, 0}, {100, 100}, {101, 100}, {INT32_MAX, 100}, {INT32_MIN, 0}};
    for (const auto& c : cases) {
        Profile p;
        p.musicVolume = p.effectsVolume = p.footstepsVolume = c.stored;
        Profile back;
        ASSERT_TRUE(LoadFromBytes(back, SaveToBytes(p))) << c.stored;
        EXPECT_EQ(back.musicVolume, c.loaded) << c.stored;
        EXPECT_EQ(back.effectsVolume, c.loaded) << c.stored;
        EXPECT_EQ(back.footstepsVolume, c.loaded) << c.stored;
    }
}
