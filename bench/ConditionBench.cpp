// Conditions beside Lua 5.4 doing the same work: one large condition, the kind an If holds,
// of And, Or, Xor and Not over numeric and string comparisons and the constants, evaluated
// over and over. And and Or stop early on both sides alike (Lua's and/or short-circuit too);
// Xor, written as ~= of two booleans in Lua, evaluates both. Before timing, the two sides are
// checked on a value that depends on every leaf (each comparison and constant evaluated on its
// own on both sides) and on the whole condition. BM_ConditionVersusLua prints script time /
// Lua time as "ratio" (goal: at most 1).

#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "VersusLua.h"
#include "script/conditions/BoolFunction.h"

namespace {

using bench::Join;

constexpr std::array<int32_t, 6> kNumbers = {17, -3, 2147483000, 17, -65536, 0};
constexpr std::array<const char*, 4> kStrings = {"apple", "apples", "Apple", "apple"};
constexpr int kOperators = 1024;

// One condition, written both as a script condition and as a Lua expression over the
// arguments a0..a5 and s0..s3.
struct Condition {
    std::string script;
    std::string lua;
};

class ConditionWriter {
  public:
    Condition Write(int operators) {
        if (operators == 0) return Leaf();
        switch (Pick(4)) {
            case 0:
                return Join2("And", "and", operators);
            case 1:
                return Join2("Or", "or", operators);
            case 2:
                return Join2("Xor", "~=", operators);
            default: {
                const Condition a = Write(operators - 1);
                return {Join({"Not(", a.script, ")"}), Join({"(not ", a.lua, ")"})};
            }
        }
    }

    size_t Pick(size_t n) { return std::uniform_int_distribution<size_t>(0, n - 1)(random_); }

    Condition Join2(const char* name, const char* op, int operators) {
        const int leftOps = int(Pick(size_t(operators)));
        const Condition a = Write(leftOps), b = Write(operators - 1 - leftOps);
        return {Join({name, "(", a.script, ",", b.script, ")"}),
                Join({"(", a.lua, " ", op, " ", b.lua, ")"})};
    }

    std::vector<Condition> leaves;

  private:
    Condition Leaf() { return leaves.emplace_back(MakeLeaf()); }

    Condition MakeLeaf() {
        static constexpr const char* kOps[] = {"=", ">", "<"};
        static constexpr const char* kLuaOps[] = {"==", ">", "<"};
        const size_t op = Pick(3);
        switch (Pick(8)) {
            case 0:
                return Pick(2) ? Condition{"True", "true"} : Condition{"False", "false"};
            case 1:
            case 2: {
                const size_t i = Pick(kStrings.size()), j = Pick(kStrings.size());
                return {Join({"\"", kStrings[i], "\"", kOps[op], "\"", kStrings[j], "\""}),
                        Join({"(s", std::to_string(i), " ", kLuaOps[op], " s", std::to_string(j),
                              ")"})};
            }
            default: {
                const size_t i = Pick(kNumbers.size()), j = Pick(kNumbers.size());
                return {Join({std::to_string(kNumbers[i]), kOps[op], std::to_string(kNumbers[j])}),
                        Join({"(a", std::to_string(i), " ", kLuaOps[op], " a", std::to_string(j),
                              ")"})};
            }
        }
    }

    std::mt19937 random_{20261214};
};

struct Tree {
    Condition whole;
    std::vector<Condition> leaves;
};

// Many small conditions joined pairwise by Xor, so that all of them are evaluated and the
// nesting stays well inside the parser's limit.
Tree BuildCondition() {
    ConditionWriter writer;
    std::array<Condition, 64> parts;
    for (auto& p : parts) p = writer.Write(kOperators / 64 - 1);
    for (size_t width = parts.size(); width > 1; width /= 2) {
        for (size_t i = 0; i < width / 2; ++i) {
            const Condition& a = parts[2 * i];
            const Condition& b = parts[2 * i + 1];
            Condition joined{Join({"Xor(", a.script, ",", b.script, ")"}),
                             Join({"(", a.lua, " ~= ", b.lua, ")"})};
            parts[i] = std::move(joined);
        }
    }
    return {parts[0], writer.leaves};
}

const Tree& TheTree() {
    static const Tree tree = BuildCondition();
    return tree;
}

const Condition& TheCondition() {
    return TheTree().whole;
}

class ScriptSide {
  public:
    ScriptSide() { ok_ = condition_.Parse(TheCondition().script, 0).status == 0; }
    bool Ok() const { return ok_; }
    int32_t Run() const {
        ScriptRun run(context_);
        return condition_.Eval(run).value;
    }

  private:
    BoolFunction condition_;
    ScriptContext context_;
    bool ok_ = false;
};

void BM_Condition(benchmark::State& state) {
    const ScriptSide script;
    if (!script.Ok()) state.SkipWithError("the condition did not parse");
    for (auto _ : state) benchmark::DoNotOptimize(script.Run());
}
BENCHMARK(BM_Condition);

#ifdef KORVASTE_HAVE_LUA

constexpr const char* kLuaArguments = "a0, a1, a2, a3, a4, a5, s0, s1, s2, s3";

std::string LuaChunk() {
    return Join({"return function(", kLuaArguments, ") return ", TheCondition().lua, " end"});
}

// Every leaf on its own, on both sides: "" when all agree, else the first that does not.
std::string FirstDisagreeingLeaf() {
    std::string table = "local leaves = {\n";
    for (const Condition& leaf : TheTree().leaves)
        table.append(Join({"function(", kLuaArguments, ") return ", leaf.lua, " end,\n"}));
    table.append(Join(
        {"}\nreturn function(i, ", kLuaArguments, ") return leaves[i](", kLuaArguments, ") end"}));
    const bench::LuaFunction lua(table);
    if (!lua.Ok()) return "the Lua leaves";
    const ScriptContext context;
    for (size_t i = 0; i < TheTree().leaves.size(); ++i) {
        const Condition& leaf = TheTree().leaves[i];
        BoolFunction script;
        if (script.Parse(leaf.script, 0).status) return leaf.script;
        std::vector<int64_t> arguments{int64_t(i + 1)};
        arguments.insert(arguments.end(), kNumbers.begin(), kNumbers.end());
        if (script.Evaluate(context).number != lua.Call(arguments, kStrings)) return leaf.script;
    }
    return "";
}

void BM_LuaCondition(benchmark::State& state) {
    const bench::LuaFunction lua(LuaChunk());
    if (!lua.Ok()) state.SkipWithError("the Lua condition did not load");
    for (auto _ : state) benchmark::DoNotOptimize(lua.Call(kNumbers, kStrings));
}
BENCHMARK(BM_LuaCondition);

void BM_ConditionVersusLua(benchmark::State& state) {
    const ScriptSide script;
    const bench::LuaFunction lua(LuaChunk());
    if (!script.Ok() || !lua.Ok() || script.Run() != lua.Call(kNumbers, kStrings) ||
        !FirstDisagreeingLeaf().empty()) {
        state.SkipWithError("the two sides disagree");
        return;
    }
    state.counters["leaves"] = double(TheTree().leaves.size());
    bench::TimeSideBySide(
        state, [&] { return script.Run(); }, [&] { return lua.Call(kNumbers, kStrings); });
}
BENCHMARK(BM_ConditionVersusLua);

#endif

}  // namespace
