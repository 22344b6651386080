// The effects over the play screen: explosions (also over areas given corner first or a single
// cell), the flames of a fire death, the stripes and the lightning.
#include <allegro.h>
#include <gtest/gtest.h>

#include "GraphicsFixtures.h"
#include "base/Random.h"
#include "graphics/LevelGraphics.h"
#include "graphics/ScreenEffects.h"
#include "world/Action.h"
#include "world/TypeTables.h"

using namespace graphics_fixtures;

namespace {
// OrderedArea swaps each axis on its own: (5, 6, 2, 3) has both axes reversed, (2, 6, 5, 3) only
// the vertical one, and a single cell comes back unchanged.
TEST(ExplosionArea, PutsItsCornersInOrder) {
    EXPECT_EQ(OrderedArea(Rect(5, 6, 2, 3)), Rect(2, 3, 5, 6));
    EXPECT_EQ(OrderedArea(Rect(2, 6, 5, 3)), Rect(2, 3, 5, 6));
    EXPECT_EQ(OrderedArea(Rect(4, 4, 4, 4)), Rect(4, 4, 4, 4));
}

class EffectsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        InitTypeTables();
        source.Add("tileset/Mine.dat", "", [] {
            return MakePictureDatafile(kTileSetKind, Point(48, 48), [](int) { return true; });
        });
        view.LoadScaledTileSet("Mine", Point(48, 48), 0);
        view.viewRect = Rect(32, 32, 415, 415);
        view.viewCentre = Point(0, 0);  // map pixel (0, 0) at screen (223, 223)
        view.UpdateViewport();
        // The page is cleared to 0, so Drawn can count any non-zero pixel as painted by the effect
        // under test.
        page = create_bitmap(640, 480);
        clear_to_color(page, 0);
    }
    void TearDown() override { destroy_bitmap(page); }

    // The smallest rectangle holding every pixel that is not black, or none.
    std::optional<Rect> Drawn() const {
        // The first painted pixel seeds both corners; each later one only widens the box, and a
        // page left all at 0 yields no rectangle.
        std::optional<Rect> r;
        for (int y = 0; y < page->h; ++y)
            for (int x = 0; x < page->w; ++x) {
                if (getpixel(page, x, y) == 0) continue;
                if (!r) r = Rect(x, y, x, y);
                r->topLeft = Point(std::min(r->Left(), x), std::min(r->Top(), y));
                r->bottomRight = Point(std::max(r->Right(), x), std::max(r->Bottom(), y));
            }
        return r;
    }

    FixtureSource source;
    NoteNotices notices;
    UseLoaderServices services{&source, &notices};
    LevelGraphics view;
    BITMAP* page = nullptr;
};

// Only kind, area and explosionTicks are set; every other field keeps the value a default-built
// Action has.
Action Explosion(const Rect& area, int32_t ticks) {
    Action a;
    a.kind = int32_t(ActionKind::Explosion);
    a.area = area;
    a.explosionTicks = ticks;
    return a;
}

// name becomes the instance's test name; progress is the tick passed to DrawExplosion, and ticks
// is the explosion's duration.
struct ExplosionCase {
    const char* name;
    Rect area;
    int32_t ticks, progress;
};

class Explosions : public EffectsTest, public ::testing::WithParamInterface<ExplosionCase> {};

TEST_P(Explosions, SparkOnlyInsideTheirCellsWhicheverWayTheCornersCome) {
    const ExplosionCase& c = GetParam();
    // A fixed seed makes the sparks repeatable, which the second half of the test depends on.
    SeedRandom(1234);
    DrawExplosion(page, Explosion(c.area, c.ticks), c.progress, view);
    const std::optional<Rect> drawn = Drawn();
    ASSERT_TRUE(drawn.has_value());
    const Rect cells = OrderedArea(c.area);
    // Cell c covers screen pixels 223 + c * 48 through 223 + c * 48 + 47, and 8 more pixels are
    // allowed past the right and bottom. For "InOrder" the area (0, 0, 2, 1) allows (223, 223) to
    // (374, 326).
    const Rect allowed(223 + cells.Left() * 48, 223 + cells.Top() * 48,
                       223 + cells.Right() * 48 + 47 + 8, 223 + cells.Bottom() * 48 + 47 + 8);
    EXPECT_GE(drawn->Left(), allowed.Left());
    EXPECT_GE(drawn->Top(), allowed.Top());
    EXPECT_LE(drawn->Right(), allowed.Right());
    EXPECT_LE(drawn->Bottom(), allowed.Bottom());
    // The same seed draws the same sparks.
    BITMAP* first = create_bitmap(640, 480);
    blit(page, first, 0, 0, 0, 0, 640, 480);
    clear_to_color(page, 0);
    SeedRandom(1234);
    DrawExplosion(page, Explosion(c.area, c.ticks), c.progress, view);
    // Only every third column of every third row is compared, about a ninth of the page.
    for (int y = 0; y < 480; y += 3)
        for (int x = 0; x < 640; x += 3) ASSERT_EQ(getpixel(page, x, y), getpixel(first, x, y));
    destroy_bitmap(first);
}

