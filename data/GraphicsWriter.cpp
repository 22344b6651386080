// "kvdemo.dat": the screen pictures, the pointer, the life icon, the lightning frames, the
// adventure badge and the fonts, at the entry numbers the game addresses them by.
#include <algorithm>
#include <cmath>
#include <string>

#include "content/DataFiles.h"
#include "data/DatafileBuilder.h"
#include "data/FontGrid.h"
#include "data/Random.h"
#include "data/ScreenPictures.h"
#include "data/Style.h"

namespace {
// The mouse pointer: a hazard-yellow arrow outlined in black; the hot spot is the top-left pixel.
Canvas Pointer() {
    static const char* const rows[] = {
        "X           ", "XX          ", "XoX         ", "XooX        ",
        "XoooX       ", "XooooX      ", "XoooooX     ", "XooooooX    ",
        "XoooooooX   ", "XooooooooX  ", "XoooooXXXXX ", "XooXooX     ",
        "XoX XooX    ", "XX  XooX    ", "X    XooX   ", "     XXX    ",
    };
    Canvas c(16, 16);
    c.MakeTransparent();
    for (int y = 0; y < 16; ++y)
        for (int x = 0; rows[y][x]; ++x) {
            if (rows[y][x] == 'X') c.Set(x, y, Colours::Shadow);
            if (rows[y][x] == 'o') c.Set(x, y, Colours::Hazard);
        }
    return c;
}

// The life icon: a worker's hard hat.
Canvas Overlay() {
    Canvas c(16, 16);
    c.MakeTransparent();
    c.FillEllipse(8, 10, 6.5, 6.5, Colours::Hazard);
    c.FillRect(0, 10, 15, 16, Rgb{0, 0, 0});
    for (int y = 10; y < 16; ++y)
        for (int x = 0; x < 16; ++x) c.SetTransparent(x, y);
    c.FillRoundRect(0, 10, 16, 13, 1.5, Shade(Colours::Hazard, 0.8));
    c.FillRect(7, 4, 8, 9, Shade(Colours::Hazard, 0.6));
    c.FillCircle(5.5, 7, 1.6, Shade(Colours::Hazard, 1.4));
    c.FillRect(1, 13, 14, 13, Colours::Shadow);
    return c;
}

void Bolt(Canvas& c, Random& rnd, double x, double y, double angle, double width, int depth) {
    while (y < 480 && width > 0.4) {
        double len = rnd.Range(10, 26);
        angle += rnd.Range(-0.55, 0.55);
        angle = std::clamp(angle, 0.6, 2.5);
        double nx = x + std::cos(angle) * len, ny = y + std::sin(angle) * len;
        c.Line(x, y, nx, ny, width + 5, Rgb{120, 130, 255}, 0.55);
        c.Line(x, y, nx, ny, width, Rgb{255, 255, 255});
        if (depth < 3 && rnd.Unit() < 0.12)
            Bolt(c, rnd, nx, ny, angle + rnd.Range(-0.9, 0.9), width * 0.55, depth + 1);
        x = nx, y = ny;
        width *= 0.985;
        if (depth > 0 && rnd.Unit() < 0.06) return;
    }
}

// A lightning frame: bright forks over a transparent screen, tinted by the game when shown.
Canvas Lightning(int frame) {
    Canvas c(640, 480);
    c.MakeTransparent();
    Random rnd(1000 + frame);
    int bolts = 1 + frame % 2;
    for (int i = 0; i < bolts; ++i) {
        // One draw after the other, not two in one argument list, whose order each compiler
        // picks for itself: the same frames from every build.
        const double angle = rnd.Range(1.2, 1.9);
        const double x = rnd.Range(60, 580);
        Bolt(c, rnd, x, 0, angle, 3.6, 0);
    }
    return c;
}

// The adventure badge: its left 25 x 25 pixels are the file list's icon.
Canvas Badge(const Lettering& lettering) {
    Canvas c(90, 25);
    c.MakeTransparent();
    c.FillRoundRect(0, 0, 90, 25, 5, Colours::HazardDark);
    c.FillRoundRect(1, 1, 89, 24, 4, Shade(Colours::Hazard, 0.9));
    // A sulphur drum.
    c.FillRoundRect(5, 3, 20, 22, 2, Rgb{40, 36, 20});
    c.FillRoundRect(6, 4, 19, 21, 2, Colours::Sulphur);
    c.FillRect(6, 8, 19, 9, Rgb{60, 52, 10});
    c.FillRect(6, 16, 19, 17, Rgb{60, 52, 10});
    lettering.Stencil(13).Draw(c, 27, 4, "WORKS", Colours::HazardDark);
    return c;
}
}  // namespace

bool WriteGraphics(const WriterContext& context, std::string& error) {
    Lettering lettering(context);
    if (!lettering.Check(error)) return false;
    const DatafileInfo& info = Datafile(GameDatafile::Graphics);
    DatafileBuilder dat(context, info.fileName, info.password);
    for (int i = 0; i < ScreenCount; ++i) {
        const ScreenLayout& layout = LayoutOf(static_cast<ScreenId>(i));
        dat.AddPicture(layout.imageEntry, Reduce(PaintScreen(layout.screen, lettering), Dither::On),
                       layout.paletteEntry);
    }
    dat.AddPicture(GraphicsEntry::Pointer, ReduceMasked(Pointer(), Dither::Off));
    dat.AddPicture(GraphicsEntry::Overlay, ReduceMasked(Overlay(), Dither::Off));
    for (int f = 0; f < GraphicsEntry::LightningFrames; ++f)
        dat.AddPicture(GraphicsEntry::LightningFirst + 2 * f,
                       ReduceMasked(Lightning(f), Dither::Off));
    dat.AddPicture(GraphicsEntry::AdventureBadge, ReduceMasked(Badge(lettering), Dither::Off));
    int fontCount = 0;
    const FontSpec* fonts = GameFonts(fontCount);
    for (int i = 0; i < fontCount; ++i) {
        IndexedImage grid;
        if (!MakeFontGrid(context, fonts[i], grid, error)) return false;
        dat.AddFontGrid(fonts[i].entry, grid);
    }
    for (int unused : {0, 1, 6, 7, 9, 10, 11, 12}) dat.AddData(unused, "unused\n");
    return dat.Write(GraphicsEntry::Count, error);
}
