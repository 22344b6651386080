/*
 * Runs a script's lines in one forward pass and keeps the lines that have a compact form in
 * CompiledLines, making their Command trees again only when they are asked for. steps_ is a plan
 * that is built lazily and cached: for an inert line it holds the next line that acts, and for If
 * and Else the line their skip lands on. Perform hands stretches of compact lines to
 * CompiledLines::Run, which reads the same steps_, and interprets the other lines itself. Code
 * that changes lines_ goes through Expand and clears steps_, because both are indexed by line
 * position.
 */
#include "script/core/Script.h"

#include "script/core/ScriptTimeBudget.h"

// Perform resets this to 0 for every run whose context is not marked called.
int32_t CallNestingDepth = 0;

Script::Script(const Script& other)
    : lines_(other.lines_),
      steps_(other.steps_),
      compiled_(other.compiled_ ? other.compiled_->Clone() : nullptr) {
    // A copied line without its instruction loses its code: the compact lines keep theirs.
    for (size_t i = 0; compiled_ && i < lines_.size(); ++i) {
        // Code(i) is put back so that each copied line's TypeCode agrees with the clone, since
        // Plan and SkipBlock read the type from lines_.
        if (compiled_->Holds(i)) lines_[i].KeepCode(compiled_->Code(i));
    }
}

Script& Script::operator=(const Script& other) {
    if (this != &other) *this = Script(other);
    return *this;
}

void Script::Compact() {
    compiled_ = CompileLines(lines_);
}

void Script::Expand() const {
    if (!compiled_) return;
    for (size_t i = 0; i < lines_.size(); ++i) {
        if (compiled_->Holds(i)) compiled_->Restore(i, lines_[i]);
    }
    // Once the compact form is dropped, Perform and TypeAt read every line from lines_.
    compiled_.reset();
}

bool Script::Load(std::istream& in) {
    // The lines are expanded first so the record loads over complete lines. steps_ is cleared
    // because the line count may change. Compact runs even after a failed load, over whatever did
    // load.
    Expand();
    steps_.clear();
    const bool loaded = LoadRecord(*this, in);
    Compact();
    return loaded;
}

bool Script::Save(std::ostream& out) const {
    if (!compiled_) return SaveRecord(*this, out);
    // The record the lines would write as trees: each compact line made again for its own
    // record, every other line saved itself (a copy would lose the code of a line that a failed
    // load left without its instruction, and save an empty line where this one fails).
    if (!WriteRecordHeader(out, kTag, kVersion) || !WriteRaw32(out, uint32_t(lines_.size())))
        return false;
    for (size_t i = 0; i < lines_.size(); ++i) {
        const Command* line = &lines_[i];
        Command restored;
        if (compiled_->Holds(i)) {
            compiled_->Restore(i, restored);
            line = &restored;
        }
        if (!line->Save(out)) return false;
    }
    return true;
}

size_t Script::CompactLineCount() const {
    size_t count = 0;
    for (size_t i = 0; compiled_ && i < lines_.size(); ++i) count += compiled_->Holds(i);
    return count;
}

bool Script::HasCode() const {
    for (const Command& line : lines_) {
        if (line.TypeCode() != NopInstruction && line.TypeCode() != RemInstruction) return true;
    }
    return false;
}

// Scans on from the line after `from`, counting nested Ifs. At depth 0 an End If, or an Else when
// elseEnds is set, ends the block, and the line after it is returned. Example: from an If at 0
// over If, End If, Else, the depth goes to 1, back to 0, and the Else at 3 gives 4. A block that
// never closes gives nullopt.
std::optional<size_t> SkipBlock(const std::vector<Command>& lines, size_t from, bool elseEnds) {
    size_t depth = 0;
    for (size_t i = from + 1; i < lines.size(); ++i) {
        switch (lines[i].TypeCode()) {
            case IfInstruction:
                ++depth;
                break;
            case ElseInstruction:
                if (elseEnds && depth == 0) return i + 1;
                break;
            case EndIfInstruction:
                if (depth == 0) return i + 1;
                --depth;
                break;
            default:
                break;
        }
    }
    return std::nullopt;
}

ScriptFailure Script::LineFailure(ScriptRun& run, std::string_view message, const char* separator,
                                  size_t index) {
    std::string text(message);
    ScriptRun::Put(text, separator);
    ScriptRun::Put(text, index + 1);
    return run.Adopt(ScriptResult(std::move(text)));
}

void Script::Plan() const {
    // Walks backwards, holding the nearest later line that acts. An inert line other than If and
    // Else points at it; a line that acts, and every If and Else, becomes the new target and keeps
    // kUnknownStep. Example: Print, blank, blank, Print gives unknown, 3, 3, unknown. A trailing
    // inert line points at the line count, which ends the run.
    steps_.assign(lines_.size(), kUnknownStep);
    size_t next = lines_.size();
    for (size_t i = lines_.size(); i-- > 0;) {
        const Command& line = lines_[i];
        const int32_t type = line.TypeCode();
        if (line.Inert() && type != IfInstruction && type != ElseInstruction) {
            steps_[i] = int32_t(next);
        } else {
            next = i;
        }
    }
}

int32_t Script::Skip(size_t from, bool elseEnds) const {
    int32_t& step = steps_[from];
    // The skip is computed on first use and cached through the reference, kNoStep included.
    // SkipFrom takes elseEnds from the line's own type, so each entry is computed the same way
    // every time.
    if (step == kUnknownStep) {
        const auto next = SkipBlock(lines_, from, elseEnds);
        step = next ? int32_t(*next) : kNoStep;
    }
    return step;
}

