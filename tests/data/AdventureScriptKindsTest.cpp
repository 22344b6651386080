// Which words of the script language the shipped adventure's scripts use. Every script of a
// level is saved with the level, and every instruction, number, string and condition in it is a
// holder record: its tag, version 0 and the code of its kind. Reading those codes back from the
// saved levels shows what the four levels use, and the tables below name what they leave out.

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "script/conditions/BoolFunction.h"
#include "script/core/Command.h"
#include "script/numeric/Function.h"
#include "script/string/StringFunction.h"
#include "support/Bytes.h"
#include "world/Adventure.h"
#include "world/LiveObjects.h"
#include "world/TypeTables.h"

namespace fs = std::filesystem;

namespace {

// The codes of every record of `Holder` in `bytes`.
template <class Holder>
std::set<int32_t> CodesIn(const std::string& bytes) {
    std::string header(4, '\0');
    for (int i = 0; i < 4; ++i) header[size_t(i)] = char((Holder::kTag >> (8 * i)) & 0xFF);
    header += std::string(2, '\0');  // version 0
    std::set<int32_t> codes;
    for (size_t at = bytes.find(header); at != std::string::npos && at + 10 <= bytes.size();
         at = bytes.find(header, at + 1)) {
        uint32_t code = 0;
        for (int i = 0; i < 4; ++i) code |= uint32_t(uint8_t(bytes[at + 6 + size_t(i)])) << (8 * i);
        codes.insert(int32_t(code));
    }
    return codes;
}

// The built kinds of the family that no script uses, by class name.
template <class Holder>
std::set<std::string> Unused(const std::string& bytes) {
    const std::set<int32_t> used = CodesIn<Holder>(bytes);
    std::set<std::string> unused;
    for (const auto& row : Holder::Kinds().Rows())
        if (row.make && row.code != 0 && !used.count(row.code)) unused.insert(row.className);
    return unused;
}

class AdventureScriptKinds : public ::testing::Test {
  protected:
    void SetUp() override {
        const char* home = std::getenv("KORVASTE_HOME");
        ASSERT_NE(home, nullptr);
        InitTypeTables();
        ASSERT_TRUE(LoadAdventure((fs::path(home) / AdventurePath(kDefaultAdventure)).string()));
        for (const auto& level : CurrentLevels) bytes += testing_support::SaveToBytes(*level);
    }
    void TearDown() override {
        FreeAdventure();
        ClearLiveState();
        ClearTypeTables();
    }
    std::string bytes;
};

TEST_F(AdventureScriptKinds, EveryInstructionIsUsedAndTheLeftOutReadingsAreKnown) {
    EXPECT_EQ(Unused<Command>(bytes), (std::set<std::string>{}));
    EXPECT_EQ(Unused<Function>(bytes), (std::set<std::string>{}));
    EXPECT_EQ(Unused<StringFunction>(bytes), (std::set<std::string>{}));
    // A condition that always holds has no place in a level, and every cell the levels name
    // lies on their maps.
    EXPECT_EQ(Unused<BoolFunction>(bytes), (std::set<std::string>{"OnLevel", "True"}));
}

}  // namespace
