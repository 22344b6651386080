/*
 * Builds small in-memory datafiles of 8-bit pictures with their palettes for the graphics tests.
 * It also provides a DatafileSource that serves them by path and password, a guard that makes the
 * game folder the working folder, and helpers that read 16-bit pixels as colour fields.
 * MakePictureDatafile starts from placeholder entries and overwrites each picture's bitmap and
 * palette slots through Put.
 */
#include "GraphicsFixtures.h"

#include <allegro.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <stdexcept>

void PrintTo(const PaletteColour& c, std::ostream* out) {
    *out << "(" << int(c.r) << ", " << int(c.g) << ", " << int(c.b) << ")";
}

namespace graphics_fixtures {

PaletteColour PictureColour(int n) {
    // Every component stays in 0 to 63. For n = 2 the colour is (2, 20, 61).
    return PaletteColour{uint8_t(n % 64), uint8_t((n * 5 + 10) % 64), uint8_t(63 - n % 64)};
}

namespace {
void* NewPalette(PaletteColour index1, bool masked) {
    auto* pal = static_cast<RGB*>(std::calloc(PAL_SIZE, sizeof(RGB)));
    pal[1] = RGB{index1.r, index1.g, index1.b, 0};
    // Index 0 gets the transparent colour only when masked, and it stays black otherwise.
    if (masked) pal[0] = RGB{63, 0, 63, 0};
    return pal;
}

BITMAP* NewPicture(Point size, bool masked) {
    BITMAP* b = create_bitmap_ex(8, size.x, size.y);
    clear_to_color(b, 1);
    if (masked) vline(b, 0, 0, size.y - 1, 0);
    return b;
}

DATAFILE* NewDatafile(int count) {
    // count placeholders and one DAT_END entry that ends the list. Each placeholder owns four
    // zeroed bytes, so that Put can free it.
    auto* d = static_cast<DATAFILE*>(std::calloc(size_t(count) + 1, sizeof(DATAFILE)));
    for (int i = 0; i < count; ++i) {
        d[i].type = DAT_DATA;
        d[i].dat = std::calloc(1, 4);
        d[i].size = 4;
    }
    d[count].type = DAT_END;
    return d;
}

void Put(DATAFILE& entry, int type, void* dat) {
    // The entry's old data is released with free, which only fits the placeholders and the
    // calloc'd palettes.
    std::free(entry.dat);
    entry.type = type;
    entry.dat = dat;
}
}  // namespace

DATAFILE* MakePictureDatafile(const PictureSetKind& kind, Point size,
                              const std::function<bool(int)>& masked, int entries) {
    const int count = entries < 0 ? kind.entryCount : entries;
    DATAFILE* d = NewDatafile(count);
    for (int n = 0; n < kind.pictureCount; ++n) {
        const int entry = kind.imageEntry(n);
        // A cut datafile keeps only the pictures whose palette slot, entry + 1, still lies before
        // the cut.
        if (entry + 1 >= count) continue;
        Put(d[entry], DAT_BITMAP, NewPicture(size, masked(n)));
        Put(d[entry + 1], DAT_PALETTE, NewPalette(PictureColour(n), masked(n)));
    }
    return d;
}

DATAFILE* MakeDatafileWithWrongEntry(const PictureSetKind& kind, int entry) {
    DATAFILE* d = MakePictureDatafile(kind, Point(48, 48), [](int) { return false; });
    // The bitmap is destroyed and the pointer cleared before Put, so Put's free never sees a
    // BITMAP.
    destroy_bitmap(static_cast<BITMAP*>(d[entry].dat));
    d[entry].dat = nullptr;
    Put(d[entry], DAT_PALETTE, NewPalette(PaletteColour{}, false));
    return d;
}

void FixtureSource::Add(const std::string& path, const std::string& password,
                        std::function<DATAFILE*()> make) {
    files_[path] = File{password, std::move(make)};
}

DATAFILE* FixtureSource::Load(const std::string& path, const char* password) {
    // Every attempt is noted before the lookup, failed ones too. A null password is compared as
    // "", so it loads only the files added without one.
    attempts.push_back(path + "|" + (password ? password : "-"));
    const auto it = files_.find(path);
    if (it == files_.end() || it->second.password != (password ? password : "")) return nullptr;
    return it->second.make();
}

std::string GameFolderPath() {
    const char* home = std::getenv("KORVASTE_HOME");
    return home ? home : "game";
}

InGameFolder::InGameFolder() : InGameFolder(GameFolderPath()) {}

InGameFolder::InGameFolder(const std::string& folder)
    : previous_(std::filesystem::current_path().string()) {
    // Throws if the folder cannot be entered, and then the old folder is never restored.
    std::filesystem::current_path(folder);
}

InGameFolder::~InGameFolder() {
    std::error_code ignored;
    // The error_code form keeps the destructor from throwing when the old folder is gone.
    std::filesystem::current_path(previous_, ignored);
}

PaletteColour Fields(BITMAP* b, int x, int y) {
    const int c = getpixel(b, x, y);
    // The shifts come from the library's 16-bit layout, and the masks keep 5, 6 and 5 bits.
    return PaletteColour{uint8_t((c >> _rgb_r_shift_16) & 31), uint8_t((c >> _rgb_g_shift_16) & 63),
                         uint8_t((c >> _rgb_b_shift_16) & 31)};
}

PaletteColour FieldsOf(PaletteColour c) {
    // _rgb_scale_6 widens 0 to 63 to eight bits, and the shifts keep the top 5 bits of red and
    // blue and 6 of green.
    return PaletteColour{uint8_t(_rgb_scale_6[c.r] >> 3), uint8_t(_rgb_scale_6[c.g] >> 2),
                         uint8_t(_rgb_scale_6[c.b] >> 3)};
}

}  // namespace graphics_fixtures
