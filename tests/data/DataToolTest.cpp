// The data tool writes the same game folder, byte for byte, every time it runs.
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

// The spawned tool receives this process's environment through the last argument to posix_spawn.
extern char** environ;

namespace {
namespace fs = std::filesystem;

// Reads the whole file as raw bytes; a file that cannot be opened gives an empty string, which the
// caller's emptiness check turns into a failure.
std::string Contents(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Takes argv by value because posix_spawn needs non-const char pointers; each pointer points into
// an element of argv, so none may be added or resized while args is in use. Returns -1 when the
// spawn fails or the child does not exit normally, otherwise the child's exit code.
int RunTool(std::vector<std::string> argv) {
    std::vector<char*> args;
    for (std::string& a : argv) args.push_back(a.data());
    args.push_back(nullptr);
    pid_t pid = 0;
    // Uses posix_spawn rather than posix_spawnp, so args[0] must be a real path; no PATH search is
    // done.
    if (posix_spawn(&pid, args[0], nullptr, nullptr, args.data(), environ) != 0) return -1;
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}
}  // namespace

TEST(DataTool, WritesTheBuiltGameFolderAgainByteForByte) {
    const char* home = std::getenv("KORVASTE_HOME");
    ASSERT_NE(home, nullptr);
    fs::path built(home), tool = built.parent_path() / "data" / "kvdata";
    if (!fs::exists(tool)) GTEST_SKIP() << "no data tool beside " << built;
    // The process id in the name keeps concurrent runs apart, and remove_all clears whatever an
    // earlier aborted run left behind.
    fs::path temp = fs::temp_directory_path() / ("kvdata-test-" + std::to_string(getpid()));
    fs::remove_all(temp);
    ASSERT_EQ(RunTool({tool.string(), "--game", (temp / "game").string(), "--work",
                       (temp / "work").string()}),
              0);
    for (const char* file : {"kvloadscr.dat", "kvdemo.dat", "sound.dat", "kvmidi.dat", "help.dat",
                             "tileset/MainTileSet.dat", "chr.dat"}) {
        std::string again = Contents(temp / "game" / file);
        EXPECT_FALSE(again.empty()) << file;
        // Comparing with == inside EXPECT_TRUE keeps gtest from printing both binary files when
        // they differ, as EXPECT_EQ would.
        EXPECT_TRUE(again == Contents(built / file)) << file << " differs from the built one";
    }
    // The tool must create the profiles folder but put nothing in it.
    EXPECT_TRUE(fs::is_directory(temp / "game" / "profiles"));
    EXPECT_TRUE(fs::is_empty(temp / "game" / "profiles"));
    fs::remove_all(temp);
}

TEST(DataTool, RefusesUnknownArguments) {
    const char* home = std::getenv("KORVASTE_HOME");
    ASSERT_NE(home, nullptr);
    fs::path tool = fs::path(home).parent_path() / "data" / "kvdata";
    if (!fs::exists(tool)) GTEST_SKIP() << "no data tool";
    // Exit code 2 covers both an unknown flag and a missing --work.
    EXPECT_EQ(RunTool({tool.string(), "--game", "x", "--work", "y", "--colour"}), 2);
    EXPECT_EQ(RunTool({tool.string(), "--game", "x"}), 2);
}

// The help pages must match the page table one to one: a page without its file, or a file that
// no page is keyed by, stops the tool before it writes help.dat.
TEST(DataTool, RefusesHelpPagesThatDoNotMatchTheTable) {
    const char* home = std::getenv("KORVASTE_HOME");
    ASSERT_NE(home, nullptr);
    fs::path tool = fs::path(home).parent_path() / "data" / "kvdata";
    if (!fs::exists(tool)) GTEST_SKIP() << "no data tool";
    const fs::path pages = fs::path(KORVASTE_TEST_SOURCE_DIR) / "help" / "pages";
    struct Case {
        const char* removed;  // a page file taken away
        const char* added;    // a file added
    };
    // One case takes a page file away, the other adds a file no page is keyed by; each runs in a
    // fresh temp folder.
    for (const Case& c : {Case{"scrinexplode.txt", nullptr}, Case{nullptr, "nosuchpage.txt"}}) {
        fs::path temp = fs::temp_directory_path() / ("kvdata-pages-" + std::to_string(getpid()));
        fs::remove_all(temp);
        fs::create_directories(temp);
        fs::copy(pages, temp / "pages");
        if (c.removed) fs::remove(temp / "pages" / c.removed);
        // The temporary stream writes its text and closes at the end of the statement, before the
        // tool runs.
        if (c.added) std::ofstream(temp / "pages" / c.added) << "TStray~";
        // Exit code 1 means the pages did not match, as opposed to 2 for bad arguments.
        EXPECT_EQ(RunTool({tool.string(), "--game", (temp / "game").string(), "--work",
                           (temp / "work").string(), "--help-pages", (temp / "pages").string()}),
                  1);
        EXPECT_FALSE(fs::exists(temp / "game" / "help.dat"));
        fs::remove_all(temp);
    }
}
