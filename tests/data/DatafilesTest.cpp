// The game folder the data tool wrote: every datafile loads under its password at the colour
// depth the game loads it at, and holds what the game addresses by entry number.
#include <allegro.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "content/DataFiles.h"
#include "graphics/GamePanelLayout.h"
#include "graphics/StatusTexts.h"
#include "help/HelpPages.h"
#include "help/HelpPictures.h"
#include "screens/ScreenLayout.h"
#include "world/TypeTables.h"

namespace {
// Falls back to a relative "game" folder when KORVASTE_HOME is unset, whereas the data tool tests
// require the variable.
std::string GameDir() {
    const char* home = std::getenv("KORVASTE_HOME");
    return home ? home : "game";
}

// A loaded datafile, freed at the end of the test.
class Loaded {
  public:
    // Sets the colour depth before loading so bitmaps are converted to that depth as they load.
    // The password is set only for this load, and the depth goes back to 16 afterwards. A failed
    // load leaves data_ null, which each test checks through get().
    Loaded(GameDatafile which, int depth) {
        const DatafileInfo& info = Datafile(which);
        set_color_depth(depth);
        packfile_password(info.password);
        data_ = load_datafile((GameDir() + "/" + info.fileName).c_str());
        packfile_password(nullptr);
        set_color_depth(16);
    }
    ~Loaded() {
        if (data_) unload_datafile(data_);
    }
    DATAFILE* get() const { return data_; }
    // Counts entries up to the DAT_END terminator; a failed load counts as 0.
    int Count() const {
        int n = 0;
        while (data_ && data_[n].type != DAT_END) ++n;
        return n;
    }
    // Returns null for an entry that is not a bitmap, so tests can assert instead of casting the
    // wrong type. There is no bounds check, so entry must be below Count().
    BITMAP* Bitmap(int entry) const {
        return data_[entry].type == DAT_BITMAP ? static_cast<BITMAP*>(data_[entry].dat) : nullptr;
    }
    const RGB* Palette(int entry) const {
        return data_[entry].type == DAT_PALETTE ? static_cast<const RGB*>(data_[entry].dat)
                                                : nullptr;
    }

  private:
    DATAFILE* data_ = nullptr;
};

// Looks anywhere in the palette for full red and blue with no green, on the 0–63 scale Allegro
// palettes use.
bool HasMaskColour(const RGB* pal) {
    for (int i = 0; i < PAL_SIZE; ++i)
        if (pal[i].r == 63 && pal[i].g == 0 && pal[i].b == 63) return true;
    return false;
}

// Checks an 8-bit picture of the given size at entry with its palette at paletteEntry.
void ExpectPicture(const Loaded& d, int entry, int paletteEntry, int w, int h, bool masked) {
    SCOPED_TRACE("entry " + std::to_string(entry));
    BITMAP* bmp = d.Bitmap(entry);
    ASSERT_NE(bmp, nullptr);
    EXPECT_EQ(bitmap_color_depth(bmp), 8);
    EXPECT_EQ(bmp->w, w);
    EXPECT_EQ(bmp->h, h);
    const RGB* pal = d.Palette(paletteEntry);
    ASSERT_NE(pal, nullptr);
    EXPECT_EQ(HasMaskColour(pal), masked);
}
}  // namespace

// This file is loaded at 16-bit depth, so its picture comes out at 16 bits, not 8 like the others.
TEST(GameData, LoadingScreenIsOneSixteenBitPicture) {
    Loaded d(GameDatafile::LoadingScreen, 16);
    ASSERT_NE(d.get(), nullptr);
    ASSERT_EQ(d.Count(), 1);
    BITMAP* bmp = d.Bitmap(0);
    ASSERT_NE(bmp, nullptr);
    EXPECT_EQ(bitmap_color_depth(bmp), 16);
    EXPECT_EQ(bmp->w, 640);
    EXPECT_EQ(bmp->h, 480);
}

TEST(GameData, GraphicsHoldEveryScreenPictureWithAnOpaquePalette) {
    Loaded d(GameDatafile::Graphics, 8);
    ASSERT_NE(d.get(), nullptr);
    ASSERT_EQ(d.Count(), GraphicsEntry::Count);
    // Each screen's layout names its own picture and palette entries, so the entry numbers come
    // from ScreenLayout and not from here.
    for (int i = 0; i < ScreenCount; ++i) {
        const ScreenLayout& layout = LayoutOf(static_cast<ScreenId>(i));
        ExpectPicture(d, layout.imageEntry, layout.paletteEntry, 640, 480, false);
    }
}

