// What parsing costs and what a parsed script holds, on programs of a few hundred lines:
// Times are the thread's CPU time.
// - BM_ParseProgram/<program>: us_per_line to parse (goal: at most 3), allocs_per_line while
//   parsing, and bytes_per_line the parsed script keeps on the heap (goal: at most 200).
// - BM_FailedKindTry/<family>: a text that no kind of the family matches, so every kind in its
//   parse order is tried and misses: allocs_per_try (goal: 0) and ns_per_try.

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>
#include <string_view>

#include "AllocationCount.h"
#include "ClockScript.h"
#include "script/conditions/BoolFunction.h"
#include "script/core/Command.h"
#include "script/core/Script.h"
#include "script/numeric/Function.h"
#include "script/string/StringFunction.h"

namespace {

constexpr int kRepeats = 16;

// The CPU time of this thread: a loaded host stretches wall time, not this.
std::chrono::duration<double, std::micro> ThreadCpuTime() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return std::chrono::duration<double, std::micro>(double(now.tv_sec) * 1e6 +
                                                     double(now.tv_nsec) / 1e3);
}

// One line of each program, numbered by `n` so that no two lines are the same text.
std::string Line(const char* format, int n) {
    char buffer[160];
    std::snprintf(buffer, sizeof buffer, format, n, n + 1, n + 2);
    return buffer;
}

std::string Repeated(const char* format, int lines) {
    std::string text;
    for (int n = 0; n < lines; ++n) text += Line(format, n) + "\n";
    return text;
}

// If And(True,False) / Stop / Else ... End If: the script side of the If/Else comparison.
std::string Chain(int links) {
    std::string text;
    for (int i = 0; i < links; ++i) text += "If And(True,False)\nStop\nElse\n";
    for (int i = 0; i < links; ++i) text += "End If\n";
    return text;
}

struct Program {
    const char* name;
    std::string text;
};

const Program& ProgramAt(int64_t index) {
    static const Program programs[] = {
        {"clock",
         [] {
             std::string text;
             for (int i = 0; i < kRepeats; ++i) {
                 text += kClockScript;
                 text += '\n';
             }
             return text;
         }()},
        {"arithmetic", Repeated("OV(1)=Add(Mul(OV(2),%d),Sub(Div(%d,7),Mod(Neg(OV(3)),%d)))", 208)},
        {"conditions", Repeated("If Or(And(OV(1)>%d,Not(OV(2)=%d)),OV$(1)<\"b%d\")\nEnd If", 104)},
        {"strings",
         Repeated("OV$(1)=Append$(Left$(\"abc%d\",2),Str$(Add(OV(1),%d)),Right$(OV$(2),%d))", 208)},
        {"if_else", Chain(64)},
    };
    return programs[index];
}

int32_t CountLines(std::string_view text) {
    int32_t lines = 0;
    for (char ch : text) lines += ch == '\n';
    return lines;
}

void BM_ParseProgram(benchmark::State& state) {
    const Program& program = ProgramAt(state.range(0));
    state.SetLabel(program.name);
    const ScriptKindFlags flags = FlagsForScript(ScriptSlot::ObjectClock);
    const double lines = CountLines(program.text);
    {
        const int64_t before = bench::LiveBytes();
        Script kept;
        if (kept.ParseText(program.text, flags).status) {
            state.SkipWithError("the program did not parse");
            return;
        }
        state.counters["bytes_per_line"] = double(bench::LiveBytes() - before) / lines;
        state.counters["bytes_per_line_goal"] = 200;
    }
    const uint64_t allocationsBefore = bench::Allocations();
    const auto start = ThreadCpuTime();
    for (auto _ : state) {
        Script script;
        benchmark::DoNotOptimize(script.ParseText(program.text, flags).status);
    }
    const auto spent = ThreadCpuTime() - start;
    const double parsed = lines * double(state.iterations());
    state.counters["us_per_line"] = spent.count() / parsed;
    state.counters["us_per_line_goal"] = 3;
    state.counters["allocs_per_line"] = double(bench::Allocations() - allocationsBefore) / parsed;
    state.SetItemsProcessed(int64_t(parsed));
}
BENCHMARK(BM_ParseProgram)->DenseRange(0, 4)->Unit(benchmark::kMicrosecond);

// A text that begins like a call but names no kind: every kind of the family is tried.
constexpr std::string_view kNoKind = "Zq(1,2)";

template <class Holder>
void FailedTries(benchmark::State& state) {
    const double kinds = double(Holder::Kinds().ParseOrder().size());
    const ScriptKindFlags flags = FlagsForScript(ScriptSlot::ObjectClock);
    Holder holder;
    if (holder.Parse(kNoKind, flags).number != 0) {
        state.SkipWithError("a kind matched the text");
        return;
    }
    const uint64_t allocationsBefore = bench::Allocations();
    const auto start = ThreadCpuTime();
    for (auto _ : state) benchmark::DoNotOptimize(holder.Parse(kNoKind, flags).number);
    const std::chrono::duration<double, std::nano> spent = ThreadCpuTime() - start;
    const double tries = kinds * double(state.iterations());
    // The holder's own "no match" message is one allocation a parse, not a try's.
    const double own = double(state.iterations());
    state.counters["allocs_per_try"] =
        (double(bench::Allocations() - allocationsBefore) - own) / tries;
    state.counters["allocs_per_try_goal"] = 0;
    state.counters["ns_per_try"] = spent.count() / tries;
    state.counters["kinds"] = kinds;
}
BENCHMARK(FailedTries<Function>)->Name("BM_FailedKindTry/numbers");
BENCHMARK(FailedTries<BoolFunction>)->Name("BM_FailedKindTry/conditions");
BENCHMARK(FailedTries<StringFunction>)->Name("BM_FailedKindTry/strings");
BENCHMARK(FailedTries<Command>)->Name("BM_FailedKindTry/instructions");

}  // namespace
