#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/TempFile.h"

TEST(TempFile, IsCreatedPrivateInTheTempFolderAndRemovedAfterUse) {
    std::string path;
    {
        auto file = TempFile::Create();
        ASSERT_TRUE(file.has_value());
        path = file->Path();
        EXPECT_EQ(std::filesystem::path(path).parent_path(), std::filesystem::path(TempFolder()));
        struct stat info {};
        ASSERT_EQ(stat(path.c_str(), &info), 0);
        EXPECT_EQ(info.st_mode & 0777, 0600u);
        EXPECT_EQ(info.st_size, 0);
        std::ofstream(path, std::ios::binary) << "data";
        std::string read;
        std::ifstream(path, std::ios::binary) >> read;
        EXPECT_EQ(read, "data");
    }
    EXPECT_FALSE(std::filesystem::exists(path));
}

TEST(TempFile, NamesAreUnique) {
    auto a = TempFile::Create();
    auto b = TempFile::Create();
    ASSERT_TRUE(a && b);
    EXPECT_NE(a->Path(), b->Path());
}

TEST(TempFile, MovingHandsOverTheFile) {
    auto a = TempFile::Create();
    ASSERT_TRUE(a);
    const std::string path = a->Path();
    TempFile moved = std::move(*a);
    a.reset();  // the moved-from object must not delete the file
    EXPECT_TRUE(std::filesystem::exists(path));
    EXPECT_EQ(moved.Path(), path);

    auto other = TempFile::Create();
    ASSERT_TRUE(other);
    const std::string otherPath = other->Path();
    moved = std::move(*other);  // the file it held before goes
    EXPECT_FALSE(std::filesystem::exists(path));
    EXPECT_EQ(moved.Path(), otherPath);
}

TEST(TempFile, NoneWhenTheTempFolderIsMissing) {
    const char* old = std::getenv("TMPDIR");
    const std::string saved = old ? old : "";
    setenv("TMPDIR", "/no/such/folder", 1);
    EXPECT_FALSE(TempFile::Create().has_value());
    if (old)
        setenv("TMPDIR", saved.c_str(), 1);
    else
        unsetenv("TMPDIR");
}
