/*
 * Paints every picture of the standard tile set on 48-pixel canvases, using the canvas drawing
 * primitives. PaintTile is the only entry point. It maps a tile number to one painting function,
 * passing the tile's offset within an animated run as the frame, and pairs the canvas with a
 * masked flag. Masked pictures start from a transparent canvas; floors, walls and the door are
 * returned unmasked. Rust and grain come from seeds that are fixed numbers or the tile number, and
 * only the remote controls use the lettering.
 */
#include "data/Tiles.h"

#include <cmath>
#include <string>

#include "data/Random.h"
#include "data/Style.h"

namespace {
constexpr int S = TileSize;
constexpr double kPi = 3.14159265358979;

// Starting canvas for every masked picture: whatever is not drawn stays transparent.
Canvas Empty() {
    Canvas c(S, S);
    c.MakeTransparent();
    return c;
}

// ---- floors ---------------------------------------------------------------------------------

// Grating kinds: 0 square mesh, 1 diamond tread plate, 2 bar grating.
Canvas Grating(int kind, bool rusty, bool hole, uint32_t seed) {
    // The tread plate uses a lighter base. The background, at 0.45 of the base, shows only where a
    // pattern leaves gaps.
    Rgb base = kind == 1 ? Rgb{70, 74, 80} : Rgb{52, 56, 62};
    Canvas c(S, S, Shade(base, 0.45));
    Random rnd(seed);
    if (kind == 0) {
        for (int y = 0; y < S; ++y)
            for (int x = 0; x < S; ++x) {
                // Square mesh on an 8-pixel pitch: two-pixel bars both ways, with their first line
                // lit; x = 8 is lit, x = 9 is plain bar, and x = 10 to 15 is dark hole.
                bool bar = (x % 8) < 2 || (y % 8) < 2;
                if (bar)
                    c.Set(x, y, ((x % 8) == 0 || (y % 8) == 0) ? Shade(base, 1.35) : base);
                else
                    c.Set(x, y, Rgb{10, 10, 12});
            }
    } else if (kind == 1) {
        c.FillRect(0, 0, S - 1, S - 1, base);
        c.Grain(0, 0, S - 1, S - 1, 10, seed);
        // Raised diagonal ridges on an 8-pixel grid, with every other row shifted by 4: row y = 2
        // starts at x = 2, and row y = 10 starts at x = 6.
        for (int y = 2; y < S; y += 8)
            for (int x = 2 + (y / 8 % 2) * 4; x < S; x += 8)
                c.Line(x, y + 3, x + 3, y, 2.0, Shade(base, 1.45));
    } else {
        for (int y = 0; y < S; ++y)
            for (int x = 0; x < S; ++x) {
                // Bar grating: three bar pixels then three dark, with the first bar column lit;
                // the cross rows 0, 23, 24 and 47 tie the bars at the edges and the middle.
                bool bar = (x % 6) < 3;
                c.Set(x, y, bar ? ((x % 6) == 0 ? Shade(base, 1.4) : base) : Rgb{8, 8, 10});
            }
        for (int y : {0, 23, 24, 47}) c.FillRect(0, y, S - 1, y, Shade(base, 0.8));
    }
    // Frame of the floor plate, so cells read as cells.
    c.FrameRect(0, 0, S - 1, S - 1, Shade(base, 0.6));
    // The top and left edges are lightened over the frame, so the plate reads as lit from the top
    // left.
    c.FillRect(0, 0, S - 1, 0, Shade(base, 1.2));
    c.FillRect(0, 0, 0, S - 1, Shade(base, 1.2));
    if (rusty) {
        // Seven rust blotches, each with a smaller darker core offset one pixel right; the
        // generator is used only here.
        for (int i = 0; i < 7; ++i) {
            double x = rnd.Range(4, 44), y = rnd.Range(4, 44), r = rnd.Range(3, 9);
            c.FillCircle(x, y, r, Rgb{134, 66, 26}, 0.55);
            c.FillCircle(x + 1, y, r * 0.5, Rgb{96, 44, 18}, 0.6);
        }
    }
    if (hole) {
        // The hole is a rust-coloured ragged rim, a black inner polygon, and a dark lip along its
        // lower edge.
        c.FillPolygon({{10, 14}, {22, 6}, {38, 12}, {42, 30}, {30, 42}, {12, 38}, {6, 24}},
                      Rgb{96, 44, 18});
        c.FillPolygon({{13, 16}, {22, 10}, {35, 14}, {38, 29}, {29, 38}, {14, 35}, {10, 24}},
                      Rgb{0, 0, 0});
        c.Line(14, 35, 29, 38, 1.5, Rgb{60, 30, 12});
    }
    return c;
}

Canvas HotSulphur(int frame) {
    Canvas c(S, S);
    // A fresh generator with the same seed each frame keeps the bubbles in the same places while
    // only their ages move.
    Random rnd(77);
    // Frames 0 to 5 come from tiles 14 to 19. The phase steps by pi/3, so the six frames make one
    // full cycle and loop smoothly.
    double phase = frame * kPi / 3;
    for (int y = 0; y < S; ++y)
        for (int x = 0; x < S; ++x) {
            // Slow swirl, periodic in the tile so neighbouring cells join up.
            double v = std::sin((x + y) * 2 * kPi / S + phase) +
                       std::sin((x - y) * 4 * kPi / S - phase) * 0.5 +
                       std::sin(y * 2 * kPi / S * 2 + phase * 2) * 0.3;
            // Each sine term runs a whole number of cycles across 48 pixels, so opposite edges
            // match. The amplitudes 1 + 0.5 + 0.3 bound v to ±1.8, which maps t into 0..1.
            double t = (v + 1.8) / 3.6;
            c.Set(x, y, Mix(Rgb{200, 90, 10}, Rgb{255, 228, 60}, t));
        }
    // Bubbles rise and burst over the cycle.
    for (int b = 0; b < 4; ++b) {
        double x = rnd.Range(8, 40), y = rnd.Range(8, 40);
        // Ages run 0 to 5 and each bubble is two frames behind the one before. Radius grows 1.1
        // per age, from 1.5 to 7.0, and at age 5 the bubble shows as a thin orange burst ring.
        int age = (frame + b * 2) % 6;
        double r = 1.5 + age * 1.1;
        if (age < 5) {
            c.Ring(x, y, r, 1.2, Rgb{255, 250, 170});
            c.FillCircle(x - r * 0.3, y - r * 0.3, r * 0.3, Rgb{255, 255, 220});
        } else {
            c.Ring(x, y, r, 0.8, Rgb{255, 180, 40});
        }
    }
    return c;
}

Canvas SavePoint() {
    // Tread plate with its own seed 29, under a green ring and a tick.
    Canvas c = Grating(1, false, false, 29);
    c.Ring(24, 24, 15, 4, Rgb{60, 200, 90});
    c.FillCircle(24, 24, 8, Rgb{40, 150, 70});
    c.FillPolygon({{19, 24}, {23, 29}, {31, 18}, {33, 20}, {23, 33}, {17, 26}}, Rgb{230, 255, 230});
    return c;
}

// ---- walls ----------------------------------------------------------------------------------

Canvas WallBlock(Rgb face, uint32_t seed) {
    Canvas c(S, S);
    // Raised three-pixel bevel, grain only inside the bevel, and a rivet near each corner.
    c.Bevel(0, 0, S - 1, S - 1, face, 3, Canvas::Relief::Raised);
    c.Grain(3, 3, S - 4, S - 4, 8, seed);
    for (int x : {6, 41})
        for (int y : {6, 41}) c.Rivet(x, y, 2.2, Shade(face, 1.3));
    return c;
}

Canvas Wall1() {
    Canvas c = WallBlock(Rgb{74, 78, 88}, 30);
    c.FillRect(10, 22, 37, 25, Rgb{36, 38, 44});
    return c;
}

Canvas Wall2() {
    Canvas c = WallBlock(Rgb{64, 66, 72}, 31);
    c.HazardStripes(4, 16, 43, 31, 5, Colours::Hazard, Colours::HazardDark);
    c.FrameRect(4, 16, 43, 31, Rgb{20, 20, 22});
    return c;
}

// A control cabinet with lamps; the frame picks which lamps are lit.
Canvas Wall3(int frame) {
    Canvas c = WallBlock(Rgb{62, 70, 84}, 32);
    c.FillRect(8, 9, 39, 38, Rgb{20, 22, 26});
    const Rgb lamps[] = {{230, 40, 30}, {250, 200, 30}, {40, 220, 80}, {60, 140, 255}};
    for (int i = 0; i < 4; ++i) {
        // Frame 0 lights lamps 0 and 2. For frames 1 to 3, only lamp 4 - frame is dark: frame 1
        // darkens lamp 3 and frame 3 darkens lamp 1.
        bool lit = ((frame + i) % 4) != 0 || frame == 0;
        if (frame == 0) lit = i % 2 == 0;
        Rgb col = lit ? lamps[i] : Shade(lamps[i], 0.3);
        // Two-by-two layout: x is 14 or 34, y is 16 or 32.
        double x = 14 + (i % 2) * 20, y = 16 + (i / 2) * 16;
        c.FillCircle(x, y, 4.5, Rgb{8, 8, 10});
        c.FillCircle(x, y, 3.5, col);
        if (lit) c.FillCircle(x - 1.2, y - 1.2, 1.2, Shade(col, 1.6));
    }
    return c;
}

// A pressure gauge; the frame moves the needle.
Canvas Wall4(int frame) {
    Canvas c = WallBlock(Rgb{70, 66, 60}, 36);
    c.FillCircle(24, 24, 15, Rgb{24, 24, 26});
    c.FillCircle(24, 24, 13, Rgb{228, 226, 210});
    c.Line(12, 28, 17, 26, 1.5, Rgb{40, 40, 40});
    c.Line(36, 28, 31, 26, 1.5, Colours::Alarm);
    // Frames 0 to 2 (tiles 36 to 38) give 0.95, 1.30 and 1.65 pi. With y pointing down, frame 0
    // points left and slightly down toward the dark tick, and frame 2 points up and right.
    double a = kPi * (0.95 + 0.35 * frame);
    c.Line(24, 24, 24 + std::cos(a) * 11, 24 + std::sin(a) * 11, 2.0, Colours::Alarm);
    c.FillCircle(24, 24, 2.5, Rgb{30, 30, 30});
    return c;
}

// Corner pieces: a quarter-round wall filling the named corner.
Canvas WallCorner(bool right, bool bottom) {
    Canvas c = Empty();
    // The circles are centred on the corner diagonally opposite the named one. With radius 47.5,
    // only the named corner lies outside the arc and stays transparent; (47, 47) is 66 from (0,
    // 0).
    double cx = right ? 0 : S, cy = bottom ? 0 : S;
    // Concentric fills: a dark rim, the face, and a darker inner band; the rings then add a hazard
    // stripe and a groove.
    c.FillCircle(cx, cy, 47.5, Rgb{20, 20, 24});
    c.FillCircle(cx, cy, 46, Rgb{84, 88, 100});
    c.FillCircle(cx, cy, 38, Rgb{70, 74, 84});
    c.Grain(0, 0, S - 1, S - 1, 8, 39);
    c.Ring(cx, cy, 42, 3, Colours::Hazard);
    c.Ring(cx, cy, 38, 1.2, Rgb{40, 42, 48});
    c.Rivet(right ? 9 : 38, bottom ? 9 : 38, 2.4, Rgb{130, 136, 150});
    return c;
}

// ---- pipes ----------------------------------------------------------------------------------

void PipeRun(Canvas& c, bool horizontal) {
    for (int i = 0; i < 20; ++i) {
        // Twenty rows, 14 to 33, sweep t from -0.95 to 0.95. The mix factor is 0 at i = 13 (t =
        // 0.35), the light highlight; it is 0.95 at i = 0 and 0.6 at i = 19, shading both edges.
        double t = (i - 9.5) / 10.0;  // across the pipe
        Rgb col = Mix(Rgb{190, 196, 206}, Rgb{40, 44, 52}, std::fabs(t - 0.35 + 0.35 * (t < -0.3)));
        if (horizontal)
            c.FillRect(0, 14 + i, S - 1, 14 + i, col);
        else
            c.FillRect(14 + i, 0, 14 + i, S - 1, col);
    }
    // Flanges at the cell edges.
    for (int e : {0, S - 5}) {
        if (horizontal)
            c.Bevel(e, 11, e + 4, 36, Rgb{150, 154, 162}, 1, Canvas::Relief::Raised);
        else
            c.Bevel(11, e, 36, e + 4, Rgb{150, 154, 162}, 1, Canvas::Relief::Raised);
    }
}

Canvas Pipe(int kind) {
    Canvas c = Empty();
    // Kind 0 is horizontal, kind 1 is vertical, and kind 2 crosses both and adds a valve wheel
    // over the junction.
    if (kind != 1) PipeRun(c, true);
    if (kind != 0) PipeRun(c, false);
    if (kind == 2) {
        c.FillCircle(24, 24, 13, Rgb{120, 124, 132});
        c.FillCircle(24, 24, 9, Rgb{170, 40, 30});
        c.FillRect(16, 23, 32, 25, Rgb{240, 230, 220});
    }
    return c;
}

Canvas LeakingSulphur() {
    Canvas c = Empty();
    // The puddle is drawn before the pipe so the pipe covers its top; the crack and drip come
    // last, over the pipe.
    c.FillEllipse(24, 34, 20, 11, Rgb{200, 170, 20});
    c.FillEllipse(22, 33, 14, 7, Colours::Sulphur);
    c.FillEllipse(18, 31, 5, 2, Rgb{255, 250, 170});
    PipeRun(c, true);
    c.FillPolygon({{20, 30}, {24, 22}, {28, 30}, {26, 34}, {22, 34}}, Rgb{20, 18, 10});
    c.Line(24, 33, 24, 42, 3.5, Colours::Sulphur);
    return c;
}

// ---- objects --------------------------------------------------------------------------------

Canvas PlayerStart() {
    Canvas c = Empty();
    c.FillCircle(24, 24, 20, Rgb{20, 90, 40});
    c.Ring(24, 24, 18, 3, Rgb{90, 230, 120});
    c.FillPolygon({{24, 10}, {34, 24}, {28, 24}, {28, 36}, {20, 36}, {20, 24}, {14, 24}},
                  Rgb{210, 255, 220});
    return c;
}

Canvas Crate() {
    // Painted on an opaque canvas, then the crate is cropped out and blitted back at the same
    // offset onto a transparent canvas, so the margin around it is transparent.
    Canvas c(S, S);
    Rgb wood{150, 96, 44};
    c.Bevel(2, 2, 45, 45, wood, 2, Canvas::Relief::Raised);
    for (int y = 6; y < 44; y += 8) c.FillRect(4, y, 43, y, Shade(wood, 0.6));
    c.Line(7, 7, 40, 40, 5, Shade(wood, 1.15));
    c.Line(7, 7, 40, 40, 1, Shade(wood, 0.6));
    c.FrameRect(2, 2, 45, 45, Rgb{40, 26, 12}, 2);
    for (int x : {3, 38})
        for (int y : {3, 38}) c.FillRect(x, y, x + 6, y + 6, Rgb{130, 136, 146});
    Canvas out = Empty();
    out.Blit(c.Crop(2, 2, 44, 44), 2, 2);
    return out;
}

Canvas ControlRobot(int frame) {
    Canvas c = Empty();
    c.FillEllipse(24, 42, 15, 4, Rgb{0, 0, 0}, 0.6);
    c.FillRoundRect(10, 16, 38, 40, 5, Rgb{40, 44, 52});
    c.FillRoundRect(11, 17, 37, 39, 4, Rgb{200, 204, 214});
    c.FillRoundRect(14, 21, 34, 31, 3, Rgb{20, 40, 60});
    // Frames 0 to 2 (tiles 49 to 51): frame 1 turns the eyes red and the lamp bright red, frame 2
    // lights the lamp yellow, and frame 0 leaves it dark red.
    Rgb eye = frame == 1 ? Rgb{255, 90, 60} : Rgb{80, 220, 255};
    c.FillCircle(19, 26, 2.6, eye);
    c.FillCircle(29, 26, 2.6, eye);
    c.HazardStripes(12, 33, 35, 37, 3, Colours::Hazard, Colours::HazardDark);
    c.Line(24, 16, 24, 7, 2, Rgb{60, 60, 66});
    Rgb lamp = frame == 2 ? Rgb{255, 240, 120} : (frame == 1 ? Rgb{255, 60, 40} : Rgb{120, 30, 20});
    c.FillCircle(24, 6, 3.4, lamp);
    c.FillRect(6, 22, 10, 32, Rgb{90, 94, 102});
    c.FillRect(38, 22, 42, 32, Rgb{90, 94, 102});
    return c;
}

Canvas Detonator() {
    Canvas c = Empty();
    c.FillRect(19, 6, 29, 9, Rgb{40, 40, 44});
    c.FillRect(22, 9, 26, 22, Rgb{170, 174, 182});
    c.Bevel(8, 20, 40, 42, Rgb{170, 40, 30}, 2, Canvas::Relief::Raised);
    c.FillRect(12, 30, 36, 37, Rgb{30, 20, 16});
    c.FillCircle(16, 34, 2, Rgb{255, 200, 40});
    c.FillCircle(32, 34, 2, Rgb{40, 220, 80});
    return c;
}

Canvas Explosives() {
    Canvas c = Empty();
    for (int i = 0; i < 3; ++i) {
        double x = 14 + i * 10;
        c.FillRoundRect(x - 5, 14, x + 5, 42, 3, Rgb{60, 10, 8});
        c.FillRoundRect(x - 4, 15, x + 4, 41, 3, Rgb{200, 40, 30});
        // A lit strip down the left side of each stick.
        c.FillRect(int(x) - 2, 16, int(x) - 1, 40, Rgb{240, 110, 90});
    }
    c.FillRect(8, 24, 40, 28, Rgb{40, 36, 30});
    c.Line(24, 14, 30, 6, 1.6, Rgb{60, 60, 60});
    c.FillCircle(31, 5, 2.2, Rgb{255, 210, 60});
    return c;
}

Canvas RemoteControl(int n, const Lettering& l) {
    Canvas c = Empty();
    // n comes from tiles 54 to 56 and must be 0 to 2, because it indexes this array.
    const Rgb colours[] = {{60, 140, 255}, {60, 210, 90}, {240, 80, 60}};
    c.FillRoundRect(12, 6, 36, 44, 5, Rgb{16, 16, 20});
    c.FillRoundRect(13, 7, 35, 43, 4, Rgb{70, 74, 84});
    c.Line(30, 7, 33, 1, 2, Rgb{40, 40, 44});
    c.FillRoundRect(16, 10, 32, 20, 2, colours[n]);
    c.FillCircle(20, 36, 3, Rgb{200, 50, 40});
    c.FillCircle(28, 36, 3, Rgb{220, 220, 220});
    const TextRaster& t = l.Stencil(16);
    std::string digit = std::to_string(n + 1);
    // Centres the digit n + 1 on x = 24 with the top of its line at y = 20, below the coloured
    // screen.
    t.Draw(c, 24 - t.Width(digit) / 2, 20, digit, Rgb{255, 255, 255});
    return c;
}

Canvas Blueprints() {
    Canvas c = Empty();
    c.FillPolygon({{6, 14}, {40, 8}, {44, 34}, {10, 40}}, Rgb{20, 50, 130});
    c.FillPolygon({{7, 15}, {39, 9}, {43, 33}, {11, 39}}, Rgb{40, 90, 200});
    for (int i = 0; i < 4; ++i)
        c.Line(12 + i * 7, 16 - i * 1.2, 15 + i * 7, 36 - i * 1.2, 1, Rgb{200, 220, 255});
    c.Line(12, 24, 40, 19, 1, Rgb{200, 220, 255});
    c.FillCircle(30, 27, 4, Rgb{40, 90, 200});
    c.Ring(30, 27, 4, 1, Rgb{220, 230, 255});
    c.FillEllipse(7, 27, 4, 14, Rgb{200, 215, 240});
    return c;
}

Canvas SpaceBurger() {
    Canvas c = Empty();
    c.FillEllipse(24, 32, 18, 8, Rgb{170, 100, 40});
    c.FillRect(7, 26, 41, 29, Rgb{70, 170, 50});
    c.FillRect(8, 24, 40, 26, Rgb{110, 50, 30});
    c.FillRect(6, 22, 42, 23, Rgb{250, 200, 40});
    c.FillEllipse(24, 20, 18, 11, Rgb{210, 130, 50});
    c.FillRect(5, 20, 43, 21, Rgb{210, 130, 50});
    for (int i = 0; i < 5; ++i) c.FillCircle(14 + i * 5, 14 + (i % 2) * 2, 1.2, Rgb{250, 240, 200});
    c.Ring(24, 20, 20, 1.4, Rgb{90, 220, 255});  // it orbits its own little ring
    return c;
}

Canvas Plant(int frame) {
    Canvas c = Empty();
    c.FillEllipse(24, 40, 14, 5, Rgb{60, 40, 20});
    for (int i = 0; i < 5; ++i) {
        double a = kPi * (0.9 + i * 0.3);
        c.FillEllipse(24 + std::cos(a) * 13, 36 + std::sin(a) * 5, 8, 3.5, Rgb{40, 140, 40});
    }
    c.Line(24, 40, 24, 24, 4, Rgb{50, 120, 40});
    // Frames 0 to 3 (tiles 59 to 62) give openings of 0, 4, 8 and 12. Each jaw moves open/2 away
    // from the mouth, and the teeth and eyes follow the upper jaw.
    double open = frame * 4.0;  // jaws open with the frame
    c.FillEllipse(24, 20 - open / 2, 14, 7, Rgb{150, 30, 60});
    c.FillEllipse(24, 22 + open / 2, 14, 7, Rgb{150, 30, 60});
    c.FillEllipse(24, 21, 11, 1 + open / 2, Rgb{40, 0, 10});
    for (int i = 0; i < 5; ++i) {
        double x = 16 + i * 4;
        c.FillPolygon({{x - 1.5, 21 - open / 2}, {x + 1.5, 21 - open / 2}, {x, 24 - open / 2}},
                      Rgb{250, 250, 230});
    }
    c.FillCircle(18, 15 - open / 2, 1.5, Rgb{255, 240, 90});
    c.FillCircle(30, 15 - open / 2, 1.5, Rgb{255, 240, 90});
    return c;
}

Canvas JovianWine() {
    Canvas c = Empty();
    c.FillRoundRect(17, 18, 31, 44, 4, Rgb{40, 10, 50});
    c.FillRoundRect(18, 19, 30, 43, 3, Rgb{120, 30, 140});
    c.FillRect(21, 6, 27, 19, Rgb{90, 20, 110});
    c.FillRect(20, 4, 28, 7, Rgb{200, 170, 60});
    c.FillRect(18, 28, 30, 36, Rgb{230, 220, 180});
    c.FillCircle(24, 32, 2.5, Rgb{210, 120, 40});
    c.FillRect(20, 20, 21, 40, Rgb{200, 120, 220});
    return c;
}

Canvas Spanner() {
    Canvas c = Empty();
    c.Line(12, 36, 34, 14, 6, Rgb{150, 156, 168});
    c.FillCircle(36, 12, 8, Rgb{150, 156, 168});
    c.FillPolygon({{36, 12}, {46, 6}, {42, 2}, {34, 8}}, Rgb{0, 0, 0}, 0);
    // Clears the jaw opening of the head to transparent, e.g. (40, 8): 6 > 2, 6 < 9, 8 < 12 and 48
    // > 44.
    for (int y = 4; y < 14; ++y)
        for (int x = 34; x < 48; ++x)
            if (x - 34 > (y - 4) / 2 && x - 34 < 9 && y < 12 && x + y > 44) c.SetTransparent(x, y);
    c.FillCircle(11, 37, 6, Rgb{150, 156, 168});
    c.FillCircle(11, 37, 3, Rgb{0, 0, 0});
    // The ring end's centre is filled black first, then every pixel within 3 of its centre is made
    // transparent.
    for (int y = 34; y < 41; ++y)
        for (int x = 8; x < 15; ++x)
            if (std::hypot(x + 0.5 - 11, y + 0.5 - 37) < 3) c.SetTransparent(x, y);
    c.Line(14, 34, 32, 16, 1.2, Rgb{220, 224, 232});
    return c;
}

Canvas Mallet() {
    Canvas c = Empty();
    c.Line(14, 40, 30, 18, 4, Rgb{170, 110, 50});
    c.FillRoundRect(18, 6, 44, 20, 3, Rgb{70, 50, 30});
    c.FillRoundRect(19, 7, 43, 19, 3, Rgb{140, 92, 46});
    c.FillRect(19, 9, 43, 10, Rgb{190, 140, 80});
    return c;
}

Canvas Magnet() {
    Canvas c = Empty();
    c.Ring(24, 22, 12, 9, Rgb{200, 40, 30});
    for (int y = 22; y < 48; ++y)
        for (int x = 0; x < 48; ++x)
            if (y < 23 && std::fabs(x - 24.0) < 6) c.SetTransparent(x, y);
    // Rows 22 to 35 are cleared across the full width, which leaves only the ring's upper half.
    // The two legs and their silver tips are then drawn back in below it.
    for (int y = 22; y < 36; ++y)
        for (int x = 0; x < 48; ++x) c.SetTransparent(x, y);
    c.FillRect(8, 22, 15, 36, Rgb{200, 40, 30});
    c.FillRect(33, 22, 40, 36, Rgb{200, 40, 30});
    c.FillRect(8, 36, 15, 42, Rgb{210, 214, 222});
    c.FillRect(33, 36, 40, 42, Rgb{210, 214, 222});
    c.Line(12, 12, 18, 8, 1.5, Rgb{255, 140, 120});
    return c;
}

Canvas FireBlanket() {
    Canvas c = Empty();
    c.FillRoundRect(8, 10, 40, 40, 4, Rgb{90, 10, 10});
    c.FillRoundRect(9, 11, 39, 39, 3, Rgb{210, 40, 30});
    c.FillRect(9, 18, 39, 20, Rgb{150, 20, 20});
    c.FillRect(20, 24, 28, 34, Rgb{250, 250, 250});
    c.FillRect(22, 22, 26, 36, Rgb{250, 250, 250});
    c.FillRect(23, 25, 25, 33, Rgb{210, 40, 30});
    c.FillRect(21, 28, 27, 30, Rgb{210, 40, 30});
    return c;
}

Canvas Screwdriver() {
    Canvas c = Empty();
    c.Line(8, 40, 22, 26, 8, Rgb{230, 190, 30});
    c.Line(10, 38, 20, 28, 2, Rgb{255, 240, 140});
    c.Line(22, 26, 40, 8, 3, Rgb{190, 196, 206});
    c.Line(38, 10, 42, 6, 4, Rgb{120, 126, 136});
    return c;
}

Canvas LaserGun() {
    Canvas c = Empty();
    c.FillPolygon({{8, 20}, {38, 18}, {40, 26}, {20, 28}, {18, 40}, {10, 40}}, Rgb{20, 30, 40});
    c.FillPolygon({{9, 21}, {37, 19}, {38, 25}, {19, 27}, {17, 39}, {11, 39}}, Rgb{70, 120, 160});
    c.FillRect(38, 20, 44, 23, Rgb{160, 170, 180});
    c.FillCircle(44, 21.5, 2.5, Rgb{255, 60, 60});
    c.FillRect(14, 22, 30, 23, Rgb{150, 230, 255});
    return c;
}

Canvas Extinguisher() {
    Canvas c = Empty();
    c.FillRoundRect(16, 14, 32, 44, 6, Rgb{90, 10, 10});
    c.FillRoundRect(17, 15, 31, 43, 5, Rgb{220, 40, 30});
    c.FillRect(19, 17, 21, 40, Rgb{255, 130, 110});
    c.FillRect(21, 8, 27, 14, Rgb{60, 60, 66});
    c.Line(26, 9, 38, 6, 2.5, Rgb{40, 40, 44});
    c.Line(38, 6, 40, 14, 2.5, Rgb{40, 40, 44});
    c.FillRect(18, 26, 30, 32, Rgb{240, 240, 240});
    return c;
}

// Sulphur drums: yellow barrels with the works' three stencil marks.
Canvas SulphurDrum(int kind) {
    Canvas c = Empty();
    c.FillEllipse(24, 42, 15, 4, Rgb{0, 0, 0}, 0.55);
    c.FillRoundRect(10, 6, 38, 43, 4, Rgb{60, 52, 6});
    // Vertical shading across x = 11 to 37: the factor |t - 0.3| * 1.4 is 0 near x = 19 and 0.98
    // at x = 37, giving a lit left side.
    for (int x = 11; x <= 37; ++x) {
        double t = (x - 11) / 26.0;
        Rgb col = Mix(Rgb{255, 236, 90}, Rgb{170, 140, 10}, std::fabs(t - 0.3) * 1.4);
        c.FillRect(x, 7, x, 42, col);
    }
    c.FillRect(11, 14, 37, 15, Rgb{110, 90, 10});
    c.FillRect(11, 33, 37, 34, Rgb{110, 90, 10});
    c.FillEllipse(24, 7, 13, 3, Rgb{220, 200, 60});
    Rgb mark{40, 32, 4};
    // Kinds 0 to 2 come from tiles 71 to 73: a triangle with a bar, a ring with a dot, or two
    // bars.
    if (kind == 0) {
        c.FillPolygon({{24, 18}, {31, 29}, {17, 29}}, mark);
        c.FillPolygon({{24, 21}, {28.5, 27.5}, {19.5, 27.5}}, Rgb{240, 210, 60});
        c.FillRect(23, 22, 24, 25, mark);
    } else if (kind == 1) {
        c.Ring(24, 24, 5, 2, mark);
        c.FillCircle(24, 24, 1.5, mark);
    } else {
        c.FillRect(17, 20, 31, 22, mark);
        c.FillRect(17, 26, 31, 28, mark);
    }
    return c;
}

Canvas Door() {
    Canvas c(S, S);
    c.Bevel(0, 0, S - 1, S - 1, Rgb{80, 84, 94}, 3, Canvas::Relief::Raised);
    c.HazardStripes(4, 4, 43, 11, 5, Colours::Hazard, Colours::HazardDark);
    c.HazardStripes(4, 36, 43, 43, 5, Colours::Hazard, Colours::HazardDark);
    c.FillRect(23, 12, 24, 35, Rgb{20, 22, 26});
    c.FillRect(16, 20, 31, 27, Rgb{30, 32, 36});
    c.FillCircle(24, 23.5, 2.5, Rgb{230, 50, 40});
    return c;
}

// ---- monsters -------------------------------------------------------------------------------

// A living flame (also the flames of a fire death).
Canvas MonsterA(int frame) {
    Canvas c = Empty();
    // Frames 0 to 3 sway the flame's tip by 0, 3, 0 and -3 pixels, and the inner flame by 0.7 of
    // that.
    double sway = std::sin(frame * kPi / 2) * 3;
    PointList outer = {{24 + sway, 2}, {36, 18}, {40, 30}, {36, 42}, {24, 46},
                       {12, 42},       {8, 30},  {13, 16}, {18, 20}};
    c.FillPolygon(outer, Rgb{210, 50, 10});
    PointList mid = {
        {24 + sway * 0.7, 12}, {33, 24}, {34, 34}, {28, 42}, {20, 42}, {14, 34}, {15, 24}};
    c.FillPolygon(mid, Rgb{255, 150, 20});
    c.FillEllipse(24, 34, 7, 8, Rgb{255, 240, 120});
    c.FillEllipse(19, 28, 2.5, 3.5, Rgb{30, 0, 0});
    c.FillEllipse(29, 28, 2.5, 3.5, Rgb{30, 0, 0});
    c.FillCircle(19.5, 27, 0.9, Rgb{255, 255, 255});
    c.FillCircle(29.5, 27, 0.9, Rgb{255, 255, 255});
    return c;
}

// A scuttling maintenance spider.
Canvas MonsterB(int frame) {
    Canvas c = Empty();
    // Frames 0 to 2 (tiles 4 to 6) give steps of -3, 0 and 3. The middle leg moves opposite to the
    // front and back legs, and the side factor mirrors the two sides.
    double step = (frame - 1) * 3.0;
    for (int side : {-1, 1})
        for (int i = 0; i < 3; ++i) {
            double y = 16 + i * 8, k = (i % 2 ? step : -step) * side;
            c.Line(24 + side * 8, y, 24 + side * 16, y - 4 + k, 2.5, Rgb{30, 30, 34});
            c.Line(24 + side * 16, y - 4 + k, 24 + side * 21, y + 6 + k, 2.5, Rgb{30, 30, 34});
        }
    c.FillEllipse(24, 26, 11, 14, Rgb{20, 20, 24});
    c.FillEllipse(24, 26, 10, 13, Rgb{120, 40, 150});
    c.HazardStripes(17, 30, 31, 33, 2, Colours::Hazard, Colours::HazardDark);
    c.FillCircle(20, 18, 2.6, Rgb{255, 60, 40});
    c.FillCircle(28, 18, 2.6, Rgb{255, 60, 40});
    return c;
}

// A sulphur slime.
Canvas MonsterC(int frame) {
    Canvas c = Empty();
    // Frames 0 to 2 (tiles 7 to 9) squash by 0, 2 and 4. At frame 2 the body is 21 by 10 and sits
    // 2 pixels lower, and the pupils have moved 1 pixel right.
    double squash = frame * 2.0;
    c.FillEllipse(24, 44, 17, 3.5, Rgb{0, 0, 0}, 0.5);
    c.FillEllipse(24, 30 + squash / 2, 17 + squash, 14 - squash, Rgb{90, 140, 10});
    c.FillEllipse(24, 29 + squash / 2, 15 + squash, 12 - squash, Rgb{170, 220, 40});
    c.FillEllipse(18, 23 + squash / 2, 4, 2.5, Rgb{230, 255, 160});
    c.FillCircle(19, 30, 3, Rgb{255, 255, 255});
    c.FillCircle(29, 30, 3, Rgb{255, 255, 255});
    c.FillCircle(19.5 + frame * 0.5, 30.5, 1.5, Rgb{0, 0, 0});
    c.FillCircle(29.5 + frame * 0.5, 30.5, 1.5, Rgb{0, 0, 0});
    return c;
}

// A drifting cloud of violet fumes.
Canvas MonsterD(int frame) {
    Canvas c = Empty();
    double p = frame * kPi / 2;
    for (int i = 0; i < 6; ++i) {
        // Frames 0 to 3 (tiles 10 to 13) turn the ring of six puffs by 0.15 pi per frame. Each
        // puff's radius swings ±1.5, and the mouth opens 0.6 per frame.
        double a = i * kPi / 3 + p * 0.3;
        c.FillCircle(24 + std::cos(a) * 12, 24 + std::sin(a) * 10, 8.5 + std::sin(p + i) * 1.5,
                     Rgb{90, 40, 130});
    }
    c.FillCircle(24, 24, 13, Rgb{150, 80, 200});
    c.FillCircle(19, 19, 6, Rgb{200, 150, 240});
    c.FillEllipse(19, 25, 3, 4, Rgb{255, 240, 90});
    c.FillEllipse(29, 25, 3, 4, Rgb{255, 240, 90});
    c.FillCircle(19, 26, 1.4, Rgb{20, 0, 30});
    c.FillCircle(29, 26, 1.4, Rgb{20, 0, 30});
    c.FillEllipse(24, 33, 4, 1.5 + frame * 0.6, Rgb{30, 0, 40});
    return c;
}
}  // namespace