TEST(GameData, GraphicsSpritesAreMasked) {
    Loaded d(GameDatafile::Graphics, 8);
    ASSERT_NE(d.get(), nullptr);
    // Each sprite's palette sits in the entry right after it.
    ExpectPicture(d, GraphicsEntry::Pointer, GraphicsEntry::Pointer + 1, 16, 16, true);
    ExpectPicture(d, GraphicsEntry::Overlay, GraphicsEntry::Overlay + 1, 16, 16, true);
    ExpectPicture(d, GraphicsEntry::AdventureBadge, GraphicsEntry::AdventureBadge + 1, 90, 25,
                  true);
    for (int f = 0; f < GraphicsEntry::LightningFrames; ++f) {
        // Lightning frames alternate picture and palette, so frame f sits at LightningFirst + 2f;
        // frame 2, for example, is at LightningFirst + 4 with its palette at LightningFirst + 5.
        int e = GraphicsEntry::LightningFirst + 2 * f;
        ExpectPicture(d, e, e + 1, 640, 480, true);
    }
}

namespace {
// The fonts of the screen-graphics datafile, and whether each keeps colours of its own.
struct FontCase {
    int entry;
    bool colour;
};
// Only FontMono and FontLarge carry colours of their own; the rest are mono fonts drawn in
// whatever colour the caller gives.
constexpr FontCase kFontCases[] = {
    {GraphicsEntry::FontSmall, false},     {GraphicsEntry::FontMessage, false},
    {GraphicsEntry::FontObjective, false}, {GraphicsEntry::FontMono, true},
    {GraphicsEntry::FontLarge, true},      {GraphicsEntry::FontNormal, false}};
}  // namespace

TEST(GameData, GraphicsFontsHaveTheirKinds) {
    Loaded d(GameDatafile::Graphics, 8);
    ASSERT_NE(d.get(), nullptr);
    for (const FontCase& c : kFontCases) {
        SCOPED_TRACE("font " + std::to_string(c.entry));
        ASSERT_EQ(d.get()[c.entry].type, DAT_FONT);
        FONT* f = static_cast<FONT*>(d.get()[c.entry].dat);
        // Each font must be exactly one of the two kinds.
        EXPECT_EQ(is_color_font(f) != 0, c.colour);
        EXPECT_EQ(is_mono_font(f) != 0, !c.colour);
        EXPECT_GT(text_length(f, "Sulphur"), 0);
        // Range 0 must run from space to tilde, the same span the drawing test walks.
        EXPECT_EQ(get_font_range_begin(f, 0), ' ');
        EXPECT_EQ(get_font_range_end(f, 0), '~');
    }
    // The list and name fields lay text out in 21 x 25 cells.
    FONT* mono = static_cast<FONT*>(d.get()[GraphicsEntry::FontMono].dat);
    EXPECT_EQ(text_height(mono), 25);
    // FontMono is fixed-width, so width is 21 per character; "Mi_9" must be 84.
    for (const char* s : {"W", "i", " ", "~", "Mi_9"})
        EXPECT_EQ(text_length(mono, s), 21 * int(strlen(s))) << s;
    // The objective's three lines are 10 pixels apart.
    EXPECT_LE(text_height(static_cast<FONT*>(d.get()[GraphicsEntry::FontObjective].dat)), 10);
}

namespace {
// Pixels of `text` drawn at the top left of a cleared 8-bit bitmap (a mono font in colour 255,
// a colour font in its own indices; 0 is blank either way).
int InkOf(FONT* f, const std::string& text) {
    // The 16 extra pixels each way leave room for any part of a glyph drawn outside its nominal
    // box, so that ink is counted too.
    BITMAP* b = create_bitmap_ex(8, text_length(f, text.c_str()) + 16, text_height(f) + 16);
    clear_to_color(b, 0);
    // A colour of -1 makes a colour font draw in its own indices; the background of -1 leaves the
    // cleared pixels untouched.
    textout_ex(b, f, text.c_str(), 0, 0, is_color_font(f) ? -1 : 255, -1);
    int ink = 0;
    for (int y = 0; y < b->h; ++y)
        for (int x = 0; x < b->w; ++x) ink += getpixel(b, x, y) != 0;
    destroy_bitmap(b);
    return ink;
}
}  // namespace

