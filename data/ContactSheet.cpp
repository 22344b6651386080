// Writes one picture of everything the data tool made, read back from the datafiles as the game
// reads them: the screens, sprites, fonts, help pictures, every tile at play size and at map
// size, and the character's frames.
//   kvcontact <game folder> <output.bmp>
#include <allegro.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <string>

#include "content/DataFiles.h"
#include "help/HelpPictures.h"
#include "screens/ScreenLayout.h"
#include "world/TypeTables.h"

namespace {
// Items wrap to a new row at this width.
constexpr int kSheetWidth = 1400;

// Loading at colour depth 8 keeps the pictures as paletted 8-bit bitmaps; depth 24 is restored for
// the sheet. The password applies only to this load, and null is returned when loading fails.
DATAFILE* Load(const std::string& dir, GameDatafile which) {
    const DatafileInfo& info = Datafile(which);
    set_color_depth(8);
    packfile_password(info.password);
    DATAFILE* d = load_datafile((dir + "/" + info.fileName).c_str());
    packfile_password(nullptr);
    set_color_depth(24);
    if (!d) std::fprintf(stderr, "kvcontact: cannot load %s\n", info.fileName);
    return d;
}

// Places pictures left to right, starting a new row when one is full.
class Sheet {
  public:
    explicit Sheet(BITMAP* target) : target_(target) {}

    enum class Masking { Opaque, Masked };
    // Selecting the picture's palette first lets the blit into a bitmap of the current 24-bit
    // depth turn each index into its colour. The copy is then shrunk by the whole-number scale,
    // and x moves on by the width plus 6.
    void Put(DATAFILE* d, int image, int palette, int scale, Masking masking) {
        BITMAP* src = static_cast<BITMAP*>(d[image].dat);
        select_palette(static_cast<RGB*>(d[palette].dat));
        BITMAP* converted = create_bitmap(src->w, src->h);
        blit(src, converted, 0, 0, 0, 0, src->w, src->h);
        int w = src->w / scale, h = src->h / scale;
        Make(w, h);
        if (masking == Masking::Masked) {
            // Show the transparent parts as a dark chequer so that the masks are visible.
            for (int y = 0; y < h; y += 4)
                for (int x = 0; x < w; x += 4)
                    rectfill(target_, x_ + x, y_ + y, x_ + x + 3, y_ + y + 3,
                             ((x + y) / 4) % 2 ? makecol(40, 40, 60) : makecol(70, 70, 90));
            // Only non-mask pixels cover the chequer.
            masked_stretch_blit(converted, target_, 0, 0, src->w, src->h, x_, y_, w, h);
        } else {
            stretch_blit(converted, target_, 0, 0, src->w, src->h, x_, y_, w, h);
        }
        destroy_bitmap(converted);
        x_ += w + 6;
    }

    // A colour font is drawn with colour -1, so its own pixel indices go through the selected
    // palette. The grey ramp maps index i to i/4 on the palette's 0-63 scale.
    void Text(FONT* f, const char* text, bool colour) {
        int w = text_length(f, text), h = text_height(f);
        Make(w, h);
        if (colour) {
            PALETTE grey;
            for (int i = 0; i < PAL_SIZE; ++i) grey[i].r = grey[i].g = grey[i].b = i / 4;
            select_palette(grey);
        }
        rectfill(target_, x_, y_, x_ + w - 1, y_ + h - 1, makecol(30, 34, 60));
        textout_ex(target_, f, text, x_, y_, colour ? -1 : makecol(255, 255, 255), -1);
        x_ += w + 12;
    }

    void NewRow() {
        x_ = 6;
        // Moves down by the row's tallest item plus 10.
        y_ += row_ + 10;
        row_ = 0;
    }

  private:
    void Make(int w, int h) {
        // Wraps before an item that would pass the right edge, then records its height for the
        // row.
        if (x_ + w > target_->w) NewRow();
        row_ = std::max(row_, h);
    }

