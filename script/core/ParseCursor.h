#pragma once

// The parse contract that every construct follows, in one place. A parser reads like its
// grammar:
//
//   ParseCursor c(text, flags, "BinaryOperator", "scrvalues");
//   c.KeywordOf(kOperators, op) && c.Member(left) && c.Expect(",") && c.Member(right) &&
//       c.Expect(")");
//   return c.Finish(*this);
//
// The cursor walks the given text; what lies from its position on, lower-cased, is the work
// copy. It skips white space at the start and after every element. Keywords are prefix tests
// on the lower-cased text, so "stopper" begins with the keyword "stop". Members (holders,
// operands) are parsed from the given text in its own case, at the cursor's position; the
// cursor then moves on by the count the member reports (at most to the end of the text).
//
// Until the construct has matched a word of its own (a keyword or a token) every failure is a
// miss: "Not " and the construct's name, number 0, so a holder tries its next kind. After that,
// a failure is an error at a column: the cursor's position (never 0), the construct's message
// or the failed member's, and the member's help key when it has one, else the construct's.
// Once failed, every further step is refused, so a chain of && stops at the first failure.
// A holder trying its kinds passes MissUnreadFlag: a miss then has no message. The cursor
// hands the flag on to its members only until the construct has matched, since after that a
// member's miss is the construct's error. Nothing is allocated until the outcome.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "script/core/ScriptKindFlags.h"
#include "script/core/ScriptResult.h"

class ScriptNode;

class ParseCursor {
  public:
    // One of several keywords that a construct accepts, with the help key it reports.
    struct Choice {
        std::string_view word;  // lower case
        std::string_view helpKey;
    };

    // `name` makes the miss message "Not <name>"; `helpKey` is reported on success and failure.
    ParseCursor(std::string_view text, ScriptKindFlags flags, std::string_view name,
                std::string_view helpKey);

    ScriptKindFlags Flags() const { return flags_; }
    bool Failed() const { return failed_; }
    // The column of the work copy in the given text.
    int32_t Column() const { return int32_t(pos_); }
    // The given text from the cursor on, in its own case.
    std::string_view Rest() const { return text_.substr(pos_); }
    bool AtEnd() const { return pos_ >= text_.size(); }
    // True when the work copy begins with `token` (lower case); nothing moves.
    bool LooksAt(std::string_view token) const;

    // The construct's keyword (lower case). Before anything matched, its absence is a miss;
    // later (a second keyword) it is "Missing <word>".
    bool Keyword(std::string_view word) { return Expect(word); }
    // A keyword of several words with optional white space between them ("end if", "endif").
    // It is recognised only whole: a missing word, even after the first, is a miss.
    bool Keywords(std::span<const std::string_view> words);
    // The first of `choices` that begins the work copy; its index goes to `which` and its help
    // key (when not empty) becomes the construct's. None: a miss, or `message` once committed.
    template <class T>
    bool KeywordOf(std::span<const Choice> choices, T& which, std::string_view message = {}) {
        const int index = MatchChoice(choices, message);
        if (index >= 0) which = T(index);
        return index >= 0;
    }
    // An optional token: taken (true) when the work copy begins with it, else nothing happens.
    bool Accept(std::string_view token);
    // A required token: "Missing <token>" (or `message`) at the cursor when absent.
    bool Expect(std::string_view token);
    bool Expect(std::string_view token, std::string_view message);
    // A member parsed in place: a holder or operand (Parse(text, flags) giving a ScriptResult),
    // or a compound of members that parses itself on the cursor (ParseIn(cursor), such as a
    // location: x "," y).
    template <class M>
    bool Member(M& member) {
        if (failed_) return false;
        if constexpr (requires { member.ParseIn(*this); }) {
            return member.ParseIn(*this);
        } else {
            return TakeMember(member.Parse(Rest(), MemberFlags()));
        }
    }
    // A member parsed elsewhere from Rest() with MemberFlags(): the cursor takes its outcome as
    // Member would.
    bool Take(const ScriptResult& member) { return !failed_ && TakeMember(member); }
    // The flags a member is parsed with: a member's miss is read only when it fails the
    // construct after it has matched.
    ScriptKindFlags MemberFlags() const {
        return missUnread_ && !committed_ ? flags_ | MissUnreadFlag : flags_;
    }
    // Fails with `message` at the cursor unless `condition` holds (flags, ranges).
    bool Require(bool condition, std::string_view message);
    bool Fail(std::string_view message);
    // Moves on by `count` characters (at most to the end) and past the white space after them.
    void Advance(int64_t count);
    void SetHelpKey(std::string_view helpKey);
    // Marks the construct as recognised: later failures are errors, not misses.
    void Commit() { committed_ = true; }

    // The outcome. On success the node keeps the rest of the text (KeptText.h), and the number
    // is every character consumed (leading and trailing white space included). On failure the
    // node is left as it is.
    ScriptResult Finish(ScriptNode& node);
    // The outcome for a construct that keeps no text.
    ScriptResult Finish();

  private:
    int MatchChoice(std::span<const Choice> choices, std::string_view message);
    bool TakeMember(const ScriptResult& member);
    // The failure: `prefix` and `message` make its message (once committed).
    bool FailWith(std::string_view prefix, std::string_view message, std::string_view helpKey);
    void SkipSpace();

    std::string_view text_;
    ScriptKindFlags flags_;
    std::string_view name_;
    std::string_view helpKey_;
    size_t pos_ = 0;
    bool committed_ = false;
    bool failed_ = false;
    bool missUnread_ = false;
    ScriptResult result_;
};
