/*
 * Reads, prints and runs Throw. Exec evaluates every operand and checks the distance, the speed,
 * the start cell and the direction before touching the object, so a failed throw leaves the world
 * unchanged. It then takes the object out of any pocket, places it at the start cell and sets its
 * flight fields: the hit flags, the distance in pixels and a velocity. The flight step comes from
 * a compass table or from the way the player faces.
 */
#include "levelscript/instructions/Throw.h"

#include <array>

#include "levelscript/instructions/FlagWords.h"
#include "levelscript/instructions/InstructionRun.h"
#include "levelscript/operands/MapPlaces.h"
#include "world/LevelMap.h"
#include "world/LiveWorld.h"
#include "world/Player.h"

namespace {
constexpr std::array<ParseCursor::Choice, 8> kDirections = {{
    {"forward", ""},
    {"backward", ""},
    {"left", ""},
    {"right", ""},
    {"north", ""},
    {"south", ""},
    {"east", ""},
    {"west", ""},
}};
constexpr std::array<std::string_view, 8> kDirectionTexts = {
    " Forward", " Backward", " Left", " Right", " North", " South", " East", " West",
};

// Each word sets one of the four byte members when present, and ToText prints the words back for
// the members that are set.
constexpr std::array<FlagWord<Throw>, 4> kHitOptions = {{
    {"hitobjects", &Throw::hitObjects, " HitObjects"},
    {"hitmonsters", &Throw::hitMonsters, " HitMonsters"},
    {"hitsurface", &Throw::hitSurface, " HitSurface"},
    {"hitfloor", &Throw::hitFloor, " HitFloor"},
}};

constexpr int32_t kFastest = 8;

// Returns -1, 0 or 1, reducing an offset to a unit step along one axis.
int32_t Sign(int32_t n) {
    return (n > 0) - (n < 0);
}

// The step of a flight: compass directions as they are, the others from the way the player
// faces.
Point FlightStep(int32_t direction) {
    // The facing cell minus the player's cell, reduced to unit steps. For example, facing (6,3)
    // from (5,3) gives (1,0).
    const Point ahead = PlayerFacingCell() - PlayerCell();
    const Point f(Sign(ahead.x), Sign(ahead.y));
    static const std::array<Point, 4> kCompass = {Point(0, -1), Point(0, 1), Point(1, 0),
                                                  Point(-1, 0)};
    switch (direction) {
        case 0:
            return f;
        case 1:
            return Point(-f.x, -f.y);
        case 2:
            // Left turns the facing step a quarter turn: facing (1,0) gives (0,-1), which the
            // compass table also uses for north. Right gives (0,1).
            return Point(f.y, -f.x);
        case 3:
            return Point(-f.y, f.x);
        default:
            // Only directions 4 to 7 reach this point, because Exec rejects anything outside 0 to
            // 7 before calling here.
            return kCompass[size_t(direction - 4)];
    }
}
}  // namespace

ScriptResult Throw::Parse(std::string_view text, ScriptKindFlags flags) {
    ParseCursor c(text, flags, kName, kHelpKey);
    c.Keyword(kKeyword) && c.Member(object) &&
        c.KeywordOf(std::span(kDirections), direction, "Unrecognised direction") &&
        c.Expect("from", "Missing 'From'") && c.Member(from) && c.Expect("for", "Missing 'For'") &&
        c.Member(distance) && c.Expect("speed", "Missing 'Speed'") && c.Member(speed);
    // The hit words are read after the speed, and they are read even if the chain above has
    // failed.
    ParseFlagWords(c, kHitOptions, *this);
    return c.Finish(*this);
}

std::string Throw::ToText() const {
    std::string text = "Throw " + object.ToText();
    text += (direction >= 0 && direction < 8) ? kDirectionTexts[size_t(direction)]
                                              : std::string_view(" !!!ERROR!!!");
    text += " From " + from.ToText() + " For " + distance.ToText() + " Speed " + speed.ToText();
    return text + FlagWordsText(kHitOptions, *this);
}

IntOutcome Throw::Exec(ScriptRun& run) const {
    int32_t index = 0, cells = 0, pace = 0, column = 0, row = 0;
    if (!EvalInto(object, run, index) || !EvalInto(distance, run, cells) ||
        !EvalInto(speed, run, pace) || !EvalInto(from.x, run, column) ||
        !EvalInto(from.y, run, row))
        return ScriptFailure();
    Object& o = NamedObject(index);
    if (o.thrown) return run.Fail("Throw: Object is already being thrown");
    if (cells < 1) return run.Fail("Throw: Distance must be >=1 (was ", cells, ")");
    if (pace < 1 || pace > kFastest)
        return run.Fail("Throw: Speed must be from 1 to 8 (was ", pace, ")");
    const Point start = ScriptCell(column, row);
    if (!PlayedMap().Contains(start)) return run.Fail("Throw: 'From' block must be on level map");
    // Checked before the object changes, so a refused throw leaves it as it was.
    if (direction < 0 || direction >= 8)
        return run.Fail("Throw: !!!INTERNAL ERROR!!! Unknown direction");
    const Point step = FlightStep(direction);
    // Integer division truncates. A pace whose product with kCellPixels is under 30 gives 0 pixels
    // per tick, and the zero-velocity check below refuses it.
    const int32_t pixelsPerTick = pace * kCellPixels / 30;
    const Point velocity = step.Scale(pixelsPerTick);
    if (velocity == Point(0, 0))
        return run.Fail("Throw: !!!INTERNAL ERROR!!! Object velocity is 0");

    const bool playerStart = o.type == kObjectPlayerStart;
    const uint8_t wasVisible = o.visible;
    // The pocket is looked up by object index before dropping. Only a carried object that actually
    // occupies a slot is dropped from it.
    const int32_t pocket = ThePlayer.pockets.PocketOf(index);
    if (o.carried && pocket >= 0) ThePlayer.pockets.DropSlot(pocket);
    // The player start keeps its visibility, as when it is dropped.
    o.visible = playerStart ? wasVisible : 1;
    MoveLiveObject(index, start);
    o.thrown = 1;
    o.hitObjects = hitObjects;
    o.hitMonsters = hitMonsters;
    o.hitSurface = hitSurface;
    o.hitFloor = hitFloor;
    o.throwOffset = 0;
    // The distance is stored in pixels, so 3 cells become 3 * kCellPixels.
    o.throwDistance = WrappingMul(cells, kCellPixels);  // wraps, as stored numbers do
    o.throwVelocity = velocity;
    // The running script's object, when there is one in the live list, is marked as having started
    // a throw.
    if (Object* thrower = LiveObject(run.context.objectIndex)) thrower->throwStarted = 1;
    return 0;
}