TEST(GameData, GraphicsFontsDrawEveryPrintableCharacter) {
    Loaded d(GameDatafile::Graphics, 8);
    ASSERT_NE(d.get(), nullptr);
    for (const FontCase& c : kFontCases) {
        FONT* f = static_cast<FONT*>(d.get()[c.entry].dat);
        // '~' is 126, below the top of char's range, so ++ch cannot wrap and the loop ends after
        // '~'.
        for (char ch = ' '; ch <= '~'; ++ch) {
            const std::string s(1, ch);
            SCOPED_TRACE("font " + std::to_string(c.entry) + ", character '" + s + "'");
            EXPECT_GT(text_length(f, s.c_str()), 0);
            // Space must have width but no ink; every other printable character must put at least
            // one pixel down.
            if (ch == ' ')
                EXPECT_EQ(InkOf(f, s), 0);
            else
                EXPECT_GT(InkOf(f, s), 0);
        }
    }
}

TEST(GameData, EveryPocketItemsNameFitsUnderItsPocket) {
    Loaded d(GameDatafile::Graphics, 8);
    ASSERT_NE(d.get(), nullptr);
    FONT* small = static_cast<FONT*>(d.get()[GraphicsEntry::FontSmall].dat);
    const auto width = [small](const std::string& s) { return text_length(small, s.c_str()); };
    // The type tables must be filled before ObjectTypes is walked, and they are cleared again
    // afterwards.
    InitTypeTables();
    for (const ObjectType& type : ObjectTypes) {
        if (!type.pickUp) continue;
        SCOPED_TRACE(type.displayName);
        // Only items that can be picked up are checked. Each name is wrapped with the small font's
        // real widths and must fit in at most two lines, each within PocketNameWidth.
        const std::vector<std::string> lines =
            PocketNameLines(type.displayName, width, GamePanelLayout::PocketNameWidth);
        EXPECT_LE(lines.size(), 2u);
        for (const std::string& line : lines)
            EXPECT_LE(width(line), GamePanelLayout::PocketNameWidth);
    }
    ClearTypeTables();
}

TEST(GameData, GraphicsUnusedEntriesKeepTheNumbering) {
    Loaded d(GameDatafile::Graphics, 8);
    ASSERT_NE(d.get(), nullptr);
    // These entries are DAT_DATA placeholders, so the entries after them keep their numbers.
    for (int e : {0, 1, 6, 7, 9, 10, 11, 12}) EXPECT_EQ(d.get()[e].type, DAT_DATA) << e;
}

TEST(GameData, SoundsAreSixteenBitMonoSamples) {
    Loaded d(GameDatafile::Sound, 8);
    ASSERT_NE(d.get(), nullptr);
    ASSERT_EQ(d.Count(), kSoundCount);
    for (int n = 0; n < kSoundCount; ++n) {
        SCOPED_TRACE("sound " + std::to_string(n));
        ASSERT_EQ(d.get()[n].type, DAT_SAMPLE);
        SAMPLE* s = static_cast<SAMPLE*>(d.get()[n].dat);
        EXPECT_EQ(s->bits, 16);
        EXPECT_EQ(s->stereo, 0);
        EXPECT_GT(s->len, 100u);
        // The length is counted in samples, so len below freq * 4 means the sound lasts under four
        // seconds.
        EXPECT_LT(s->len, s->freq * 4u);
    }
}

TEST(GameData, MusicIsOneTuneLongEnoughForItsLoop) {
    Loaded d(GameDatafile::Music, 8);
    ASSERT_NE(d.get(), nullptr);
    ASSERT_EQ(d.Count(), 1);
    ASSERT_EQ(d.get()[0].type, DAT_MIDI);
    MIDI* midi = static_cast<MIDI*>(d.get()[0].dat);
    EXPECT_GT(midi->divisions, 0);
    // The longest track reaches past beat 437, where the loop jumps back to beat 21.
    long longest = 0;
    for (int k = 0; k < MIDI_TRACKS; ++k) {
        const auto& t = midi->track[k];
        long ticks = 0;
        for (int i = 0; i < t.len;) {
            long delta = 0;
            while (i < t.len && (t.data[i] & 0x80)) delta = (delta << 7) | (t.data[i++] & 0x7f);
            if (i < t.len) delta = (delta << 7) | t.data[i++];
            ticks += delta;
            if (i >= t.len) break;
            unsigned char status = t.data[i];
            if (status == 0xff) {
                i += 3 + t.data[i + 2];
            } else if ((status & 0xf0) == 0xc0 || (status & 0xf0) == 0xd0) {
                i += 2;
            } else {
                i += 3;
            }
        }
        longest = std::max(longest, ticks);
    }
    // divisions is ticks per beat, so beat 437 is 437 * divisions ticks.
    EXPECT_GE(longest, 437L * midi->divisions);
}

