// The tables beside the live lists are the world's own: outside world/, product code changes the
// live world only through world/LiveWorld.h. Every #include of the product code is read, and an
// include of the tables' header from another folder is reported as file:line.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace fs = std::filesystem;

namespace {

constexpr const char* kPrivateHeader = "#include \"world/LiveTables.h\"";

// Product folders are the top-level ones of the source tree but these.
const char* const kNotProduct[] = {"tests", "bench", "fuzz", "data", "cmake", "world"};

bool IsProductFolder(const fs::path& top) {
    const std::string name = top.filename().string();
    if (name.empty() || name[0] == '.' || name.rfind("build", 0) == 0) return false;
    for (const char* skip : kNotProduct)
        if (name == skip) return false;
    return true;
}

TEST(LiveTables, OnlyTheWorldIncludesThem) {
    const fs::path root = KORVASTE_TEST_SOURCE_DIR;
    int filesRead = 0;
    for (const auto& top : fs::directory_iterator(root)) {
        if (!top.is_directory() || !IsProductFolder(top.path())) continue;
        for (const auto& entry : fs::recursive_directory_iterator(top.path())) {
            const std::string ext = entry.path().extension().string();
            if (ext != ".h" && ext != ".cpp") continue;
            ++filesRead;
            std::ifstream in(entry.path());
            std::string line;
            for (int n = 1; std::getline(in, line); ++n)
                EXPECT_EQ(line.find(kPrivateHeader), std::string::npos)
                    << fs::relative(entry.path(), root).string() << ":" << n;
        }
    }
    EXPECT_GT(filesRead, 50) << "the product code was not found under " << root;
}

}  // namespace
