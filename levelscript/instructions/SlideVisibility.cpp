/*
 * Reads, prints and runs the Slide and Visibility Of instructions. Each Parse chains ParseCursor
 * steps with &&, so the first step that fails stops the rest, and Finish reports the outcome. Each
 * Exec evaluates its operands, refuses objects in states it cannot animate, and pushes an action
 * onto ActionQueue. The one exception is an immediate visibility change, which writes the object's
 * flag directly. The numeric codes kept in a record index kChangeTexts and kTransitionTexts when
 * the line is printed back.
 */
#include "levelscript/instructions/SlideVisibility.h"

#include <array>

#include "levelscript/instructions/InstructionRun.h"
#include "levelscript/operands/AnimationTime.h"
#include "levelscript/operands/MapPlaces.h"
#include "play/ActionQueue.h"
#include "world/LevelMap.h"
#include "world/LiveWorld.h"
#include "world/Player.h"

namespace {
constexpr std::array<ParseCursor::Choice, 3> kChanges = {{
    {"show", ""},
    {"hide", ""},
    {"toggle", ""},
}};
// Indexed by visibilityType, so it keeps the order of kChanges and of VisibilityChange: Show 0,
// Hide 1, Toggle 2.
constexpr std::array<std::string_view, 3> kChangeTexts = {" Show ", " Hide ", " Toggle "};
// The wipe words in the order they are tried, with their transition codes.
constexpr std::array<ParseCursor::Choice, 4> kWipes = {{
    {"up", ""},
    {"down", ""},
    {"left", ""},
    {"right", ""},
}};
// Maps a position in kWipes to the stored transition code, which indexes kTransitionTexts. For
// example, "wipe left" is position 2, giving code 1, which prints "Wipe Left For ".
constexpr std::array<int32_t, 4> kWipeCodes = {3, 4, 1, 2};
constexpr std::array<std::string_view, 5> kTransitionTexts = {
    "Immediate", "Wipe Left For ", "Wipe Right For ", "Wipe Up For ", "Wipe Down For ",
};
}  // namespace

ScriptResult Slide::Parse(std::string_view text, ScriptKindFlags flags) {
    ParseCursor c(text, flags, kName, kHelpKey);
    // If the keyword, an operand or a connecting word is missing, the chain stops there and the
    // members after it are left unread.
    c.Keyword(kKeyword) && c.Member(object) && c.Expect("by", "Missing 'By'") && c.Member(offset) &&
        c.Expect("for", "Missing 'For'") && c.Member(time);
    return c.Finish(*this);
}

std::string Slide::ToText() const {
    return "Slide " + object.ToText() + " By " + offset.ToText() + " For " + time.ToText();
}

IntOutcome Slide::Exec(ScriptRun& run) const {
    int32_t index = 0, dx = 0, dy = 0;
    if (!EvalInto(object, run, index)) return ScriptFailure();
    const Object& o = NamedObject(index);
    if (o.carried) return run.Fail("Slide: Cannot slide an object which is held by the player");
    if (o.type == kObjectPlayerStart || o.type == kObjectControlRobot)
        return run.Fail("Slide: Cannot slide object of type ", o.Type().name);
    if (!o.visible) return run.Fail("Slide: Cannot slide an object which is invisible");
    if (o.thrown) return run.Fail("Slide: Cannot slide an object which is being thrown");
    if (!EvalInto(offset.x, run, dx) || !EvalInto(offset.y, run, dy)) return ScriptFailure();
    // The offset is added to the object's current cell, so (4,7) by (-1,2) gives (3,9). The
    // addition wraps instead of overflowing, and the map check below rejects any wrapped result.
    const Point destination = WrappingAdd(o.cell, Point(dx, dy));
    const IntOutcome ticks = EvalAnimationTicks(run, time, "Slide");
    if (!ticks) return ticks;
    if (!PlayedMap().Contains(destination))
        return run.Fail("Slide: Object destination must be on map (was ",
                        int64_t(destination.x) + 1, ",", int64_t(destination.y) + 1, ")");
    if (destination == PlayerCell())
        return run.Fail("Slide: Cannot slide onto same tile as player");
    if (LiveObjectAt(destination, CellQuery::InPlay) >= 0)
        return run.Fail("Slide: Destination is blocked by another object");
    // The queued action carries the offset rather than the destination, along with the time
    // converted to ticks.
    ActionQueue.push_back(Action::ObjectSlide(index, Point(dx, dy), ticks.value));
    return 0;
}

