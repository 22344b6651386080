// Replacing a file's contents so that the replacement lasts: the new bytes are on disk before
// they take the old name, and the name is on disk last. A step that fails before the rename
// keeps the old file and leaves no new one behind.

#include "base/ReplaceFile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/RegularFile.h"
#include "platform/scripted/RecordingFileSteps.h"
#include "support/ScratchFolder.h"

using testing_support::ScratchFolder;

namespace {

using Steps = std::vector<std::string>;

size_t EntriesIn(const std::string& folder) {
    size_t n = 0;
    for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(folder)) ++n;
    return n;
}

std::string ContentOf(const std::string& path) {
    std::string bytes;
    EXPECT_TRUE(ReadWholeFile(path, bytes, 1u << 20)) << path;
    return bytes;
}

TEST(ReplaceFile, WritesFlushesRenamesThenFlushesTheFolder) {
    ScratchFolder dir;
    const std::string path = dir.File("bob.kvprf");
    ASSERT_TRUE(WriteWholeFile(path, "old"));
    RecordingFileSteps files;
    ScopedFileSteps inUse(files);
    ASSERT_TRUE(ReplaceFileContents(path, "new"));
    EXPECT_EQ(files.steps,
              (Steps{"create", "write", "sync file", "close", "rename", "sync folder"}));
    EXPECT_EQ(ContentOf(path), "new");
    EXPECT_EQ(EntriesIn(dir.Path()), 1u);
}

TEST(ReplaceFile, AFailingStepIsReported) {
    const struct {
        const char* failing;
        Steps steps;
        const char* content;  // of the file afterwards
    } cases[] = {
        {"create", {"create"}, "old"},
        {"write", {"create", "write", "close", "remove"}, "old"},
        {"sync file", {"create", "write", "sync file", "close", "remove"}, "old"},
        {"close", {"create", "write", "sync file", "close", "remove"}, "old"},
        {"rename", {"create", "write", "sync file", "close", "rename", "remove"}, "old"},
        // Renamed, but the folder may still forget it: the save can't say it lasts.
        {"sync folder", {"create", "write", "sync file", "close", "rename", "sync folder"}, "new"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.failing);
        ScratchFolder dir;
        const std::string path = dir.File("bob.kvprf");
        ASSERT_TRUE(WriteWholeFile(path, "old"));
        RecordingFileSteps files;
        files.failing = c.failing;
        ScopedFileSteps inUse(files);
        EXPECT_FALSE(ReplaceFileContents(path, "new"));
        EXPECT_EQ(files.steps, c.steps);
        EXPECT_EQ(ContentOf(path), c.content);
        EXPECT_EQ(EntriesIn(dir.Path()), 1u);
    }
}

// The twin leaves the system's steps in use again when it goes.
TEST(ReplaceFile, TheSystemStepsAreBackAfterATwin) {
    {
        RecordingFileSteps files;
        ScopedFileSteps inUse(files);
        EXPECT_EQ(&CurrentFileSteps(), &files);
    }
    EXPECT_EQ(&CurrentFileSteps(), &SystemFileSteps());
}

}  // namespace
