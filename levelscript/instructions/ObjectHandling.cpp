/*
 * Runs Drop, Obtain and Change Object against the live world. Each evaluates its object operand to
 * an index into the live object list. It then checks the request against the map, the player's
 * pockets and the object type table before it touches the object. Drop finds its cell through
 * EvalDestination and frees any pocket before moving the object. Obtain either counts a sulphur
 * drum or fills a pocket, and collecting the control robot also runs the level's Robot script.
 * Change Object looks up the new type by its exact name, and every refusal is reported through
 * run.Fail before the object's fields change.
 */
#include "levelscript/instructions/ObjectHandling.h"

#include <algorithm>
#include <array>

#include "levelscript/operands/MapPlaces.h"
#include "levelscript/operands/SettingWords.h"
#include "play/ActionQueue.h"
#include "play/PlayScripts.h"
#include "script/core/Script.h"
#include "world/Adventure.h"
#include "world/LiveWorld.h"
#include "world/Player.h"
#include "world/TypeTables.h"

namespace {

// The words that may follow "player", mapped to placement codes 0-4. They share their order with
// kPlacementTexts, and codes 1-4 index kPlacementSteps at placement - 1.
constexpr SettingWord kDirectionWords[] = {
    {"facing", 0}, {"north", 1}, {"south", 2}, {"east", 3}, {"west", 4}};
// Printed by placement code; code 5 (kAt) prints "At " and Drop::ToText then appends the location.
constexpr std::array<std::string_view, 6> kPlacementTexts = {
    "Player Facing", "Player North", "Player South", "Player East", "Player West", "At "};
// The steps of the placements next to the player (after "facing").
const Point kPlacementSteps[] = {{0, -1}, {0, 1}, {1, 0}, {-1, 0}};

// The escape clock is only ever cut to this, never raised: 25 seconds left becomes 10, but 4 stays
// 4.
constexpr int32_t kRobotTimeLeft = 10;
constexpr int32_t kRobotSoundVolume = 100;
constexpr int32_t kRobotSoundFrequency = 1000;

// The live object an operand named (its index is one of the list's).
Object& Named(int32_t index) {
    return *LiveObject(index);
}

bool IsSulphurDrum(int32_t type) {
    // Both ends of the range count as drums.
    return type >= kObjectFirstSulphurDrum && type <= kObjectLastSulphurDrum;
}

// Counts every live drum, carried or on the map alike, since nothing here filters on carried.
int32_t LiveSulphurDrums() {
    return int32_t(std::count_if(LiveObjects.begin(), LiveObjects.end(),
                                 [](const Object& o) { return IsSulphurDrum(o.type); }));
}

// The first object type of that exact name, or -1.
int32_t ObjectTypeNamed(std::string_view name) {
    // A linear scan, so when two types share a name the lower index wins.
    for (size_t i = 0; i < ObjectTypes.size(); ++i)
        if (ObjectTypes[i].name == name) return int32_t(i);
    return -1;
}

// Collecting the control robot starts the escape: its sound, ten seconds left at most, the
// robot's cell for the way out, and the level's Robot script, whose failure goes to the
// message line. The Robot script starts as the game starts it, but the calls in progress
// around this line are still counted when it ends.
void CollectControlRobot(const Object& robot) {
    ThePlayer.escaping = 1;
    ActionQueue.push_back(
        Action::Sound(kSoundControlRobotCollected, kRobotSoundVolume, 0, kRobotSoundFrequency));
    ThePlayer.timeLeft = std::min(ThePlayer.timeLeft, kRobotTimeLeft);
    ThePlayer.robotCell = robot.cell;
    // Whatever call depth the Robot script leaves behind is discarded, and the depth goes back to
    // its value on entry.
    const int32_t callsInProgress = CallNestingDepth;
    RunPlayScript(GlobalRobotScript, GlobalContext(), GlobalPlace("Robot"));
    CallNestingDepth = callsInProgress;
}

}  // namespace

// Expects "drop", the object, then either "player" with a direction word or "at" with a location.
// Any other word fails the parse, and a missing keyword or object returns at once with the
// cursor's failure.
ScriptResult Drop::Parse(std::string_view text, ScriptKindFlags flags) {
    ParseCursor c(text, flags, kName, kHelpKey);
    if (!c.Keyword(kKeyword) || !c.Member(object)) return c.Finish(*this);
    if (c.Accept("player")) {
        TakeSettingWord(c, kDirectionWords, placement, "Unknown player direction");
    } else if (c.Accept("at")) {
        placement = kAt;
        c.Member(location);
    } else {
        c.Fail("Unknown drop placement");
    }
    return c.Finish(*this);
}

std::string Drop::ToText() const {
    std::string text = "Drop " + object.ToText() + " ";
    text += PrintedSetting(kPlacementTexts, placement, "!!!!error");
    if (placement == kAt) text += location.ToText();
    return text;
}

// Turns the placement code into a cell. For example, placement 2 (south) adds kPlacementSteps[1] =
// {0, 1} to the player's cell, with wrapping. An At location that fails to evaluate returns false,
// and its failure is already recorded.
bool Drop::EvalDestination(ScriptRun& run, Point& cell) const {
    if (placement == 0) {
        cell = PlayerFacingCell();
    } else if (placement >= 1 && placement <= 4) {
        cell = WrappingAdd(PlayerCell(), kPlacementSteps[placement - 1]);
    } else if (placement == kAt) {
        return location.EvalCell(run, cell);
    } else {
        // Only a damaged record holds another placement.
        return run.Fail("Drop: Unknown drop placement (was ", placement, ")");
    }
    return true;
}

