// Which folder of the game may include which. Every #include of the product code is read and
// held against one table; a break is reported as file:line with the folder it reaches into. The
// library's header stays out of every header outside platform/, those of the tests, benchmarks
// and fuzz targets too.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

struct LayerRow {
    const char* folder;
    std::vector<std::string> mayInclude;  // folders, or sub-folders where only part is allowed
};

// Each folder may include itself, what its row names and, through those, everything below them.
// The one back edge is not an include: the kind holders declare their tables in script/core, and
// levelscript/catalog/ defines them; the linker joins the two.
const std::vector<LayerRow> kLayers = {
    {"platform", {}},
    {"base", {"platform"}},
    {"content", {"base"}},
    {"settings", {"base"}},
    {"script/core", {"base"}},
    {"script/numeric", {"script/core", "script/string", "script/conditions", "script/flow"}},
    {"script/string", {"script/core", "script/numeric", "script/conditions", "script/flow"}},
    {"script/conditions", {"script/core", "script/numeric", "script/string", "script/flow"}},
    {"script/flow", {"script/core", "script/numeric", "script/string", "script/conditions"}},
    {"audio", {"content", "settings", "base", "platform"}},
    {"system", {"audio"}},
    {"gui", {"system"}},
    {"help", {"gui"}},
    {"world", {"script/core", "system", "settings", "base"}},
    {"play", {"world", "script/core", "audio", "system"}},
    {"levelscript", {"script/numeric", "script/string", "script/conditions", "script/flow", "play"}},
    {"graphics", {"world", "play", "system"}},
    {"screens", {"graphics", "levelscript", "help"}},
    {"app", {"screens"}},
};

// Beside the game and outside the table; their headers keep the library's header out too.
const std::vector<std::string> kBesideTheGame = {"tests", "bench", "fuzz"};

bool Within(const std::string& path, const std::string& folder) {
    return path == folder || path.rfind(folder + "/", 0) == 0;
}

// The row of the deepest folder that holds `path`, or null outside the product code.
const LayerRow* LayerOf(const std::string& path) {
    const LayerRow* best = nullptr;
    for (const auto& row : kLayers)
        if (Within(path, row.folder) &&
            (best == nullptr || std::string(row.folder).size() > std::string(best->folder).size()))
            best = &row;
    return best;
}

// Every folder prefix the row may include, following the table down.
std::set<std::string> Reachable(const LayerRow& row) {
    std::set<std::string> out{row.folder};
    std::vector<std::string> todo(row.mayInclude.begin(), row.mayInclude.end());
    while (!todo.empty()) {
        const std::string next = todo.back();
        todo.pop_back();
        if (!out.insert(next).second) continue;
        if (const LayerRow* below = LayerOf(next))
            for (const auto& f : below->mayInclude) todo.push_back(f);
    }
    return out;
}

struct Include {
    std::string file;
    int line;
    std::string target;
    bool angled;
};

std::vector<Include> ReadIncludes(const fs::path& root, const std::vector<std::string>& folders) {
    static const std::regex kInclude(R"(^\s*#\s*include\s*([<"])([^">]+)[">])");
    std::vector<Include> out;
    for (const auto& name : folders) {
        const fs::path folder = root / name;
        if (!fs::exists(folder)) continue;
        for (const auto& entry : fs::recursive_directory_iterator(folder)) {
            const auto ext = entry.path().extension();
            if (ext != ".h" && ext != ".cpp" && ext != ".inc") continue;
            const std::string rel = fs::relative(entry.path(), root).generic_string();
            std::ifstream in(entry.path());
            std::string text;
            for (int n = 1; std::getline(in, text); ++n) {
                std::smatch m;
                if (std::regex_search(text, m, kInclude)) out.push_back({rel, n, m[2], m[1] == "<"});
            }
        }
    }
    return out;
}

std::vector<std::string> ProductFolders() {
    std::vector<std::string> folders;
    for (const auto& row : kLayers) folders.push_back(row.folder);
    return folders;
}

