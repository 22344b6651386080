#pragma once

// The round-trip corpus: files of canonical script texts in tests/script/corpus/, one
// construct a line, that every family's tests run through its holder:
//   parse -> print (the canonical text) -> save -> load -> print (the same text),
// and a copy prints the same. Lines:
//   # comment                      ignored, as are blank lines
//   @flags 0x02                    the ScriptKindFlags of the lines that follow (default 0)
//   Add(1,2)                       canonical text: must parse whole and print back unchanged
//   add( 1 , 2 )<TAB>Add(1,2)      source text, a tab, the canonical text it prints as

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "script/core/ScriptKindFlags.h"
#include "support/Bytes.h"

namespace corpus {

inline std::string CorpusPath(const std::string& fileName) {
    return std::string(KORVASTE_TEST_SOURCE_DIR) + "/tests/script/corpus/" + fileName;
}

// The canonical texts of a corpus file, in order (comments, blank and @flags lines left out).
inline std::vector<std::string> CanonicalTexts(const std::string& fileName) {
    std::ifstream file(CorpusPath(fileName));
    EXPECT_TRUE(file.good()) << CorpusPath(fileName);
    std::vector<std::string> texts;
    for (std::string line; std::getline(file, line);) {
        if (line.empty() || line[0] == '#' || line[0] == '@') continue;
        const size_t tab = line.find('\t');
        texts.push_back(tab == std::string::npos ? line : line.substr(tab + 1));
    }
    return texts;
}

// One line of the corpus through a holder of type H.
template <class H>
void CheckRoundTrip(const std::string& source, const std::string& canonical,
                    ScriptKindFlags flags) {
    H parsed;
    const auto result = parsed.Parse(source, flags);
    ASSERT_EQ(result.status, 0) << result.message << " at " << result.number;
    EXPECT_EQ(result.number, int(source.size()));
    EXPECT_EQ(parsed.ToText(), canonical);

    bool saved = false;
    const std::string bytes = testing_support::SaveToBytes(parsed, &saved);
    ASSERT_TRUE(saved);
    H loaded;
    ASSERT_TRUE(testing_support::LoadFromBytes(loaded, bytes));
    EXPECT_EQ(loaded.Kind(), parsed.Kind());
    EXPECT_EQ(loaded.ToText(), canonical);
    EXPECT_EQ(testing_support::SaveToBytes(loaded), bytes);

    const H copy(loaded);
    EXPECT_EQ(copy.ToText(), canonical);
    H again;
    EXPECT_EQ(again.Parse(canonical, flags).status, 0);
    EXPECT_EQ(again.ToText(), canonical);
}

// Runs every line of the file through a holder of type H; returns the number of lines checked.
template <class H>
int CheckRoundTrips(const std::string& fileName) {
    std::ifstream file(CorpusPath(fileName));
    EXPECT_TRUE(file.good()) << CorpusPath(fileName);
    ScriptKindFlags flags = 0;
    int checked = 0;
    std::string line;
    for (int number = 1; std::getline(file, line); ++number) {
        if (line.empty() || line[0] == '#') continue;
        if (line.rfind("@flags ", 0) == 0) {
            flags = ScriptKindFlags(std::stoul(line.substr(7), nullptr, 0));
            continue;
        }
        const size_t tab = line.find('\t');
        const std::string source = line.substr(0, tab);
        const std::string canonical = tab == std::string::npos ? line : line.substr(tab + 1);
        SCOPED_TRACE(fileName + ":" + std::to_string(number) + ": " + source);
        CheckRoundTrip<H>(source, canonical, flags);
        ++checked;
    }
    return checked;
}

}  // namespace corpus
