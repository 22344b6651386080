/*
 * Reads, prints and runs Teleport, which moves the player to a cell. Exec evaluates the cell and,
 * for a slide, the time. For "By" it adds the player's cell, then checks that the destination
 * differs from the player's cell, lies on the map and is free. A jump writes the player's position
 * at once. A slide queues an action that moves the player from its snapped position.
 */
#include "levelscript/instructions/Teleport.h"

#include "levelscript/operands/AnimationTime.h"
#include "levelscript/operands/MapPlaces.h"
#include "levelscript/operands/SettingWords.h"
#include "play/ActionQueue.h"
#include "world/LevelMap.h"
#include "world/LiveWorld.h"
#include "world/Player.h"
#include "world/TypeTables.h"

namespace {
// The values are written into slide and absolute, which ToText and Exec test against 1 and 0.
constexpr SettingWord kMotionWords[] = {{"slide", 1}, {"jump", 0}};
constexpr SettingWord kReferenceWords[] = {{"by", 0}, {"to", 1}};

// True when the player may stand on the destination (a cell of the map); else why not.
bool DestinationFree(ScriptRun& run, const Point& cell) {
    const MapCell& tile = LiveMap.At(cell);
    const SurfaceType& surface = SurfaceTypes[tile.surface];
    if (surface.blocksPlayer)
        return run.Fail("Teleport: Cannot teleport onto ", surface.name, " surface");
    const FloorType& floor = FloorTypes[tile.floor];
    if (floor.blocksPlayer)
        return run.Fail("Teleport: Cannot teleport onto ", floor.name, " floor");
    if (LiveObjectAt(cell, CellQuery::InPlay) >= 0)
        return run.Fail("Teleport: Cannot teleport onto a visible object");
    return true;
}
}  // namespace

ScriptResult Teleport::Parse(std::string_view text, ScriptKindFlags flags) {
    ParseCursor c(text, flags, kName, kHelpKey);
    c.Keyword(kKeyword) && TakeSettingWord(c, kMotionWords, slide, "Missing 'Slide' or 'Jump'") &&
        TakeSettingWord(c, kReferenceWords, absolute, "Missing 'By' or 'To'") &&
        c.Member(location) &&
        (slide != 1 || (c.Expect("for", "Missing 'For'") && c.Member(duration)));
    return c.Finish(*this);
}

std::string Teleport::ToText() const {
    std::string text = std::string("Teleport ") + (slide == 1 ? "Slide " : "Jump ") +
                       (absolute != 0 ? "To " : "By ") + location.ToText();
    if (slide == 1) text += " For " + duration.ToText();
    return text;
}

IntOutcome Teleport::Exec(ScriptRun& run) const {
    Point cell;
    if (!location.EvalCell(run, cell)) return ScriptFailure();
    int32_t ticks = 0;
    if (slide == 1) {
        // The time is checked before the destination, so a Slide with a bad time fails on the time
        // even when the cell is also invalid.
        const IntOutcome t = EvalAnimationTicks(run, duration, "Teleport Slide");
        if (!t) return t;
        ticks = t.value;
    }
    const Point here = PlayerCell();
    // By: with the player at (5,5), an evaluated (1,0) gives (5,5)+(1,0) = (6,5).
    if (absolute == 0) cell = WrappingAdd(cell, here);
    if (cell == here) return run.Fail("Teleport: Player is already at destination");
    if (!RequireOnLiveMap(run, OffMapMessage::Teleport, cell) || !DestinationFree(run, cell))
        return ScriptFailure();
    // Converts cells to pixels. The slide starts at the player's snapped pixel position, not at
    // the raw position.
    const Point to = cell.Scale(kCellPixels);
    if (slide == 1) {
        ActionQueue.push_back(Action::PlayerSlide(ThePlayer.SnappedPosition(), to, ticks));
    } else {
        ThePlayer.position = to;
    }
    return 0;
}
