/*
 * Parses, prints and runs Explode over a rectangle of cells. Exec evaluates the area, rejects
 * corners off the map, evaluates the time, and puts the corners in order. It then queues the
 * Explosion action before Blast queues the destruction of objects and monsters, clears the surface
 * at once and marks the player dying.
 */
#include "levelscript/instructions/Explode.h"

#include <algorithm>
#include <array>

#include "levelscript/instructions/FlagWords.h"
#include "levelscript/instructions/InstructionRun.h"
#include "levelscript/operands/AnimationTime.h"
#include "play/ActionQueue.h"
#include "play/GameTick.h"
#include "world/LevelMap.h"
#include "world/LiveWorld.h"
#include "world/Player.h"

namespace {
// The words that choose what the blast takes, in the order they are printed.
constexpr std::array<FlagWord<Explode>, 4> kTargets = {{
    {"surface", &Explode::surface, " Surface"},
    {"objects", &Explode::objects, " Objects"},
    {"monsters", &Explode::monsters, " Monsters"},
    {"player", &Explode::player, " Player"},
}};

// Carried, hidden and not thrown marks an object that is not lying on the map, so the blast leaves
// it alone.
bool SpareFromBlast(const Object& o) {
    if (o.type == kObjectPlayerStart || o.type == kObjectControlRobot) return true;
    return o.carried && !o.visible && !o.thrown;  // in a pocket, or a counted drum
}

// The edges are inclusive, so two rectangles that share just one edge row or column overlap.
bool SquaresOverlap(const Rect& a, const Rect& b) {
    return a.Left() <= b.Right() && b.Left() <= a.Right() && a.Top() <= b.Bottom() &&
           b.Top() <= a.Bottom();
}

void Blast(const Explode& e, const Rect& cells) {
    if (e.objects) {
        // The loop ends at the first index where ConstLiveObject gives null.
        for (int32_t i = 0; const Object* o = ConstLiveObject(i); ++i)
            if (!SpareFromBlast(*o) && cells.Contains(o->cell)) QueueObjectDestruction(i);
    }
    if (e.monsters) {
        // The cell rectangle in pixels: columns 2 to 4 cover pixels 2*kCellPixels up to
        // 4*kCellPixels+kCellPixels-1, the last pixel of column 4.
        const Rect pixels(cells.Left() * kCellPixels, cells.Top() * kCellPixels,
                          cells.Right() * kCellPixels + kCellPixels - 1,
                          cells.Bottom() * kCellPixels + kCellPixels - 1);
        for (int32_t i = 0; const Monster* m = ConstLiveMonster(i); ++i) {
            // A monster occupies one cell-sized square from its pixel position, so one only partly
            // inside the area is still taken.
            const Rect square(m->pixelPosition, Point(kCellPixels, kCellPixels));
            if (m->visible && SquaresOverlap(square, pixels)) QueueMonsterDestruction(i);
        }
    }
    if (e.surface) {
        for (int32_t y = cells.Top(); y <= cells.Bottom(); ++y)
            for (int32_t x = cells.Left(); x <= cells.Right(); ++x) LiveMap.At(x, y).surface = 0;
    }
    // Only the player's cell counts.
    if (e.player && cells.Contains(PlayerCell())) ThePlayer.dying = 1;
}
}  // namespace

ScriptResult Explode::Parse(std::string_view text, ScriptKindFlags flags) {
    ParseCursor c(text, flags, kName, kHelpKey);
    // ParseFlagWords runs even after a failure here: it clears the flags and reads no words.
    c.Keyword(kKeyword) && c.Member(area);
    ParseFlagWords(c, kTargets, *this);
    c.Expect("for", "Missing 'for'") && c.Member(time);
    return c.Finish(*this);
}

std::string Explode::ToText() const {
    std::string text = "Explode " + area.ToText();
    text += FlagWordsText(kTargets, *this);
    return text + " For " + time.ToText();
}

IntOutcome Explode::Exec(ScriptRun& run) const {
    AreaValues v;
    // EvaluateArea has already recorded the failure in the run.
    if (!EvaluateArea(area, run, v)) return ScriptFailure();
    if (!AreaOnMap(v)) return AreaOffMap(run, "Explode", v);
    const IntOutcome ticks = EvalAnimationTicks(run, time, "Explode");
    if (!ticks) return ticks;
    // Corners given the wrong way about still name the rectangle between them.
    const Rect cells(std::min(v.firstColumn, v.secondColumn), std::min(v.firstRow, v.secondRow),
                     std::max(v.firstColumn, v.secondColumn), std::max(v.firstRow, v.secondRow));
    // The explosion is queued before Blast queues any destruction, and cells holds the corners in
    // order.
    ActionQueue.push_back(Action::Explosion(cells, ticks.value));
    Blast(*this, cells);
    return 0;
}
