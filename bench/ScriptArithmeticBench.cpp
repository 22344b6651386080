// The script language's arithmetic beside plain Lua 5.4 arithmetic on the same tree: one
// large expression of Add, Sub, Mul, Div, Mod, Neg and Abs over a few values (literals in the
// script, arguments in Lua). Lua's integers are 64-bit and its // and % round down, so the
// Lua side corrects only the nodes whose result would differ from the script's own: a sum,
// difference, product or negation that leaves the 32-bit range is wrapped ("wrapped"), and a
// quotient or remainder of operands of opposite signs that does not divide evenly is rounded
// toward zero ("rounded"); everywhere else it is the plain operator. Both sides must give the
// same value. BM_ScriptVersusLua prints script time / Lua time as "ratio" (goal: at most 1).

#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>
#include <cstdlib>
#include <random>
#include <string>

#include "VersusLua.h"
#include "script/numeric/ArithmeticOperators.h"
#include "script/numeric/Function.h"

namespace {

using bench::Join;

constexpr std::array<int32_t, 8> kLeaves = {17, -3, 2, 9, -6, 12345, 7, -20};
constexpr int kOperators = 1000;

// One tree, written both as a script expression and as a Lua expression over a0..a7, with
// the value the script gives it.
struct Expression {
    std::string script;
    std::string lua;
    int32_t value = 0;
};

class TreeWriter {
  public:
    Expression Write(int operators) {
        if (operators == 0) return Leaf(Pick(kLeaves.size()));
        switch (Pick(7)) {
            case 0:
                return Binary(BinaryOperator::Add, operators);
            case 1:
                return Binary(BinaryOperator::Sub, operators);
            case 2:
                return Binary(BinaryOperator::Mul, operators);
            case 3:
                return Divide(BinaryOperator::Div, operators);
            case 4:
                return Divide(BinaryOperator::Mod, operators);
            case 5:
                return Unary(UnaryOperator::Neg, operators);
            default:
                return Unary(UnaryOperator::Abs, operators);
        }
    }

    Expression Sum(const Expression& a, const Expression& b) {
        return Close("Add", Join({a.script, ",", b.script}), Join({a.lua, " + ", b.lua}),
                     int64_t(a.value) + b.value, WrappingAdd(a.value, b.value));
    }

    int wrapped = 0;
    int rounded = 0;

  private:
    size_t Pick(size_t n) { return std::uniform_int_distribution<size_t>(0, n - 1)(random_); }
    static Expression Leaf(size_t i) {
        return {std::to_string(kLeaves[i]), Join({"a", std::to_string(i)}), kLeaves[i]};
    }

    // The node's texts; the Lua side wrapped to 32 bits when its exact value is out of range.
    Expression Close(const char* name, const std::string& args, const std::string& lua,
                     int64_t exact, int32_t value) {
        std::string luaText = lua;
        if (exact != value) {
            ++wrapped;
            luaText = Join({"((", lua, " + 2147483648) & 4294967295) - 2147483648"});
        }
        return {Join({name, "(", args, ")"}), Join({"(", luaText, ")"}), value};
    }

    Expression Binary(int32_t op, int operators) {
        const int leftOps = int(Pick(size_t(operators)));
        const Expression a = Write(leftOps), b = Write(operators - 1 - leftOps);
        const int64_t x = a.value, y = b.value;
        switch (op) {
            case BinaryOperator::Add:
                return Sum(a, b);
            case BinaryOperator::Sub:
                return Close("Sub", Join({a.script, ",", b.script}), Join({a.lua, " - ", b.lua}),
                             x - y, WrappingSub(a.value, b.value));
            default:
                return Close("Mul", Join({a.script, ",", b.script}), Join({a.lua, " * ", b.lua}),
                             x * y, WrappingMul(a.value, b.value));
        }
    }

    // The divisor is a leaf: never zero, never -1.
    Expression Divide(int32_t op, int operators) {
        const Expression a = Write(operators - 1), b = Leaf(Pick(kLeaves.size()));
        const bool even = a.value % b.value == 0;
        const bool downIsOff = !even && ((a.value < 0) != (b.value < 0));
        const std::string args = Join({a.script, ",", b.script});
        if (op == BinaryOperator::Div) {
            const int32_t q = WrappingDiv(a.value, b.value);
            if (!downIsOff) return Close("Div", args, Join({a.lua, " // ", b.lua}), q, q);
            ++rounded;  // toward zero: -((-a) // b)
            return Close("Div", args, Join({"-((-", a.lua, ") // ", b.lua, ")"}), q, q);
        }
        const int32_t r = WrappingMod(a.value, b.value);
        if (!downIsOff) return Close("Mod", args, Join({a.lua, " % ", b.lua}), r, r);
        ++rounded;  // the remainder of the quotient toward zero
        return Close("Mod", args, Join({"fmod(", a.lua, ", ", b.lua, ")"}), r, r);
    }

    Expression Unary(int32_t op, int operators) {
        const Expression a = Write(operators - 1);
        const int64_t x = a.value;
        if (op == UnaryOperator::Neg)
            return Close("Neg", a.script, Join({"-", a.lua}), -x, WrappingNeg(a.value));
        return Close("Abs", a.script, Join({"abs(", a.lua, ")"}), x < 0 ? -x : x,
                     a.value < 0 ? WrappingNeg(a.value) : a.value);
    }

    std::mt19937 random_{20261214};
};

struct Tree {
    Expression expression;
    int wrapped = 0;
    int rounded = 0;
};

// Balanced enough to stay well inside the nesting limit: many small trees summed pairwise.
Tree BuildTree() {
    TreeWriter writer;
    std::array<Expression, 64> parts;
    for (auto& p : parts) p = writer.Write(kOperators / 64);
    for (size_t width = parts.size(); width > 1; width /= 2)
        for (size_t i = 0; i < width / 2; ++i)
            parts[i] = writer.Sum(parts[2 * i], parts[2 * i + 1]);
    return {parts[0], writer.wrapped, writer.rounded};
}

const Tree& TheTree() {
    static const Tree tree = BuildTree();
    return tree;
}

const Expression& TheExpression() {
    return TheTree().expression;
}
class ScriptSide {
  public:
    ScriptSide() { ok_ = tree_.Parse(TheExpression().script, 0).status == 0; }
    bool Ok() const { return ok_; }
    int32_t Run() const {
        ScriptRun run(context_);
        return tree_.Eval(run).value;
    }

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
local abs, fmod = math.abs, math.fmod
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
    const int32_t expected = TheExpression().value;
    if (!script.Ok() || !lua.Ok() || script.Run() != expected || lua.Run() != expected) {
        state.SkipWithError("the two sides disagree");
        return;
    }
    state.counters["wrapped"] = TheTree().wrapped;
    state.counters["rounded"] = TheTree().rounded;
    bench::TimeSideBySide(
        state, [&] { return script.Run(); }, [&] { return lua.Run(); });
}
BENCHMARK(BM_ScriptVersusLua);

#endif

}  // namespace
