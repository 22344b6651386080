// String expressions under random texts and damaged records.

#include <gtest/gtest.h>

#include <iterator>
#include <random>
#include <string>

#include "StringTestSupport.h"
#include "support/Bytes.h"

using namespace string_tests;
using testing_support::LoadFromBytes;
using testing_support::SaveToBytes;

namespace {

// Texts strung together from the language's pieces at random: a parse either fails (leaving
// the holder empty) with a column inside the text, or succeeds, and then its canonical text
// parses to itself and saves and loads back to the same text.
TEST(StringRobustness, RandomTextsParseConsistently) {
    const char* pieces[] = {"Append$(", "left$(", "MID$(", "Right$(", "Str$(",   "chr$(",
                            "Len(",     "InStr(", "Add(",  "\"",      "\"a B\"", "1",
                            "-2",       ",",      ")",     " ",       "\xe9",    "x"};
    std::mt19937 random(5);
    int successes = 0;
    for (int round = 0; round < 3000; ++round) {
        std::string text;
        const int length = int(random() % 14);
        for (int i = 0; i < length; ++i) text += pieces[random() % std::size(pieces)];
        StringFunction h;
        const ScriptResult r = h.Parse(text, 0);
        ASSERT_GE(r.number, 0) << text;
        ASSERT_LE(r.number, int(text.size())) << text;
        if (r.status) {
            EXPECT_TRUE(h.Empty()) << text;
            continue;
        }
        ++successes;
        StringFunction again;
        ASSERT_EQ(again.Parse(h.ToText(), 0).status, 0) << text;
        EXPECT_EQ(again.ToText(), h.ToText()) << text;
        StringFunction loaded;
        ASSERT_TRUE(LoadFromBytes(loaded, SaveToBytes(h))) << text;
        EXPECT_EQ(loaded.ToText(), h.ToText()) << text;
        h.Evaluate(kNoOwner);
    }
    EXPECT_GT(successes, 100);
}

// Every byte of a stored expression replaced by a few values: whatever the load answers, the
// holder still prints, saves and evaluates without harm, and what it saves loads back.
TEST(StringRobustness, DamagedBytesNeverHarmTheHolder) {
    const std::string bytes = SaveToBytes(
        Parsed("Mid$(Append$(\"ab\",Str$(Len(\"xyz\")),Chr$(200)),InStr(\"hello\",\"e\"),1)"));
    for (size_t i = 0; i < bytes.size(); ++i) {
        for (const char damage : {'\x00', '\x01', '\x7f', '\x80', '\xff'}) {
            std::string broken = bytes;
            broken[i] = damage;
            StringFunction h;
            const bool loaded = LoadFromBytes(h, broken);
            const std::string text = h.ToText();
            const ScriptResult value = h.Evaluate(kNoOwner);
            EXPECT_LE(value.text.size(), kMaxScriptStringLength) << i;
            bool saved = false;
            const std::string again = SaveToBytes(h, &saved);
            if (loaded && saved) {
                StringFunction reloaded;
                EXPECT_TRUE(LoadFromBytes(reloaded, again)) << i;
                EXPECT_EQ(reloaded.ToText(), text) << i;
            }
        }
    }
}

}  // namespace
