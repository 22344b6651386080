// Whole scripts as long as a level's longest, beside Lua 5.4 doing the same work, at 1, 4 and
// 16 times about 450 lines (16 times: about 7,200), to see whether the time grows with the
// work and not faster once the script no longer sits in the cache. One family a benchmark,
// each the construct of its benchmark beside Lua, a few to a line:
// - arithmetic: one line a unit, GV(o)=Add(Mul(L,k),Sub(Div(L,d),Neg(Mod(L,m))))
// - conditions: three lines a unit, If Or(And(L>k,Not(L=k)),"T"<"bk") / GV(o)=k / End If
// - if_else: sixteen nested If And(True,L>k) (false) / GV(o)=k / Else, an assignment, 16 End If
// - strings: one line a unit, GV$(o)=Append$(Left$("abck",2),Str$(Add(L,k)),Right$("T",r))
// L and "T" are a few values written as literals in the script and held in locals in Lua (as
// the other benchmarks beside Lua pass them in arguments), so that Lua can't fold them. Every
// unit has a constant k of its own, so no two lines are alike. Units write GV(1-100) and
// GV$(1-25), the Lua twin its tables g and s; before timing, one run of each side from the same
// start must leave the same variables.
//
// BM_ScriptAtScale/<family>/times:<n> times, in every iteration, the 1x pair and the n-times
// pair, alternating script and Lua, and prints for the n-times size: lines, script_us, lua_us
// and ratio (wall time), cpu_script_us, cpu_lua_us and cpu_ratio (CPU time; goal: at most 0.8
// at 16x), growth (script CPU time per line at this size / at 1x; 1 is linear) and lua_growth,
// and cpu_ratio_vs_1x (this size's cpu_ratio / the 1x one; goal: at most 1.25). The suite's
// quick pass leaves out the 16-times size.

#include <benchmark/benchmark.h>

#include <array>
#include <cstdio>
#include <string>

#include "BenchSupport.h"
#include "VersusLua.h"
#include "script/core/Script.h"
#include "world/Adventure.h"

#ifdef KORVASTE_HAVE_LUA

namespace {

using bench::Join;

constexpr int kOutputs = 100;       // GV(1-100) are written
constexpr int kStringOutputs = 25;  // GV$(1-25) are written
constexpr int kRange = 8000;        // the units' own constants lie in 0..7999
constexpr int kLinks = 16;          // nested Ifs in one If/Else unit

// The leaves: literals in the script, locals a0..a7 and t0..t3 in Lua.
constexpr std::array<int, 8> kLeaves = {17, 3, 2, 9, 6, 12345, 7, 20};
constexpr std::array<const char*, 4> kTexts = {"apple", "apples", "Apple", "banana"};

std::string LuaLocals() {
    std::string names, values;
    for (size_t i = 0; i < kLeaves.size(); ++i) {
        names += Join({i ? ", a" : "a", std::to_string(i)});
        values += Join({i ? ", " : "", std::to_string(kLeaves[i])});
    }
    for (size_t i = 0; i < kTexts.size(); ++i) {
        names += Join({", t", std::to_string(i)});
        values += Join({", \"", kTexts[i], "\""});
    }
    return Join({"local ", names, " = ", values, "\n"});
}

// The numbers of unit n: the variables it writes, the leaves it uses, its own constants.
struct Unit {
    explicit Unit(int n)
        : out(1 + n % kOutputs),
          a(n % 8),
          b((n * 3 + 1) % 8),
          c((n * 5 + 2) % 8),
          k((n * 7919) % kRange),  // 7919 is prime: no two units below kRange share it
          d(2 + n % 97),
          m(3 + n % 89),
          r(1 + n % 5),
          text(n % 4),
          textOut(1 + n % kStringOutputs) {}

    int Leaf(int i) const { return kLeaves[size_t(i)]; }
    const char* Text() const { return kTexts[size_t(text)]; }

