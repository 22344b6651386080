#include "base/records/DatafileManifest.h"

#include <gtest/gtest.h>

#include <string>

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