bool Script::SkipFrom(ScriptRun& run, size_t& index) const {
    const bool fromIf = TypeAt(index) == IfInstruction;
    const int32_t next = Skip(index, fromIf);
    if (next == kNoStep) {
        return LineFailure(run,
                           fromIf ? "No matching \"Else\" or \"End If\"" : "No matching \"End If\"",
                           "\nat line ", index);
    }
    index = size_t(next);
    return true;
}

int32_t Script::TypeAt(size_t index) const {
    return compiled_ ? compiled_->Code(index) : lines_[index].TypeCode();
}

ScriptFailure Script::FailureAt(ScriptRun& run, size_t index) const {
    const char* separator = TypeAt(index) == IfInstruction ? " at line " : "\nat line ";
    return LineFailure(run, run.Failure().message, separator, index);
}

bool Script::Perform(ScriptRun& run) const {
    if (lines_.empty()) return true;
    // A count left raised by an earlier run is cleared here, while a called run goes on counting
    // from its caller's value.
    if (!run.context.called) CallNestingDepth = 0;
    if (steps_.size() != lines_.size()) Plan();
    const CompiledLines* compact = compiled_.get();
    const size_t count = lines_.size();
    size_t i = 0;
    while (i < count) {
        // The compact lines run on in one call; it hands back the lines that keep their tree.
        if (compact && compact->Runs(i)) {
            // End and TimeUp finish the run, Failed reports line i, Skip moves i as a false If or
            // a reached Else would, and Tree leaves line i to be interpreted below.
            switch (compact->Run(i, run, steps_.data())) {
                case CompiledLines::Stop::End:
                    return true;
                case CompiledLines::Stop::TimeUp:
                    return run.Fail(kLogicTimeLimitMessage);
                case CompiledLines::Stop::Failed:
                    return FailureAt(run, i);
                case CompiledLines::Stop::Skip:
                    if (!SkipFrom(run, i)) return false;
                    continue;
                case CompiledLines::Stop::Tree:
                    break;
            }
        }
        if (LogicTimeExceeded()) return run.Fail(kLogicTimeLimitMessage);
        const Command& line = lines_[i];
        const int32_t type = line.TypeCode();
        if (type == IfInstruction) {
            const HolderCall<BoolValue>* condition = line.Test();
            // A line with a condition (Test) evaluates it directly. Otherwise Exec's integer
            // outcome decides: nonzero enters the branch, and zero skips it.
            const IntOutcome outcome = condition ? condition->Eval(run) : line.Exec(run);
            if (!outcome) return FailureAt(run, i);
            if (outcome.value != 0) {
                ++i;
            } else if (!SkipFrom(run, i)) {
                return false;
            }
        } else if (type == ElseInstruction) {
            if (!SkipFrom(run, i)) return false;
        } else if (line.Inert()) {
            i = size_t(steps_[i]);  // past every line after it that does nothing either
        } else {
            if (!line.Exec(run)) {
                // Stop fails with kStopMessage, and that failure ends the script successfully
                // here.
                if (run.Failure().message == kStopMessage) return true;
                return FailureAt(run, i);
            }
            ++i;
        }
    }
    return true;
}

bool Script::PerformCalled(ScriptRun& run) const {
    if (CallNestingDepth >= MaxCallNesting) return run.Fail(kTooManyCallsMessage);
    // Restored rather than counted down, so a script started by the game inside the call
    // (which starts the count again) can't leave it short.
    const int32_t outer = CallNestingDepth;
    CallNestingDepth = outer + 1;
    // The called run works on a copy of the context with called set, so its Perform leaves the
    // count alone, and it keeps its own failure until that is adopted.
    ScriptContext context = run.context;
    context.called = 1;
    ScriptRun called(context);
    const bool ok = Perform(called);
    CallNestingDepth = outer;
    if (!ok) return run.Adopt(std::move(called.Failure()));
    return true;
}

ScriptResult Script::Run(const ScriptContext& context) const {
    ScriptRun run(context);
    if (!Perform(run)) return std::move(run.Failure());
    return ScriptResult();
}

ScriptResult Script::RunCalled(ScriptContext context) const {
    ScriptRun run(context);
    if (!PerformCalled(run)) return std::move(run.Failure());
    return ScriptResult();
}

ScriptResult Script::ParseText(std::string_view text, ScriptKindFlags flags) {
    std::vector<Command> parsed;
    while (!text.empty()) {
        const size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        // Each Command is built at the back, so parsed.size() is the failing line's number counted
        // from 1, and lines_ stays untouched until every line has parsed. Example: a, return, line
        // feed, b gives the lines "a" and "b"; "a" followed by a line feed gives one line.
        ScriptResult result = parsed.emplace_back().Parse(line, flags);
        if (result.status) {
            result.message += "\nat line " + std::to_string(parsed.size());
            return result;
        }
    }
    lines_ = std::move(parsed);
    steps_.clear();
    Compact();
    return ScriptResult();
}

std::string Script::ToText() const {
    std::string text;
    for (size_t i = 0; i < lines_.size(); ++i) {
        // Compact lines are restored into a temporary, so ToText leaves the script compact, unlike
        // Lines().
        if (compiled_ && compiled_->Holds(i)) {
            Command line;
            compiled_->Restore(i, line);
            text += line.ToText();
        } else {
            text += lines_[i].ToText();
        }
        text += '\n';
    }
    return text;
}
