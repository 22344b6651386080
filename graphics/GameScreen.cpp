/*
 * Composes one play-screen frame from global game state, with each later layer drawn over the
 * earlier ones. The panel picture fills the page first. Then the view is recentred on the player
 * and drawn, followed by the front action's explosion, the status panel, fire-death flames, the
 * message line, the notice and the front action's video effect. The three text layers are first
 * listed as PanelSteps and then drawn, the same lists KeptGameFrame builds and compares. The grey
 * palette, when given, stays selected from the status panel to the end of the frame.
 */
#include "graphics/GameScreen.h"

#include <allegro.h>

#include <string>

#include "graphics/GamePanelLayout.h"
#include "graphics/LevelGraphics.h"
#include "graphics/ScreenColours.h"
#include "graphics/ScreenEffects.h"
#include "graphics/StatusPanel.h"
#include "graphics/StatusTexts.h"
#include "play/ActionQueue.h"
#include "play/GameTick.h"
#include "settings/Profile.h"
#include "system/MessageLine.h"
#include "world/Level.h"
#include "world/LiveWorld.h"
#include "world/Player.h"

namespace GP = GamePanelLayout;

namespace {
// Flames show only for the first 180 ticks of a fire death; after that Burning is false, and a
// fire death adds no overlay.
constexpr int32_t kFireDeathTicks = 180;

// Only the queue's first action counts, so an explosion or video effect further back is not drawn
// until it reaches the front.
const Action* FrontAction(ActionKind kind) {
    if (ActionQueue.empty() || ActionQueue.front().Kind() != kind) return nullptr;
    return &ActionQueue.front();
}

bool Burning() {
    return ThePlayer.dying && ThePlayer.fireDeath && ThePlayer.deathTicks < kFireDeathTicks;
}

}  // namespace

// DrawGameFrame and KeptGameFrame::Describe both call this before reading the view, so both see
// this moment's viewport and visible cells.
void CentreViewOnPlayer() {
    LevelGraphics& view = TheLevelGraphics;
    view.viewCentre = ThePlayer.BoundingRect().Centre();
    view.UpdateViewport();
}

bool FrameHasOverlays() {
    return FrontAction(ActionKind::Explosion) != nullptr || Burning() ||
           FrontAction(ActionKind::VideoEffect) != nullptr;
}

void DrawGameFrame(BITMAP* to, const GameScreenArt& art) {
    if (to == nullptr) return;
    if (art.panel != nullptr)
        art.panel->Draw(to, Rect(0, 0, 639, 479), Point(0, 0), Masking::Opaque);
    CentreViewOnPlayer();
    TheLevelGraphics.DrawLevelView(to);
    if (const Action* explosion = FrontAction(ActionKind::Explosion))
        DrawExplosion(to, *explosion, ActionProgress, TheLevelGraphics);
    // Selected only after the play area and the explosion, so the status panel and everything
    // drawn after it see the grey palette.
    if (art.greyPalette != nullptr) select_palette(art.greyPalette);
    // One list is reused for the three text layers and cleared between them, so no step is drawn
    // twice.
    std::vector<PanelStep> steps;
    ListStatusPanel(art, to->h, steps);
    for (const PanelStep& step : steps) DrawPanelStep(to, step);
    if (Burning()) DrawFireDeath(to, ThePlayer.deathTicks, TheLevelGraphics);
    steps.clear();
    ListMessageLine(art, Point(to->w, to->h), steps);
    for (const PanelStep& step : steps) DrawPanelStep(to, step);
    steps.clear();
    ListNotice(art, steps);
    for (const PanelStep& step : steps) DrawPanelStep(to, step);
    if (const Action* effect = FrontAction(ActionKind::VideoEffect))
        DrawVideoEffect(to, *effect, ActionProgress, art.lightning);
    if (art.greyPalette != nullptr) unselect_palette();
}
