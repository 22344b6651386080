// Random draws in a fixed order. The data tool draws its pictures and sounds from its own seeded
// generator so that every build writes the same bytes, and the game's recordings play back only
// if every build draws the game's random numbers in the same order. The order of a call's
// arguments is the compiler's choice: no call may take two draws in its arguments.

#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/RegularFile.h"

namespace fs = std::filesystem;

namespace {
// The calls in `source` (comments and literals left out) that take draws of a random generator
// in two of their arguments, a draw being the text `draw` (the tool's "rnd.", the game's
// "NextRandom("): their order is the compiler's choice, so such a call draws different pictures
// or plays differently from one compiler to the next. Each is given as its line.
std::vector<int> CallsDrawingTwice(const std::string& source, const std::string& draw) {
    struct Open {
        bool call;
        int line;
        int drawing = 0;         // arguments so far that draw
        bool thisDraws = false;  // the argument being read draws
    };
    std::vector<Open> open;
    std::vector<int> found;
    int line = 1;
    auto endArgument = [&](Open& o) {
        o.drawing += o.thisDraws;
        o.thisDraws = false;
    };
    for (size_t i = 0; i < source.size(); ++i) {
        const char c = source[i];
        if (c == '\n') ++line;
        if (source.compare(i, 2, "//") == 0) {
            i = source.find('\n', i) - 1;
        } else if (c == '"' || c == '\'') {
            for (++i; i < source.size() && source[i] != c; ++i) i += source[i] == '\\';
        } else if (c == '(') {
            size_t before = i;
            while (before > 0 && source[before - 1] == ' ') --before;
            size_t word = before;
            while (word > 0 && (std::isalnum(static_cast<unsigned char>(source[word - 1])) ||
                                source[word - 1] == '_'))
                --word;
            const std::string name = source.substr(word, before - word);
            const bool keyword = name == "if" || name == "for" || name == "while" ||
                                 name == "switch" || name == "return" || name == "sizeof";
            open.push_back({before > word && !keyword, line});
        } else if (c == ',' && !open.empty()) {
            endArgument(open.back());
        } else if (c == ')' && !open.empty()) {
            Open closed = open.back();
            open.pop_back();
            endArgument(closed);
            if (closed.call && closed.drawing >= 2) found.push_back(closed.line);
            if (!open.empty() && closed.drawing > 0) open.back().thisDraws = true;
        } else if (source.compare(i, draw.size(), draw) == 0 &&
                   (i == 0 || !std::isalnum(static_cast<unsigned char>(source[i - 1])))) {
            if (!open.empty()) open.back().thisDraws = true;
        }
    }
    return found;
}
}  // namespace

TEST(RandomDrawOrder, NoCallTakesTwoDrawsInItsArguments) {
    struct Case {
        const char* source;
        std::vector<int> lines;
    };
    for (const Case& c : {
             Case{"f(rnd.Range(0, 1), rnd.Range(2, 3));", {1}},
             Case{"f(1,\n g(rnd.Unit()), 2 * rnd.Int(4));", {1}},
             Case{"double x = rnd.Unit(), y = rnd.Unit();\nf(x, y);", {}},
             Case{"f(rnd.Range(0, 1), 2); // f(rnd.Unit(), rnd.Unit())", {}},
             Case{"if (rnd.Unit() < 0.1 && rnd.Unit() < 0.2) f(\"rnd.(\", rnd.Int(2));", {}},
         })
        EXPECT_EQ(CallsDrawingTwice(c.source, "rnd."), c.lines) << c.source;
    EXPECT_EQ(CallsDrawingTwice("Point(NextRandom() % 4, NextRandom() % 3)", "NextRandom("),
              std::vector<int>{1});
    // Every source file of the game and the tool: the builds, the tests and the hidden folders
    // are not walked into.
    const fs::path root(KORVASTE_TEST_SOURCE_DIR);
    size_t read = 0;
    for (auto it = fs::recursive_directory_iterator(root); it != fs::end(it); ++it) {
        const fs::path relative = fs::relative(it->path(), root);
        const std::string top = relative.begin()->string();
        if (top.rfind("build", 0) == 0 || top == "tests" || top.front() == '.') {
            it.disable_recursion_pending();
            continue;
        }
        const std::string extension = it->path().extension().string();
        if (extension != ".cpp" && extension != ".h") continue;
        std::string source;
        ASSERT_TRUE(ReadWholeFile(it->path().string(), source, 1u << 20)) << relative;
        const std::string draw = top == "data" ? "rnd." : "NextRandom(";
        EXPECT_EQ(CallsDrawingTwice(source, draw), std::vector<int>())
            << relative << ": two draws in one call's arguments, at these lines";
        ++read;
    }
    EXPECT_GT(read, 100u);
}