// Every check comes before any change. The pocket slot is freed and the object moved only once the
// cell is on the map, legal for this object and empty.
IntOutcome Drop::Exec(ScriptRun& run) const {
    const IntOutcome o = object.Eval(run);
    if (!o) return o;
    Point cell;
    if (!EvalDestination(run, cell) || !RequireOnLiveMap(run, OffMapMessage::Drop, cell))
        return ScriptFailure();
    Object& dropped = Named(o.value);
    const ObjectType& type = dropped.Type();
    // Collectable or blocking objects may not land on the player's own cell; other objects may.
    if ((type.pickUp || type.walkOverCollect || type.blocksPlayer) && cell == PlayerCell())
        return run.Fail(
            "Drop: Cannot drop collectable or blocking object onto same tile as player");
    // Any object in play on the cell blocks the drop, whatever its type.
    if (LiveObjectAt(cell, CellQuery::InPlay) >= 0)
        return run.Fail("Drop: Destination is blocked by another object");
    // A carried object with no pocket skips the slot release, as a drum does, since Obtain marks
    // it carried without taking a pocket.
    if (dropped.carried) {
        const int32_t pocket = ThePlayer.pockets.PocketOf(o.value);
        if (pocket >= 0) ThePlayer.pockets.DropSlot(pocket);
    }
    MoveLiveObject(o.value, cell);
    // The player start keeps its visibility; every other dropped object shows.
    if (dropped.type != kObjectPlayerStart) dropped.visible = 1;
    dropped.thrown = 0;
    return 0;
}

ScriptResult Obtain::Parse(std::string_view text, ScriptKindFlags flags) {
    ParseCursor c(text, flags, kName, kHelpKey);
    // The chain stops at the first part that fails; Finish reports the result either way.
    c.Keyword(kKeyword) && c.Member(object);
    return c.Finish(*this);
}

std::string Obtain::ToText() const {
    return "Obtain " + object.ToText();
}

IntOutcome Obtain::Exec(ScriptRun& run) const {
    const IntOutcome o = object.Eval(run);
    if (!o) return o;
    Object& obtained = Named(o.value);
    if (obtained.carried) return run.Fail("Obtain: Player is already holding object");
    // Drums skip the pickUp check and the pockets: only the sulphur count grows, by one with
    // wrapping, and the drum is hidden.
    if (IsSulphurDrum(obtained.type)) {
        ThePlayer.sulphur = WrappingAdd(ThePlayer.sulphur, 1);
        obtained.carried = 1;
        obtained.thrown = 0;
        obtained.visible = 0;
        return 0;
    }
    if (!obtained.Type().pickUp)
        return run.Fail("Obtain: Cannot use Obtain for objects of type ", obtained.Type().name);
    // A full inventory refuses the object and leaves its flags untouched.
    if (!ThePlayer.pockets.Take(o.value)) return run.Fail("Obtain: No space in inventory");
    obtained.thrown = 0;  // caught in flight: it lands in the pocket
    // The robot's escape starts only after it is safely in a pocket.
    if (obtained.type == kObjectControlRobot) CollectControlRobot(obtained);
    return 0;
}

ScriptResult ChangeType::Parse(std::string_view text, ScriptKindFlags flags) {
    ParseCursor c(text, flags, kName, kHelpKey);
    // Reads "change object <object> into <type name>"; the type name is a string function
    // evaluated at run time.
    c.Keywords(kWords) && c.Member(object) && c.Expect("into", "Missing 'into'") &&
        c.Member(typeName);
    return c.Finish(*this);
}

std::string ChangeType::ToText() const {
    return "Change Object " + object.ToText() + " Into " + typeName.ToText();
}

IntOutcome ChangeType::Exec(ScriptRun& run) const {
    const IntOutcome o = object.Eval(run);
    if (!o) return o;
    ScratchText wanted;
    // The type name is built as text at run time, so a script can compute it.
    if (!typeName.Append(run, wanted.Text())) return ScriptFailure();
    const std::string_view name = wanted.View();
    const int32_t type = ObjectTypeNamed(name);
    if (type < 0) return run.Fail("Change Object...Into: Unknown type \"", name, "\"");
    Object& changed = Named(o.value);
    const ObjectType& from = changed.Type();
    // A held object may only become a type that can still be held.
    if (changed.carried && !ObjectTypes[size_t(type)].pickUp)
        return run.Fail("Change Object...Into: Can't change type of held object from ", from.name,
                        " to unholdable type ", name);
    const auto isUnique = [](int32_t t) {
        return t == kObjectPlayerStart || t == kObjectControlRobot;
    };
    // The player start and the control robot can neither be changed nor be made by a change.
    if (isUnique(changed.type) || isUnique(type))
        return run.Fail("Change Object...Into: Can't change type from ", from.name, " to ", name);
    // A new drum counts against the drum limit as a created one would.
    if (IsSulphurDrum(type) && !IsSulphurDrum(changed.type) &&
        LiveSulphurDrums() >= int32_t(kMaxSulphurDrums))
        return run.Fail("Change Object...Into: Cannot make another object of type \"", name, "\"");
    // Only the type changes; the carried, visible and thrown flags are kept.
    changed.type = type;
    return 0;
}
