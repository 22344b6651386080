// Reading the files the game is handed: only regular files (links followed), nothing that
// would block or never end, nothing larger than the caller's bound.

#include "platform/RegularFile.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "support/HostileFiles.h"
#include "support/ScratchFolder.h"

using testing_support::EndIfStuckAfter;
using testing_support::kHostileKinds;
using testing_support::PlaceHostile;
using testing_support::ScratchFolder;
using Outcome = FileRead::Outcome;

namespace {

class RegularFileTest : public ::testing::Test {
  protected:
    void SetUp() override {
        EndIfStuckAfter(60);
        std::ofstream(dir.File("ten"), std::ios::binary) << "0123456789";
    }
    void TearDown() override { alarm(0); }
    ScratchFolder dir;
};

}  // namespace

TEST_F(RegularFileTest, ARegularFileOrALinkToOneIsReadWithinItsBound) {
    ASSERT_EQ(symlink(dir.File("ten").c_str(), dir.File("link").c_str()), 0);
    ASSERT_EQ(symlink(dir.File("gone").c_str(), dir.File("dangling").c_str()), 0);
    ASSERT_EQ(symlink(dir.File("loop").c_str(), dir.File("loop").c_str()), 0);
    const struct {
        const char* name;
        uint64_t most;
        Outcome want;
        const char* bytes;
    } cases[] = {
        {"ten", 10, Outcome::Read, "0123456789"}, {"link", 100, Outcome::Read, "0123456789"},
        {"ten", 9, Outcome::TooLarge, ""},        {"missing", 10, Outcome::Missing, ""},
        {"dangling", 10, Outcome::Missing, ""},   {"ten/below", 10, Outcome::Missing, ""},
        {"loop", 10, Outcome::Missing, ""},
    };
    for (const auto& c : cases) {
        std::string bytes = "left over";
        const FileRead read = ReadWholeFile(dir.File(c.name), bytes, c.most);
        EXPECT_EQ(read.What(), c.want) << c.name << " " << c.most;
        EXPECT_EQ(bool(read), c.want == Outcome::Read) << c.name;
        EXPECT_EQ(bytes, c.bytes) << c.name << " " << c.most;
    }
}

// A pipe without a writer, an endless device behind a link and a folder: each refused at once,
// the whole file or only its start, without a byte read.
TEST_F(RegularFileTest, APipeADeviceOrAFolderIsRefusedWithoutWaiting) {
    for (const auto& hostile : kHostileKinds) {
        const std::string path = dir.File("hostile");
        ASSERT_TRUE(PlaceHostile(path, hostile.kind)) << hostile.name;
        std::string bytes;
        const FileRead whole = ReadWholeFile(path, bytes, 1u << 20);
        EXPECT_EQ(whole.What(), Outcome::NotAFile) << hostile.name;
        EXPECT_STREQ(whole.Problem(), "it is a pipe, a device or a folder, not a file");
        EXPECT_EQ(ReadFileStart(path, bytes, 8).What(), Outcome::NotAFile) << hostile.name;
        EXPECT_TRUE(bytes.empty()) << hostile.name;
        EXPECT_FALSE(IsRegularFile(path)) << hostile.name;
    }
    EXPECT_TRUE(IsRegularFile(dir.File("ten")));
}

// The size is looked at before anything is read: a sparse file of a gigabyte costs nothing.
TEST_F(RegularFileTest, AFileLargerThanTheBoundIsRefusedBeforeItIsRead) {
    std::filesystem::resize_file(dir.File("ten"), uint64_t(1) << 30);
    std::string bytes;
    const FileRead read = ReadWholeFile(dir.File("ten"), bytes, 16u << 20);
    EXPECT_EQ(read.What(), Outcome::TooLarge);
    EXPECT_STREQ(read.Problem(), "the file is larger than a file of its kind can be");
    EXPECT_LT(bytes.capacity(), 1u << 20);
}

// A file under /proc states a size of 0 whatever it holds, as a file that grows while it is read
// outgrows the size it stated: what is read measures it. It is read whole up to the bound and
// refused one byte past it, never cut at the bound or at its stated size and taken as whole.
TEST_F(RegularFileTest, AFileLongerThanItsStatedSizeIsMeasuredByWhatIsRead) {
    const std::string path = "/proc/self/cmdline";
    ASSERT_EQ(std::filesystem::file_size(path), 0u);
    std::ifstream in(path, std::ios::binary);
    const std::string held{std::istreambuf_iterator<char>(in), {}};
    ASSERT_GT(held.size(), 1u);
    const struct {
        uint64_t most;
        Outcome want;
        std::string bytes;
    } cases[] = {{held.size(), Outcome::Read, held}, {held.size() - 1, Outcome::TooLarge, ""}};
    for (const auto& c : cases) {
        std::string bytes;
        EXPECT_EQ(ReadWholeFile(path, bytes, c.most).What(), c.want) << c.most;
        EXPECT_EQ(bytes, c.bytes) << c.most;
    }
}

TEST_F(RegularFileTest, TheStartOfAFileIsReadUpToTheCount) {
    const struct {
        uint64_t count;
        const char* want;
    } cases[] = {{4, "0123"}, {10, "0123456789"}, {64, "0123456789"}, {0, ""}};
    for (const auto& c : cases) {
        std::string bytes;
        EXPECT_TRUE(ReadFileStart(dir.File("ten"), bytes, c.count)) << c.count;
        EXPECT_EQ(bytes, c.want) << c.count;
    }
}
