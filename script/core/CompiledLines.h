#pragma once

// Lines of a script kept in a compact form instead of as a tree of nodes: the instructions
// laid out in one block of words with their literals in place, and run from there
// (levelscript/compiled/LineWords.h). A script hands its lines to CompileLines after a parse or a
// load; the lines taken keep only their type codes in the script (Command.h: a code without an
// instruction), so the interpreter still sees every line's type. A line is given back as the
// very instruction it was made from (Restore) whenever the tree is asked for: its text, its
// record and what it does are those of the tree, byte for byte.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "script/core/Command.h"
#include "script/core/ScriptRun.h"

class CompiledLines {
  public:
    // What the interpreter reads of every line, compact or not, so that it reaches a compact
    // line's words without touching the line itself: where its words begin, or what kind of
    // line keeps its tree.
    static constexpr int32_t kTree = -1;   // a line the interpreter runs
    static constexpr int32_t kInert = -2;  // a line that does nothing when run (not If, Else)
    static constexpr int32_t kElse = -3;   // an Else, which Run passes as the plan says

    virtual ~CompiledLines() = default;

    // The type code of line `index` (from 0).
    int32_t Code(size_t index) const { return codes_[index]; }
    // True when line `index` is kept here.
    bool Holds(size_t index) const { return index < starts_.size() && starts_[index] >= 0; }

    // Where Run stopped, at the line it leaves in `index`.
    enum class Stop : uint8_t {
        End,     // past the last line
        Tree,    // a line that keeps its tree, to be run by the interpreter (its time not asked)
        Skip,    // an If found false or an Else, its landing not known yet or none (time asked)
        TimeUp,  // the script's time ran out before the line
        Failed,  // the line failed: its message is in the run's failure
    };
    // Runs the lines from `index` on as the interpreter would, as long as they are kept here,
    // do nothing, or are an Else: each line asks the time budget once (a stretch of lines that
    // do nothing, once); an If found false lands after its block as SkipBlock finds it, an Else
    // where `steps` (the interpreter's plan) says. So a script of compact lines runs in one call
    // rather than in one a line.
    virtual Stop Run(size_t& index, ScriptRun& run, const int32_t* steps) const = 0;
    // True when Run goes further than line `index`: the line is not a tree the interpreter runs.
    bool Runs(size_t index) const { return starts_[index] != kTree; }
    // The instruction of a line kept here, made again into `line` (which keeps its code).
    virtual void Restore(size_t index, Command& line) const = 0;
    virtual std::unique_ptr<CompiledLines> Clone() const = 0;

  protected:
    std::vector<int32_t> starts_;
    std::vector<int32_t> codes_;  // apart: the run reads only the starts
};

// The line after the marker that ends the block skipped from line `from` (an If found false, or
// an Else): an Else (when `elseEnds`) or End If at the same depth, told by type codes alone.
// None when the lines run out. (Script.cpp)
std::optional<size_t> SkipBlock(const std::vector<Command>& lines, size_t from, bool elseEnds);

// Takes over the lines that have a compact form and leaves each its type code; nullptr (and
// every line as it was) when none has. Made with the instruction kinds (levelscript/compiled).
std::unique_ptr<CompiledLines> CompileLines(std::vector<Command>& lines);
