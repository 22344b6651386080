// String expressions under random texts and damaged records.

#include <gtest/gtest.h>

#include <iterator>
#include <random>
#include <string>

#include "StringTestSupport.h"
#include "script/corpus/Robustness.h"
#include "support/Bytes.h"

using namespace string_tests;
using testing_support::LoadFromBytes;
using testing_support::SaveToBytes;

namespace {

// Texts strung together from the language's pieces at random: a parse either fails (leaving
// the holder empty) with a column inside the text, or succeeds, and then its canonical text
// parses to itself and saves and loads back to the same text.
TEST(StringRobustness, RandomTextsParseConsistently) {
    corpus::ExpectRandomTextsParseConsistently<StringFunction>(
        {"Append$(", "left$(", "MID$(", "Right$(", "Str$(", "chr$(", "Len(", "InStr(", "Add(", "\"",
         "\"a B\"", "1", "-2", ",", ")", " ", "\xe9", "x"},
        5, 14, [](const StringFunction& h, const std::string& text) {
            StringFunction loaded;
            ASSERT_TRUE(LoadFromBytes(loaded, SaveToBytes(h))) << text;
            EXPECT_EQ(loaded.ToText(), h.ToText()) << text;
            h.Evaluate(kNoOwner);
        });
}

// Every byte of a stored expression replaced by a few values: whatever the load answers, the
// holder still prints, saves and evaluates without harm, and what it saves loads back.
TEST(StringRobustness, DamagedBytesNeverHarmTheHolder) {
    corpus::ExpectDamagedBytesNeverHarmTheHolder<StringFunction>(
        SaveToBytes(
            Parsed("Mid$(Append$(\"ab\",Str$(Len(\"xyz\")),Chr$(200)),InStr(\"hello\",\"e\"),1)")),
        [](const ScriptResult& value, size_t i) {
            EXPECT_LE(value.text.size(), kMaxScriptStringLength) << i;
        });
}

}  // namespace
