#include "script/core/Script.h"

#include "script/core/ScriptTimeBudget.h"

int32_t CallNestingDepth = 0;

namespace {

ScriptResult LineFailure(const std::string& message, const char* separator, size_t index) {
    return ScriptResult(message + separator + std::to_string(index + 1));
}

}  // namespace

bool Script::HasCode() const {
    for (const Command& line : lines_) {
        if (line.TypeCode() != NopInstruction && line.TypeCode() != RemInstruction) return true;
    }
    return false;
}

std::optional<size_t> Script::SkipBlock(size_t from, bool elseEnds) const {
    size_t depth = 0;
    for (size_t i = from + 1; i < lines_.size(); ++i) {
        switch (lines_[i].TypeCode()) {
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

ScriptResult Script::Run(const ScriptContext& context) const {
    if (lines_.empty()) return ScriptResult();
    if (!context.called) CallNestingDepth = 0;
    size_t i = 0;
    while (i < lines_.size()) {
        if (LogicTimeExceeded()) return ScriptResult(std::string(kLogicTimeLimitMessage));
        const Command& line = lines_[i];
        if (line.TypeCode() == IfInstruction) {
            const ScriptResult result = line.Execute(context);
            if (result.status) return LineFailure(result.message, " at line ", i);
            if (result.number != 0) {
                ++i;
                continue;
            }
            const auto next = SkipBlock(i, true);
            if (!next) return LineFailure("No matching \"Else\" or \"End If\"", "\nat line ", i);
            i = *next;
        } else if (line.TypeCode() == ElseInstruction) {
            const auto next = SkipBlock(i, false);
            if (!next) return LineFailure("No matching \"End If\"", "\nat line ", i);
            i = *next;
        } else {
            const ScriptResult result = line.Execute(context);
            if (result.status) {
                if (result.message == kStopMessage) return ScriptResult();
                return LineFailure(result.message, "\nat line ", i);
            }
            ++i;
        }
    }
    return ScriptResult();
}

ScriptResult Script::RunCalled(ScriptContext context) const {
    if (CallNestingDepth >= MaxCallNesting) return ScriptResult(std::string(kTooManyCallsMessage));
    // Restored rather than counted down, so a script started by the game inside the call
    // (which starts the count again) can't leave it short.
    const int32_t outer = CallNestingDepth;
    CallNestingDepth = outer + 1;
    context.called = 1;
    ScriptResult result = Run(context);
    CallNestingDepth = outer;
    return result;
}

ScriptResult Script::ParseText(std::string_view text, ScriptKindFlags flags) {
    std::vector<Command> parsed;
    while (!text.empty()) {
        const size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        ScriptResult result = parsed.emplace_back().Parse(line, flags);
        if (result.status) {
            result.message += "\nat line " + std::to_string(parsed.size());
            return result;
        }
    }
    lines_ = std::move(parsed);
    return ScriptResult();
}

std::string Script::ToText() const {
    std::string text;
    for (const Command& line : lines_) text += line.ToText() + '\n';
    return text;
}
