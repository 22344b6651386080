#pragma once

// The table of one family's kinds: code, name, record tag, help key and factory, and the
// separate order in which a parser tries them. Loading a kind is a look-up by code; parsing is
// the first match in parse order. A row without a factory is a kind not built yet: a record of
// it fails to load and the parser passes over it. A kind may name what its text begins with
// (LeadBytes.h); the parser then passes over it for a text that begins otherwise.
//
// A catalogue writes only what it alone knows, the stored code and the class, and the class
// gives the rest (kName, kTag, kHelpKey):
//   constexpr KindRow<Value> kRows[] = {KindRow<Value>::Of<IntValue>(1), ...};

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <memory>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "script/core/LeadBytes.h"
#include "script/core/ScriptKindFlags.h"
#include "script/core/ScriptResult.h"

// The factory of a table row: `MakeKind<IntValue, Value>`.
template <class Kind, class Node>
std::unique_ptr<Node> MakeKind() {
    return std::make_unique<Kind>();
}

// The parse of a table row: `TryKind<IntValue, Value>` parses the text into a node of the kind
// on the stack and moves it to the heap (into `made`) only when it matches, so a kind that
// doesn't match allocates nothing. A trial that missed may hand on what it read to the next
// kind tried (HandOn(), the comparisons' first operand), since it is thrown away.
template <class Kind, class Node>
ScriptResult TryKind(std::string_view text, ScriptKindFlags flags, std::unique_ptr<Node>& made) {
    Kind trial;
    ScriptResult result = trial.Parse(text, flags);
    if (!result.status) {
        made = std::make_unique<Kind>(std::move(trial));
    } else if constexpr (requires { trial.HandOn(); }) {
        if (result.number == 0) trial.HandOn();
    }
    return result;
}

// The four characters of a record tag as MakeTag was given them, ended by a zero byte.
template <uint32_t Tag>
inline constexpr char kTagText[5] = {char(Tag >> 24), char((Tag >> 16) & 0xFF),
                                     char((Tag >> 8) & 0xFF), char(Tag & 0xFF), '\0'};

// What a kind's text begins with: its class's Leads() when it has one.
template <class Kind>
constexpr LeadBytes (*LeadsOf())() {
    if constexpr (requires { Kind::Leads(); }) {
        return &Kind::Leads;
    } else {
        return nullptr;
    }
}

template <class Node>
struct KindRow {
    using Factory = std::unique_ptr<Node> (*)();
    using Trial = ScriptResult (*)(std::string_view text, ScriptKindFlags flags,
                                   std::unique_ptr<Node>& made);
    using Leads = LeadBytes (*)();

    int32_t code;
    const char* className;  // the kind's name, as its messages give it
    const char* recordTag;  // the four characters of the kind's record
    const char* helpKey;    // the key a successful parse reports ("" for none)
    Factory make;           // nullptr: not built
    Trial parse = nullptr;  // nullptr: parsed in a node from `make`
    Leads leads = nullptr;  // nullptr: a text may begin with anything

    // The row of a built kind stored as `code`.
    template <class Kind>
    static constexpr KindRow Of(int32_t code) {
        return {code,           Kind::kName,           kTagText<Kind::kTag>,
                Kind::kHelpKey, &MakeKind<Kind, Node>, &TryKind<Kind, Node>,
                LeadsOf<Kind>()};
    }
};

template <class Node>
class KindTable {
  public:
    using Row = KindRow<Node>;

    // The most kinds a parse order may hold: the candidates of a lead are one bit each.
    static constexpr size_t kMaxParsed = 64;

    KindTable(std::span<const Row> rows, std::span<const int32_t> parseOrder)
        : rows_(rows), parseOrder_(parseOrder) {
        for (const Row& row : rows_) {
            if (row.code < 0) continue;
            if (size_t(row.code) >= byCode_.size()) byCode_.resize(size_t(row.code) + 1, nullptr);
            byCode_[size_t(row.code)] = &row;
        }
        for (int32_t code : parseOrder_) {
            const Row* row = Find(code);
            if (!row || !row->make || parsed_.size() == kMaxParsed) continue;
            const LeadBytes leads = row->leads ? row->leads() : LeadBytes::Any();
            leads_ = leads_ | leads;
            for (size_t lead = 0; lead < byLead_.size(); ++lead)
                if (leads.Has(lead)) byLead_[lead] |= uint64_t(1) << parsed_.size();
            parsed_.push_back(row);
        }
    }

    std::span<const Row> Rows() const { return rows_; }
    std::span<const int32_t> ParseOrder() const { return parseOrder_; }

    // The row of a code, or nullptr for a code the family does not have.
    const Row* Find(int32_t code) const {
        if (code < 0 || size_t(code) >= byCode_.size()) return nullptr;
        return byCode_[size_t(code)];
    }
    // True when a node of this code can be made.
    bool Built(int32_t code) const {
        const Row* row = Find(code);
        return row && row->make;
    }
    // The kinds a text may be, in parse order: `visit(row)` for each until it returns false.
    // Kinds not built yet and kinds that can't begin as the text does are passed over.
    template <class Visit>
    void ForCandidates(std::string_view text, Visit&& visit) const {
        for (uint64_t left = byLead_[LeadBytes::LeadOf(text)]; left != 0; left &= left - 1) {
            if (!visit(*parsed_[size_t(std::countr_zero(left))])) return;
        }
    }
    // What the kinds of this table can begin with, together.
    LeadBytes Leads() const { return leads_; }
    // Parses `text` as the kind of `row`: the node goes to `made` only when it matches.
    static ScriptResult Try(const Row& row, std::string_view text, ScriptKindFlags flags,
                            std::unique_ptr<Node>& made) {
        if (row.parse) return row.parse(text, flags, made);
        made = row.make();
        ScriptResult result = made->Parse(text, flags);
        if (result.status) made.reset();
        return result;
    }
    // A default node of the code, or nullptr when the code is unknown or not built.
    std::unique_ptr<Node> Make(int32_t code) const {
        const Row* row = Find(code);
        return (row && row->make) ? row->make() : nullptr;
    }

    // What is wrong with the table, one line a problem: codes and record tags must be unique,
    // tags four characters long, and the parse order must name every code exactly once.
    std::vector<std::string> Problems() const {
        std::vector<std::string> problems;
        std::set<int32_t> codes;
        std::set<std::string> tags;
        for (const Row& row : rows_) {
            const std::string name = row.className;
            if (!codes.insert(row.code).second) problems.push_back("code used twice: " + name);
            if (std::strlen(row.recordTag) != 4) problems.push_back("tag not 4 bytes: " + name);
            if (!tags.insert(row.recordTag).second) problems.push_back("tag used twice: " + name);
        }
        std::vector<int32_t> order(parseOrder_.begin(), parseOrder_.end());
        std::sort(order.begin(), order.end());
        if (!std::equal(order.begin(), order.end(), codes.begin(), codes.end()))
            problems.push_back("parse order is not a permutation of the codes");
        if (order.size() > kMaxParsed) problems.push_back("parse order longer than 64 kinds");
        return problems;
    }

  private:
    std::span<const Row> rows_;
    std::span<const int32_t> parseOrder_;
    std::vector<const Row*> byCode_;
    // The built kinds in parse order, and for each lead (LeadBytes) the bits of those that can
    // begin with it.
    std::vector<const Row*> parsed_;
    std::array<uint64_t, LeadBytes::kEnd + 1> byLead_{};
    LeadBytes leads_;
};
