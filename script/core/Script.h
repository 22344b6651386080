#pragma once

// A script: its lines in order, one Command each, and the interpreter that runs them.
//
// Record "KVSc": tag, version 0, i32 line count, then one "Comm" record a line.
//
// Run goes through the lines once, top to bottom: an If whose condition is false skips to the
// line after its Else or End If, an Else reached at the end of a true branch skips to the line
// after its End If (blocks nest, and skipping looks at type codes only), Stop ends the script
// successfully, and the first failing line ends it with its message and line number. Before
// every line it runs it checks the logic time limit of the current game tick.
//
// A parsed or loaded script keeps the lines that have one in their compact form
// (CompiledLines.h) and makes their trees again only when its lines are asked for.

#include <cstdint>
#include <istream>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "base/records/RecordFields.h"
#include "base/records/Storable.h"
#include "script/core/Command.h"
#include "script/core/CompiledLines.h"

// The Call instructions in progress; a script that the game starts sets it back to 0.
extern int32_t CallNestingDepth;
inline constexpr int32_t MaxCallNesting = 10;
inline constexpr const char* kTooManyCallsMessage = "Call: Too many nested Call instructions";

class Script final : public Storable, public ScriptExecutable {
  public:
    static constexpr uint32_t kTag = MakeTag("KVSc");
    static constexpr int16_t kVersion = 0;

    Script() = default;
    Script(const Script& other);
    Script& operator=(const Script& other);
    Script(Script&&) noexcept = default;
    Script& operator=(Script&&) noexcept = default;
    ~Script() = default;

    size_t LineCount() const { return lines_.size(); }
    // Line n of the script is element n - 1. (The lines kept compact are made again as trees,
    // and the script keeps them so.)
    const std::vector<Command>& Lines() const {
        Expand();
        return lines_;
    }
    // (Changing the lines forgets the interpreter's plan of them.)
    std::vector<Command>& Lines() {
        Expand();
        steps_.clear();
        return lines_;
    }

    template <class F>
    void Fields(F& f) {
        f.List(lines_);
    }
    // A version below 0 loads nothing and leaves the script as it was; a failed line leaves the
    // lines before it loaded and those after it as they were.
    bool Load(std::istream& in) override;
    bool Save(std::ostream& out) const override;

    // How many lines are kept in their compact form.
    size_t CompactLineCount() const;

    // True when a line is neither empty nor a comment: the script does something.
    bool HasCode() const;

    // The interpreter. Ok when the script ran to its end or stopped; otherwise the failure with
    // its line ("\nat line 7", " at line 7" after an If's condition) in run.Failure().
    bool Perform(ScriptRun& run) const;
    // Performs this script for a Call instruction, with the called flag set, counting the call
    // in CallNestingDepth; refused while MaxCallNesting calls are in progress.
    bool PerformCalled(ScriptRun& run) const;

    // Makes the interpreter's plan now rather than on the first run, which then allocates
    // nothing (level start prepares every script of the level).
    void Prepare() const {
        if (steps_.size() != lines_.size()) Plan();
    }

    // The same as whole results, for tools and tests.
    ScriptResult Run(const ScriptContext& context) const;
    ScriptResult Execute(const ScriptContext& context) const override { return Run(context); }
    ScriptResult RunCalled(ScriptContext context) const;

    // The script of a source text, one line a line: every line feed ends a line (a return
    // before it is dropped), and text after the last line feed is one more line. On failure the
    // script is unchanged and the result is the failing line's, with "\nat line " and its
    // number appended to the message (the number stays the column within the line).
    ScriptResult ParseText(std::string_view text, ScriptKindFlags flags);
    // Every line's text followed by a line feed.
    std::string ToText() const;

  private:
    // Ends the run with the failure of line `index`: the message, `separator` and the number.
    static ScriptFailure LineFailure(ScriptRun& run, std::string_view message,
                                     const char* separator, size_t index);

    // The interpreter's plan, made on the first run after the lines changed: for a line that
    // does nothing when run (End If, blank), the next line that does something; for If and
    // Else, the line their skip lands on once known (kUnknownStep before, kNoStep: none).
    static constexpr int32_t kUnknownStep = -2;
    static constexpr int32_t kNoStep = -1;
    void Plan() const;
    int32_t Skip(size_t from, bool elseEnds) const;
    // Moves `index` from an If found false, or an Else, to where its skip lands; false (with
    // the failure) when there is no such line.
    bool SkipFrom(ScriptRun& run, size_t& index) const;
    // The type code of line `index`, compact or not.
    int32_t TypeAt(size_t index) const;
    // Ends the run with the failure of line `index`, after its message the line's number.
    ScriptFailure FailureAt(ScriptRun& run, size_t index) const;

    // Hands the lines that have a compact form to it.
    void Compact();
    // Makes every compact line a tree again.
    void Expand() const;

    mutable std::vector<Command> lines_;
    mutable std::vector<int32_t> steps_;
    mutable std::unique_ptr<CompiledLines> compiled_;
};
