// The script language's arithmetic beside Lua 5.4 doing the same computation: one large
// expression tree of Add, Sub, Mul, Div, Mod, Neg and Abs over a few values, with the
// script's 32-bit wrapping and truncating division written out in Lua. Both must give the
// same value. BM_ScriptVersusLua prints script time / Lua time as "ratio" (goal: at most 2).

#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>
#include <random>
#include <string>

#include "VersusLua.h"
#include "script/numeric/Function.h"

namespace {

using bench::Join;

constexpr std::array<int32_t, 8> kLeaves = {17, -3, 2147483000, 9, -65536, 12345, 7, -2000000000};
constexpr int kOperators = 1000;

// One tree, written both as a script expression and as a Lua expression over a0..a7.
struct Expression {
    std::string script;
    std::string lua;
};

class TreeWriter {
  public:
    Expression Write(int operators) {
        if (operators == 0) return Leaf(Pick(kLeaves.size()));
        switch (Pick(7)) {
            case 0:
                return Binary("Add", "+", operators);
            case 1:
                return Binary("Sub", "-", operators);
            case 2:
                return Binary("Mul", "*", operators);
            case 3:
                return Divide("Div", "tdiv", operators);
            case 4:
                return Divide("Mod", "tmod", operators);
            case 5:
                return Unary("Neg", "-(%)", operators);
            default:
                return Unary("Abs", "math.abs(%)", operators);
        }
    }

    static std::string Wrap(const std::string& lua) {
        return Join({"((", lua, " + 2147483648) & 4294967295) - 2147483648"});
    }

  private:
    size_t Pick(size_t n) { return std::uniform_int_distribution<size_t>(0, n - 1)(random_); }
    static Expression Leaf(size_t i) {
        return {std::to_string(kLeaves[i]), Join({"a", std::to_string(i)})};
    }
    Expression Binary(const char* name, const char* op, int operators) {
        const int leftOps = int(Pick(size_t(operators)));
        const Expression a = Write(leftOps), b = Write(operators - 1 - leftOps);
        return {Join({name, "(", a.script, ",", b.script, ")"}),
                Join({"(", Wrap(Join({"(", a.lua, ") ", op, " (", b.lua, ")"})), ")"})};
    }
    // The divisor is a leaf: never zero.
    Expression Divide(const char* name, const char* fn, int operators) {
        const Expression a = Write(operators - 1), b = Leaf(Pick(kLeaves.size()));
        return {Join({name, "(", a.script, ",", b.script, ")"}),
                Join({"(", Wrap(Join({fn, "(", a.lua, ", ", b.lua, ")"})), ")"})};
    }
    Expression Unary(const char* name, const std::string& pattern, int operators) {
        const Expression a = Write(operators - 1);
        std::string lua = pattern;
        lua.replace(lua.find('%'), 1, a.lua);
        return {Join({name, "(", a.script, ")"}), Join({"(", Wrap(lua), ")"})};
    }

    std::mt19937 random_{20261214};
};

// Balanced enough to stay well inside the nesting limit: many small trees summed pairwise.
Expression BuildExpression() {
    TreeWriter writer;
    std::array<Expression, 64> parts;
    for (auto& p : parts) p = writer.Write(kOperators / 64);
    for (size_t width = parts.size(); width > 1; width /= 2) {
        for (size_t i = 0; i < width / 2; ++i) {
            const Expression& a = parts[2 * i];
            const Expression& b = parts[2 * i + 1];
            Expression sum{
                Join({"Add(", a.script, ",", b.script, ")"}),
                Join({"(", TreeWriter::Wrap(Join({"(", a.lua, ") + (", b.lua, ")"})), ")"})};
            parts[i] = std::move(sum);
        }
    }
    return parts[0];
}

const Expression& TheExpression() {
    static const Expression e = BuildExpression();
    return e;
}

class ScriptSide {
  public:
    ScriptSide() { ok_ = tree_.Parse(TheExpression().script, 0).status == 0; }
    bool Ok() const { return ok_; }
    int32_t Run() const { return tree_.Evaluate(context_).number; }

  private:
    Function tree_;
    ScriptContext context_;
    bool ok_ = false;
};

void BM_ScriptArithmetic(benchmark::State& state) {
    const ScriptSide script;
    if (!script.Ok()) state.SkipWithError("the expression did not parse");
    for (auto _ : state) benchmark::DoNotOptimize(script.Run());
}
BENCHMARK(BM_ScriptArithmetic);

#ifdef KORVASTE_HAVE_LUA

constexpr const char* kLuaPrelude = R"(
local function tdiv(a, b)
  local q = a // b
  if q * b ~= a and (a < 0) ~= (b < 0) then q = q + 1 end
  return q
end
local function tmod(a, b) return a - tdiv(a, b) * b end
return function(a0, a1, a2, a3, a4, a5, a6, a7) return )";

class LuaSide {
  public:
    LuaSide() : lua_(luaL_newstate()) {
        luaL_openlibs(lua_);
        const std::string chunk = Join({kLuaPrelude, TheExpression().lua, " end"});
        ok_ = luaL_loadstring(lua_, chunk.c_str()) == LUA_OK &&
              lua_pcall(lua_, 0, 1, 0) == LUA_OK && lua_isfunction(lua_, -1);
    }
    ~LuaSide() { lua_close(lua_); }
    LuaSide(const LuaSide&) = delete;
    LuaSide& operator=(const LuaSide&) = delete;

    bool Ok() const { return ok_; }
    int32_t Run() const {
        lua_pushvalue(lua_, -1);
        for (int32_t leaf : kLeaves) lua_pushinteger(lua_, leaf);
        lua_call(lua_, int(kLeaves.size()), 1);
        const auto value = int32_t(lua_tointeger(lua_, -1));
        lua_pop(lua_, 1);
        return value;
    }

  private:
    lua_State* lua_;
    bool ok_ = false;
};

void BM_LuaArithmetic(benchmark::State& state) {
    const LuaSide lua;
    if (!lua.Ok()) state.SkipWithError("the Lua expression did not load");
    for (auto _ : state) benchmark::DoNotOptimize(lua.Run());
}
BENCHMARK(BM_LuaArithmetic);

// Both sides in the same run, alternating, with their time ratio.
void BM_ScriptVersusLua(benchmark::State& state) {
    const ScriptSide script;
    const LuaSide lua;
    if (!script.Ok() || !lua.Ok() || script.Run() != lua.Run()) {
        state.SkipWithError("the two sides disagree");
        return;
    }
    bench::TimeSideBySide(
        state, [&] { return script.Run(); }, [&] { return lua.Run(); });
}
BENCHMARK(BM_ScriptVersusLua);

#endif

}  // namespace