TEST(GameData, HelpPicturesAreEightBitWithPalettesAndFitThePage) {
    Loaded d(GameDatafile::Help, 8);
    ASSERT_NE(d.get(), nullptr);
    // The pictures come first, then one text entry per page starting at FirstPageText.
    ASSERT_EQ(d.Count(), HelpPicture::FirstPageText + help::HelpPageCount);
    // Pictures sit at even entries with their palettes right after, so e steps by 2.
    for (int e = 0; e < HelpPicture::EntryCount; e += 2) {
        SCOPED_TRACE("help picture " + std::to_string(e));
        BITMAP* bmp = d.Bitmap(e);
        ASSERT_NE(bmp, nullptr);
        EXPECT_EQ(bitmap_color_depth(bmp), 8);
        EXPECT_LT(bmp->w, 385);
        EXPECT_LE(bmp->h, 200);
        ASSERT_NE(d.Palette(e + 1), nullptr);
        EXPECT_FALSE(HasMaskColour(d.Palette(e + 1)));
    }
}

// Every page's mark-up follows the pictures, as the page's source file holds it after the
// beginning all pages share.
TEST(GameData, HelpPagesFollowThePictures) {
    Loaded d(GameDatafile::Help, 8);
    ASSERT_NE(d.get(), nullptr);
    const std::string folder = std::string(KORVASTE_TEST_SOURCE_DIR) + "/help/pages/";
    for (int page = 0; page < help::HelpPageCount; ++page) {
        const DATAFILE& entry = d.get()[HelpPicture::FirstPageText + page];
        SCOPED_TRACE(help::HelpPages()[page].key);
        ASSERT_EQ(entry.type, DAT_DATA);
        std::ifstream in(folder + help::PageSourceName(help::HelpPages()[page]), std::ios::binary);
        std::ostringstream source;
        source << in.rdbuf();
        // entry.size bounds the string, so the page text need not end in a null.
        EXPECT_EQ(std::string(static_cast<const char*>(entry.dat), size_t(entry.size)),
                  std::string(help::kPageStart) + source.str());
    }
}

TEST(GameData, TileSetHoldsEveryTileAtItsCatalogueEntry) {
    Loaded d(GameDatafile::TileSet, 8);
    ASSERT_NE(d.get(), nullptr);
    ASSERT_EQ(d.Count(), kTileSetEntryCount);
    std::span<const TileCatalogueRow> rows = TileCatalogue();
    for (int tile = 0; tile < kTileCount; ++tile) {
        // Floors and the full wall blocks fill their cell; everything else stands on a floor.
        bool opaque = (tile >= 14 && tile <= 38) || tile == 74;
        ExpectPicture(d, rows[tile].entry, rows[tile].entry + 1, 48, 48, !opaque);
    }
}

TEST(GameData, CharacterHasSixteenMaskedFrames) {
    Loaded d(GameDatafile::Character, 8);
    ASSERT_NE(d.get(), nullptr);
    // There are sixteen picture-and-palette pairs: 8 to 22, then 25 to 31 after a one-entry shift,
    // then 0 to 6. Entry 24 is the gap that causes the shift, so it must not be a bitmap.
    ASSERT_EQ(d.Count(), 33);
    const int entries[] = {8, 10, 12, 14, 16, 18, 20, 22, 25, 27, 29, 31, 0, 2, 4, 6};
    for (int e : entries) ExpectPicture(d, e, e + 1, 48, 48, true);
    EXPECT_NE(d.get()[24].type, DAT_BITMAP);
}

TEST(GameData, ProfilesFolderExists) {
    // The game expects a profiles folder even before any profile has been saved.
    EXPECT_TRUE(std::filesystem::is_directory(GameDir() + "/profiles"));
}
