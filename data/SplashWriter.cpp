// "kvsplash.bmp": the splash, the game's title on a small plate shown while the game starts. A
// plain 24-bit picture rather than a datafile: the splash is up before the library is.
#include <string>

#include "data/DataTool.h"
#include "data/Picture.h"
#include "data/Random.h"
#include "data/Style.h"
#include "platform/Splash.h"

namespace {
constexpr int kWidth = 400;
constexpr int kHeight = 200;

Canvas Splash(const Lettering& l) {
    Canvas c(kWidth, kHeight);
    c.Gradient(0, 0, kWidth - 1, 130, Rgb{10, 10, 24}, Rgb{120, 96, 20});
    c.Gradient(0, 131, kWidth - 1, kHeight - 1, Rgb{30, 26, 12}, Rgb{8, 8, 8});
    Random rnd(11);
    NightStars(c, rnd, 40, kWidth, 60, 0.9);
    // A low skyline with one smoking chimney under the title.
    const Rgb sil{14, 12, 10};
    c.FillRect(0, 122, kWidth - 1, 134, sil);
    for (int i = 0; i < 6; ++i) {
        const int x = i * 68 + rnd.Int(14), w = 36 + rnd.Int(24), h = 18 + rnd.Int(26);
        c.FillRect(x, 122 - h, x + w, 126, sil);
        for (int k = 0; k < 3; ++k)
            c.FillRect(x + 5 + k * 9, 128 - h, x + 8 + k * 9, 132 - h, Rgb{250, 200, 60});
    }
    c.FillRect(300, 40, 310, 100, sil);
    for (int k = 0; k < 5; ++k)
        c.FillCircle(305 + k * 8, 32 - k * 6, 6 + k * 2, Rgb{200, 190, 120}, 0.18);
    c.HazardStripes(0, 134, kWidth - 1, 141, 8, Colours::Hazard, Colours::HazardDark);
    l.Heading().DrawEmbossed(c, kWidth / 2, 150, "KORVASTE", Colours::Label, Colours::Shadow);
    l.Stencil(12).DrawCentred(c, kWidth / 2, 186, "STARTING THE WORKS", Shade(Colours::Text, 0.7));
    c.FrameRect(0, 0, kWidth - 1, kHeight - 1, Colours::HazardDark, 2);
    return c;
}
}  // namespace

bool WriteSplash(const WriterContext& context, std::string& error) {
    Lettering l(context);
    if (!l.Check(error)) return false;
    const std::string temp = context.SourcePath(kSplashPicture);
    if (!SaveTrueColourBmp(temp, Splash(l))) {
        error = "cannot write " + temp;
        return false;
    }
    return ReplaceIfChanged(temp, context.GamePath(kSplashPicture), error);
}
