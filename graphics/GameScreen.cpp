#include "graphics/GameScreen.h"

#include <allegro.h>

#include <string>

#include "graphics/GamePanelLayout.h"
#include "graphics/LevelGraphics.h"
#include "graphics/ScreenColours.h"
#include "graphics/ScreenEffects.h"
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
constexpr int kOwnColours = -1;
constexpr int kTransparentBackground = -1;
constexpr int kNoticeTop = 214;
constexpr int kGameTop = 204;
constexpr int kOverTop = 234;
constexpr int kLifeIcon = 15;
constexpr int32_t kFireDeathTicks = 180;

void Text(BITMAP* to, const FONT* font, const std::string& text, int x, int y, int colour) {
    if (font != nullptr)
        textout_ex(to, const_cast<FONT*>(font), text.c_str(), x, y, colour, kTransparentBackground);
}

void CentredText(BITMAP* to, const FONT* font, const std::string& text, int x, int y, int colour) {
    if (font != nullptr) {
        textout_centre_ex(to, const_cast<FONT*>(font), text.c_str(), x, y, colour,
                          kTransparentBackground);
    }
}

void DrawPlayArea(BITMAP* to) {
    LevelGraphics& view = TheLevelGraphics;
    view.viewCentre = ThePlayer.BoundingRect().Centre();
    view.UpdateViewport();
    view.DrawLevelView(to);
}

void DrawStatus(BITMAP* to, const GameScreenArt& art) {
    Text(to, art.largeFont, std::to_string(ThePlayer.score), GP::ScoreX, GP::ScoreY, kOwnColours);
    Text(to, art.normalFont, SulphurText(ThePlayer.sulphur, PlayedLevel().sulphurNeeded),
         GP::SulphurX, GP::SulphurY, ScreenWhite());
    const ClockTexts clock = ClockText(ThePlayer.timeLeft, TheLevelGraphics.animationTick);
    Text(to, art.largeFont, clock.minutes, GP::ClockMinutesX, GP::ClockY, kOwnColours);
    Text(to, art.largeFont, clock.seconds, GP::ClockSecondsX, GP::ClockY, kOwnColours);
}

void DrawLives(BITMAP* to, const GameScreenArt& art) {
    if (art.overlay == nullptr) return;
    for (int32_t i = 0; i < ThePlayer.lives; ++i) {
        const int y = GP::LivesY + GP::LivesStep * i;
        if (y >= to->h) break;  // the rest would be off the screen
        art.overlay->Draw(to, Rect(0, 0, kLifeIcon, kLifeIcon), Point(GP::LivesX, y), true);
    }
}

void DrawPockets(BITMAP* to, const GameScreenArt& art) {
    const CarriedObjects& pockets = ThePlayer.pockets;
    for (int32_t k = 0; k < kPocketCount; ++k) {
        const Object* held = ConstLiveObject(pockets.Slot(k));
        if (held == nullptr) continue;
        const Object& object = *held;
        const LevelGraphics& view = TheLevelGraphics;
        view.DrawObjectTile(to, object.type, Point(GP::PocketX + GP::PocketStep * k, GP::PocketY),
                            view.Tiles(), false, kWholePicture, 0);
        if (CurrentProfile.showObjectNames && IsObjectType(object.type)) {
            CentredText(to, art.smallFont, object.Type().displayName,
                        GP::PocketNameCentreX + GP::PocketStep * k, GP::PocketNameY, ScreenWhite());
        }
    }
    const int32_t s = pockets.selected;
    const int left = GP::PocketX - 2 + GP::PocketStep * s;
    hline(to, left, GP::PocketNameY, left + 52, ScreenWhite());
    hline(to, left + 1, GP::PocketNameY - 1, left + 51, ScreenColour(20, 40, 20));
}

void DrawObjective(BITMAP* to, const GameScreenArt& art) {
    const ObjectiveLines objective =
        CurrentObjective(ThePlayer, PlayedLevel().sulphurNeeded, TheLevelGraphics.animationTick);
    const int colour = ScreenColour(objective.red, objective.green, objective.blue);
    for (size_t i = 0; i < objective.lines.size(); ++i) {
        CentredText(to, art.objectiveFont, objective.lines[i], GP::ObjectiveCentreX,
                    GP::ObjectiveY + GP::ObjectiveLineStep * int(i), colour);
    }
}

void DrawMessage(BITMAP* to, const GameScreenArt& art) {
    FONT* font = const_cast<FONT*>(art.messageFont);
    if (font == nullptr) return;
    const auto width = [font](const std::string& text) { return text_length(font, text.c_str()); };
    const std::vector<std::string> lines = WrapMessage(ScriptErrorMessage, width, to->w);
    const int height = text_height(font);
    const int n = int(lines.size());
    for (int i = 0; i < n; ++i)
        CentredText(to, font, lines[size_t(i)], to->w / 2, to->h - height * (n - i), ScreenWhite());
}

void DrawNotice(BITMAP* to, const GameScreenArt& art) {
    const FONT* font = art.largeFont;
    switch (CurrentNotice(Paused != 0, ThePlayer, TheLevelGraphics.animationTick)) {
        case Notice::Paused:
            CentredText(to, font, "Paused", GP::NoticeCentreX, kNoticeTop, kOwnColours);
            break;
        case Notice::GameOver:
            CentredText(to, font, "Game", GP::NoticeCentreX, kGameTop, kOwnColours);
            CentredText(to, font, "Over", GP::NoticeCentreX, kOverTop, kOwnColours);
            break;
        case Notice::LevelName:
            CentredText(to, font, PlayedLevel().name, GP::NoticeCentreX, kNoticeTop, kOwnColours);
            break;
        case Notice::None:
            break;
    }
}
}  // namespace

void DrawGameFrame(BITMAP* to, const GameScreenArt& art) {
    if (to == nullptr) return;
    if (art.panel != nullptr) art.panel->Draw(to, Rect(0, 0, 639, 479), Point(0, 0), false);
    DrawPlayArea(to);
    const Action* front = ActionQueue.empty() ? nullptr : &ActionQueue.front();
    if (front != nullptr && front->Kind() == ActionKind::Explosion)
        DrawExplosion(to, *front, ActionProgress, TheLevelGraphics);
    if (art.greyPalette != nullptr) select_palette(art.greyPalette);
    DrawStatus(to, art);
    DrawLives(to, art);
    DrawPockets(to, art);
    DrawObjective(to, art);
    if (ThePlayer.dying && ThePlayer.fireDeath && ThePlayer.deathTicks < kFireDeathTicks)
        DrawFireDeath(to, ThePlayer.deathTicks, TheLevelGraphics);
    DrawMessage(to, art);
    DrawNotice(to, art);
    if (front != nullptr && front->Kind() == ActionKind::VideoEffect)
        DrawVideoEffect(to, *front, ActionProgress, art.lightning);
    if (art.greyPalette != nullptr) unselect_palette();
}
