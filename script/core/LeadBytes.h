#pragma once

// What a kind's text can begin with: the first byte after the leading white space, lower-cased,
// or the end of the text. A holder looks at that byte once and tries only the kinds that can
// begin with it, so the others are passed over without a trial. A kind that says nothing can
// begin with anything. A kind that names its leads promises that any text beginning otherwise
// is a miss for it (status 1, number 0): never a match, never an error.
//
//   static constexpr LeadBytes Leads() { return LeadBytes::Word("add("); }

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "script/core/ScriptText.h"

class LeadBytes {
  public:
    // Where the end of the text stands among the bytes.
    static constexpr size_t kEnd = 256;

    constexpr LeadBytes() = default;

    // Every byte and the end.
    static constexpr LeadBytes Any() {
        LeadBytes all;
        for (uint64_t& word : all.bits_) word = ~uint64_t(0);
        return all;
    }
    // The end of the text alone: a kind of white space and nothing else.
    static constexpr LeadBytes EndOfText() {
        LeadBytes end;
        end.bits_[kEnd / 64] |= uint64_t(1) << (kEnd % 64);
        return end;
    }
    // The first letter of a keyword (lower case).
    static constexpr LeadBytes Word(std::string_view word) { return LeadBytes().With(word); }
    // The first letters of several keywords: words, or choices that each have a `word`.
    template <class Choices>
    static constexpr LeadBytes Words(const Choices& choices) {
        LeadBytes leads;
        for (const auto& choice : choices) leads = leads.With(WordOf(choice));
        return leads;
    }
    // The given bytes, each as written (letters in lower case).
    static constexpr LeadBytes Bytes(std::string_view bytes) {
        LeadBytes leads;
        for (char ch : bytes) leads.Set(uint8_t(ch));
        return leads;
    }

    constexpr LeadBytes With(std::string_view word) const {
        LeadBytes leads = *this;
        if (!word.empty()) leads.Set(uint8_t(word.front()));
        return leads;
    }
    constexpr LeadBytes operator|(const LeadBytes& other) const {
        LeadBytes both = *this;
        for (size_t i = 0; i < both.bits_.size(); ++i) both.bits_[i] |= other.bits_[i];
        return both;
    }
    // `lead` is a byte as LeadOf gives it, or kEnd.
    constexpr bool Has(size_t lead) const { return (bits_[lead / 64] >> (lead % 64)) & 1; }

    // The lead of `text`: its first byte after the white space, lower-cased, or kEnd.
    static constexpr size_t LeadOf(std::string_view text) {
        size_t i = 0;
        while (i < text.size() && IsScriptSpace(text[i])) ++i;
        return i < text.size() ? uint8_t(LowerByte(text[i])) : kEnd;
    }

  private:
    template <class Choice>
    static constexpr std::string_view WordOf(const Choice& choice) {
        if constexpr (requires { choice.word; }) {
            return choice.word;
        } else {
            return std::string_view(choice);
        }
    }
    // A letter stands for both of its cases: the lead is looked up lower-cased.
    constexpr void Set(uint8_t byte) {
        if (byte >= 'A' && byte <= 'Z') byte = uint8_t(byte - 'A' + 'a');
        bits_[byte / 64] |= uint64_t(1) << (byte % 64);
    }

    std::array<uint64_t, 5> bits_{};
};
