#pragma once

// The instructions that switch a state of the player on, off or over: Strength (pushing crates,
// with an optional number of pushes), Controls (reversed steering), Autocontrols (protection
// from reversed steering) and Automapping (the map uncovering itself). Each is its keyword and
// one setting word, stored as the mode the word stands for; a mode no word has prints an error
// text and does nothing when run.

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "levelscript/operands/SettingWords.h"
#include "script/core/ParseCursor.h"
#include "script/core/ScriptKind.h"
#include "script/numeric/Function.h"

// What a mode does to its flag.
enum class SwitchAction { On, Off, Toggle };

// `flag` after the action: 1, 0, or the other of the two.
template <class T>
T SwitchedFlag(SwitchAction action, T flag) {
    switch (action) {
        case SwitchAction::On:
            return 1;
        case SwitchAction::Off:
            return 0;
        case SwitchAction::Toggle:
            break;
    }
    return flag == 0 ? 1 : 0;
}

// The modes of the On/Off/Toggle switches: stored 0 On, 1 Off, 2 Toggle; "toggle" is tried
// first, then "on", then "off".
inline constexpr SettingWord kOnOffWords[] = {{"toggle", 2}, {"on", 0}, {"off", 1}};
inline constexpr SwitchAction kOnOffActions[] = {SwitchAction::On, SwitchAction::Off,
                                                 SwitchAction::Toggle};

// A switch: `Derived` names the keyword, the setting words and their actions by mode, the texts
// by mode and the error text, the default mode, and the flag it flips (ApplySwitch, given the
// action of the mode or null for a mode no word has).
template <class Derived>
class PlayerSwitch : public ScriptKind<Derived, ScriptInstruction> {
  public:
    int32_t mode = Derived::kDefaultMode;

    template <class F>
    void Fields(F& f) {
        f.I32(mode);
    }
    static constexpr LeadBytes Leads() { return LeadBytes::Word(Derived::kKeyword); }
    ScriptResult Parse(std::string_view text, ScriptKindFlags flags) override {
        ParseCursor c(text, flags, Derived::kName, Derived::kHelpKey);
        c.Keyword(Derived::kKeyword) &&
            TakeSettingWord(c, Derived::kWords, mode, Derived::kUnknownSetting);
        return c.Finish(*this);
    }
    std::string ToText() const override {
        return std::string(PrintedSetting(Derived::kTexts, mode, Derived::kErrorText));
    }
    IntOutcome Exec(ScriptRun&) const override {
        const std::span<const SwitchAction> actions = Derived::kActions;
        const bool known = mode >= 0 && size_t(mode) < actions.size();
        static_cast<const Derived&>(*this).ApplySwitch(known ? &actions[size_t(mode)] : nullptr);
        return 0;
    }
};

// "Controls Normal", "Controls Reversed", "Controls Toggle". While autocontrols is on the
// steering stays normal, whatever the mode.
class Controls final : public PlayerSwitch<Controls> {
  public:
    static constexpr uint32_t kTag = MakeTag("Cont");
    static constexpr const char* kName = "Controls";
    static constexpr const char* kHelpKey = "scrincontrols";
    static constexpr std::string_view kKeyword = "controls";
    static constexpr std::string_view kUnknownSetting = "Unknown control mode";
    static constexpr int32_t kDefaultMode = 0;
    static constexpr SettingWord kWords[] = {{"normal", 0}, {"reversed", 1}, {"toggle", 2}};
    static constexpr SwitchAction kActions[] = {SwitchAction::Off, SwitchAction::On,
                                                SwitchAction::Toggle};
    static constexpr std::array<std::string_view, 3> kTexts = {
        "Controls Normal", "Controls Reversed", "Controls Toggle"};
    static constexpr std::string_view kErrorText = "!!!!ControlsData error";

    void ApplySwitch(const SwitchAction* action) const;
};

// "Autocontrols On", "Autocontrols Off", "Autocontrols Toggle".
class Autocontrols final : public PlayerSwitch<Autocontrols> {
  public:
    static constexpr uint32_t kTag = MakeTag("AuCo");
    static constexpr const char* kName = "Autocontrols";
    static constexpr const char* kHelpKey = "scrinautocontrols";
    static constexpr std::string_view kKeyword = "autocontrols";
    static constexpr std::string_view kUnknownSetting = "Unknown Autocontrols setting";
    static constexpr int32_t kDefaultMode = 2;
    static constexpr std::span<const SettingWord> kWords = kOnOffWords;
    static constexpr std::span<const SwitchAction> kActions = kOnOffActions;
    static constexpr std::array<std::string_view, 3> kTexts = {
        "Autocontrols On", "Autocontrols Off", "Autocontrols Toggle"};
    static constexpr std::string_view kErrorText = "!!!!Autocontrols error";

    void ApplySwitch(const SwitchAction* action) const;
};

// "Automapping On", "Automapping Off", "Automapping Toggle".
class Automapping final : public PlayerSwitch<Automapping> {
  public:
    static constexpr uint32_t kTag = MakeTag("AuMa");
    static constexpr const char* kName = "Automapping";
    static constexpr const char* kHelpKey = "scrinautomapping";
    static constexpr std::string_view kKeyword = "automapping";
    static constexpr std::string_view kUnknownSetting = "Unknown Automapping setting";
    static constexpr int32_t kDefaultMode = 2;
    static constexpr std::span<const SettingWord> kWords = kOnOffWords;
    static constexpr std::span<const SwitchAction> kActions = kOnOffActions;
    static constexpr std::array<std::string_view, 3> kTexts = {"Automapping On", "Automapping Off",
                                                               "Automapping Toggle"};
    static constexpr std::string_view kErrorText = "!!!!Automapping error";

    void ApplySwitch(const SwitchAction* action) const;
};

// "Strength On", "Strength On <pushes>", "Strength Off", "Strength Toggle". Stored as version
// 1 with the count (version 0 holds the mode alone). A count that doesn't parse is no error:
// the line is "Strength On" and the rest its kept text.
class StrengthData final : public PlayerSwitch<StrengthData> {
  public:
    static constexpr uint32_t kTag = MakeTag("Stre");
    static constexpr int16_t kVersion = 1;
    static constexpr const char* kName = "StrengthData";
    static constexpr const char* kHelpKey = "scrinstrength";
    static constexpr std::string_view kKeyword = "strength";
    static constexpr std::string_view kUnknownSetting = "Unknown strength setting";
    static constexpr int32_t kDefaultMode = 2;
    static constexpr int32_t kOn = 0;
    static constexpr std::span<const SettingWord> kWords = kOnOffWords;
    static constexpr std::span<const SwitchAction> kActions = kOnOffActions;
    static constexpr std::array<std::string_view, 3> kTexts = {"Strength On", "Strength Off",
                                                               "Strength Toggle"};
    static constexpr std::string_view kErrorText = "!!!!StrengthData error";

    uint8_t hasCount = 0;
    Function count;

    template <class F>
    void Fields(F& f) {
        f.I32(mode);
        if constexpr (F::kLoading) hasCount = 0;
        f.Since(1).U8(hasCount).Member(count);
    }
    ScriptResult Parse(std::string_view text, ScriptKindFlags flags) override;
    std::string ToText() const override;
    IntOutcome Exec(ScriptRun& run) const override;
    void ApplySwitch(const SwitchAction* action) const;
};
