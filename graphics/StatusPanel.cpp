/*
 * Turns the game's global state (the player, the level and its graphics, the profile, the script
 * error message and the pause flag) into flat lists of PanelStep records, and draws single steps
 * onto a bitmap. StepList is the one place that builds steps: it measures each text with its
 * Allegro font and stores the pixels the step may touch, so a caller can compare two frames' lists
 * and redraw only the changed areas. ListStatusPanel clears the list and must run first in a
 * frame. ListMessageLine and ListNotice append after it, so the notice lands on top. DrawPanelStep
 * draws whichever kind a step holds.
 */
#include "graphics/StatusPanel.h"

#include <allegro.h>

#include <algorithm>

#include "graphics/GamePanelLayout.h"
#include "graphics/GameScreen.h"
#include "graphics/LevelGraphics.h"
#include "graphics/ScreenColours.h"
#include "graphics/StatusTexts.h"
#include "graphics/TileBitmap.h"
#include "play/GameTick.h"
#include "settings/Profile.h"
#include "system/MessageLine.h"
#include "world/Level.h"
#include "world/LiveWorld.h"
#include "world/Player.h"

namespace GP = GamePanelLayout;

namespace {
// Passed as a text colour, -1 makes textout_ex use the colours stored in the font itself rather
// than one flat colour.
constexpr int kOwnColours = -1;
// As textout_ex's background, -1 leaves the pixels around the glyph strokes untouched.
constexpr int kTransparentBackground = -1;
// The inclusive right and bottom edge of the life icon's source area in the overlay picture, which
// starts at its top-left corner.
constexpr int kLifeIcon = 15;
// Top row of the paused notice and of the level name.
constexpr int kNoticeTop = 214;
// "Game Over" on one line in the cell above the player, who stays in sight.
constexpr int kGameOverTop = 162;
// Room around a text for glyphs that reach past the font's height or their advance.
constexpr int kTextMargin = 2;

// Collects steps in an outside vector instead of drawing them; the vector must outlive the list,
// which holds only a reference to it.
class StepList {
  public:
    explicit StepList(std::vector<PanelStep>& out) : out_(out) {}

    // A null font adds no step. For the bounds, text at (10, 20) that is 30 pixels wide in an
    // 8-pixel font gives (8, 18) to (41, 29).
    void Text(const FONT* font, const std::string& text, int x, int y, int colour) {
        if (font == nullptr) return;
        // Allegro's measuring calls take a non-const FONT, though they only read it.
        FONT* f = const_cast<FONT*>(font);
        PanelStep step;
        step.kind = PanelStep::Kind::Text;
        step.font = font;
        step.text = text;
        step.at = Point(x, y);
        step.colour = colour;
        const int width = text_length(f, text.c_str());
        step.bounds = Rect(x - kTextMargin, y - kTextMargin, x + width - 1 + kTextMargin,
                           y + text_height(f) - 1 + kTextMargin);
        out_.push_back(std::move(step));
    }

    // As the library centres a text: its left end half its length left of `x`.
    void CentredText(const FONT* font, const std::string& text, int x, int y, int colour) {
        // The null check is needed here too, because the length is measured before Text is
        // reached.
        if (font == nullptr) return;
        Text(font, text, x - text_length(const_cast<FONT*>(font), text.c_str()) / 2, y, colour);
    }

    // Null or empty pictures add no step, so DrawPanelStep never meets a Picture step without a
    // bitmap.
    void Picture(const ViewSprite& sprite) {
        if (sprite.picture == nullptr || sprite.picture->Empty()) return;
        PanelStep step;
        step.kind = PanelStep::Kind::Picture;
        step.picture = sprite.picture;
        step.source = sprite.source;
        step.at = sprite.at;
        step.bounds = sprite.Bounds();
        out_.push_back(std::move(step));
    }

    void Line(int left, int y, int right, int colour) {
        PanelStep step;
        step.kind = PanelStep::Kind::Line;
        step.at = Point(left, y);
        step.lineEnd = right;
        step.colour = colour;
        // The ends may come in either order, and the bounds still span from the lesser to the
        // greater.
        step.bounds = Rect(std::min(left, right), y, std::max(left, right), y);
        out_.push_back(std::move(step));
    }

