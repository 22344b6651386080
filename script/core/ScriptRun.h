#pragma once

// What one run of a script element carries on the fast path: the context it runs for and,
// only once something failed, the details of that failure. A numeric expression, a condition
// and an instruction answer an IntOutcome (a value and a flag, passed in registers); a string
// expression appends its text to a buffer its caller owns and answers true or false. The
// message of a failure is written only when a node fails, by `return run.Fail(...)`, and a
// caller that sees a failed outcome returns it unchanged. ScratchText lends a piece of a
// per-thread buffer to the nodes that need a string only for a moment (a comparison, Len),
// so a steady run allocates nothing.

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "script/core/ScriptContext.h"
#include "script/core/ScriptResult.h"

// What `run.Fail(...)` gives: converts to a failed outcome of any kind.
struct ScriptFailure {
    constexpr operator bool() const { return false; }  // NOLINT: a failed string append
};

// The answer of a number, a condition (1 or 0) or an instruction: the value when `ok`.
struct [[nodiscard]] IntOutcome {
    int32_t value = 0;
    bool ok = true;

    constexpr IntOutcome() = default;
    constexpr IntOutcome(int32_t v) : value(v) {}  // NOLINT: success is the common case
    constexpr IntOutcome(ScriptFailure) : ok(false) {}
    constexpr explicit operator bool() const { return ok; }
};

class ScriptRun {
  public:
    explicit ScriptRun(const ScriptContext& context) : context(context) {}
    ScriptRun(const ScriptRun&) = delete;
    ScriptRun& operator=(const ScriptRun&) = delete;

    const ScriptContext& context;

    // Records a failure whose message is the parts joined (texts and integers).
    template <class... Parts>
    ScriptFailure Fail(const Parts&... parts) {
        std::string& message = StartFailure();
        (Put(message, parts), ...);
        return {};
    }
    // Records a failure given whole (column and text as they are).
    ScriptFailure Adopt(ScriptResult whole);
    // The details of the last failure.
    ScriptResult& Failure() { return failure_; }

    // The outcome of a whole result: its number, or its failure recorded as it is.
    IntOutcome OutcomeOf(ScriptResult whole) {
        if (whole.status) return Adopt(std::move(whole));
        return whole.number;
    }
    // The whole result of an outcome: the value, or the failure's details.
    ScriptResult ResultOf(IntOutcome outcome) {
        if (outcome.ok) return ScriptResult(outcome.value);
        return std::move(failure_);
    }

    // Appends a part of a message (out of line: only failures write messages).
    static void Put(std::string& to, std::string_view text);
    static void Put(std::string& to, int64_t n);
    static void Put(std::string& to, uint64_t n);
    static void Put(std::string& to, int32_t n) { Put(to, int64_t(n)); }
    static void Put(std::string& to, uint32_t n) { Put(to, uint64_t(n)); }

  private:
    // Empties the failure and gives its message to fill.
    std::string& StartFailure();

    ScriptResult failure_;
};

// A piece at the end of the thread's scratch buffer, given back when it goes out of scope.
// Strings evaluated into it live until then; pieces nest like the calls that take them.
// A string kind never takes one for its own result: it writes into the buffer it was given.
class ScratchText {
  public:
    ScratchText() = default;
    ~ScratchText() { Clear(); }
    ScratchText(const ScratchText&) = delete;
    ScratchText& operator=(const ScratchText&) = delete;

    // The buffer to append to (shared: only the part from this piece's start is its own). The
    // piece is taken on the first call, so one that is never written costs nothing.
    std::string& Text() {
        if (!buffer_) {
            buffer_ = &Buffer();
            start_ = buffer_->size();
        }
        return *buffer_;
    }
    // Gives back all this piece holds.
    void Clear() {
        if (buffer_) buffer_->resize(start_);
    }
    // How much this piece holds so far.
    size_t Size() const { return buffer_ ? buffer_->size() - start_ : 0; }
    // This piece, or the part of it from `from` of length `count`.
    std::string_view View(size_t from = 0, size_t count = std::string_view::npos) const {
        if (!buffer_) return std::string_view();
        return std::string_view(*buffer_).substr(start_).substr(from, count);
    }
    // Room in the thread's buffer for `bytes` in all, so pieces up to that ask for no memory.
    static void Reserve(size_t bytes) { Buffer().reserve(bytes); }

  private:
    static std::string& Buffer() {
        static thread_local std::string buffer;
        return buffer;
    }

    std::string* buffer_ = nullptr;
    size_t start_ = 0;
};
