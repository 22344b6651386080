#pragma once

// What the benchmarks that set a script construct beside its Lua 5.4 twin share: a Lua
// function made from a chunk, called with integer and string arguments, and the timing of
// both sides in one run, alternating, with the ratio script time / Lua time as a counter.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

#ifdef KORVASTE_HAVE_LUA
#include <lua.hpp>
#endif

namespace bench {

// Concatenation by appending (GCC 12 warns falsely about chains of operator+ at -O3).
inline std::string Join(std::initializer_list<std::string_view> parts) {
    std::string out;
    for (std::string_view p : parts) out.append(p);
    return out;
}

// Runs `runScript` and `runLua` alternately in every iteration and reports the time of each
// (script_us, lua_us) and their ratio beside the goal (at most 1).
template <class Script, class Lua>
void TimeSideBySide(benchmark::State& state, const Script& runScript, const Lua& runLua) {
    using Clock = std::chrono::steady_clock;
    Clock::duration scriptTime{}, luaTime{};
    for (auto _ : state) {
        const auto t0 = Clock::now();
        benchmark::DoNotOptimize(runScript());
        const auto t1 = Clock::now();
        benchmark::DoNotOptimize(runLua());
        luaTime += Clock::now() - t1;
        scriptTime += t1 - t0;
    }
    const auto n = double(state.iterations());
    state.counters["script_us"] = std::chrono::duration<double, std::micro>(scriptTime).count() / n;
    state.counters["lua_us"] = std::chrono::duration<double, std::micro>(luaTime).count() / n;
    state.counters["ratio"] =
        double(scriptTime.count()) / double(std::max<Clock::rep>(luaTime.count(), 1));
    state.counters["ratio_goal"] = 1.0;
}

#ifdef KORVASTE_HAVE_LUA

// A chunk that returns a function; Call pushes the arguments and gives the function's single
// result as an integer (a boolean result as 1 or 0).
class LuaFunction {
  public:
    explicit LuaFunction(const std::string& chunk) : lua_(luaL_newstate()) {
        luaL_openlibs(lua_);
        ok_ = luaL_loadstring(lua_, chunk.c_str()) == LUA_OK &&
              lua_pcall(lua_, 0, 1, 0) == LUA_OK && lua_isfunction(lua_, -1);
    }
    ~LuaFunction() { lua_close(lua_); }
    LuaFunction(const LuaFunction&) = delete;
    LuaFunction& operator=(const LuaFunction&) = delete;

    bool Ok() const { return ok_; }

    template <class Integers, class Strings = std::initializer_list<const char*>>
    int64_t Call(const Integers& integers, const Strings& strings = {}) const {
        lua_pushvalue(lua_, -1);
        int count = 0;
        for (auto v : integers) lua_pushinteger(lua_, v), ++count;
        for (const auto& s : strings) lua_pushstring(lua_, s), ++count;
        lua_call(lua_, count, 1);
        const int64_t value =
            lua_isboolean(lua_, -1) ? lua_toboolean(lua_, -1) : int64_t(lua_tointeger(lua_, -1));
        lua_pop(lua_, 1);
        return value;
    }

  private:
    lua_State* lua_;
    bool ok_ = false;
};

#endif

}  // namespace bench