    int out, a, b, c, k, d, m, r, text, textOut;
};

// The text of a format and its numbers (and strings).
template <class... Parts>
std::string Format(const char* format, Parts... parts) {
    char buffer[256];
    std::snprintf(buffer, sizeof buffer, format, parts...);
    return buffer;
}

// A unit's text on both sides, appended to the whole.
struct Texts {
    std::string script;
    std::string lua;
};

void Arithmetic(const Unit& u, Texts& t) {
    t.script += Format("GV(%d)=Add(Mul(%d,%d),Sub(Div(%d,%d),Neg(Mod(%d,%d))))\n", u.out,
                       u.Leaf(u.a), u.k, u.Leaf(u.b), u.d, u.Leaf(u.c), u.m);
    t.lua += Format("g[%d] = a%d * %d + (a%d // %d - (-(a%d %% %d)))\n", u.out, u.a, u.k, u.b, u.d,
                    u.c, u.m);
}

void Conditions(const Unit& u, Texts& t) {
    t.script += Format("If Or(And(%d>%d,Not(%d=%d)),\"%s\"<\"b%d\")\nGV(%d)=%d\nEnd If\n",
                       u.Leaf(u.a), u.k, u.Leaf(u.b), u.k, u.Text(), u.k, u.out, u.k);
    t.lua += Format("if (a%d > %d and not (a%d == %d)) or t%d < \"b%d\" then g[%d] = %d end\n", u.a,
                    u.k, u.b, u.k, u.text, u.k, u.out, u.k);
}

// Every condition is false (the leaves stay below kRange): each link skips its branch.
void IfElse(const Unit& u, Texts& t) {
    for (int i = 0; i < kLinks; ++i) {
        const int leaf = (u.a + i) % 8, k = kRange + u.k + i;
        t.script += Format("If And(True,%d>%d)\nGV(%d)=%d\nElse\n", u.Leaf(leaf), k, u.out, k);
        t.lua += Format("if yes and a%d > %d then g[%d] = %d else\n", leaf, k, u.out, k);
    }
    t.script += Format("GV(%d)=%d\n", u.out, u.k);
    t.lua += Format("g[%d] = %d\n", u.out, u.k);
    for (int i = 0; i < kLinks; ++i) t.script += "End If\n", t.lua += "end\n";
}

void Strings(const Unit& u, Texts& t) {
    t.script += Format("GV$(%d)=Append$(Left$(\"abc%d\",2),Str$(Add(%d,%d)),Right$(\"%s\",%d))\n",
                       u.textOut, u.k, u.Leaf(u.a), u.k, u.Text(), u.r);
    t.lua += Format("s[%d] = sub(\"abc%d\", 1, 2) .. tostring(a%d + %d) .. sub(t%d, -%d)\n",
                    u.textOut, u.k, u.a, u.k, u.text, u.r);
}

struct Family {
    const char* name;
    void (*write)(const Unit&, Texts&);
    int unitsAt1x;  // about 450 lines
};

constexpr std::array<Family, 4> kFamilies = {{
    {"arithmetic", Arithmetic, 450},
    {"conditions", Conditions, 150},
    {"if_else", IfElse, 7},
    {"strings", Strings, 450},
}};

// A family's whole script at `times` times its 1x size, and its Lua twin.
class WholeScript {
  public:
    WholeScript(const Family& family, int times) : WholeScript(Write(family, times)) {}
    bool Ok() const { return ok_; }
    int Lines() const { return lines_; }

    bool RunScript() const {
        ScriptRun run(context_);
        return script_.Perform(run);
    }
    int RunLua() const { return lua_.Run(); }

    // One run of each side from the same start leaves the same variables.
    bool SidesAgree() {
        ScriptNumberVariables.fill(0);
        ScriptStringVariables.fill("");
        lua_.Set(ScriptNumberVariables, ScriptStringVariables);
        return RunScript() && RunLua() == 0 &&
               lua_.Holds(ScriptNumberVariables, ScriptStringVariables);
    }

  private:
    explicit WholeScript(const Texts& texts) : lua_(texts.lua) {
        ok_ = lua_.Ok() && script_.ParseText(texts.script, 0).status == 0;
        if (ok_) script_.Prepare();
        lines_ = int(script_.LineCount());
    }
    static Texts Write(const Family& family, int times) {
        Texts texts;
        texts.lua = Join({"local sub, tostring = string.sub, tostring\nreturn function(g, s)\n",
                          LuaLocals(), "local yes = true\n"});
        for (int n = 0; n < family.unitsAt1x * times; ++n) family.write(Unit(n), texts);
        texts.lua += "end\n";
        return texts;
    }

