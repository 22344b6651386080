// What a kind says its text begins with (LeadBytes) is a promise the holders rely on to pass
// it over: any text that begins otherwise is a miss for it. These tests hold every kind of the
// four families to that promise, and hold each holder's Parse to the plain search it replaces
// (every kind in parse order, each reading its own operands), over the round-trip corpus and
// variants of it: the same kind, number, message, help key and printed text.

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "script/conditions/BoolFunction.h"
#include "script/core/Command.h"
#include "script/corpus/RoundTrip.h"
#include "script/numeric/Function.h"
#include "script/string/StringFunction.h"

namespace {

struct Sample {
    std::string text;
    ScriptKindFlags flags = 0;
};

// Every text of the corpus (sources and canonical forms) with its flags, and variants that
// begin differently: white space first, upper case, a prefix, and a byte of each kind before.
std::vector<Sample> Samples() {
    static const char* const kFiles[] = {
        "conditions.txt",       "instructions_level.txt", "instructions_player.txt",
        "numeric.txt",          "numeric_strings.txt",    "readings_conditions.txt",
        "readings_numbers.txt", "readings_strings.txt",   "strings.txt",
    };
    std::vector<Sample> samples;
    const auto add = [&](const std::string& text, ScriptKindFlags flags) {
        samples.push_back({text, flags});
        samples.push_back({" \t" + text, flags});
        std::string upper = text;
        for (char& ch : upper) ch = (ch >= 'a' && ch <= 'z') ? char(ch - 'a' + 'A') : ch;
        samples.push_back({upper, flags});
        samples.push_back({text.substr(0, text.size() / 2), flags});
        for (const char* before : {"-", "\"", "(", "#", "1", "x"})
            samples.push_back({before + text, flags});
    };
    for (const char* file : kFiles) {
        std::ifstream in(corpus::CorpusPath(file));
        EXPECT_TRUE(in.good()) << file;
        ScriptKindFlags flags = 0;
        for (std::string line; std::getline(in, line);) {
            if (line.empty() || line[0] == '#') continue;
            if (line.rfind("@flags ", 0) == 0) {
                flags = ScriptKindFlags(std::stoul(line.substr(7), nullptr, 0));
                continue;
            }
            const size_t tab = line.find('\t');
            add(line.substr(0, tab), flags);
            if (tab != std::string::npos) add(line.substr(tab + 1), flags);
        }
    }
    for (const char* text :
         {"", "   ", "\n", "OV(1)>OV$(1)", "OV$(1)>OV(1)", "1=1=1", "1<", "\"a\"="})
        samples.push_back({text, ObjectScriptFlag});
    return samples;
}

template <class Holder>
void ExpectEveryKindKeepsItsPromise(const std::vector<Sample>& samples) {
    const auto& kinds = Holder::Kinds();
    for (const auto& row : kinds.Rows()) {
        if (!row.make || !row.leads) continue;
        const LeadBytes leads = row.leads();
        for (const Sample& sample : samples) {
            if (leads.Has(LeadBytes::LeadOf(sample.text))) continue;
            const auto node = row.make();
            const ScriptResult result = node->Parse(sample.text, sample.flags | MissUnreadFlag);
            EXPECT_TRUE(result.status == 1 && result.number == 0)
                << row.className << " on \"" << sample.text << "\": " << result.message << " at "
                << result.number;
        }
    }
}

// The search the holders made before they looked at the text's first byte: every built kind
// in parse order, until one matches or fails after matching.
struct PlainSearch {
    ScriptResult result;
    int32_t kind = 0;
    std::string printed;
};

template <class Holder>
PlainSearch SearchEveryKind(const std::string& text, ScriptKindFlags flags) {
    const auto& kinds = Holder::Kinds();
    PlainSearch found;
    for (int32_t code : kinds.ParseOrder()) {
        const auto* row = kinds.Find(code);
        if (!row || !row->make) continue;
        const auto node = row->make();
        ScriptResult result = node->Parse(text, flags | MissUnreadFlag);
        if (!result.status) {
            found.kind = code;
            found.printed = node->ToText();
        }
        if (!result.status || result.number != 0) {
            found.result = std::move(result);
            return found;
        }
    }
    found.result = ScriptResult(0, Holder::kNoMatch);
    return found;
}

template <class Holder>
void ExpectTheSameAsEveryKindTried(const std::vector<Sample>& samples) {
    for (const Sample& sample : samples) {
        SCOPED_TRACE("\"" + sample.text + "\"");
        const PlainSearch expected = SearchEveryKind<Holder>(sample.text, sample.flags);
        Holder holder;
        const ScriptResult result = holder.Parse(sample.text, sample.flags);
        EXPECT_EQ(result.status, expected.result.status);
        EXPECT_EQ(result.number, expected.result.number);
        EXPECT_EQ(result.message, expected.result.message);
        EXPECT_EQ(result.text, expected.result.text);
        EXPECT_EQ(holder.Kind(), expected.kind);
        const std::string printed = holder.Empty() ? std::string() : holder.GetNode()->ToText();
        EXPECT_EQ(printed, expected.printed);
    }
}

TEST(KindLeads, NoKindMatchesATextThatBeginsOtherwiseThanItSays) {
    const std::vector<Sample> samples = Samples();
    ExpectEveryKindKeepsItsPromise<Function>(samples);
    ExpectEveryKindKeepsItsPromise<StringFunction>(samples);
    ExpectEveryKindKeepsItsPromise<BoolFunction>(samples);
    ExpectEveryKindKeepsItsPromise<Command>(samples);
}

TEST(KindLeads, EachHolderFindsWhatTryingEveryKindFinds) {
    const std::vector<Sample> samples = Samples();
    ExpectTheSameAsEveryKindTried<Function>(samples);
    ExpectTheSameAsEveryKindTried<StringFunction>(samples);
    ExpectTheSameAsEveryKindTried<BoolFunction>(samples);
    ExpectTheSameAsEveryKindTried<Command>(samples);
}

// Every kind but the empty line begins with a keyword, a digit, a sign or a quote, or as its
// operands do: none is left to be tried on every text.
TEST(KindLeads, OnlyTheEmptyLineIsTriedOnAnEmptyText) {
    EXPECT_EQ(Function::Kinds().Leads().Has(LeadBytes::kEnd), false);
    EXPECT_EQ(StringFunction::Kinds().Leads().Has(LeadBytes::kEnd), false);
    EXPECT_EQ(BoolFunction::Kinds().Leads().Has(LeadBytes::kEnd), false);
    for (const auto& row : Command::Kinds().Rows()) {
        if (!row.make) continue;
        ASSERT_NE(row.leads, nullptr) << row.className;
        EXPECT_EQ(row.leads().Has(LeadBytes::kEnd), row.code == 0) << row.className;
    }
}

// A holder trying its kinds for another construct that has not matched yet is given
// MissUnreadFlag: when no kind matches, its miss is the same but carries no message.
template <class Holder>
void ExpectAMissWithoutMessageWhenUnread() {
    Holder holder;
    const ScriptResult read = holder.Parse("Zq(1,2)", 0);
    EXPECT_EQ(read.status, 1);
    EXPECT_EQ(read.number, 0);
    EXPECT_EQ(read.message, Holder::kNoMatch);
    const ScriptResult unread = holder.Parse("Zq(1,2)", MissUnreadFlag);
    EXPECT_EQ(unread.status, 1);
    EXPECT_EQ(unread.number, 0);
    EXPECT_EQ(unread.message, "");
    EXPECT_TRUE(holder.Empty());
}

TEST(KindLeads, AnUnreadMissHasNoMessage) {
    ExpectAMissWithoutMessageWhenUnread<Function>();
    ExpectAMissWithoutMessageWhenUnread<StringFunction>();
    ExpectAMissWithoutMessageWhenUnread<BoolFunction>();
}

}  // namespace
