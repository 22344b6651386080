/*
 * Implements the cursor's steps. A step that fails records the outcome once in result_, and every
 * later step refuses. committed_ decides whether that failure is a miss or an error at a column.
 * Finish hands the outcome out, and on success fills in the column and the help key.
 */
#include "script/core/ParseCursor.h"

#include "script/core/ScriptNodes.h"
#include "script/core/ScriptText.h"

// MissUnreadFlag is taken out of flags_ and kept in missUnread_, so MemberFlags can give it back
// to members only until the construct commits.
ParseCursor::ParseCursor(std::string_view text, ScriptKindFlags flags, std::string_view name,
                         std::string_view helpKey)
    : text_(text),
      flags_(flags & ~MissUnreadFlag),
      name_(name),
      helpKey_(helpKey),
      missUnread_((flags & MissUnreadFlag) != 0) {
    // Skipping here means Column counts the leading white space, and a text of white space alone
    // leaves the cursor at its end.
    SkipSpace();
}

bool ParseCursor::LooksAt(std::string_view token) const {
    return StartsWithLower(Rest(), token);
}

void ParseCursor::SkipSpace() {
    while (pos_ < text_.size() && IsScriptSpace(text_[pos_])) ++pos_;
}

void ParseCursor::Advance(int64_t count) {
    // Clamped so a member that reports more than remains never moves past the end: with 3
    // characters left, Advance(5) moves 3, and a negative count moves nothing but still skips
    // white space.
    const auto left = int64_t(text_.size() - pos_);
    if (count > left) count = left;
    if (count > 0) pos_ += size_t(count);
    SkipSpace();
}

void ParseCursor::SetHelpKey(std::string_view helpKey) {
    helpKey_ = helpKey;
    // An uncommitted miss under MissUnreadFlag keeps its empty text, so only a failure that is
    // reported takes the new key.
    if (failed_ && !(missUnread_ && !committed_)) result_.text = helpKey;
}

bool ParseCursor::FailWith(std::string_view prefix, std::string_view message,
                           std::string_view helpKey) {
    failed_ = true;
    result_.status = 1;
    // Before commit the failure is a miss with number 0, and under MissUnreadFlag no message or
    // key is filled in.
    if (!committed_) {
        result_.number = 0;
        if (missUnread_) return false;
        result_.message.assign("Not ").append(name_);
        result_.text = helpKey_;
        return false;
    }
    result_.message.assign(prefix).append(message);
    result_.number = Column();
    result_.text = helpKey.empty() ? helpKey_ : helpKey;
    return false;
}

bool ParseCursor::Fail(std::string_view message) {
    if (failed_) return false;
    return FailWith({}, message, {});
}

bool ParseCursor::Require(bool condition, std::string_view message) {
    if (failed_) return false;
    return condition || Fail(message);
}

bool ParseCursor::Accept(std::string_view token) {
    if (failed_ || !LooksAt(token)) return false;
    committed_ = true;
    Advance(int64_t(token.size()));
    return true;
}

bool ParseCursor::Expect(std::string_view token) {
    if (Accept(token)) return true;
    return !failed_ && FailWith("Missing ", token, {});
}

bool ParseCursor::Expect(std::string_view token, std::string_view message) {
    return Accept(token) || Fail(message);
}

bool ParseCursor::Keywords(std::span<const std::string_view> words) {
    if (failed_) return false;
    const size_t start = pos_;
    const bool committed = committed_;
    for (std::string_view word : words) {
        if (!Accept(word)) {
            pos_ = start;
            committed_ = committed;
            // Position and commitment are put back, so a keyword of several words that matched
            // only in part leaves the cursor as it was before the first word.
            return !failed_ && FailWith("Missing ", word, {});
        }
    }
    return true;
}

int ParseCursor::MatchChoice(std::span<const Choice> choices, std::string_view message) {
    if (failed_) return -1;
    for (size_t i = 0; i < choices.size(); ++i) {
        if (Accept(choices[i].word)) {
            if (!choices[i].helpKey.empty()) SetHelpKey(choices[i].helpKey);
            return int(i);
        }
    }
    Fail(message);
    return -1;
}

bool ParseCursor::TakeMember(const ScriptResult& member) {
    // Advancing first turns the member's failure column into a column of this construct's text:
    // pos_ plus the member's number.
    Advance(member.number);
    if (!member.status) return true;
    return FailWith({}, member.message, member.text);
}

ScriptResult ParseCursor::Finish(ScriptNode& node) {
    if (!failed_) node.keptText.Keep(text_, pos_);
    return Finish();
}

ScriptResult ParseCursor::Finish() {
    if (!failed_) {
        result_.number = Column();
        result_.text = helpKey_;
    }
    return std::move(result_);
}
