// "kvloadscr.dat": the loading screen, one 640 x 480 picture stored at 16 bits: the sulphur
// works at night under a yellow haze.
#include <cmath>
#include <string>

#include "content/DataFiles.h"
#include "data/DatafileBuilder.h"
#include "data/Random.h"
#include "data/Style.h"

namespace {
Canvas LoadingScreen(const Lettering& l) {
    Canvas c(640, 480);
    // Sky and ground are two gradient bands meeting between rows 300 and 301; the skyline drawn
    // later covers everything from row 330 down.
    c.Gradient(0, 0, 639, 300, Rgb{10, 10, 24}, Rgb{120, 96, 20});
    c.Gradient(0, 301, 639, 479, Rgb{30, 26, 12}, Rgb{8, 8, 8});
    // A fixed seed gives the same stars, sheds and chimneys on every run, so the file's bytes do
    // not change from build to build.
    Random rnd(5);
    NightStars(c, rnd, 120, 640, 160, 1.0);
    // Skyline: sheds, chimneys and tanks.
    Rgb sil{14, 12, 10};
    c.FillRect(0, 330, 639, 479, sil);
    // Nine sheds, one per 72-pixel step plus 0 to 19 pixels of jitter, 50 to 89 wide and rising 60
    // to 139 pixels above row 330; sheds 1, 4 and 7 also get a chimney 110 pixels taller and six
    // faint, growing smoke puffs drifting up and to the right.
    for (int i = 0; i < 9; ++i) {
        int x = i * 72 + rnd.Int(20), w = 50 + rnd.Int(40), h = 60 + rnd.Int(80);
        c.FillRect(x, 330 - h, x + w, 340, sil);
        if (i % 3 == 1) {
            c.FillRect(x + 10, 330 - h - 110, x + 22, 330 - h, sil);  // chimney
            for (int k = 0; k < 6; ++k)
                c.FillCircle(x + 16 + k * 9, 330 - h - 120 - k * 14, 8 + k * 3, Rgb{200, 190, 120},
                             0.18);
        }
        for (int k = 0; k < 5; ++k)
            c.FillRect(x + 6 + k * 9, 330 - h + 14, x + 10 + k * 9, 330 - h + 20,
                       Rgb{250, 200, 60});
    }
    c.FillEllipse(520, 300, 60, 40, sil);  // storage tank
    c.HazardStripes(0, 340, 639, 351, 10, Colours::Hazard, Colours::HazardDark);
    l.Heading().DrawEmbossed(c, 320, 380, "KORVASTE", Colours::Label, Colours::Shadow);
    l.Stencil(16).DrawCentred(c, 320, 424, "SULPHUR WORKS", Colours::Text);
    l.Stencil(12).DrawCentred(c, 320, 452, "Press Enter", Shade(Colours::Text, 0.7));
    return c;
}
}  // namespace

bool WriteLoadingScreen(const WriterContext& context, std::string& error) {
    Lettering l(context);
    if (!l.Check(error)) return false;
    const DatafileInfo& info = Datafile(GameDatafile::LoadingScreen);
    DatafileBuilder dat(context, info.fileName, info.password);
    dat.AddTrueColourPicture(0, LoadingScreen(l));
    return dat.Write(1, error);
}
