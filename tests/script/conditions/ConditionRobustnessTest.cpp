#include <gtest/gtest.h>

#include <iterator>
#include <random>
#include <string>

#include "ConditionTestSupport.h"
#include "script/conditions/BoolFunction.h"
#include "script/corpus/Robustness.h"
#include "support/Bytes.h"

using condition_test::kNoOwner;
using condition_test::Parsed;
using testing_support::Bytes;
using testing_support::LoadFromBytes;
using testing_support::SaveToBytes;

namespace {

// Texts strung together from the language's pieces at random: a parse either fails with a
// column inside the text, or succeeds, and then its canonical text parses to itself.
TEST(ConditionParse, RandomTextsParseConsistently) {
    corpus::ExpectRandomTextsParseConsistently<BoolFunction>(
        {"And(", "or(", "XOR(", "not(", "True", "false", "1", "-2", "=", ">", "<", "\"a\"", "\"",
         ",", ")", " ", "x", "\xe9"},
        6, 12);
}

// Nested far deeper than any script: fails with a column instead of exhausting the stack.
TEST(ConditionParse, DeepTextsFailCleanly) {
    for (const char* opening : {"Not(", "And(True,", "Or("}) {
        std::string text;
        for (int i = 0; i < 50000; ++i) text += opening;
        BoolFunction h;
        const ScriptResult r = h.Parse(text, 0);
        EXPECT_EQ(r.status, 1) << opening;
        EXPECT_GT(r.number, 0) << opening;
        EXPECT_TRUE(h.Empty());
    }
}

// Damaged records: every byte of a stored condition replaced by a few values. Whatever the
// load answers, the holder stays usable: it prints, saves and evaluates without harm.
TEST(ConditionRecord, DamagedBytesNeverHarmTheHolder) {
    corpus::ExpectDamagedBytesNeverHarmTheHolder<BoolFunction>(
        SaveToBytes(Parsed("And(Not(1<Add(2,3)),Xor(\"a\">\"B\",Or(False,True)))")),
        [](const ScriptResult& value, size_t i) {
            EXPECT_TRUE(value.status || value.number == 0 || value.number == 1) << i;
        });
}

// A kind that has a code but is not built yet refuses to load.
TEST(ConditionRecord, KindsNotBuiltYetFailToLoad) {
    for (const auto& row : BoolFunction::Kinds().Rows()) {
        if (row.make) continue;
        SCOPED_TRACE(row.className);
        const std::string tag = row.recordTag;
        BoolFunction h = Parsed("True");
        EXPECT_FALSE(LoadFromBytes(h, Bytes().Tag("Fun%").I16(0).I32(row.code).Raw(
                                          std::string(tag.rbegin(), tag.rend()) + '\0' + '\0')));
        EXPECT_TRUE(h.Empty());
    }
}

}  // namespace
