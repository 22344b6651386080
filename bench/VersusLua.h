#pragma once

// What the benchmarks that set a script construct beside its Lua 5.4 twin share: a Lua
// function made from a chunk, called with integer and string arguments or on tables standing
// for the script's variables, and the timing of both sides in one run, alternating, with the
// ratio script time / Lua time as a counter (or each side's wall and CPU time, summed apart).

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <ctime>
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

// The wall time and the CPU time of this thread that one side took, summed over its runs: on a
// shared machine wall time also counts what other programs took, CPU time does not.
class SideTime {
  public:
    template <class Run>
    void Time(const Run& run) {
        const auto wall = std::chrono::steady_clock::now();
        const double cpu = CpuMicroseconds();
        benchmark::DoNotOptimize(run());
        cpu_ += CpuMicroseconds() - cpu;
        wall_ += std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - wall)
                     .count();
    }
    // Microseconds a run, over `runs` runs.
    double WallUs(double runs) const { return runs > 0 ? wall_ / runs : 0; }
    double CpuUs(double runs) const { return runs > 0 ? cpu_ / runs : 0; }

  private:
    static double CpuMicroseconds() {
        timespec now{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
        return double(now.tv_sec) * 1e6 + double(now.tv_nsec) / 1e3;
    }

    double wall_ = 0;
    double cpu_ = 0;
};

#ifdef KORVASTE_HAVE_LUA

// A Lua state with the libraries open, holding at the bottom of its stack the function that
// its chunk returns.
class LuaChunk {
  public:
    explicit LuaChunk(const std::string& chunk) : lua_(luaL_newstate()) {
        luaL_openlibs(lua_);
        ok_ = luaL_loadstring(lua_, chunk.c_str()) == LUA_OK &&
              lua_pcall(lua_, 0, 1, 0) == LUA_OK && lua_isfunction(lua_, -1);
    }
    ~LuaChunk() { lua_close(lua_); }
    LuaChunk(const LuaChunk&) = delete;
    LuaChunk& operator=(const LuaChunk&) = delete;

    bool Ok() const { return ok_; }

  protected:
    lua_State* lua_;
    bool ok_ = false;
};

// A chunk that returns a function; Call pushes the arguments and gives the function's single
// result as an integer (a boolean result as 1 or 0).
class LuaFunction : public LuaChunk {
  public:
    using LuaChunk::LuaChunk;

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
};

// A chunk that returns a function of two tables, g (numbers) and s (strings), 1-based like
// the script's variables: the Lua twin of a script that reads and writes its variables.
class LuaOnVariables : public LuaChunk {
  public:
    explicit LuaOnVariables(const std::string& chunk) : LuaChunk(chunk) {
        lua_newtable(lua_);  // g, at 2
        lua_newtable(lua_);  // s, at 3
    }

    template <class Numbers, class Strings>
    void Set(const Numbers& numbers, const Strings& strings) {
        lua_Integer i = 0;
        for (auto v : numbers) lua_pushinteger(lua_, v), lua_rawseti(lua_, kNumbers, ++i);
        i = 0;
        for (const auto& v : strings)
            lua_pushlstring(lua_, v.data(), v.size()), lua_rawseti(lua_, kStrings, ++i);
    }
    // Whether the tables hold exactly these values.
    template <class Numbers, class Strings>
    bool Holds(const Numbers& numbers, const Strings& strings) const {
        bool same = true;
        lua_Integer i = 0;
        for (auto v : numbers) {
            lua_rawgeti(lua_, kNumbers, ++i);
            same = same && lua_isinteger(lua_, -1) && lua_tointeger(lua_, -1) == v;
            lua_pop(lua_, 1);
        }
        i = 0;
        for (const auto& v : strings) {
            lua_rawgeti(lua_, kStrings, ++i);
            size_t length = 0;
            const char* text = lua_tolstring(lua_, -1, &length);
            same = same && text && std::string_view(text, length) == v;
            lua_pop(lua_, 1);
        }
        return same;
    }
    int Run() const {
        lua_pushvalue(lua_, kFunction);
        lua_pushvalue(lua_, kNumbers);
        lua_pushvalue(lua_, kStrings);
        lua_call(lua_, 2, 0);
        return 0;
    }

  private:
    static constexpr int kFunction = 1, kNumbers = 2, kStrings = 3;
};

#endif

}  // namespace bench
