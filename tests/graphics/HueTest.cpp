// Hue rotation and tinting of palettes: what a level's colour scheme and the lightning's tint do
// to every colour of a picture.
#include <gtest/gtest.h>

#include "GraphicsFixtures.h"
#include "graphics/TileBitmap.h"

namespace {
Palette256 Filled(PaletteColour c) {
    Palette256 p;
    p.fill(c);
    return p;
}

Palette256 Ramp() {
    Palette256 p;
    for (size_t i = 0; i < p.size(); ++i)
        p[i] = PaletteColour{uint8_t(i % 64), uint8_t((i * 7) % 64), uint8_t((i * 13) % 64)};
    return p;
}

TEST(HueRotation, NoTurnKeepsEveryColourExactly) {
    const Palette256 ramp = Ramp();
    EXPECT_EQ(RotateHue(ramp, Masking::Masked, 0), ramp);
    EXPECT_EQ(RotateHue(ramp, Masking::Opaque, 0), ramp);
}

TEST(HueRotation, GreysStayGreyButOddQuartersComeBackOneLower) {
    for (uint8_t v = 0; v < 64; ++v) {
        const PaletteColour out = RotateHue(Filled({v, v, v}), Masking::Opaque, 90)[0];
        // The expected grey drops by one only when v mod 4 is 1: grey 5 comes back as 4, while
        // greys 4 and 6 come back unchanged.
        const uint8_t expected = v % 4 == 1 ? uint8_t(v - 1) : v;
        EXPECT_EQ(out, (PaletteColour{expected, expected, expected})) << "grey " << int(v);
    }
}

TEST(HueRotation, TheTransparentColourSurvivesAMaskedTurn) {
    Palette256 p = Ramp();
    p[200] = kTransparentColour;
    const Palette256 out = RotateHue(p, Masking::Masked, 123);
    EXPECT_EQ(out[200], kTransparentColour);
    EXPECT_TRUE(HasTransparentColour(out));
}

TEST(HueRotation, AColourTurnedOntoTheTransparentOneMovesOffIt) {
    // Yellow turned by 240 degrees lands exactly on (63, 0, 63).
    const Palette256 yellow = Filled({63, 63, 0});
    EXPECT_EQ(RotateHue(yellow, Masking::Opaque, 240)[0], kTransparentColour);
    // A masked turn moves such a colour off the transparent one by raising green to 1, so it does
    // not turn see-through. An opaque turn leaves it where it landed.
    EXPECT_EQ(RotateHue(yellow, Masking::Masked, 240)[0], (PaletteColour{63, 1, 63}));
}

TEST(HueRotation, ANegativeTurnGoesTheOtherWay) {
    const Palette256 ramp = Ramp();
    EXPECT_EQ(RotateHue(ramp, Masking::Masked, -60), RotateHue(ramp, Masking::Masked, 300));
    EXPECT_EQ(RotateHue(ramp, Masking::Masked, 360 + 45), RotateHue(ramp, Masking::Masked, 45));
    // Without this check, a rotation that did nothing would pass both equalities above.
    EXPECT_NE(RotateHue(ramp, Masking::Masked, 60), ramp);
}

TEST(HueRotation, PureRedTurnsGreenAndDarker) {
    const PaletteColour out = RotateHue(Filled({63, 0, 0}), Masking::Opaque, 120)[0];
    EXPECT_GT(out.g, out.r);
    EXPECT_GT(out.g, out.b);
    EXPECT_LT(out.g, 63);  // green looks brighter than red: the turn darkens it
}

TEST(HueRotation, AMaskedImageIsOneWithTheTransparentColourAnywhere) {
    Palette256 p = Ramp();
    p[0] = PaletteColour{1, 2, 3};
    // False because Ramp never holds (63, 0, 63). Its entries with red 63 are 63, 127, 191 and
    // 255, and the green of each, 7i mod 64, is 57.
    EXPECT_FALSE(HasTransparentColour(p));
    p[77] = kTransparentColour;
    EXPECT_TRUE(HasTransparentColour(p));
}

TEST(Tint, RedKeepsRedAndDropsTheRestButNotTheTransparentColour) {
    Palette256 p = Ramp();
    p[5] = kTransparentColour;
    const Palette256 out = TintPalette(p, 255, 0, 0);
    for (size_t i = 0; i < p.size(); ++i) {
        if (i == 5) {
            EXPECT_EQ(out[i], kTransparentColour);
            continue;
        }
        EXPECT_EQ(out[i], (PaletteColour{p[i].r, 0, 0})) << i;
    }
    // Scaling 63 by 128 and by 64 gives 31 and 15 rounded down. The out-of-range blue of 999 ends
    // at 63, the colour's own value.
    EXPECT_EQ(TintPalette(Filled({63, 63, 63}), 128, 64, 999)[0], (PaletteColour{31, 15, 63}));
}
}  // namespace
