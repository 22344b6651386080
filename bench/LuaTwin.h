#pragma once

// What the benchmarks that set a script beside its Lua 5.4 twin share: a Lua state holding the
// one function that a chunk returns, and the timing of both sides alternately in one run.

#ifdef KORVASTE_HAVE_LUA

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <initializer_list>
#include <string>

#include <lua.hpp>

class LuaFunction {
  public:
    // `chunk` returns the function to run.
    explicit LuaFunction(const std::string& chunk) : lua_(luaL_newstate()) {
        luaL_openlibs(lua_);
        ok_ = luaL_loadstring(lua_, chunk.c_str()) == LUA_OK &&
              lua_pcall(lua_, 0, 1, 0) == LUA_OK && lua_isfunction(lua_, -1);
    }
    ~LuaFunction() { lua_close(lua_); }
    LuaFunction(const LuaFunction&) = delete;
    LuaFunction& operator=(const LuaFunction&) = delete;

    bool Ok() const { return ok_; }

    // Calls the function with integer arguments; its one result as a 32-bit number.
    template <class Range>
    int32_t CallForNumber(const Range& arguments) const {
        Call(arguments);
        const auto value = int32_t(lua_tointeger(lua_, -1));
        lua_pop(lua_, 1);
        return value;
    }
    // Calls the function with integer arguments; its one result as a string.
    template <class Range>
    std::string CallForString(const Range& arguments) const {
        Call(arguments);
        size_t length = 0;
        const char* s = lua_tolstring(lua_, -1, &length);
        std::string value(s ? s : "", length);
        lua_pop(lua_, 1);
        return value;
    }

  private:
    template <class Range>
    void Call(const Range& arguments) const {
        lua_pushvalue(lua_, -1);
        int count = 0;
        for (auto a : arguments) {
            lua_pushinteger(lua_, lua_Integer(a));
            ++count;
        }
        lua_call(lua_, count, 1);
    }

    lua_State* lua_;
    bool ok_ = false;
};

// Runs `script` and `lua` (each giving the value it computed) alternately and reports their
// times and their ratio; skips when either side is not ready or when they disagree.
template <class ScriptSide, class LuaSide>
void TimeSideBySide(benchmark::State& state, const ScriptSide& script, const LuaSide& lua) {
    if (!script.Ok() || !lua.Ok() || script.Run() != lua.Run()) {
        state.SkipWithError("the two sides disagree");
        return;
    }
    using Clock = std::chrono::steady_clock;
    Clock::duration scriptTime{}, luaTime{};
    for (auto _ : state) {
        const auto t0 = Clock::now();
        benchmark::DoNotOptimize(script.Run());
        const auto t1 = Clock::now();
        benchmark::DoNotOptimize(lua.Run());
        luaTime += Clock::now() - t1;
        scriptTime += t1 - t0;
    }
    const auto n = double(state.iterations());
    state.counters["script_us"] = std::chrono::duration<double, std::micro>(scriptTime).count() / n;
    state.counters["lua_us"] = std::chrono::duration<double, std::micro>(luaTime).count() / n;
    state.counters["ratio"] =
        double(scriptTime.count()) / double(std::max<Clock::rep>(luaTime.count(), 1));
}

#endif
