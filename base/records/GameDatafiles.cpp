#include "base/records/GameDatafiles.h"

#include "world/Adventure.h"
#include "system/DisplayPages.h"
#include "screens/LoadingScreen.h"
#include "audio/Music.h"

DATAFILE* GraphicsDatafile = nullptr;
DATAFILE* SoundDatafile = nullptr;
BITMAP* PatternBitmap = nullptr;
PALETTE GreyPalette;
PALETTE DimGreyPalette;

DATAFILE* LoadGameDatafile(GameDatafile which) {
    const DatafileInfo& info = Datafile(which);
    packfile_password(info.password);
    DATAFILE* data = load_datafile(info.fileName);
    packfile_password(nullptr);
    return data;
}

void CreatePatternBitmap() {
    if (PatternBitmap != nullptr) destroy_bitmap(PatternBitmap);
    PatternBitmap = create_bitmap(2, 2);
    if (PatternBitmap == nullptr) return;
    const int black = makecol(0, 0, 0);
    const int mask = bitmap_mask_color(PatternBitmap);
    putpixel(PatternBitmap, 0, 0, black);
    putpixel(PatternBitmap, 1, 1, black);
    putpixel(PatternBitmap, 1, 0, mask);
    putpixel(PatternBitmap, 0, 1, mask);
}

void FillGreyPalettes() {
    for (int i = 0; i < PAL_SIZE; ++i) {
        const unsigned char g = static_cast<unsigned char>(i / 4);
        const unsigned char d = static_cast<unsigned char>(i / 8);
        GreyPalette[i] = RGB{g, g, g, 0};
        DimGreyPalette[i] = RGB{d, d, d, 0};
    }
}

namespace {
void Unload(DATAFILE*& data) {
    if (data != nullptr) unload_datafile(data);
    data = nullptr;
}
}  // namespace

void ReleaseScreenResources() {
    FreeMusic();
    TheDisplay.reset();
    Unload(GraphicsDatafile);
    if (PatternBitmap != nullptr) destroy_bitmap(PatternBitmap);
    PatternBitmap = nullptr;
}

void ReleaseLibraryResources() {
    ReleaseScreenResources();
    FreeAdventure();  // the adventure's title picture is a bitmap of the library
    FreeLoadingScreen();
    Unload(SoundDatafile);
}