    bench::LuaOnVariables lua_;
    Script script_;
    ScriptContext context_;
    int lines_ = 0;
    bool ok_ = false;
};

constexpr int kLargest = 16;
// Reading the thread's CPU clock is a system call on some hosts (1.3 us a timing in a virtual
// machine here, on both sides alike): each timing runs this many times the lines of one run of
// the largest size, so that the clocks weigh little beside the work.
constexpr int kLargestRunsPerTiming = 8;

// The two sides of one size, timed apart, alternating. Each timing covers
// kLargestRunsPerTiming * kLargest / times runs in a row, so that reading the clocks weighs the
// same at every size, and little; the first runs are not timed.
class SizeTimes {
  public:
    SizeTimes(const WholeScript& whole, int times)
        : whole_(whole), repeats_(kLargestRunsPerTiming * kLargest / times) {
        benchmark::DoNotOptimize(whole.RunScript());
        benchmark::DoNotOptimize(whole.RunLua());
    }

    void Time() {
        script_.Time([&] {
            bool ok = true;
            for (int i = 0; i < repeats_; ++i) ok = whole_.RunScript() && ok;
            return ok;
        });
        lua_.Time([&] {
            for (int i = 0; i < repeats_; ++i) whole_.RunLua();
            return 0;
        });
        runs_ += repeats_;
    }

    // Microseconds a run.
    double ScriptUs() const { return script_.WallUs(runs_); }
    double LuaUs() const { return lua_.WallUs(runs_); }
    double ScriptCpuUs() const { return script_.CpuUs(runs_); }
    double LuaCpuUs() const { return lua_.CpuUs(runs_); }
    double CpuRatio() const { return ScriptCpuUs() / LuaCpuUs(); }
    // CPU time a line of the script and of the Lua twin.
    double ScriptCpuPerLine() const { return ScriptCpuUs() / whole_.Lines(); }
    double LuaCpuPerLine() const { return LuaCpuUs() / whole_.Lines(); }

  private:
    const WholeScript& whole_;
    int repeats_;
    double runs_ = 0;
    bench::SideTime script_;
    bench::SideTime lua_;
};

void BM_ScriptAtScale(benchmark::State& state, const Family& family) {
    const int times = int(state.range(0));
    WholeScript base(family, 1);
    WholeScript scaled(family, times);
    if (!base.Ok() || !scaled.Ok() || !base.SidesAgree() || !scaled.SidesAgree()) {
        state.SkipWithError("a side did not load, or the two sides disagree");
        return;
    }
    SizeTimes atBase(base, 1), atSize(scaled, times);
    for (auto _ : state) {
        if (times > 1) atBase.Time();
        atSize.Time();
    }
    const SizeTimes& one = times > 1 ? atBase : atSize;
    state.counters["lines"] = scaled.Lines();
    state.counters["script_us"] = atSize.ScriptUs();
    state.counters["lua_us"] = atSize.LuaUs();
    state.counters["ratio"] = atSize.ScriptUs() / atSize.LuaUs();
    state.counters["cpu_script_us"] = atSize.ScriptCpuUs();
    state.counters["cpu_lua_us"] = atSize.LuaCpuUs();
    state.counters["cpu_ratio"] = atSize.CpuRatio();
    state.counters["ratio_goal"] = 0.8;
    state.counters["growth"] = atSize.ScriptCpuPerLine() / one.ScriptCpuPerLine();
    state.counters["lua_growth"] = atSize.LuaCpuPerLine() / one.LuaCpuPerLine();
    state.counters["cpu_ratio_vs_1x"] = atSize.CpuRatio() / one.CpuRatio();
    state.counters["cpu_ratio_vs_1x_goal"] = 1.25;
}

// 1, 4 and 16 times (not 16 in the suite's quick pass).
void Sizes(benchmark::internal::Benchmark* b) {
    b->ArgName("times")->Arg(1)->Arg(4);
    if (!SmokeRun()) b->Arg(16);
    b->Unit(benchmark::kMicrosecond);
}

const bool kRegistered = [] {
    for (const Family& family : kFamilies)
        benchmark::RegisterBenchmark(Join({"BM_ScriptAtScale/", family.name}).c_str(),
                                     BM_ScriptAtScale, family)
            ->Apply(Sizes);
    return true;
}();

}  // namespace

#endif