    BITMAP* target_;
    int x_ = 6, y_ = 6, row_ = 0;
};
// The play screen as the game composes it: panel, a few cells of the play area, the status texts
// in their fonts, lives and pockets, so the layout can be judged at full size.
BITMAP* PlayScreenPreview(DATAFILE* gfx, DATAFILE* tiles, DATAFILE* chr) {
    using namespace GamePanelLayout;
    BITMAP* out = create_bitmap(640, 480);
    // Converts entry e through the palette at e + 1; the caller destroys the returned bitmap.
    auto picture = [](DATAFILE* d, int e) {
        BITMAP* src = static_cast<BITMAP*>(d[e].dat);
        select_palette(static_cast<RGB*>(d[e + 1].dat));
        BITMAP* b = create_bitmap(src->w, src->h);
        blit(src, b, 0, 0, 0, 0, src->w, src->h);
        return b;
    };
    BITMAP* panel = picture(gfx, GraphicsEntry::GamePanel);
    blit(panel, out, 0, 0, 0, 0, 640, 480);
    destroy_bitmap(panel);
    std::span<const TileCatalogueRow> rows = TileCatalogue();
    const int floor[8] = {20, 20, 23, 26, 21, 14, 24, 29};
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) {
            // This is an 8x8 block of 48-pixel cells. The border uses catalogue row 30, and the
            // inside cycles through floor by (3x + y) mod 8.
            int tile = (x == 0 || y == 0 || x == 7 || y == 7) ? 30 : floor[(x * 3 + y) % 8];
            BITMAP* b = picture(tiles, rows[tile].entry);
            blit(b, out, 0, 0, PlayLeft + x * 48, PlayTop + y * 48, 48, 48);
            destroy_bitmap(b);
        }
    // Each triple is a catalogue row, a cell column and a cell row, drawn masked over the floor.
    const int things[][3] = {{71, 2, 2}, {48, 4, 2}, {0, 5, 5}, {44, 3, 4}, {49, 5, 3}, {59, 2, 5}};
    for (const auto& t : things) {
        BITMAP* b = picture(tiles, rows[t[0]].entry);
        masked_blit(b, out, 0, 0, PlayLeft + t[1] * 48, PlayTop + t[2] * 48, 48, 48);
        destroy_bitmap(b);
    }
    // Entry 0 is the first frame facing down.
    BITMAP* worker = picture(chr, 0);
    masked_blit(worker, out, 0, 0, PlayLeft + 3 * 48, PlayTop + 3 * 48, 48, 48);
    destroy_bitmap(worker);
    // The grey ramp is needed for the colour fonts, which are drawn with -1 below.
    PALETTE grey;
    for (int i = 0; i < PAL_SIZE; ++i) grey[i].r = grey[i].g = grey[i].b = i / 4;
    select_palette(grey);
    auto font = [&](int e) { return static_cast<FONT*>(gfx[e].dat); };
    int white = makecol(255, 255, 255);
    textout_ex(out, font(GraphicsEntry::FontLarge), "12450", ScoreX, ScoreY, -1, -1);
    textout_ex(out, font(GraphicsEntry::FontNormal), "3/10", SulphurX, SulphurY, white, -1);
    textout_ex(out, font(GraphicsEntry::FontLarge), "02:", ClockMinutesX, ClockY, -1, -1);
    textout_ex(out, font(GraphicsEntry::FontLarge), "05", ClockSecondsX, ClockY, -1, -1);
    BITMAP* life = picture(gfx, GraphicsEntry::Overlay);
    // Draws four life icons, each the 16x16 top-left of the overlay, LivesStep apart.
    for (int i = 0; i < 4; ++i)
        masked_blit(life, out, 0, 0, LivesX, LivesY + LivesStep * i, 16, 16);
    destroy_bitmap(life);
    const char* lines[] = {"Collect", "Control", "Robot"};
    for (int i = 0; i < 3; ++i)
        textout_centre_ex(out, font(GraphicsEntry::FontObjective), lines[i], ObjectiveCentreX,
                          ObjectiveY + ObjectiveLineStep * i, makecol(96, 255, 255), -1);
    const int pockets[] = {64, 54, 67};
    const char* names[] = {"Spanner", "RCD 1", "Fire Blanket"};
    for (int k = 0; k < 3; ++k) {
        BITMAP* b = picture(tiles, rows[pockets[k]].entry);
        masked_blit(b, out, 0, 0, PocketX + PocketStep * k, PocketY, 48, 48);
        destroy_bitmap(b);
        textout_centre_ex(out, font(GraphicsEntry::FontSmall), names[k],
                          PocketNameCentreX + PocketStep * k, PocketNameY, white, -1);
    }
    hline(out, 446 + 64, 418, 498 + 64, white);
    // The pocket pictures above selected tile palettes, so grey must be selected again before the
    // next colour-font text.
    select_palette(grey);
    textout_centre_ex(out, font(GraphicsEntry::FontLarge), "Pump House", NoticeCentreX, 214, -1,
                      -1);
    FONT* message = font(GraphicsEntry::FontMessage);
    textout_centre_ex(out, message, "Sorry, you haven't collected enough sulphur.", 320,
                      480 - text_height(message), white, -1);
    return out;
}
}  // namespace

