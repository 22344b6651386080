// "help.dat": the pictures the help pages show (the screens at three eighths of their size, views
// of the editors that the pages describe) and the pages themselves, read from one text file a page
// named after its key. Every page of the table must have its file and every file its page.
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "content/DataFiles.h"
#include "data/DatafileBuilder.h"
#include "data/ScreenPictures.h"
#include "data/Style.h"
#include "data/Tiles.h"
#include "help/HelpPages.h"
#include "help/HelpPictures.h"

namespace {
// The picture is grown by 2 pixels on each side: a hazard-coloured outer ring, a shadow frame
// inside it, and the content at offset 2. A 240 x 180 shot becomes 244 x 184.
Canvas Framed(const Canvas& inner) {
    Canvas c(inner.Width() + 4, inner.Height() + 4, Colours::Hazard);
    c.FrameRect(1, 1, c.Width() - 2, c.Height() - 2, Colours::Shadow);
    c.Blit(inner, 2, 2);
    return c;
}

// The pictures share the 385-pixel-wide page with text below them: screens are shown at three
// eighths of their size.
constexpr int kShotWidth = 240;
constexpr int kShotHeight = 180;

// Every source is scaled to 240 x 180 whatever its size, so the 320 x 240 editor views shrink to
// three quarters.
Canvas Shot(const Canvas& screen) {
    return Framed(screen.Scaled(kShotWidth, kShotHeight));
}

Canvas ScreenShot(ScreenId screen, const Lettering& l) {
    return Shot(PaintScreen(screen, l));
}

// The smart selector shows the folder it is in under its title, and folders in its list.
Canvas SmartSelector(const Lettering& l) {
    Canvas c = PaintScreen(ScreenId::FileSelector, l);
    l.Body().DrawCentred(c, 320, 57, "/home/works/levelset/", Colours::Text);
    const char* rows[] = {" (Dir) ..", " (Dir) old", "Duzadazu.kvls"};
    for (int i = 0; i < 3; ++i) l.Body().Draw(c, 24, 88 + 25 * i, rows[i], Colours::Text);
    return Shot(c);
}

// A level being edited: floors, walls and objects on a grid, with a tile strip beside it.
Canvas AdventureEditor(const Lettering& l) {
    Canvas c(320, 240, Colours::Metal);
    StylePainter p(c, l);
    p.Label("Adventure Editor", 8, 4, 14);
    const int map[6][8] = {{30, 30, 30, 30, 30, 30, 30, 30}, {30, 20, 71, 20, 20, 48, 20, 30},
                           {30, 20, 20, 30, 31, 20, 20, 30}, {30, 47, 20, 44, 44, 44, 2, 30},
                           {30, 20, 59, 20, 14, 20, 72, 30}, {30, 30, 30, 74, 30, 30, 30, 30}};
    for (int y = 0; y < 6; ++y)
        for (int x = 0; x < 8; ++x) {
            int tile = map[y][x];
            // Floor tile 20 is painted under every cell before the cell's own tile is drawn on
            // top.
            Canvas floor = PaintTile(20, l).canvas.Scaled(32, 32);
            c.Blit(floor, 8 + x * 32, 28 + y * 32);
            if (tile == 2) tile = 49;
            c.Blit(PaintTile(tile, l).canvas.Scaled(32, 32), 8 + x * 32, 28 + y * 32);
        }
    for (int i = 0; i < 6; ++i)
        c.Blit(PaintTile(57 + i * 2, l).canvas.Scaled(32, 32), 276, 28 + i * 34);
    return Shot(c);
}

Canvas TileSetEditor(const Lettering& l) {
    Canvas c(320, 240, Colours::Metal);
    StylePainter p(c, l);
    p.Label("Tile Set Editor", 8, 4, 14);
    for (int t = 0; t < 75; ++t) {
        Canvas tile = PaintTile(t, l).canvas.Scaled(24, 24);
        // Twelve tiles to a row, 26 pixels apart: a 24-pixel tile plus its frame. Tile 74 lands at
        // x 60, y 182.
        int x = 8 + (t % 12) * 26, y = 26 + (t / 12) * 26;
        c.FillRect(x - 1, y - 1, x + 24, y + 24, Colours::Shadow);
        c.Blit(tile, x, y);
    }
    c.Blit(PaintTile(71, l).canvas, 136, 190);
    return Shot(c);
}

Canvas PipeTracing(const Lettering& l) {
    // Five 48-pixel tiles across and three down. The row lies at y 48 and the column at x 96, so
    // the green lines at y 72 and x 120 run through the tiles' centres.
    Canvas c(240, 144, Rgb{0, 0, 0});
    const int row[5] = {44, 44, 46, 44, 44};
    for (int x = 0; x < 5; ++x) {
        c.Blit(PaintTile(20, l).canvas, x * 48, 48);
        c.Blit(PaintTile(row[x], l).canvas, x * 48, 48);
    }
    for (int y : {0, 96}) {
        c.Blit(PaintTile(20, l).canvas, 96, y);
        c.Blit(PaintTile(45, l).canvas, 96, y);
    }
    c.Line(10, 72, 230, 72, 2, Rgb{60, 255, 120});
    c.Line(120, 10, 120, 134, 2, Rgb{60, 255, 120});
    return Framed(c);
}

Canvas ScriptButtons(const Lettering& l) {
    Canvas c(320, 80, Colours::Metal);
    StylePainter p(c, l);
    const char* names[] = {"Enter", "Exit", "Use", "Clock", "Collect", "Drop", "Throw", "Hit"};
    // Four buttons to a row, 79 pixels apart, with rows 36 apart. Button 5, "Drop", gets Rect(83,
    // 42, 157, 72).
    for (int i = 0; i < 8; ++i)
        p.ButtonFace(Rect(4 + (i % 4) * 79, 6 + (i / 4) * 36, 78 + (i % 4) * 79, 36 + (i / 4) * 36),
                     names[i]);
    return Framed(c);
}

// Adds every page's mark-up after the pictures.
bool AddPages(const WriterContext& context, DatafileBuilder& dat, std::string& error) {
    namespace fs = std::filesystem;
    const fs::path folder = context.Settings().helpPagesDir;
    std::set<std::string> keys;
    for (int page = 0; page < help::HelpPageCount; ++page) {
        const std::string key = help::HelpPages()[page].key;
        const std::string file = help::PageSourceName(help::HelpPages()[page]);
        // keys holds file names rather than page keys, so the folder scan below compares like with
        // like.
        keys.insert(file);
        std::ifstream in(folder / file, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        // A file that can't be opened, and one that is empty, both fail here.
        if (!in || text.str().empty()) {
            error = "help page \"" + key + "\" has no text in " + folder.string();
            return false;
        }
        // A NUL byte anywhere in a page's text is rejected.
        if (text.str().find('\0') != std::string::npos) {
            error = "help page \"" + key + "\" holds a NUL byte";
            return false;
        }
        // Page n goes to entry FirstPageText + n, with its text after kPageStart.
        dat.AddData(HelpPicture::FirstPageText + page, std::string(help::kPageStart) + text.str());
    }
    std::error_code ec;
    // Any other entry in the folder fails the build, subfolders included.
    for (const auto& entry : fs::directory_iterator(folder, ec)) {
        if (keys.count(entry.path().filename().string())) continue;
        error = "no help page is keyed " + entry.path().filename().string();
        return false;
    }
    return true;
}
}  // namespace

// Lettering is checked before anything is drawn. Write's count of FirstPageText + HelpPageCount
// means every entry below FirstPageText must come from these pictures. Each picture takes its
// entry and the one after it for its palette.
bool WriteHelpPictures(const WriterContext& context, std::string& error) {
    Lettering l(context);
    if (!l.Check(error)) return false;
    const DatafileInfo& info = Datafile(GameDatafile::Help);
    DatafileBuilder dat(context, info.fileName, info.password);
    // Every help picture is reduced with dithering and gets its palette at entry + 1.
    auto add = [&](int entry, const Canvas& c) { dat.AddPicture(entry, Reduce(c, Dither::On)); };
    add(HelpPicture::AdventureEditor, AdventureEditor(l));
    add(HelpPicture::TileSetEditor, TileSetEditor(l));
    add(HelpPicture::PipeTracing, PipeTracing(l));
    add(HelpPicture::ScriptButtons, ScriptButtons(l));
    add(HelpPicture::FileSelectorSimple, ScreenShot(ScreenId::FileSelector, l));
    add(HelpPicture::FileSelectorSmart, SmartSelector(l));
    add(HelpPicture::LevelSelect, ScreenShot(ScreenId::LevelSelect, l));
    add(HelpPicture::Options, ScreenShot(ScreenId::Options, l));
    add(HelpPicture::MainMenu, ScreenShot(ScreenId::MainMenu, l));
    add(HelpPicture::PlayerEditor, ScreenShot(ScreenId::PlayerEditor, l));
    add(HelpPicture::ProfileMenuStartUp, ScreenShot(ScreenId::ProfileMenuStartUp, l));
    add(HelpPicture::ProfileMenu, ScreenShot(ScreenId::ProfileMenu, l));
    if (!AddPages(context, dat, error)) return false;
    return dat.Write(HelpPicture::FirstPageText + help::HelpPageCount, error);
}
