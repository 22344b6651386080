// The interpreter on a long If/Else chain, beside the same chain in Lua 5.4: every link tests
// a condition that is false, skips its branch and goes on in the Else, so a run evaluates
// kLinks conditions and skips kLinks blocks. The ratio benchmark runs both in turn and reports
// how many times longer the script takes (goal: at most 1).

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <string>

#include "VersusLua.h"
#include "script/core/Script.h"

#ifdef KORVASTE_HAVE_LUA
extern "C" {
#include <lauxlib.h>
#include <lua.h>
#include <lualib.h>
}
#endif

namespace {

constexpr int kLinks = 64;

// If And(True,False) / Stop / Else / If ... / (empty line) / End If ...
Script ChainScript() {
    std::string text;
    for (int i = 0; i < kLinks; ++i) text += "If And(True,False)\nStop\nElse\n";
    text += "\n";
    for (int i = 0; i < kLinks; ++i) text += "End If\n";
    Script script;
    if (script.ParseText(text, 0).status) std::abort();
    return script;
}

int RunScript(const Script& script) {
    static const ScriptContext kNoOwner;
    ScriptRun run(kNoOwner);
    if (!script.Perform(run)) std::abort();
    return 0;
}

void BM_IfElseChainScript(benchmark::State& state) {
    const Script script = ChainScript();
    for (auto _ : state) benchmark::DoNotOptimize(RunScript(script));
    state.SetItemsProcessed(state.iterations() * kLinks);
}
BENCHMARK(BM_IfElseChainScript);

#ifdef KORVASTE_HAVE_LUA

// The Lua twin: the conditions read arguments, so the compiler can't fold them away.
class LuaChain {
  public:
    LuaChain() : lua_(luaL_newstate()) {
        std::string source = "return function(t, f)\n";
        for (int i = 0; i < kLinks; ++i) source += "if t and f then return 1 else\n";
        for (int i = 0; i < kLinks; ++i) source += "end\n";
        source += "return 0\nend\n";
        if (luaL_loadstring(lua_, source.c_str()) != LUA_OK || lua_pcall(lua_, 0, 1, 0) != LUA_OK)
            std::abort();
        function_ = luaL_ref(lua_, LUA_REGISTRYINDEX);
    }
    ~LuaChain() { lua_close(lua_); }
    LuaChain(const LuaChain&) = delete;
    LuaChain& operator=(const LuaChain&) = delete;

    int64_t Run() {
        lua_rawgeti(lua_, LUA_REGISTRYINDEX, function_);
        lua_pushboolean(lua_, 1);
        lua_pushboolean(lua_, 0);
        lua_call(lua_, 2, 1);
        const int64_t value = lua_tointeger(lua_, -1);
        lua_pop(lua_, 1);
        return value;
    }

  private:
    lua_State* lua_;
    int function_ = LUA_NOREF;
};

void BM_IfElseChainLua(benchmark::State& state) {
    LuaChain chain;
    for (auto _ : state) chain.Run();
    state.SetItemsProcessed(state.iterations() * kLinks);
}
BENCHMARK(BM_IfElseChainLua);

// Both in turn, timed apart: "ratio" is script time over Lua time.
void BM_IfElseChainScriptOverLua(benchmark::State& state) {
    const Script script = ChainScript();
    LuaChain chain;
    bench::TimeSideBySide(
        state, [&] { return RunScript(script); }, [&] { return chain.Run(); });
}
BENCHMARK(BM_IfElseChainScriptOverLua);

#endif

}  // namespace