// Each case must still paint something, including a progress of -1, the last tick of 300, and a
// duration of 0.
INSTANTIATE_TEST_SUITE_P(Areas, Explosions,
                         ::testing::Values(ExplosionCase{"InOrder", Rect(0, 0, 2, 1), 60, 10},
                                           ExplosionCase{"Reversed", Rect(2, 1, 0, 0), 60, 10},
                                           ExplosionCase{"OneCell", Rect(1, 1, 1, 1), 6, 5},
                                           ExplosionCase{"NotStarted", Rect(1, 2, 0, 1), 300, -1},
                                           ExplosionCase{"LastTickRowsReversed", Rect(0, 1, 0, 0),
                                                         300, 299},
                                           ExplosionCase{"NoDuration", Rect(0, 0, 1, 1), 0, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(EffectsTest, TheFlamesStartAtTheCentreAndBurnOutBy102Ticks) {
    DrawFireDeath(page, 0, view);
    // Every flame starts at (224, 224) less half a cell (the fixture's left column is clear).
    const std::optional<Rect> start = Drawn();
    ASSERT_TRUE(start.has_value());
    EXPECT_EQ(*start, Rect(201, 200, 247, 247));
    clear_to_color(page, 0);
    // At tick 101 some flame is still showing, while at tick 102 none is.
    DrawFireDeath(page, 101, view);
    EXPECT_TRUE(Drawn().has_value());  // the last row of each flame
    clear_to_color(page, 0);
    DrawFireDeath(page, 102, view);
    EXPECT_FALSE(Drawn().has_value());
}

// Only red is set to 255. The checks expect a red field of 31 with green and blue at 0.
Action Stripes(VideoEffectType type) {
    Action a;
    a.kind = int32_t(ActionKind::VideoEffect);
    a.effectType = int32_t(type);
    a.red = 255;
    return a;
}

TEST_F(EffectsTest, StripesSweepInPureRed) {
    const Action vertical = Stripes(VideoEffectType::VerticalStripes);
    // At tick 30, x 0 to 8 is red and x 9 is black, so the band's right edge is exact. The red at
    // x 632 shows a second band at the far side.
    DrawVideoEffect(page, vertical, 30, {});
    EXPECT_EQ(Fields(page, 0, 200), (PaletteColour{31, 0, 0}));
    EXPECT_EQ(Fields(page, 8, 479), (PaletteColour{31, 0, 0}));
    EXPECT_EQ(Fields(page, 9, 200), (PaletteColour{0, 0, 0}));
    EXPECT_EQ(Fields(page, 632, 200), (PaletteColour{31, 0, 0}));
    clear_to_color(page, 0);
    DrawVideoEffect(page, vertical, 45, {});  // the band has moved right: from x = 320 on
    EXPECT_EQ(Fields(page, 304, 10), (PaletteColour{0, 0, 0}));
    EXPECT_EQ(Fields(page, 320, 10), (PaletteColour{31, 0, 0}));
    clear_to_color(page, 0);
    // Nothing is cleared between these two calls, so the empty page proves that vertical stripes
    // at tick 60 and horizontal stripes at tick 0 both draw nothing.
    DrawVideoEffect(page, vertical, 60, {});
    DrawVideoEffect(page, Stripes(VideoEffectType::HorizontalStripes), 0, {});
    EXPECT_FALSE(Drawn().has_value());
    // At tick 15 the horizontal stripes reach the top row but not row 240.
    DrawVideoEffect(page, Stripes(VideoEffectType::HorizontalStripes), 15, {});
    EXPECT_EQ(Fields(page, 600, 0), (PaletteColour{31, 0, 0}));
    EXPECT_EQ(Fields(page, 600, 240), (PaletteColour{0, 0, 0}));
}

TEST_F(EffectsTest, LightningWithoutItsFramesDrawsNothing) {
    Action a = Stripes(VideoEffectType::Lightning);
    // Even with eight calls at tick 100, an empty frame list leaves the page untouched.
    for (int i = 0; i < 8; ++i) DrawVideoEffect(page, a, 100, {});
    EXPECT_FALSE(Drawn().has_value());
}
}  // namespace
