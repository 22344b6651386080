/*
 * Checks where the game folder comes from: KORVASTE_HOME when it is set and non-empty, otherwise
 * the folder of the running executable. EnterFolder must change the working directory only for an
 * existing folder. HomeSetting wraps each test's change of the variable and puts the previous
 * value back when it is destroyed, so no test leaks its setting into another.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/GameFolder.h"

namespace {
// Sets or clears KORVASTE_HOME for one test and puts the old value back.
class HomeSetting {
  public:
    explicit HomeSetting(const char* value) {
        // The old value is copied before setenv, which may overwrite the buffer that getenv
        // returned.
        if (const char* old = std::getenv("KORVASTE_HOME")) old_ = old, hadOld_ = true;
        if (value != nullptr)
            setenv("KORVASTE_HOME", value, 1);
        else
            unsetenv("KORVASTE_HOME");
    }
    ~HomeSetting() {
        if (hadOld_)
            setenv("KORVASTE_HOME", old_.c_str(), 1);
        else
            unsetenv("KORVASTE_HOME");
    }

  private:
    std::string old_;
    bool hadOld_ = false;
};
}  // namespace

TEST(GameFolder, SettingWins) {
    HomeSetting home("/some/where");
    EXPECT_EQ(GameFolder(), "/some/where");
}

TEST(GameFolder, WithoutSettingItIsTheExecutablesFolder) {
    // Both an unset variable and an empty one must fall back to the executable's folder.
    for (const char* value : {static_cast<const char*>(nullptr), ""}) {
        HomeSetting home(value);
        const auto folder = GameFolder();
        ASSERT_TRUE(folder.has_value());
        // On Linux, /proc/self/exe is a symlink to the running binary.
        const auto exe = std::filesystem::read_symlink("/proc/self/exe");
        EXPECT_EQ(*folder, exe.parent_path().string());
    }
}

TEST(GameFolder, EnterFolderChangesTheCurrentDirectory) {
    const auto before = std::filesystem::current_path();
    const auto target = std::filesystem::temp_directory_path();
    ASSERT_TRUE(EnterFolder(target.string()));
    // Comparing with the canonical path absorbs symlinks in the temporary directory's path.
    EXPECT_EQ(std::filesystem::current_path(), std::filesystem::canonical(target));
    EXPECT_FALSE(EnterFolder("/no/such/folder/at/all"));
    EXPECT_FALSE(EnterFolder(""));
    EXPECT_EQ(std::filesystem::current_path(), std::filesystem::canonical(target));
    // Returning to the starting directory keeps later tests' relative paths working.
    ASSERT_TRUE(EnterFolder(before.string()));
}
