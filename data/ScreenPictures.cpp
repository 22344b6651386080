/*
 * Paints the 640 x 480 background for each game screen. PaintScreen lays a backdrop seeded from
 * the screen's value, runs that screen's painter from kPainters, then draws a well for each name
 * bar of the screen and for each hot area of its layout. The painters add fixed decoration such as
 * panels, headings, labels, wells and pipes through StylePainter, and draw straight onto the
 * canvas for plain fills and lines. LevelSelect and GamePanel take their positions from the shared
 * layout rather than from numbers of their own.
 */
#include "data/ScreenPictures.h"

#include <iterator>

#include "help/PagePainter.h"

namespace {
using namespace GamePanelLayout;

void Message(StylePainter& p, Canvas&) {
    p.Panel(40, 44, 599, 423, 11);
}

void FileQuestion(StylePainter& p, Canvas&) {
    p.Panel(60, 120, 579, 415, 12);
    p.Heading("File Exists", 150);
    static const char* const lines[] = {"A file of this name is already there.", "",
                                        "Do you want to replace it?"};
    p.TextBlock(lines, int(std::size(lines)), 220, 22, Colours::Text);
}

void FileSelector(StylePainter& p, Canvas&) {
    p.Well(40, 14, 600, 52);  // title
    p.Well(16, 56, 623, 74);  // folder (smart mode)
}

void Help(StylePainter& p, Canvas& c) {
    using namespace help;
    p.Well(kTitleBarLeft, kTitleBarTop, kTitleBarRight, kTitleBarBottom);
    // The page's panel, just under the title bar.
    c.FillRect(216, kTitleBarBottom + 4, 631, 471, Rgb{14, 15, 18});
    c.FrameRect(214, kTitleBarBottom + 2, 633, 473, Shade(Colours::Hazard, 0.5));
}

// The four levels are stations on one pipeline running down the screen.
void LevelSelect(StylePainter& p, Canvas& c) {
    p.Well(40, 8, 600, 44);
    c.FillRect(273, 48, 366, 76, Colours::Shadow);
    Point last;
    // Each segment joins the previous button's centre to this one's, so four buttons give three
    // pipe runs, each a wide dark stroke, a narrower rust body and a thin stroke at shade 1.5 two
    // pixels higher.
    for (int i = 0; i < 4; ++i) {
        Point centre = AreaOf(ScreenId::LevelSelect, kLevelButton1 + i).Area().Centre();
        if (i > 0) {
            c.Line(last.x, last.y, centre.x, centre.y, 14, Shade(Colours::Rust, 0.45));
            c.Line(last.x, last.y, centre.x, centre.y, 10, Colours::Rust);
            c.Line(last.x, last.y - 2, centre.x, centre.y - 2, 3, Shade(Colours::Rust, 1.5));
        }
        last = centre;
    }
    for (int i = 0; i < 4; ++i) {
        Rect r = AreaOf(ScreenId::LevelSelect, kLevelButton1 + i).Area();
        // The number sits 16 pixels left of its button when the button's left edge is at least 24,
        // else 6 pixels right of it.
        int x = r.Left() >= 24 ? r.Left() - 16 : r.Right() + 6;
        p.Label(std::to_string(i + 1), x, r.Top() + 6, 18);
    }
    p.Label("Level password", 246, 438, 14);
}

void MainMenu(StylePainter& p, Canvas& c) {
    p.Panel(60, 18, 579, 88, 21);
    p.Heading("KORVASTE", 24);
    p.LabelCentred("SULPHUR WORKS  -  SHIFT CONTROL", 320, 62, 13, Colours::Text);
    // Pipes along the lower wall.
    for (int y : {300, 312}) {
        c.Gradient(0, y, 639, y + 8, Colours::Rust, Shade(Colours::Rust, 0.5));
    }
    for (int x = 40; x < 640; x += 120)
        c.FillRect(x, 296, x + 6, 324, Shade(Colours::MetalLight, 0.8));
}

void Map(StylePainter& p, Canvas&) {
    p.LabelCentred("SITE MAP", 320, 18, 28);
}

void Options(StylePainter& p, Canvas&) {
    p.LabelCentred("OPTIONS", 320, 24, 30);
    p.Label("On", 34, 100, 14, Colours::Text);
    p.Label("Volume", 272, 100, 14, Colours::Text);
    p.Panel(300, 320, 590, 450, 41);
    static const char* const lines[] = {"Sound and music follow", "the current player.",
                                        "The driver is kept", "for the next start."};
    for (int i = 0; i < 4; ++i) p.Label(lines[i], 322, 338 + i * 24, 16, Colours::Text);
}

void PlayerEditor(StylePainter& p, Canvas&) {
    p.Well(100, 58, 539, 96);
    p.Label("Letters, digits, spaces and _ ' - + . ( )", 168, 242, 13, Colours::Text);
}

void NewPlayerInfo(StylePainter& p, Canvas&) {
    p.Panel(28, 20, 611, 385, 48);
    p.Heading("Welcome to the Works", 34);
    static const char* const lines[] = {
        "Every level is a part of the old sulphur works.",
        "Collect the quota of sulphur drums shown on the panel,",
        "then pick up the control robot: the clock drops to ten seconds.",
        "Get far enough away from the robot before the furnace blows.",
        "",
        "Arrow keys walk; walk over a drum to collect it.",
        "P picks up, D drops, T throws, Enter uses the chosen item.",
        "Z, X or 1-3 choose a pocket.  M shows the map.",
        "F8 pauses, F1 opens help, F2 the options, Esc gives up a life.",
        "",
        "Push crates, ride the pipes, keep away from boiling sulphur",
        "and from the things that live down here.",
    };
    p.TextBlock(lines, int(std::size(lines)), 96, 24, Colours::Text);
}

void ProfileMenu(StylePainter& p, Canvas&) {
    p.Label("Player details", 16, 282, 14);
}

void ProfileMenuStartUp(StylePainter& p, Canvas&) {
    p.Panel(60, 60, 579, 230, 51);
    p.Heading("Who is on shift?", 90);
    static const char* const lines[] = {"Start a new player, or load one",
                                        "who has worked here before."};
    p.TextBlock(lines, 2, 150, 24, Colours::Text);
}

void GamePanel(StylePainter& p, Canvas& c) {
    // The play area is drawn over by the game; a hazard frame surrounds it.
    c.FillRect(PlayLeft - 12, PlayTop - 12, PlayRight + 12, PlayBottom + 12, Colours::Shadow);
    p.HazardBand(PlayLeft - 10, PlayTop - 10, PlayRight + 10, PlayBottom + 10);
    c.FillRect(PlayLeft - 3, PlayTop - 3, PlayRight + 3, PlayBottom + 3, Colours::Shadow);
    c.FillRect(PlayLeft, PlayTop, PlayRight, PlayBottom, Rgb{0, 0, 0});
    // Status panel.
    p.Panel(436, 20, 631, 180, 46);
    p.LabelCentred("KORVASTE", 534, 30, 20);
    p.Well(528, 80, 624, 170);
    p.Label("SCORE", 446, 92, 13);
    p.Label("SULPHUR", 446, 113, 13);
    p.Label("TIME", 446, 145, 13);
    p.Panel(436, 188, 631, 340, 47);
    p.Label("LIVES", 446, 194, 12);
    p.Well(450, 210, 477, 334);
    p.Label("OBJECTIVE", 520, 194, 12);
    p.Well(508, 226, 626, 272);
    // The pockets' panel leaves room under the wells for names of two lines.
    const int namesFoot = PocketNameY + PocketNameLineStep + 14;
    p.Panel(436, 346, 631, namesFoot, 48);
    for (int k = 0; k < 3; ++k) {
        int x = PocketX + PocketStep * k;
        p.Well(x - 3, PocketY - 3, x + PocketSize + 2, PocketY + PocketSize + 2);
    }
    // The message line sits at the foot of the screen: plain dark for readable text.
    c.FillRect(0, namesFoot + 4, 639, 479, Rgb{10, 10, 12});
    c.FillRect(0, namesFoot + 2, 639, namesFoot + 3, Shade(Colours::Hazard, 0.5));
}

struct ScreenPainter {
    ScreenId screen;
    void (*paint)(StylePainter&, Canvas&);
};

// PaintScreen picks a painter by int(screen), not by the screen field, so the entries must stay in
// ScreenId's order with one per value up to GamePanel.
constexpr ScreenPainter kPainters[] = {
    {ScreenId::Message, Message},
    {ScreenId::FileQuestion, FileQuestion},
    {ScreenId::FileSelector, FileSelector},
    {ScreenId::Help, Help},
    {ScreenId::LevelSelect, LevelSelect},
    {ScreenId::MainMenu, MainMenu},
    {ScreenId::Map, Map},
    {ScreenId::Options, Options},
    {ScreenId::PlayerEditor, PlayerEditor},
    {ScreenId::NewPlayerInfo, NewPlayerInfo},
    {ScreenId::ProfileMenu, ProfileMenu},
    {ScreenId::ProfileMenuStartUp, ProfileMenuStartUp},
    {ScreenId::GamePanel, GamePanel},
};
}  // namespace

Canvas PaintScreen(ScreenId screen, const Lettering& lettering) {
    Canvas canvas(640, 480);
    StylePainter painter(canvas, lettering);
    // Seed from the screen's value: screen 2 gives 2 * 977 + 5 = 1959, so each screen has a
    // different, fixed seed.
    painter.Backdrop(uint32_t(screen) * 977 + 5);
    kPainters[int(screen)].paint(painter, canvas);
    // Name bars and hot areas are drawn after the painter, so they lie on top of its decoration.
    for (const NameBar& bar : NameBars()) {
        if (bar.screen == screen) painter.Well(bar.left, bar.top, bar.right, bar.bottom);
    }
    for (const HotArea& area : LayoutOf(screen).areas) painter.Area(area);
    return canvas;
}
