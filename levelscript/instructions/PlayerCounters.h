#pragma once

// The instructions that change the player's counters and the pace of play: "Time To" and
// "Time By" (the level clock, in seconds), "Kill Player" (optionally "Fire"), "Get Sulphur"
// (the drums found), "Score" and "Game Speed" (in percent of the normal 60 ticks a second,
// or "By" a percentage of the current speed). The sums wrap at 32 bits like every script
// number.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "levelscript/operands/MapPlaces.h"
#include "script/core/ParseCursor.h"
#include "script/core/ScriptKind.h"
#include "script/numeric/Function.h"

// An amount added to one counter of the player: `Derived` names the keywords, the printed
// prefix, the counter, and what is wrong with the new count (CheckCount: a failure, or 0).
template <class Derived>
class AddToCounter : public ScriptKind<Derived, ScriptInstruction> {
  public:
    Function amount;

    template <class F>
    void Fields(F& f) {
        f.Member(amount);
    }
    static constexpr LeadBytes Leads() { return LeadBytes::Word(Derived::kWords[0]); }
    ScriptResult Parse(std::string_view text, ScriptKindFlags flags) override {
        ParseCursor c(text, flags, Derived::kName, Derived::kHelpKey);
        c.Keywords(Derived::kWords) && c.Member(amount);
        return c.Finish(*this);
    }
    std::string ToText() const override { return std::string(Derived::kText) + amount.ToText(); }
    IntOutcome Exec(ScriptRun& run) const override {
        const IntOutcome added = amount.Eval(run);
        if (!added) return added;
        int32_t& counter = Derived::Counter();
        counter = WrappingAdd(counter, added.value);
        return Derived::CheckCount(run, counter);
    }
    static IntOutcome CheckCount(ScriptRun&, int32_t) { return 0; }
};

// "Get Sulphur <amount>": a count that ends below 0 stays, and is reported.
class Treasure final : public AddToCounter<Treasure> {
  public:
    static constexpr uint32_t kTag = MakeTag("Trea");
    static constexpr const char* kName = "Treasure";
    static constexpr const char* kHelpKey = "scringetsulphur";
    static constexpr std::array<std::string_view, 2> kWords = {"get", "sulphur"};
    static constexpr std::string_view kText = "Get Sulphur ";
    static int32_t& Counter();
    static IntOutcome CheckCount(ScriptRun& run, int32_t count);
};

// "Score <amount>".
class Score final : public AddToCounter<Score> {
  public:
    static constexpr uint32_t kTag = MakeTag("Scor");
    static constexpr const char* kName = "Score";
    static constexpr const char* kHelpKey = "scrinscore";
    static constexpr std::array<std::string_view, 1> kWords = {"score"};
    static constexpr std::string_view kText = "Score ";
    static int32_t& Counter();
};

// "Time To <seconds>" sets the level clock, "Time By <seconds>" adds to it.
class Time final : public ScriptKind<Time, ScriptInstruction> {
  public:
    static constexpr uint32_t kTag = MakeTag("Time");
    static constexpr const char* kName = "Time/Health";
    static constexpr const char* kHelpKey = "scrintime";

    int32_t relative = 0;  // 0 To, 1 By
    Function seconds;

    template <class F>
    void Fields(F& f) {
        f.I32(relative).Member(seconds);
    }
    static constexpr std::string_view kKeyword = "time";
    static constexpr LeadBytes Leads() { return LeadBytes::Word(kKeyword); }
    ScriptResult Parse(std::string_view text, ScriptKindFlags flags) override;
    std::string ToText() const override;
    IntOutcome Exec(ScriptRun& run) const override;
};

// "Kill Player", "Kill Player Fire": the player dies once the script and the queued actions
// are over. Its record holds the fire byte whatever its version.
class KillPlayer final : public ScriptKind<KillPlayer, ScriptInstruction> {
  public:
    static constexpr uint32_t kTag = MakeTag("KiPl");
    static constexpr const char* kName = "KillPlayer";
    static constexpr const char* kHelpKey = "scrinkillplayer";
    static constexpr bool kReadsFieldsAtAnyVersion = true;

    uint8_t fire = 0;

    template <class F>
    void Fields(F& f) {
        f.U8(fire);
    }
    static LeadBytes Leads();
    ScriptResult Parse(std::string_view text, ScriptKindFlags flags) override;
    std::string ToText() const override;
    IntOutcome Exec(ScriptRun& run) const override;
};

// "Game Speed <percent>%" or "Game Speed By <percent>%": the new rate must lie within
// 30-120 ticks a second (50%-200%).
class GameSpeed final : public ScriptKind<GameSpeed, ScriptInstruction> {
  public:
    static constexpr uint32_t kTag = MakeTag("GaSp");
    static constexpr const char* kName = "GameSpeed";
    static constexpr const char* kHelpKey = "scringamespeed";

    int32_t absolute = 1;  // 1 a plain percentage, 0 "By"
    Function percent;

    template <class F>
    void Fields(F& f) {
        f.I32(absolute).Member(percent);
    }
    static LeadBytes Leads();
    ScriptResult Parse(std::string_view text, ScriptKindFlags flags) override;
    std::string ToText() const override;
    IntOutcome Exec(ScriptRun& run) const override;
};
