/*
 * Draws three timed effects: explosion sparks, a double ring of flames at a fire death, and
 * full-screen stripes or lightning. Sparks and flames work in map pixels and go through
 * LevelGraphics, using its conversion and tile set; the video effects draw at fixed 640x480 screen
 * positions. Sparks and lightning draw their randomness from NextRandom.
 */
#include "graphics/ScreenEffects.h"

#include <allegro.h>

#include <algorithm>
#include <cmath>

#include "base/Random.h"
#include "graphics/LevelGraphics.h"
#include "graphics/ScreenColours.h"
#include "graphics/TileBitmap.h"
#include "world/Action.h"

namespace {
constexpr int kSparks = 250;
constexpr int32_t kExplosionCell = 48;
constexpr int32_t kFireDeathTicks = 180;
constexpr int32_t kFlames = 8;
constexpr int32_t kFlameMonsterType = 1;
constexpr double kPlayCentre = 224.0;
// Turns and steps of the flames, with twenty-two sevenths for pi, as the flames always had.
constexpr double kSpiralPerTick = 25.142857142857142 * 0.005555555555555556;
constexpr double kFullTurn = 6.285714285714286;
constexpr double kFlamePairAngle = 0.39285714285714285;
constexpr int32_t kStripeStep = 16;
constexpr int32_t kStripeWidth = 8;
constexpr int32_t kStripeTicks = 60;

// The next random number modulo n; 0, without a division, when n is not positive.
int32_t RandomBelow(int32_t n) {
    // A number is drawn even when n is not positive, so every call advances the random sequence
    // once.
    const int32_t r = NextRandom();
    return n > 0 ? r % n : 0;
}

void DrawFlame(BITMAP* to, const LevelGraphics& view, double radius, double angle,
               const Point& offset, const Rect& part, int32_t animation) {
    const Point at(static_cast<int32_t>(radius * std::cos(angle) + kPlayCentre),
                   static_cast<int32_t>(radius * std::sin(angle) + kPlayCentre));
    view.DrawMonsterTile(to, kFlameMonsterType, at + offset, view.Tiles(), Backdrop::Kept, part,
                         animation);
}

// A band of stripes across `length` pixels: stripe s at s is drawn while band - length <= s <
// band.
template <class Fill>
void DrawStripes(int32_t progress, int32_t length, Fill fill) {
    // With length 640: progress 15 gives band 320, stripes 0 to 304; progress 30 gives 640, every
    // stripe; progress 60 gives 1280, none, so the band sweeps in and out.
    const int32_t band = progress * length * 2 / kStripeTicks;
    for (int32_t s = 0; s < length; s += kStripeStep)
        if (band - length <= s && s < band) fill(s);
}
}  // namespace

Rect OrderedArea(const Rect& area) {
    // The explosion area may come with its corners in either order.
    return Rect(std::min(area.Left(), area.Right()), std::min(area.Top(), area.Bottom()),
                std::max(area.Left(), area.Right()), std::max(area.Top(), area.Bottom()));
}

void DrawExplosion(BITMAP* to, const Action& explosion, int32_t progress,
                   const LevelGraphics& view) {
    const Rect area = OrderedArea(explosion.area);
    // At least 1, so the division cannot be by zero; e.g. duration 40, progress 10 gives percent
    // 75 and size 6.
    const int32_t duration = std::max(explosion.explosionTicks, 1);
    const int32_t percent = 100 - progress * 100 / duration;
    const int32_t size = percent * 8 / 100;
    const int64_t rows = int64_t(area.Bottom()) - area.Top() + 1;
    const int64_t columns = int64_t(area.Right()) - area.Left() + 1;
    // Corners are picked at most size pixels short of the area's edge, and dx, dy never exceed
    // size, so each spark stays inside the area; 64-bit math and the clamp keep large areas in
    // range.
    const int32_t down = int32_t(std::clamp<int64_t>(rows * kExplosionCell - size, 0, INT32_MAX));
    const int32_t across =
        int32_t(std::clamp<int64_t>(columns * kExplosionCell - size, 0, INT32_MAX));
    const Point origin = area.topLeft.Scale(kExplosionCell);
    // In XOR mode drawing the same spark twice erases it; solid_mode at the end restores normal
    // drawing.
    drawing_mode(DRAW_MODE_XOR, nullptr, 0, 0);
    for (int spark = 0; spark < kSparks; ++spark) {
        const int32_t a = RandomBelow(down);
        const int32_t b = RandomBelow(across);
        const Point cornerA = origin + Point(b, a);
        const int32_t dy = RandomBelow(percent) * 8 / 100;
        const int32_t dx = RandomBelow(percent) * 8 / 100;
        const ViewPoint screenA = view.MapToScreen(cornerA);
        const ViewPoint screenB = view.MapToScreen(cornerA + Point(dx, dy));
        // A spark is skipped unless both of its corners lie in the view.
        if (!screenA.inside || !screenB.inside) continue;
        const int32_t red = RandomBelow(256);
        const int32_t green = RandomBelow(256);
        const int32_t blue = RandomBelow(256);
        rectfill(to, screenA.point.x, screenA.point.y, screenB.point.x, screenB.point.y,
                 ScreenColourOf8Bit(red, green, blue));
    }
    solid_mode();
}

void DrawFireDeath(BITMAP* to, int32_t t, const LevelGraphics& view) {
    // Computed in integers before becoming double: t = 90 gives radii 156 and 104.
    const double r1 = 312 * t / kFireDeathTicks;
    const double r2 = 208 * t / kFireDeathTicks;
    const double base = t * kSpiralPerTick;
    // The flames sink from y offset -24 at t = 0 to 24 at t = 180, while part cuts more of each
    // picture's bottom as t grows.
    const Point offset(-24, 48 * t / kFireDeathTicks - 24);
    const Rect part(0, 0, 99, 99 - t);
    for (int32_t i = 0; i < kFlames; ++i) {
        // Eight flames per ring, an eighth of a turn apart; the inner ring is turned a little
        // further and uses animation offsets 8 to 15.
        const double a1 = i * kFullTurn * 0.125 + base;
        const double a2 = a1 + kFlamePairAngle;
        DrawFlame(to, view, r1, a1, offset, part, i);
        DrawFlame(to, view, r2, a2, offset, part, i + kFlames);
    }
}

void DrawVideoEffect(BITMAP* to, const Action& effect, int32_t progress,
                     const std::array<const TileBitmap*, 4>& lightning) {
    const int colour = ScreenColourOf8Bit(effect.red, effect.green, effect.blue);
    // Effect types outside these three draw nothing.
    switch (VideoEffectType(effect.effectType)) {
        case VideoEffectType::VerticalStripes:
            DrawStripes(progress, 640,
                        [&](int32_t x) { rectfill(to, x, 0, x + kStripeWidth, 480, colour); });
            break;
        case VideoEffectType::HorizontalStripes:
            DrawStripes(progress, 480,
                        [&](int32_t y) { rectfill(to, 0, y, 640, y + kStripeWidth, colour); });
            break;
        case VideoEffectType::Lightning: {
            // One of four frames is picked at random; a null frame draws nothing.
            const TileBitmap* frame = lightning[size_t(NextRandom() % 4)];
            if (frame != nullptr)
                frame->Draw(to, Rect(0, 0, 639, 479), Point(0, 0), Masking::Masked);
            break;
        }
    }
}
