/*
 * Gives each player switch the flag it flips and runs Strength's optional push count.
 * PlayerSwitch::Exec maps the stored mode to an action and passes null for an unknown mode. A null
 * action changes nothing, except that Controls still resets the steering while autocontrols is on.
 */
#include "levelscript/instructions/PlayerSwitches.h"

#include "play/GameTick.h"
#include "world/Player.h"

void Controls::ApplySwitch(const SwitchAction* action) const {
    // Autocontrols on forces normal steering whatever the action, even for an unknown mode.
    if (ThePlayer.autocontrols) {
        gTick.controlsReversedFlag = 0;
    } else if (action) {
        gTick.controlsReversedFlag = SwitchedFlag(*action, gTick.controlsReversedFlag);
    }
}

void Autocontrols::ApplySwitch(const SwitchAction* action) const {
    if (action) ThePlayer.autocontrols = SwitchedFlag(*action, ThePlayer.autocontrols);
}

void Automapping::ApplySwitch(const SwitchAction* action) const {
    if (action) ThePlayer.automapping = SwitchedFlag(*action, ThePlayer.automapping);
}

ScriptResult StrengthData::Parse(std::string_view text, ScriptKindFlags flags) {
    ParseCursor c(text, flags, kName, kHelpKey);
    // Only "on" may take a count. The cursor moves past whatever the count parse consumed, and
    // hasCount is set only when that parse succeeded.
    if (c.Keyword(kKeyword) && TakeSettingWord(c, kWords, mode, kUnknownSetting) && mode == kOn) {
        // An optional count: what doesn't parse as one stays as kept text.
        const ScriptResult counted = count.Parse(c.Rest(), flags);
        c.Advance(counted.number);
        hasCount = counted.status == 0 ? 1 : 0;
    }
    return c.Finish(*this);
}

std::string StrengthData::ToText() const {
    std::string text(PrintedSetting(kTexts, mode, kErrorText));
    if (mode == kOn && hasCount) {
        text += ' ';
        text += count.ToText();
    }
    return text;
}

void StrengthData::ApplySwitch(const SwitchAction* action) const {
    if (!action) return;
    ThePlayer.strong = SwitchedFlag(*action, ThePlayer.strong);
    // Switching strength by a word always drops any push count to -1, the same value Exec stores
    // for a negative count.
    ThePlayer.cratePushes = -1;
}

IntOutcome StrengthData::Exec(ScriptRun& run) const {
    // Off, Toggle, unknown modes and a plain On go through the common switch. With a count, strong
    // is set before the count is evaluated, so it stays 1 even when the evaluation fails, and a
    // count of -3 stores -1.
    if (mode != kOn || !hasCount) return PlayerSwitch::Exec(run);
    ThePlayer.strong = 1;
    const IntOutcome pushes = count.Eval(run);
    if (!pushes) return pushes;
    ThePlayer.cratePushes = pushes.value >= 0 ? pushes.value : -1;
    return 0;
}
