#include "base/records/DatafileManifest.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/ReplaceFile.h"
#include "support/ScratchFolder.h"

using testing_support::ScratchFolder;

TEST(DatafileManifest, ALineIsNameSizeAndCrc) {
    EXPECT_EQ(ManifestLine("kvdemo.dat", "123456789"), "kvdemo.dat 9 cbf43926\n");
    EXPECT_EQ(ManifestLine("tileset/a.dat", ""), "tileset/a.dat 0 00000000\n");
}

// Only a file with exactly the listed bytes passes: cut short, grown, changed in one bit,
// unlisted, missing, or with no manifest at all, it never reaches the library's loader.
TEST(DatafileManifest, OnlyTheListedBytesPass) {
    ScratchFolder dir;
    const std::string good = "a datafile's bytes";
    ASSERT_TRUE(WriteWholeFile(dir.File("sound.dat"), good));
    EXPECT_FALSE(DatafileMatchesManifest("sound.dat", dir.Path())) << "no manifest";
    ASSERT_TRUE(WriteWholeFile(dir.File(kManifestFile),
                               ManifestLine("kvdemo.dat", "x") + ManifestLine("sound.dat", good)));
    EXPECT_TRUE(DatafileMatchesManifest("sound.dat", dir.Path()));
    EXPECT_FALSE(DatafileMatchesManifest("kvdemo.dat", dir.Path())) << "listed but missing";
    EXPECT_FALSE(DatafileMatchesManifest("kvmidi.dat", dir.Path())) << "not listed";

    std::string flipped = good;
    flipped[3] = char(flipped[3] ^ 0x10);
    for (const std::string& damaged : {good.substr(0, 12), good + "!", flipped, std::string()}) {
        ASSERT_TRUE(WriteWholeFile(dir.File("sound.dat"), damaged));
        EXPECT_FALSE(DatafileMatchesManifest("sound.dat", dir.Path())) << damaged;
    }
}

// A file the data tool didn't write (a player's own tile set) is told apart from a damaged one.
TEST(DatafileManifest, UnlistedFilesAreToldApartFromDamagedOnes) {
    ScratchFolder dir;
    ASSERT_TRUE(WriteWholeFile(dir.File("own.dat"), "a player's tiles"));
    EXPECT_EQ(CheckAgainstManifest("own.dat", dir.Path()), ManifestCheck::Unlisted)
        << "no manifest";
    ASSERT_TRUE(WriteWholeFile(dir.File(kManifestFile), ManifestLine("chr.dat", "frames")));
    EXPECT_EQ(CheckAgainstManifest("own.dat", dir.Path()), ManifestCheck::Unlisted);
    EXPECT_EQ(CheckAgainstManifest("chr.dat", dir.Path()), ManifestCheck::Differs) << "missing";
    ASSERT_TRUE(WriteWholeFile(dir.File("chr.dat"), "frames"));
    EXPECT_EQ(CheckAgainstManifest("chr.dat", dir.Path()), ManifestCheck::Matches);
}

// The manifest itself is whole only when every line has the data tool's shape and every file
// asked for has its line: one cut short or changed by hand is named as the damaged file.
TEST(DatafileManifest, AManifestIsWholeOnlyWithEveryLineInShape) {
    ScratchFolder dir;
    const std::vector<std::string> wanted{"kvdemo.dat", "tileset/MainTileSet.dat"};
    const std::string whole = ManifestLine("kvdemo.dat", "x") +
                              ManifestLine("tileset/MainTileSet.dat", "tiles") +
                              ManifestLine("kvmidi.dat", "tune");
    EXPECT_FALSE(ManifestListsAll(wanted, dir.Path())) << "no manifest";
    ASSERT_TRUE(WriteWholeFile(dir.File(kManifestFile), whole));
    EXPECT_TRUE(ManifestListsAll(wanted, dir.Path()));
    EXPECT_TRUE(ManifestListsAll({}, dir.Path()));

    const struct {
        const char* what;
        std::string bytes;
    } damaged[] = {
        {"empty", ""},
        {"cut in a line", whole.substr(0, whole.size() - 4)},
        {"a line missing", ManifestLine("kvdemo.dat", "x")},
        {"size not a number", "kvdemo.dat 1x 0000000a\ntileset/MainTileSet.dat 5 0000000b\n"},
        {"short check value", "kvdemo.dat 1 0a\ntileset/MainTileSet.dat 5 0000000b\n"},
        {"a field too many", "kvdemo.dat 1 0000000a z\ntileset/MainTileSet.dat 5 0000000b\n"},
        {"a blank line", whole + "\n"},
        {"not text", std::string("\x00\x01\x02\n", 4)},
    };
    for (const auto& c : damaged) {
        ASSERT_TRUE(WriteWholeFile(dir.File(kManifestFile), c.bytes));
        EXPECT_FALSE(ManifestListsAll(wanted, dir.Path())) << c.what;
    }
}