ScriptResult ObjectVisibility::Parse(std::string_view text, ScriptKindFlags flags) {
    ParseCursor c(text, flags, kName, kHelpKey);
    c.Keywords(kWords) && c.Member(object) &&
        c.KeywordOf(std::span(kChanges), visibilityType, "Unknown visibility type");
    // Stops before trying "immediate", so a cursor that has already failed is not read any
    // further.
    if (c.Failed()) return c.Finish(*this);
    if (c.Accept("immediate")) {
        transition = kImmediate;
        return c.Finish(*this);
    }
    size_t wipe = 0;
    c.Expect("wipe", "Unknown transition") &&
        c.KeywordOf(std::span(kWipes), wipe, "Unknown wipe type") &&
        c.Expect("for", "Missing 'for'") && c.Member(time);
    // transition changes only when the whole wipe clause parsed; wipe is then 0 to 3.
    if (!c.Failed()) transition = kWipeCodes[wipe];
    return c.Finish(*this);
}

bool ObjectVisibility::Known() const {
    // Both codes come from a stored record as plain integers. This range check guards the array
    // lookups in ToText and keeps Exec from running unknown values.
    return visibilityType >= 0 && visibilityType <= int32_t(VisibilityChange::Toggle) &&
           transition >= kImmediate && transition <= kLastWipe;
}

std::string ObjectVisibility::ToText() const {
    if (!Known()) return "!!!!ObjectVisibility error";
    std::string text = "Visibility Of " + object.ToText();
    text += kChangeTexts[size_t(visibilityType)];
    text += kTransitionTexts[size_t(transition)];
    if (transition != kImmediate) text += time.ToText();
    return text;
}

IntOutcome ObjectVisibility::Exec(ScriptRun& run) const {
    // Only a damaged record holds a change or a wipe that the game does not know.
    if (!Known()) return run.Fail("Visibility: Unknown visibility change or transition");
    int32_t index = 0;
    if (!EvalInto(object, run, index)) return ScriptFailure();
    Object& o = NamedObject(index);
    if (o.carried)
        return run.Fail(
            "Visibility: Cannot change visibility of object which is held by the player");
    if (o.type == kObjectPlayerStart)
        return run.Fail("Visibility: Cannot change visibility of object of type ", o.Type().name);
    if (o.thrown) return run.Fail("Visibility: Cannot change visibility of object being thrown");
    const auto change = VisibilityChange(visibilityType);
    // Showing a visible object or hiding a hidden one succeeds without doing anything. No time is
    // evaluated and nothing is queued.
    if ((change == VisibilityChange::Show && o.visible) ||
        (change == VisibilityChange::Hide && !o.visible))
        return 0;
    // True when the object ends up visible. For example, Toggle on a hidden object gives true, and
    // Toggle on a visible one gives false.
    const bool appears =
        change == VisibilityChange::Show || (change == VisibilityChange::Toggle && !o.visible);
    if (transition == kImmediate) {
        // An immediate change needs no time operand, so the time is never evaluated on this path.
        o.visible = appears ? 1 : 0;
        return 0;
    }
    const IntOutcome ticks = EvalAnimationTicks(run, time, "Visibility Wipe");
    if (!ticks) return ticks;
    ActionQueue.push_back(Action::Wipe(index, appears, transition, ticks.value));
    return 0;
}
