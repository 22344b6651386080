// Building a string in the script language beside Lua 5.4 doing the same: for i = 1..100 the
// piece Str$(i*7), then the letter Chr$(65 + i mod 26), then the i-th letter of the alphabet
// cut out with Mid$, all joined. Scripts have no loops inside an expression, so the script
// side is the loop unrolled into one Append$; Lua runs the loop with "..". Both must give the
// same string. BM_ScriptStringVersusLua prints script time / Lua time as "ratio".

#include <benchmark/benchmark.h>

#include <string>

#include "VersusLua.h"
#include "script/string/StringFunction.h"

namespace {

constexpr int kPieces = 100;
constexpr const char* kAlphabet = "abcdefghijklmnopqrstuvwxyz";

std::string ScriptText() {
    std::string text = "Append$(";
    for (int i = 1; i <= kPieces; ++i) {
        const std::string n = std::to_string(i);
        if (i > 1) text.append(",");
        text.append("Str$(Mul(").append(n).append(",7)),");
        text.append("Chr$(Add(65,Mod(").append(n).append(",26))),");
        text.append("Mid$(\"").append(kAlphabet).append("\",Add(Mod(");
        text.append(n).append(",26),1),1)");
    }
    return text.append(")");
}

class ScriptSide {
  public:
    ScriptSide() { ok_ = tree_.Parse(ScriptText(), 0).status == 0; }
    bool Ok() const { return ok_; }
    std::string Run() const {
        ScriptRun run(context_);
        std::string out;
        if (!tree_.Append(run, out)) out.clear();
        return out;
    }

  private:
    StringFunction tree_;
    ScriptContext context_;
    bool ok_ = false;
};

void BM_ScriptStringBuilding(benchmark::State& state) {
    const ScriptSide script;
    if (!script.Ok()) state.SkipWithError("the expression did not parse");
    for (auto _ : state) benchmark::DoNotOptimize(script.Run());
}
BENCHMARK(BM_ScriptStringBuilding);

void BM_ScriptStringParsing(benchmark::State& state) {
    const std::string text = ScriptText();
    for (auto _ : state) {
        StringFunction tree;
        benchmark::DoNotOptimize(tree.Parse(text, 0).number);
    }
}
BENCHMARK(BM_ScriptStringParsing);

#ifdef KORVASTE_HAVE_LUA

constexpr const char* kLuaChunk = R"(
local alphabet = "abcdefghijklmnopqrstuvwxyz"
return function(pieces)
  local s = ""
  for i = 1, pieces do
    local k = i % 26 + 1
    s = s .. tostring(i * 7) .. string.char(65 + i % 26) .. string.sub(alphabet, k, k)
  end
  return s
end)";

class LuaSide {
  public:
    LuaSide() : lua_(luaL_newstate()) {
        luaL_openlibs(lua_);
        ok_ = luaL_loadstring(lua_, kLuaChunk) == LUA_OK && lua_pcall(lua_, 0, 1, 0) == LUA_OK &&
              lua_isfunction(lua_, -1);
    }
    ~LuaSide() { lua_close(lua_); }
    LuaSide(const LuaSide&) = delete;
    LuaSide& operator=(const LuaSide&) = delete;

    bool Ok() const { return ok_; }
    std::string Run() const {
        lua_pushvalue(lua_, -1);
        lua_pushinteger(lua_, kPieces);
        lua_call(lua_, 1, 1);
        size_t length = 0;
        const char* s = lua_tolstring(lua_, -1, &length);
        std::string value(s ? s : "", length);
        lua_pop(lua_, 1);
        return value;
    }

  private:
    lua_State* lua_;
    bool ok_ = false;
};

void BM_LuaStringBuilding(benchmark::State& state) {
    const LuaSide lua;
    if (!lua.Ok()) state.SkipWithError("the Lua chunk did not load");
    for (auto _ : state) benchmark::DoNotOptimize(lua.Run());
}
BENCHMARK(BM_LuaStringBuilding);

// Both sides in the same run, alternating, with their time ratio.
void BM_ScriptStringVersusLua(benchmark::State& state) {
    const ScriptSide script;
    const LuaSide lua;
    if (!script.Ok() || !lua.Ok() || script.Run() != lua.Run()) {
        state.SkipWithError("the two sides disagree");
        return;
    }
    state.counters["length"] = double(script.Run().size());
    bench::TimeSideBySide(
        state, [&] { return script.Run(); }, [&] { return lua.Run(); });
}
BENCHMARK(BM_ScriptStringVersusLua);

#endif

}  // namespace
