#pragma once

// The table of one family's kinds: code, name, record tag, help key and factory, and the
// separate order in which a parser tries them. Loading a kind is a look-up by code; parsing is
// the first match in parse order. A row without a factory is a kind not built yet: a record of
// it fails to load and the parser passes over it.
//
// A catalogue writes only what it alone knows, the stored code and the class, and the class
// gives the rest (kName, kTag, kHelpKey):
//   constexpr KindRow<Value> kRows[] = {KindRow<Value>::Of<IntValue>(1), ...};

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "script/core/ScriptKindFlags.h"
#include "script/core/ScriptResult.h"

// The factory of a table row: `MakeKind<IntValue, Value>`.
template <class Kind, class Node>
std::unique_ptr<Node> MakeKind() {
    return std::make_unique<Kind>();
}

// The parse of a table row: `TryKind<IntValue, Value>` parses the text into a node of the kind
// on the stack and moves it to the heap (into `made`) only when it matches, so a kind that
// doesn't match allocates nothing.
template <class Kind, class Node>
ScriptResult TryKind(std::string_view text, ScriptKindFlags flags, std::unique_ptr<Node>& made) {
    Kind trial;
    ScriptResult result = trial.Parse(text, flags);
    if (!result.status) made = std::make_unique<Kind>(std::move(trial));
    return result;
}

// The four characters of a record tag as MakeTag was given them, ended by a zero byte.
template <uint32_t Tag>
inline constexpr char kTagText[5] = {char(Tag >> 24), char((Tag >> 16) & 0xFF),
                                     char((Tag >> 8) & 0xFF), char(Tag & 0xFF), '\0'};

template <class Node>
struct KindRow {
    using Factory = std::unique_ptr<Node> (*)();
    using Trial = ScriptResult (*)(std::string_view text, ScriptKindFlags flags,
                                   std::unique_ptr<Node>& made);

    int32_t code;
    const char* className;  // the kind's name, as its messages give it
    const char* recordTag;  // the four characters of the kind's record
    const char* helpKey;    // the key a successful parse reports ("" for none)
    Factory make;           // nullptr: not built
    Trial parse = nullptr;  // nullptr: parsed in a node from `make`

    // The row of a built kind stored as `code`.
    template <class Kind>
    static constexpr KindRow Of(int32_t code) {
        return {code,           Kind::kName,           kTagText<Kind::kTag>,
                Kind::kHelpKey, &MakeKind<Kind, Node>, &TryKind<Kind, Node>};
    }
};

template <class Node>
class KindTable {
  public:
    using Row = KindRow<Node>;

    KindTable(std::span<const Row> rows, std::span<const int32_t> parseOrder)
        : rows_(rows), parseOrder_(parseOrder) {
        for (const Row& row : rows_) {
            if (row.code < 0) continue;
            if (size_t(row.code) >= byCode_.size()) byCode_.resize(size_t(row.code) + 1, nullptr);
            byCode_[size_t(row.code)] = &row;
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
        return problems;
    }

  private:
    std::span<const Row> rows_;
    std::span<const int32_t> parseOrder_;
    std::vector<const Row*> byCode_;
};