std::vector<std::string> Breaks(const std::vector<Include>& includes) {
    std::vector<std::string> breaks;
    std::map<const LayerRow*, std::set<std::string>> reach;
    for (const auto& inc : includes) {
        const std::string where = inc.file + ":" + std::to_string(inc.line) + ": ";
        const bool header = inc.file.size() > 2 && inc.file.substr(inc.file.size() - 2) == ".h";
        if (inc.angled && inc.target == "allegro.h" && header && !Within(inc.file, "platform"))
            breaks.push_back(where + "the library's header in a header outside platform/");
        const LayerRow* from = LayerOf(inc.file);
        if (from == nullptr) continue;
        if (inc.angled || LayerOf(inc.target) == nullptr) continue;
        if (!reach.count(from)) reach[from] = Reachable(*from);
        bool allowed = false;
        for (const auto& folder : reach[from]) allowed = allowed || Within(inc.target, folder);
        if (!allowed)
            breaks.push_back(where + std::string(from->folder) + "/ may not include " + inc.target);
    }
    return breaks;
}

fs::path SourceRoot() { return fs::path(KORVASTE_TEST_SOURCE_DIR); }

}  // namespace

TEST(LayerTable, EveryIncludeOfTheGameKeepsToTheTable) {
    const auto includes = ReadIncludes(SourceRoot(), ProductFolders());
    ASSERT_GT(includes.size(), 100u);  // the walk found the code
    for (const auto& b : Breaks(includes)) ADD_FAILURE() << b;
}

TEST(LayerTable, HeadersBesideTheGameLeaveTheLibraryOut) {
    const auto includes = ReadIncludes(SourceRoot(), kBesideTheGame);
    ASSERT_GT(includes.size(), 100u);  // the walk found the tests
    for (const auto& b : Breaks(includes)) ADD_FAILURE() << b;
}

TEST(LayerTable, TheCheckCatchesWhatItMust) {
    const std::vector<Include> cases = {
        {"script/core/Script.cpp", 3, "play/GameTickState.h", false},
        {"world/Level.h", 4, "script/numeric/Function.h", false},
        {"gui/Dialog.h", 5, "world/Level.h", false},
        {"audio/Music.h", 6, "allegro.h", true},
        {"base/Geometry.h", 7, "settings/Profile.h", false},
        {"script/core/Script.cpp", 8, "script/conditions/BoolFunction.h", false},
        {"play/GameTick.cpp", 9, "levelscript/catalog/Kinds.h", false},
        {"content/GameDatafiles.cpp", 10, "audio/Music.h", false},
        {"tests/support/GuiFixture.h", 11, "allegro.h", true},
        {"bench/ShippedGame.h", 12, "allegro.h", true},
    };
    const auto breaks = Breaks(cases);
    ASSERT_EQ(breaks.size(), cases.size());
    EXPECT_EQ(breaks[0], "script/core/Script.cpp:3: script/core/ may not include play/GameTickState.h");
    EXPECT_EQ(breaks[5],
              "script/core/Script.cpp:8: script/core/ may not include script/conditions/BoolFunction.h");
    EXPECT_EQ(breaks[3], "audio/Music.h:6: the library's header in a header outside platform/");
    EXPECT_EQ(breaks[8],
              "tests/support/GuiFixture.h:11: the library's header in a header outside platform/");
}

TEST(LayerTable, WhatTheTableAllows) {
    const std::vector<Include> cases = {
        {"world/Level.h", 1, "script/core/Script.h", false},
        {"world/Level.cpp", 2, "platform/TempFile.h", false},
        {"levelscript/catalog/CommandKinds.cpp", 3, "script/flow/FlowControl.h", false},
        {"gui/Dialog.cpp", 4, "allegro.h", true},
        {"screens/Menu.cpp", 5, "levelscript/operands/Identifier.h", false},
        {"app/StartUp.cpp", 6, "screens/LoadingScreen.h", false},
        {"script/numeric/Function.h", 7, "script/string/StringFunction.h", false},
        {"levelscript/readings/PlaceConditions.h", 8, "script/conditions/Comparison.h", false},
        {"audio/Music.cpp", 9, "content/GameDatafiles.h", false},
        {"gui/Picture.cpp", 10, "content/GraphicsEntries.h", false},
        {"tests/gui/DialogTest.cpp", 11, "allegro.h", true},
        {"tests/support/GuiFixture.h", 12, "gui/Dialog.h", false},
    };
    EXPECT_TRUE(Breaks(cases).empty());
}
