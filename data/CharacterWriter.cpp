// "chr.dat": the standard player character, a works engineer in a hard hat, walking in four
// directions with four frames each.
#include <cmath>
#include <string>

#include "content/DataFiles.h"
#include "data/DatafileBuilder.h"
#include "data/Style.h"

namespace {
// picture / 4 gives the facing, so this order must match first[] in EntryOf.
enum Facing { Left, Right, Up, Down };

constexpr Rgb kOveralls{230, 110, 20};
constexpr Rgb kOverallsDark{150, 60, 10};
constexpr Rgb kBoots{40, 34, 30};
constexpr Rgb kSkin{230, 170, 120};
constexpr Rgb kHelmet{250, 206, 30};

// Draws one 48x48 frame on a clear canvas from back to front: ground shadow, legs and boots, arms,
// body with its hazard band, then head and helmet.
Canvas Worker(Facing facing, int frame) {
    Canvas c(48, 48);
    c.MakeTransparent();
    // The phase advances a quarter turn per frame and the 0.6 offset keeps every frame off zero:
    // frames 0-3 give about 2.8, 4.1, -2.8 and -4.1.
    double swing = std::sin(frame * 3.14159265 / 2 + 0.6) * 5;  // legs and arms swing
    c.FillEllipse(24, 45, 12, 3, Rgb{0, 0, 0}, 0.55);
    if (facing == Up || facing == Down) {
        // Legs.
        c.FillRoundRect(16, 30 + std::max(0.0, swing) * 0.5, 22, 44 - std::max(0.0, -swing), 2,
                        kOverallsDark);
        c.FillRoundRect(26, 30 + std::max(0.0, -swing) * 0.5, 32, 44 - std::max(0.0, swing), 2,
                        kOverallsDark);
        c.FillRect(16, int(41 - std::max(0.0, -swing)), 22, int(44 - std::max(0.0, -swing)),
                   kBoots);
        c.FillRect(26, int(41 - std::max(0.0, swing)), 32, int(44 - std::max(0.0, swing)), kBoots);
        // Arms, then the body over them.
        c.FillRoundRect(9, 18 + swing * 0.6, 15, 33 + swing * 0.6, 3, kOveralls);
        c.FillRoundRect(33, 18 - swing * 0.6, 39, 33 - swing * 0.6, 3, kOveralls);
        c.FillCircle(12, 33 + swing * 0.6, 2.6, kSkin);
        c.FillCircle(36, 33 - swing * 0.6, 2.6, kSkin);
        c.FillRoundRect(14, 17, 34, 35, 4, kOveralls);
        c.FillRect(14, 27, 34, 29, Colours::Hazard);  // reflective band
        if (facing == Down) {
            c.FillRect(20, 19, 28, 25, kOverallsDark);  // bib pocket
            c.FillCircle(24, 12, 7.5, kSkin);
            c.FillCircle(21, 12.5, 1.2, Rgb{30, 20, 10});
            c.FillCircle(27, 12.5, 1.2, Rgb{30, 20, 10});
            c.FillEllipse(24, 7, 10, 5.5, kHelmet);
            c.FillRect(13, 8, 35, 9, Shade(kHelmet, 0.7));
        } else {
            c.FillRect(17, 20, 31, 22, Colours::Hazard);
            c.FillCircle(24, 12, 7.5, Shade(kSkin, 0.8));
            c.FillEllipse(24, 10, 10, 8, kHelmet);
            c.FillRect(23, 3, 25, 15, Shade(kHelmet, 0.75));
        }
    } else {
        // X mirrors about column 24 when facing left, and min/max reorder each mirrored pair so
        // rectangle corners stay ordered.
        double dir = facing == Right ? 1 : -1;
        auto X = [dir](double x) { return 24 + (x - 24) * dir; };
        c.FillRoundRect(std::min(X(20 - swing), X(26 - swing)), 30,
                        std::max(X(20 - swing), X(26 - swing)), 43, 2, kOverallsDark);
        c.FillRoundRect(std::min(X(20 + swing), X(26 + swing)), 30,
                        std::max(X(20 + swing), X(26 + swing)), 43, 2, kOveralls);
        c.FillRoundRect(std::min(X(19 - swing), X(28 - swing)), 41,
                        std::max(X(19 - swing), X(28 - swing)), 45, 1.5, kBoots);
        c.FillRoundRect(std::min(X(19 + swing), X(28 + swing)), 41,
                        std::max(X(19 + swing), X(28 + swing)), 45, 1.5, kBoots);
        c.FillRoundRect(std::min(X(17), X(31)), 17, std::max(X(17), X(31)), 35, 4, kOveralls);
        c.FillRect(int(std::min(X(17), X(31))), 27, int(std::max(X(17), X(31))), 29,
                   Colours::Hazard);
        // The arm is drawn after the body so it shows on top of it.
        c.Line(X(24), 20, X(24 + swing), 32, 5, kOverallsDark);
        c.FillCircle(X(24 + swing), 33, 2.6, kSkin);
        c.FillCircle(X(25), 12, 7.5, kSkin);
        c.FillCircle(X(29), 12, 1.2, Rgb{30, 20, 10});
        c.FillEllipse(X(24), 7, 9, 5.5, kHelmet);
        c.FillRect(int(std::min(X(24), X(36))), 8, int(std::max(X(24), X(36))), 9,
                   Shade(kHelmet, 0.75));
    }
    return c;
}

// Entry of picture n: walking left 8-14, right 16-22, up 25-31, down 0-6 (entry 24 is no picture).
int EntryOf(int picture) {
    // first[] is indexed by facing, and each picture and its palette take two entries: picture 9
    // (Up, frame 1) gives 25 + 2 = 27.
    static const int first[] = {8, 16, 25, 0};
    return first[picture / 4] + 2 * (picture % 4);
}
}  // namespace

// Adds the 16 masked, palette-reduced frames and the name text at entry 24, which lies between the
// right and up runs. The 33 passed to Write is one past the highest entry, 32, the palette of
// picture 15 at 31.
bool WriteCharacter(const WriterContext& context, std::string& error) {
    const DatafileInfo& info = Datafile(GameDatafile::Character);
    DatafileBuilder dat(context, info.fileName, info.password);
    for (int picture = 0; picture < 16; ++picture)
        dat.AddPicture(EntryOf(picture),
                       ReduceMasked(Worker(Facing(picture / 4), picture % 4), Dither::Off));
    dat.AddData(24, "Korvaste works engineer\n");
    return dat.Write(33, error);
}
