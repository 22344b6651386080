/*
 * Loads a picture datafile of one PictureSetKind, checks its shape and turns its pictures into
 * TileBitmaps. LoadData tries the wanted path and then the kind's standard file; each try loads at
 * colour depth 8, first with the kind's password and then without, and keeps the data only when
 * DatafileProblem finds nothing. A failed standard file raises the fatal notice, and a failed
 * wanted file raises the missing notice. BuildPictures then makes one TileBitmap per picture from
 * its image and the palette entry after it. Unload releases the pictures before the datafile, so
 * pictures can be released and rebuilt while the data stays.
 */
#include "graphics/PictureSet.h"

#include <allegro.h>

#include "graphics/DatafileSource.h"

namespace {
// Picture returns this for numbers out of range, so callers always get a reference that outlives
// the call.
const TileBitmap kNoPicture;

// Needs an array ending in a DAT_END entry; the terminator is not counted.
int EntryCount(const DATAFILE* data) {
    int n = 0;
    while (data[n].type != DAT_END) ++n;
    return n;
}

bool IsPicture(const DATAFILE& entry) {
    return entry.type == DAT_BITMAP && entry.dat != nullptr &&
           bitmap_color_depth(static_cast<BITMAP*>(entry.dat)) == 8;
}

bool IsPalette(const DATAFILE& entry) {
    return entry.type == DAT_PALETTE && entry.dat != nullptr;
}

// One try at a file: with the password, then without.
struct Attempt {
    DATAFILE* data = nullptr;
    std::string problem;  // "" when data is usable
};

// The depth is forced to 8 only for the loads and restored before any return; the problem texts
// fit the kind's "could ..." messages.
Attempt TryLoad(const std::string& path, const PictureSetKind& kind) {
    DatafileSource& source = CurrentDatafileSource();
    const int depth = get_color_depth();
    set_color_depth(8);
    DATAFILE* data = source.Load(path, Datafile(kind.datafile).password);
    if (data == nullptr) data = source.Load(path, nullptr);
    set_color_depth(depth);
    if (data == nullptr) return {nullptr, "not be found"};
    const std::string problem = DatafileProblem(data, kind);
    if (problem.empty()) return {data, ""};
    // A file that loads but fails the check is unloaded here, so a returned datafile is always
    // usable.
    unload_datafile(data);
    return {nullptr, "not be used (" + problem + ")"};
}

std::string FatalText(const PictureSetKind& kind, const std::string& problem) {
    // "not be found" becomes "not found"; any other problem keeps its wording, e.g. "could not be
    // used (entry 6 is not a palette)".
    const std::string what = problem == "not be found" ? "not found" : "could " + problem;
    return std::string(kind.fatalLabel) + " (" + kind.standardName + ") " + what +
           ".\n\nThe game cannot run without this file.";
}
}  // namespace

std::string StandardFileMissingText(const PictureSetKind& kind) {
    return FatalText(kind, "not be found");
}

// The count is checked before any entry is read; each picture needs its image at
// imageEntry(picture) and a palette right after, e.g. character picture 15 checks entries 6 and 7.
std::string DatafileProblem(const DATAFILE* data, const PictureSetKind& kind) {
    if (data == nullptr) return "it could not be read";
    const int count = EntryCount(data);
    if (count < kind.entryCount) {
        return "it holds " + std::to_string(count) + " entries, not " +
               std::to_string(kind.entryCount);
    }
    for (int picture = 0; picture < kind.pictureCount; ++picture) {
        const int entry = kind.imageEntry(picture);
        if (!IsPicture(data[entry]))
            return "entry " + std::to_string(entry) + " is not an 8-bit picture";
        if (!IsPalette(data[entry + 1]))
            return "entry " + std::to_string(entry + 1) + " is not a palette";
    }
    return "";
}

// pictures_ has its final size from the start, so Picture and PictureCount work before any build;
// kind_ is a reference, so the kind must outlive the set.
PictureSet::PictureSet(const PictureSetKind& kind)
    : kind_(kind), pictures_(size_t(kind.pictureCount)) {}

PictureSet::~PictureSet() {
    Unload();
}

void PictureSet::LoadData(const std::string& path) {
    // Unloading first means a failed load leaves nothing loaded, not the old file.
    Unload();
    Attempt wanted = TryLoad(path, kind_);
    if (wanted.data != nullptr) {
        datafile_ = wanted.data;
        return;
    }
    Attempt standard = TryLoad(Datafile(kind_.datafile).fileName, kind_);
    if (standard.data == nullptr) {
        // If Fatal returns, datafile_ stays null and a later build makes nothing.
        CurrentLoaderNotices().Fatal(FatalText(kind_, standard.problem));
        return;
    }
    datafile_ = standard.data;
    // The notice names the wanted path and its problem, though the standard file is now in use.
    CurrentLoaderNotices().Missing(kind_.missingTitle, kind_.missingText(path, wanted.problem));
}

void PictureSet::Build() {
    BuildPictures(nullptr);
}

void PictureSet::BuildPictures(const Point* stretchTo) {
    // Old pictures go first, so a build without data leaves every picture empty.
    ReleasePictures();
    if (datafile_ == nullptr) return;
    if (stretchTo != nullptr) {
        cellSize_ = *stretchTo;
    } else {
        const BITMAP* size = Image(kind_.sizeEntry);
        cellSize_ = Point(size->w, size->h);
    }
    for (int n = 0; n < kind_.pictureCount; ++n) {
        const int entry = kind_.imageEntry(n);
        const Palette256 palette = PaletteOf(entry + 1);
        // Only a palette with a transparent colour gives a masked picture.
        const Masking masking = HasTransparentColour(palette) ? Masking::Masked : Masking::Opaque;
        const BITMAP* image = Image(entry);
        if (stretchTo == nullptr) {
            pictures_[size_t(n)].Create(image, palette, masking, Storage::PreferVideo, hueShift_);
            continue;
        }
        // The temporary 8-bit bitmap is destroyed right after Create; if it cannot be made,
        // picture n stays released.
        BITMAP* stretched = create_bitmap_ex(8, stretchTo->x, stretchTo->y);
        if (stretched == nullptr) continue;
        stretch_blit(const_cast<BITMAP*>(image), stretched, 0, 0, image->w, image->h, 0, 0,
                     stretchTo->x, stretchTo->y);
        pictures_[size_t(n)].Create(stretched, palette, masking, Storage::PreferVideo, hueShift_);
        destroy_bitmap(stretched);
    }
}

void PictureSet::ReleasePictures() {
    for (TileBitmap& picture : pictures_) picture.Release();
}

void PictureSet::Unload() {
    ReleasePictures();
    // Without a system driver unload_datafile is skipped, but the pointer is cleared all the same.
    if (datafile_ != nullptr && system_driver != nullptr) unload_datafile(datafile_);
    datafile_ = nullptr;
}

const TileBitmap& PictureSet::Picture(int n) const {
    if (n < 0 || n >= int(pictures_.size())) return kNoPicture;
    return pictures_[size_t(n)];
}

// No checks: only called from BuildPictures after datafile_ is known to be loaded.
const BITMAP* PictureSet::Image(int entry) const {
    return static_cast<const BITMAP*>(datafile_[entry].dat);
}

Palette256 PictureSet::PaletteOf(int entry) const {
    return ToPalette(static_cast<const RGB*>(datafile_[entry].dat));
}