  private:
    std::vector<PanelStep>& out_;
};

// The score and the clock draw in the large font's own colours, and the sulphur count draws white
// in the normal font. The minutes text carries the blinking separator, so its step differs between
// frames even while the time stays the same.
void ListStatus(StepList& list, const GameScreenArt& art) {
    list.Text(art.largeFont, std::to_string(ThePlayer.score), GP::ScoreX, GP::ScoreY, kOwnColours);
    list.Text(art.normalFont, SulphurText(ThePlayer.sulphur, PlayedLevel().sulphurNeeded),
              GP::SulphurX, GP::SulphurY, ScreenWhite());
    const ClockTexts clock = ClockText(ThePlayer.timeLeft, TheLevelGraphics.animationTick);
    list.Text(art.largeFont, clock.minutes, GP::ClockMinutesX, GP::ClockY, kOwnColours);
    list.Text(art.largeFont, clock.seconds, GP::ClockSecondsX, GP::ClockY, kOwnColours);
}

void ListLives(StepList& list, const GameScreenArt& art, int pageHeight) {
    if (art.overlay == nullptr) return;
    // Icons are stacked down the panel, one per life, LivesStep pixels apart.
    for (int32_t i = 0; i < ThePlayer.lives; ++i) {
        const int y = GP::LivesY + GP::LivesStep * i;
        if (y >= pageHeight) break;  // the rest would be off the screen
        list.Picture(
            ViewSprite{art.overlay, Rect(0, 0, kLifeIcon, kLifeIcon), Point(GP::LivesX, y)});
    }
}

void ListPocketName(StepList& list, const FONT* font, const std::string& name, int32_t pocket) {
    if (font == nullptr) return;
    const auto width = [font](const std::string& text) {
        return text_length(const_cast<FONT*>(font), text.c_str());
    };
    // Width is measured with the same font the text is drawn in. Each line is centred under pocket
    // `pocket`, and the lines go down PocketNameLineStep pixels apart.
    const std::vector<std::string> lines = PocketNameLines(name, width, GP::PocketNameWidth);
    for (size_t i = 0; i < lines.size(); ++i) {
        list.CentredText(font, lines[i], GP::PocketNameCentreX + GP::PocketStep * pocket,
                         GP::PocketNameY + GP::PocketNameLineStep * int(i), ScreenWhite());
    }
}

void ListPockets(StepList& list, const GameScreenArt& art) {
    const CarriedObjects& pockets = ThePlayer.pockets;
    const LevelGraphics& view = TheLevelGraphics;
    // Slots for which ConstLiveObject gives null get no picture and no name.
    for (int32_t k = 0; k < kPocketCount; ++k) {
        const Object* held = ConstLiveObject(pockets.Slot(k));
        if (held == nullptr) continue;
        const Object& object = *held;
        list.Picture(view.ObjectTileSprite(object.type,
                                           Point(GP::PocketX + GP::PocketStep * k, GP::PocketY),
                                           view.Tiles(), kWholePicture, 0));
        // Names show only when the profile asks for them and the type passes IsObjectType.
        if (CurrentProfile.showObjectNames && IsObjectType(object.type))
            ListPocketName(list, art.smallFont, object.Type().displayName, k);
    }
    const int32_t s = pockets.selected;
    const int left = GP::PocketX - 2 + GP::PocketStep * s;
    list.Line(left, GP::PocketNameY, left + 52, ScreenWhite());
    list.Line(left + 1, GP::PocketNameY - 1, left + 51, ScreenColour(20, 40, 20));
}

// The objective's colour components come in the screen's 0-31, 0-63 and 0-31 ranges. All three
// lines are listed, so an empty third line still gives a step with empty text.
void ListObjective(StepList& list, const GameScreenArt& art) {
    const ObjectiveLines objective =
        CurrentObjective(ThePlayer, PlayedLevel().sulphurNeeded, TheLevelGraphics.animationTick);
    const int colour = ScreenColour(objective.red, objective.green, objective.blue);
    for (size_t i = 0; i < objective.lines.size(); ++i) {
        list.CentredText(art.objectiveFont, objective.lines[i], GP::ObjectiveCentreX,
                         GP::ObjectiveY + GP::ObjectiveLineStep * int(i), colour);
    }
}
}  // namespace

void ListStatusPanel(const GameScreenArt& art, int pageHeight, std::vector<PanelStep>& out) {
    // Clearing first lets the same vector be reused every frame. The order of the calls below is
    // the drawing order.
    out.clear();
    StepList list(out);
    ListStatus(list, art);
    ListLives(list, art, pageHeight);
    ListPockets(list, art);
    ListObjective(list, art);
}

void ListMessageLine(const GameScreenArt& art, const Point& pageSize, std::vector<PanelStep>& out) {
    FONT* font = const_cast<FONT*>(art.messageFont);
    // Nothing is listed without a message font or when there is no script error message.
    if (font == nullptr || ScriptErrorMessage.empty()) return;
    const auto width = [font](const std::string& text) { return text_length(font, text.c_str()); };
    const std::vector<std::string> lines = WrapMessage(ScriptErrorMessage, width, pageSize.x);
    const int height = text_height(font);
    const int n = int(lines.size());
    StepList list(out);
    for (int i = 0; i < n; ++i) {
        // Line i of n goes at pageSize.y - height * (n - i). With two lines of an 8-pixel font on
        // a 480-pixel page, they start at 464 and 472, and the last one ends on the bottom row.
        list.CentredText(font, lines[size_t(i)], pageSize.x / 2, pageSize.y - height * (n - i),
                         ScreenWhite());
    }
}

void ListNotice(const GameScreenArt& art, std::vector<PanelStep>& out) {
    StepList list(out);
    const FONT* font = art.largeFont;
    // CurrentNotice picks at most one notice. Game Over sits higher than the other two, and a null
    // large font lists nothing.
    switch (CurrentNotice(gTick.paused != 0, ThePlayer, TheLevelGraphics.animationTick)) {
        case Notice::Paused:
            list.CentredText(font, "Paused", GP::NoticeCentreX, kNoticeTop, kOwnColours);
            break;
        case Notice::GameOver:
            list.CentredText(font, "Game Over", GP::NoticeCentreX, kGameOverTop, kOwnColours);
            break;
        case Notice::LevelName:
            list.CentredText(font, PlayedLevel().name, GP::NoticeCentreX, kNoticeTop, kOwnColours);
            break;
        case Notice::None:
            break;
    }
}

void DrawPanelStep(BITMAP* to, const PanelStep& step) {
    // Text uses the step's colour on a transparent background, pictures are always drawn masked,
    // and lines run along row at.y from at.x to lineEnd.
    switch (step.kind) {
        case PanelStep::Kind::Text:
            textout_ex(to, const_cast<FONT*>(step.font), step.text.c_str(), step.at.x, step.at.y,
                       step.colour, kTransparentBackground);
            break;
        case PanelStep::Kind::Picture:
            step.picture->Draw(to, step.source, step.at, Masking::Masked);
            break;
        case PanelStep::Kind::Line:
            hline(to, step.at.x, step.at.y, step.lineEnd, step.colour);
            break;
    }
}
