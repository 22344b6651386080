#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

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

// What a killed save leaves behind is removed at the next start; the files of a game that still
// runs, and files that only look like ours, stay.
TEST(TempFile, StaleTemporariesOfEndedProcessesAreRemoved) {
    namespace fs = std::filesystem;
    const fs::path dir = fs::path(TempFolder()) / ("kvstale-" + std::to_string(getpid()));
    fs::create_directories(dir);
    // A process id that can't be running: above the kernel's largest.
    const std::string gone = "4194305";
    const std::string mine = std::to_string(getpid());
    const struct {
        std::string name;
        bool removed;
    } files[] = {
        {"kvaudio.cfg.kvtmp-" + gone + "-a1B2c3", true},
        {"korvaste.kvtmp-" + gone + "-zzzzzz", true},
        {"Bob.kvprf.kvtmp-" + mine + "-a1B2c3", false},   // this process: still saving
        {"kvaudio.cfg.kvtmp-1-a1B2c3", false},            // init: alive
        {"kvaudio.cfg.kvtmp-" + gone + "-short", false},  // not the shape of our names
        {"kvaudio.cfg", false},
        {"notes.kvtmp-x-a1B2c3", false},
    };
    for (const auto& f : files) std::ofstream(dir / f.name) << "x";
    RemoveStaleTemporaries(dir.string());
    for (const auto& f : files) EXPECT_EQ(!fs::exists(dir / f.name), f.removed) << f.name;
    fs::remove_all(dir);
}

TEST(TempFile, NamesCarryTheMarkOfTheGameAndItsProcess) {
    auto file = TempFile::Create();
    ASSERT_TRUE(file.has_value());
    const std::string name = std::filesystem::path(file->Path()).filename().string();
    EXPECT_EQ(name.rfind("korvaste.kvtmp-" + std::to_string(getpid()) + "-", 0), 0u) << name;
}
