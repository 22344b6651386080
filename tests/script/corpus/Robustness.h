#pragma once

// Checks that every expression family must pass: random texts parse consistently, and damaged
// records never harm the holder.

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <random>
#include <string>
#include <vector>

#include "script/core/ScriptContext.h"
#include "support/Bytes.h"

namespace corpus {

// Texts strung together from `pieces` at random (at most maxPieces-1 of them): a parse either
// fails with a column inside the text and leaves the holder empty, or succeeds, and then its
// canonical text parses to itself. `onSuccess` adds a family's own checks of a parsed holder.
template <class H>
void ExpectRandomTextsParseConsistently(
    const std::vector<std::string>& pieces, unsigned seed, int maxPieces,
    const std::function<void(const H&, const std::string&)>& onSuccess = nullptr) {
    std::mt19937 random(seed);
    int successes = 0;
    for (int round = 0; round < 3000; ++round) {
        std::string text;
        const int length = int(random() % unsigned(maxPieces));
        for (int i = 0; i < length; ++i) text += pieces[random() % pieces.size()];
        H h;
        const ScriptResult r = h.Parse(text, 0);
        ASSERT_GE(r.number, 0) << text;
        ASSERT_LE(r.number, int(text.size())) << text;
        if (r.status) {
            EXPECT_TRUE(h.Empty()) << text;
            continue;
        }
        ++successes;
        H again;
        ASSERT_EQ(again.Parse(h.ToText(), 0).status, 0) << text;
        EXPECT_EQ(again.ToText(), h.ToText()) << text;
        if (onSuccess) onSuccess(h, text);
    }
    EXPECT_GT(successes, 100);
}

// Every byte of a stored element replaced by a few values: whatever the load answers, the
// holder still prints, evaluates and saves, and what it saves after a good load loads back to
// the same text. `checkValue` adds a family's own check of the evaluation (byte index given).
template <class H>
void ExpectDamagedBytesNeverHarmTheHolder(
    const std::string& bytes,
    const std::function<void(const ScriptResult&, size_t)>& checkValue = nullptr) {
    const ScriptContext noOwner;
    for (size_t i = 0; i < bytes.size(); ++i) {
        for (const char damage : {'\x00', '\x01', '\x7f', '\x80', '\xff'}) {
            std::string broken = bytes;
            broken[i] = damage;
            H h;
            const bool loaded = testing_support::LoadFromBytes(h, broken);
            const std::string text = h.ToText();
            const ScriptResult value = h.Evaluate(noOwner);
            if (checkValue) checkValue(value, i);
            bool saved = false;
            const std::string again = testing_support::SaveToBytes(h, &saved);
            if (loaded && saved) {
                H back;
                EXPECT_TRUE(testing_support::LoadFromBytes(back, again)) << i;
                EXPECT_EQ(back.ToText(), text) << i;
            }
        }
    }
}

}  // namespace corpus
