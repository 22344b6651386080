/*
 * Gives AddToCounter the counters behind Get Sulphur and Score and runs Time, Kill Player and Game
 * Speed. Each evaluates its operand and writes straight into the player's state or the game rate.
 */
#include "levelscript/instructions/PlayerCounters.h"

#include "base/Timing.h"
#include "levelscript/operands/MapPlaces.h"
#include "levelscript/operands/SettingWords.h"
#include "system/GameSpeed.h"
#include "world/Player.h"

namespace {
constexpr SettingWord kToBy[] = {{"to", 0}, {"by", 1}};
constexpr std::array<std::string_view, 2> kToByTexts = {"To ", "By "};
constexpr std::array<std::string_view, 2> kKillWords = {"kill", "player"};
constexpr std::array<std::string_view, 2> kSpeedWords = {"game", "speed"};
}  // namespace

int32_t& Treasure::Counter() {
    return ThePlayer.sulphur;
}

IntOutcome Treasure::CheckCount(ScriptRun& run, int32_t count) {
    // A count of exactly 0 passes; the wrapped sum is already stored when this check runs.
    if (count < 0) return run.Fail("Get Sulphur: Player now has negative sulphur (", count, ")");
    return 0;
}

int32_t& Score::Counter() {
    return ThePlayer.score;
}

ScriptResult Time::Parse(std::string_view text, ScriptKindFlags flags) {
    ParseCursor c(text, flags, kName, kHelpKey);
    // "to" stores relative 0 and "by" stores 1; the seconds are read only once one of these words
    // matched.
    c.Keyword(kKeyword) && TakeSettingWord(c, kToBy, relative, "Missing 'to' or 'by'") &&
        c.Member(seconds);
    return c.Finish(*this);
}

std::string Time::ToText() const {
    return "Time " + std::string(kToByTexts[relative != 0 ? 1 : 0]) + seconds.ToText();
}

IntOutcome Time::Exec(ScriptRun& run) const {
    const IntOutcome s = seconds.Eval(run);
    if (!s) return s;
    // Time To replaces the clock, while Time By adds with wrapping, so a negative amount takes
    // time away.
    ThePlayer.timeLeft = relative != 0 ? WrappingAdd(ThePlayer.timeLeft, s.value) : s.value;
    return 0;
}

LeadBytes KillPlayer::Leads() {
    return LeadBytes::Word(kKillWords[0]);
}

ScriptResult KillPlayer::Parse(std::string_view text, ScriptKindFlags flags) {
    ParseCursor c(text, flags, kName, kHelpKey);
    // The fire flag is set only when both words matched, and it is 1 only when "fire" follows
    // them.
    if (c.Keywords(kKillWords)) fire = c.Accept("fire") ? 1 : 0;
    return c.Finish(*this);
}

std::string KillPlayer::ToText() const {
    return fire != 0 ? "Kill Player Fire" : "Kill Player";
}

IntOutcome KillPlayer::Exec(ScriptRun&) const {
    ThePlayer.dying = 1;
    ThePlayer.fireDeath = fire;
    return 0;
}

LeadBytes GameSpeed::Leads() {
    return LeadBytes::Word(kSpeedWords[0]);
}

ScriptResult GameSpeed::Parse(std::string_view text, ScriptKindFlags flags) {
    ParseCursor c(text, flags, kName, kHelpKey);
    // A "by" straight after "game speed" makes the percentage relative to the current rate.
    if (c.Keywords(kSpeedWords)) absolute = c.Accept("by") ? 0 : 1;
    c.Member(percent) && c.Expect("%", "Missing %");
    return c.Finish(*this);
}

std::string GameSpeed::ToText() const {
    return std::string("Game Speed ") + (absolute == 0 ? "By " : "") + percent.ToText() + "%";
}

// With a normal speed of 60 ticks, "Game Speed By 150%" at 60 ticks a second goes like this:
// current = 60*100/60 = 100, speed = 100*150/100 = 150, ticks = 150*60/100 = 90, which is
// accepted. The divisions truncate: at 45 ticks, "By 50%" gives current 75, speed 37 and ticks 22,
// which fails and is reported as 36%.
IntOutcome GameSpeed::Exec(ScriptRun& run) const {
    const IntOutcome v = percent.Eval(run);
    if (!v) return v;
    int32_t speed = v.value;
    if (absolute == 0) {
        const int32_t current = WrappingMul(TicksPerSecond, 100) / 60;
        speed = WrappingMul(current, v.value) / 100;
    }
    const int32_t ticks = WrappingMul(speed, kNormalGameSpeed) / 100;
    if (ticks < kSlowestGameSpeed || ticks > kFastestGameSpeed)
        return run.Fail("Game Speed: Speed out of range ", 50, "%-", 200, "% (was ",
                        WrappingMul(ticks, 100) / 60, "%)");
    SetGameSpeed(ticks);
    return 0;
}