// Exits with 2 on wrong arguments. It exits with 1 when Allegro cannot start, a datafile fails to
// load or the bitmap cannot be saved, and with 0 otherwise.
int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: kvcontact GAME_FOLDER OUTPUT.bmp\n");
        return 2;
    }
    // SYSTEM_NONE starts Allegro without any display or input.
    if (install_allegro(SYSTEM_NONE, &errno, atexit) != 0) return 1;
    std::string dir = argv[1];
    DATAFILE* gfx = Load(dir, GameDatafile::Graphics);
    DATAFILE* tiles = Load(dir, GameDatafile::TileSet);
    DATAFILE* chr = Load(dir, GameDatafile::Character);
    DATAFILE* help = Load(dir, GameDatafile::Help);
    // All four datafiles are needed.
    if (!gfx || !tiles || !chr || !help) return 1;
    set_color_depth(24);
    BITMAP* sheet = create_bitmap(kSheetWidth, 3100);
    clear_to_color(sheet, makecol(24, 26, 40));
    Sheet s(sheet);
    // The first row holds every screen's picture at half size.
    for (int i = 0; i < ScreenCount; ++i) {
        const ScreenLayout& l = LayoutOf(static_cast<ScreenId>(i));
        s.Put(gfx, l.imageEntry, l.paletteEntry, 2, Sheet::Masking::Opaque);
    }
    s.NewRow();
    for (int f = 0; f < GraphicsEntry::LightningFrames; ++f)
        s.Put(gfx, GraphicsEntry::LightningFirst + 2 * f, GraphicsEntry::LightningFirst + 2 * f + 1,
              2, Sheet::Masking::Masked);
    s.Put(gfx, GraphicsEntry::Pointer, GraphicsEntry::Pointer + 1, 1, Sheet::Masking::Masked);
    s.Put(gfx, GraphicsEntry::Overlay, GraphicsEntry::Overlay + 1, 1, Sheet::Masking::Masked);
    s.Put(gfx, GraphicsEntry::AdventureBadge, GraphicsEntry::AdventureBadge + 1, 1,
          Sheet::Masking::Masked);
    s.NewRow();
    const int fonts[] = {GraphicsEntry::FontSmall,     GraphicsEntry::FontMessage,
                         GraphicsEntry::FontObjective, GraphicsEntry::FontMono,
                         GraphicsEntry::FontLarge,     GraphicsEntry::FontNormal};
    for (int f : fonts) {
        FONT* font = static_cast<FONT*>(gfx[f].dat);
        s.Text(font, "Sulphur Works 0123456789 !?", is_color_font(font));
    }
    s.NewRow();
    // Help entries come in pairs of image and palette.
    for (int e = 0; e < HelpPicture::EntryCount; e += 2)
        s.Put(help, e, e + 1, 1, Sheet::Masking::Opaque);
    s.NewRow();
    std::span<const TileCatalogueRow> rows = TileCatalogue();
    // Tiles appear twice, at full size and then at scale 3, where a 48-pixel tile becomes 16.
    for (const TileCatalogueRow& row : rows)
        s.Put(tiles, row.entry, row.entry + 1, 1, Sheet::Masking::Masked);
    s.NewRow();
    for (const TileCatalogueRow& row : rows)
        s.Put(tiles, row.entry, row.entry + 1, 3, Sheet::Masking::Masked);
    s.NewRow();
    // This order matches EntryOf: left, right, up and down, each with frames 0-3.
    for (int e : {8, 10, 12, 14, 16, 18, 20, 22, 25, 27, 29, 31, 0, 2, 4, 6})
        s.Put(chr, e, e + 1, 1, Sheet::Masking::Masked);
    s.NewRow();
    BITMAP* preview = PlayScreenPreview(gfx, tiles, chr);
    // The preview sits 6 pixels in from the left edge and 6 up from the bottom.
    blit(preview, sheet, 0, 0, 6, sheet->h - 486, 640, 480);
    destroy_bitmap(preview);
    PALETTE none;
    // The sheet is true-colour; the palette handed to save_bitmap is simply whichever one is
    // current.
    get_palette(none);
    int rc = save_bitmap(argv[2], sheet, none) == 0 ? 0 : 1;
    destroy_bitmap(sheet);
    return rc;
}
