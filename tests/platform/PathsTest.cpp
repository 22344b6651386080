/*
 * Tests the path helpers: JoinPath adds a slash only when the folder lacks one and drops an empty
 * folder, DriveList gives only the root, and FindFileNoCase finds a name in a folder whatever its
 * letter case. The lookup fixture builds its files in a new temporary folder for each test and
 * removes that folder afterwards.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/Paths.h"
#include "platform/TempFile.h"

TEST(Paths, JoinPath) {
    struct Case {
        const char *folder, *name, *want;
    };
    const Case cases[] = {
        {"levelset", "Duzadazu.kvls", "levelset/Duzadazu.kvls"},
        {"levelset/", "a", "levelset/a"},
        {"", "kvaudio.cfg", "kvaudio.cfg"},
        {"/", "tmp", "/tmp"},
    };
    for (const auto& c : cases) EXPECT_EQ(JoinPath(c.folder, c.name), c.want) << c.folder;
}

TEST(Paths, DriveListIsTheRoot) {
    EXPECT_EQ(DriveList(), std::vector<std::string>{"/"});
}

class FindFileNoCaseTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The random seed and the fixture's address make the folder name differ across runs and
        // instances.
        folder_ =
            std::filesystem::path(TempFolder()) /
            ("korvaste-paths-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
             "-" + std::to_string(reinterpret_cast<uintptr_t>(this)));
        std::filesystem::create_directories(folder_);
        // Mixed.DAT and mixed.dat can only coexist on a case-sensitive filesystem, which the
        // exact-spelling cases need.
        for (const char* name : {"MainTileSet.dat", "chr.dat", "Mixed.DAT", "mixed.dat"})
            std::ofstream(folder_ / name) << "x";
    }
    void TearDown() override { std::filesystem::remove_all(folder_); }
    std::filesystem::path folder_;
};

TEST_F(FindFileNoCaseTest, FindsWhateverTheCase) {
    const std::string f = folder_.string();
    struct Case {
        const char* asked;
        const char* found;  // nullptr: none
    };
    const Case cases[] = {
        {"maintileset.dat", "MainTileSet.dat"},
        {"MAINTILESET.DAT", "MainTileSet.dat"},
        {"CHR.dat", "chr.dat"},
        {"Mixed.DAT", "Mixed.DAT"},  // the exact spelling wins
        {"mixed.dat", "mixed.dat"},
        {"missing.dat", nullptr},
        {"", nullptr},
        {"../chr.dat", nullptr},  // a name, never a path
    };
    for (const auto& c : cases) {
        const auto got = FindFileNoCase(f, c.asked);
        if (c.found == nullptr) {
            EXPECT_FALSE(got.has_value()) << c.asked;
        } else {
            EXPECT_EQ(got, JoinPath(f, c.found)) << c.asked;
        }
    }
    // A folder that does not exist gives no value rather than an error.
    EXPECT_FALSE(FindFileNoCase(JoinPath(f, "nofolder"), "chr.dat").has_value());
}
