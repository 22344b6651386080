/*
 * Parses and runs the comment, Display and Map instructions. Each Parse feeds a ParseCursor that
 * consumes the keyword and operands and ends with Finish. Map takes its mode from a table of six
 * words whose positions match MapMode, and reads an area only for Reveal and Hide. Running Map
 * does one of three things: it sets or flips the player's map flag, opens the map screen through a
 * once-per-tick guard, or evaluates the area and sets every cell's explored flag in it.
 */
#include "levelscript/instructions/CommentDisplayMap.h"

#include <array>

#include "base/Timing.h"
#include "levelscript/instructions/InstructionRun.h"
#include "play/GameTick.h"
#include "play/PlayScreens.h"
#include "script/core/ScriptTimeBudget.h"
#include "system/MessageLine.h"
#include "world/LevelMap.h"
#include "world/Player.h"

namespace {
// Order matters: the index KeywordOf stores becomes the mode, so these entries follow MapMode's
// values 0 to 5.
constexpr std::array<ParseCursor::Choice, 6> kModes = {{
    {"enable", ""},
    {"disable", ""},
    {"toggle", ""},
    {"show", ""},
    {"reveal", ""},
    {"hide", ""},
}};
// Indexed by mode for ToText. Reveal and Hide end in a space because the area's own text is
// appended directly after them.
constexpr std::array<std::string_view, 6> kModeTexts = {
    "Map Enable", "Map Disable", "Map Toggle", "Map Show", "Map Reveal ", "Map Hide ",
};

bool HasArea(int32_t mode) {
    return mode == int32_t(MapMode::Reveal) || mode == int32_t(MapMode::Hide);
}

// The in-game map screen, opened by a script: once a tick, and the time spent there is not
// the script's.
void ShowMapOncePerTick() {
    // The tick's flag makes a second Map Show in the same tick do nothing.
    if (gTick.mapShownThisTick) return;
    gTick.mapShownThisTick = 1;
    CurrentPlayScreens().Map();
    // Moving the script's start tick to now leaves the time the map screen took outside the
    // script's budget.
    gScriptBudget.scriptStartTick = TickCounter.load();
}
}  // namespace

ScriptResult Rem::Parse(std::string_view text, ScriptKindFlags flags) {
    ParseCursor c(text, flags, kName, kHelpKey);
    if (!c.Keyword(kKeyword)) return c.Finish();
    // The rest of the line is kept whole, then consumed, so Finish finds nothing left over.
    comment = std::string(c.Rest());
    c.Advance(int64_t(c.Rest().size()));
    return c.Finish();
}

ScriptResult Display::Parse(std::string_view text, ScriptKindFlags flags) {
    ParseCursor c(text, flags, kName, kHelpKey);
    c.Keyword(kKeyword) && c.Member(message);
    return c.Finish(*this);
}

IntOutcome Display::Exec(ScriptRun& run) const {
    ScratchText shown;
    if (!message.Append(run, shown.Text())) return ScriptFailure();  // the line stays as it was
    // Display shows its text by replacing ScriptErrorMessage with the built string.
    ScriptErrorMessage.assign(shown.View());
    return 0;
}

ScriptResult Map::Parse(std::string_view text, ScriptKindFlags flags) {
    ParseCursor c(text, flags, kName, kHelpKey);
    // A copy is parsed into, and mode changes only when nothing failed, so a bad line leaves the
    // stored mode as it was.
    int32_t chosen = mode;
    c.Keyword(kKeyword) && c.KeywordOf(std::span(kModes), chosen, "Unknown Map instruction");
    if (!c.Failed() && HasArea(chosen)) c.Member(area);
    if (!c.Failed()) mode = chosen;
    return c.Finish(*this);
}

std::string Map::ToText() const {
    // A mode outside 0 to 5 would index past kModeTexts, so the marker text is returned instead.
    if (mode < 0 || mode >= int32_t(kModeTexts.size())) return "!!!ERROR!!!";
    std::string text(kModeTexts[size_t(mode)]);
    if (HasArea(mode)) text += area.ToText();
    return text;
}

IntOutcome Map::Exec(ScriptRun& run) const {
    switch (MapMode(mode)) {
        case MapMode::Enable:
            ThePlayer.mapEnabled = 1;
            break;
        case MapMode::Disable:
            ThePlayer.mapEnabled = 0;
            break;
        case MapMode::Toggle:
            ThePlayer.mapEnabled = ThePlayer.mapEnabled ? 0 : 1;
            break;
        case MapMode::Show:
            ShowMapOncePerTick();
            break;
        case MapMode::Reveal:
            return MarkArea(run, 1);
        case MapMode::Hide:
            return MarkArea(run, 0);
    }
    return 0;  // a mode only a damaged record holds does nothing
}

// Evaluates both corners, sends an area off the map to AreaOffMap's failure, then sets explored on
// each cell of the inclusive rectangle; corners 2,3 and 4,3 mark the three cells (2,3), (3,3) and
// (4,3).
IntOutcome Map::MarkArea(ScriptRun& run, uint8_t explored) const {
    AreaValues v;
    if (!EvaluateArea(area, run, v)) return ScriptFailure();
    if (!AreaOnMap(v)) return AreaOffMap(run, "Map", v);
    // Corners given the wrong way about mark nothing.
    for (int32_t y = v.firstRow; y <= v.secondRow; ++y)
        for (int32_t x = v.firstColumn; x <= v.secondColumn; ++x)
            LiveMap.At(x, y).explored = explored;
    return 0;
}