TilePicture PaintTile(int tile, const Lettering& lettering) {
    // Animated runs pass their offset as the frame; numbers below 0 also fall into this first
    // branch.
    if (tile <= 3) return {MonsterA(tile), true};
    if (tile <= 6) return {MonsterB(tile - 4), true};
    if (tile <= 9) return {MonsterC(tile - 7), true};
    if (tile <= 13) return {MonsterD(tile - 10), true};
    if (tile <= 19) return {HotSulphur(tile - 14), false};
    if (tile <= 28) {
        // Three gratings times three variants: plain, rusty, holed. For example, tile 25 gives k =
        // 5, kind 1 and variant 2, a holed tread plate seeded with 25.
        int k = tile - 20, kind = k / 3, variant = k % 3;
        return {Grating(kind, variant == 1, variant == 2, uint32_t(tile)), false};
    }
    switch (tile) {
        case 29:
            return {SavePoint(), false};
        case 30:
            return {Wall1(), false};
        case 31:
            return {Wall2(), false};
        case 32:
        case 33:
        case 34:
        case 35:
            return {Wall3(tile - 32), false};
        case 36:
        case 37:
        case 38:
            return {Wall4(tile - 36), false};
        case 39:
            return {WallCorner(false, true), true};  // bottom-left
        case 40:
            return {WallCorner(true, true), true};  // bottom-right
        case 41:
            return {WallCorner(false, false), true};  // top-left
        case 42:
            return {WallCorner(true, false), true};  // top-right
        case 43:
            return {LeakingSulphur(), true};
        case 44:
            return {Pipe(0), true};
        case 45:
            return {Pipe(1), true};
        case 46:
            return {Pipe(2), true};
        case 47:
            return {PlayerStart(), true};
        case 48:
            return {Crate(), true};
        case 49:
        case 50:
        case 51:
            return {ControlRobot(tile - 49), true};
        case 52:
            return {Detonator(), true};
        case 53:
            return {Explosives(), true};
        case 54:
        case 55:
        case 56:
            return {RemoteControl(tile - 54, lettering), true};
        case 57:
            return {Blueprints(), true};
        case 58:
            return {SpaceBurger(), true};
        case 59:
        case 60:
        case 61:
        case 62:
            return {Plant(tile - 59), true};
        case 63:
            return {JovianWine(), true};
        case 64:
            return {Spanner(), true};
        case 65:
            return {Mallet(), true};
        case 66:
            return {Magnet(), true};
        case 67:
            return {FireBlanket(), true};
        case 68:
            return {Screwdriver(), true};
        case 69:
            return {LaserGun(), true};
        case 70:
            return {Extinguisher(), true};
        case 71:
        case 72:
        case 73:
            return {SulphurDrum(tile - 71), true};
        // Tile 74, and any number above it, gets the door.
        default:
            return {Door(), false};
    }
}
