/*
 * Builds one password-protected datafile from entries numbered from zero. Each Add method writes
 * its entry's source file into the scratch folder, under a name that starts with the zero-padded
 * entry number, and records the file's type and path through Put. Write failures and duplicate
 * entries are stored as the first error instead of being returned, so all Add calls can run before
 * Write reports anything. Write checks that the entries are exactly 0 to count - 1. It then runs
 * the tool once per type, all appending to one temporary file, zeroes the palette filler bytes,
 * and moves the result into the game folder only if its bytes changed.
 */
#include "data/DatafileBuilder.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "data/Wav.h"

namespace {
// The caller must make sure at + 4 is within the string; bytes 00 00 01 02 give 258.
uint32_t BigEndian(const std::string& b, size_t at) {
    return uint32_t(uint8_t(b[at])) << 24 | uint32_t(uint8_t(b[at + 1])) << 16 |
           uint32_t(uint8_t(b[at + 2])) << 8 | uint32_t(uint8_t(b[at + 3]));
}

// The datafile tool writes every palette entry as red, green, blue and a fourth byte that it never
// sets, so palettes would differ from build to build. The file is the library's uncompressed
// datafile, XOR-ed with the password after its four-byte magic: decode it, clear the fourth byte
// of every palette entry and encode it again.
bool ClearPaletteFillers(const std::string& path, const std::string& password, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    in.close();
    // XOR undoes itself, so the same lambda decodes and then re-encodes. Each byte is keyed by its
    // absolute offset: with a three-letter password, offset 4 uses password[1]. An empty password
    // leaves the bytes as they are.
    auto code = [&] {
        for (size_t i = 4; i < bytes.size() && !password.empty(); ++i)
            bytes[i] = char(bytes[i] ^ password[i % password.size()]);
    };
    code();
    // Set in advance so that every early false return carries this message; it is cleared only on
    // success.
    error = path + ": not an uncompressed datafile";
    // After the magic, the decoded file holds "ALL." at offset 4, the object count at 8, and the
    // first object at 12.
    if (bytes.size() < 12 || bytes.compare(4, 4, "ALL.") != 0) return false;
    size_t at = 12;
    // Each object may begin with "prop" records, each a 12-byte header plus the length stored at
    // offset 8. The object itself follows: its type, then two sizes that must be equal, otherwise
    // it is rejected.
    for (uint32_t n = BigEndian(bytes, 8); n > 0; --n) {
        while (at + 12 <= bytes.size() && bytes.compare(at, 4, "prop") == 0)
            at += 12 + BigEndian(bytes, at + 8);
        if (at + 12 > bytes.size()) return false;
        bool palette = bytes.compare(at, 4, "PAL ") == 0;
        uint32_t size = BigEndian(bytes, at + 4);
        // A PAL object of size 1024 at offset 100 has its data at 112 to 1135, so the bytes
        // cleared are 115, 119 and so on up to 1135.
        if (size != BigEndian(bytes, at + 8) || at + 12 + size > bytes.size()) return false;
        if (palette)
            for (size_t k = 3; k < size; k += 4) bytes[at + 12 + k] = 0;
        at += 12 + size;
    }
    code();
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), std::streamsize(bytes.size()));
    if (!out) return false;
    error.clear();
    return true;
}
}  // namespace

DatafileBuilder::DatafileBuilder(const WriterContext& context, std::string relativePath,
                                 std::string password)
    : context_(context), relativePath_(std::move(relativePath)), password_(std::move(password)) {}

// Entry 7 with "img.bmp" becomes e007_img.bmp. Name order matches entry order only from 0 to 999,
// because "e1000_" sorts before "e100_".
std::string DatafileBuilder::SourceName(int entry, const std::string& suffix) const {
    char name[32];
    std::snprintf(name, sizeof name, "e%03d_%s", entry, suffix.c_str());
    return context_.SourcePath(name);
}

// Only the first message is kept, so the error Write reports is the earliest problem.
void DatafileBuilder::Fail(const std::string& message) {
    if (firstError_.empty()) firstError_ = message;
}

void DatafileBuilder::Put(int entry, Source source) {
    // A duplicate is recorded as an error, yet the newer source still replaces the older one.
    if (sources_.count(entry)) Fail(relativePath_ + ": entry " + std::to_string(entry) + " twice");
    sources_[entry] = std::move(source);
}

void DatafileBuilder::AddPicture(int entry, const IndexedImage& image, int paletteEntry) {
    // One picture takes up two entries, the image and its palette, so the next free entry is
    // usually entry + 2.
    if (paletteEntry < 0) paletteEntry = entry + 1;
    // The image and its palette come from two files of different names: the tool names objects
    // after their files, and a second object of the same name would replace the first.
    std::string img = SourceName(entry, "img.bmp"), pal = SourceName(paletteEntry, "pal.bmp");
    if (!SaveIndexedBmp(img, image)) Fail("cannot write " + img);
    // A 1 x 1 copy carries the same palette, and the tool reads the PAL object from it.
    IndexedImage swatch = image;
    swatch.width = swatch.height = 1;
    swatch.pixels.assign(1, 0);
    if (!SaveIndexedBmp(pal, swatch)) Fail("cannot write " + pal);
    Put(entry, {"BMP", img});
    Put(paletteEntry, {"PAL", pal});
}

void DatafileBuilder::AddTrueColourPicture(int entry, const Canvas& canvas) {
    std::string img = SourceName(entry, "rgb.bmp");
    if (!SaveTrueColourBmp(img, canvas)) Fail("cannot write " + img);
    Put(entry, {"BMP16", img});
}

void DatafileBuilder::AddFontGrid(int entry, const IndexedImage& grid) {
    std::string file = SourceName(entry, "font.bmp");
    if (!SaveIndexedBmp(file, grid)) Fail("cannot write " + file);
    Put(entry, {"FONT", file});
}

void DatafileBuilder::AddSample(int entry, const std::vector<int16_t>& samples, int rate) {
    std::string file = SourceName(entry, "snd.wav");
    if (!SaveWav(file, samples, rate)) Fail("cannot write " + file);
    // An empty type leaves the tool to pick the object type from the file's extension.
    Put(entry, {"", file});
}

void DatafileBuilder::AddMidi(int entry, const std::vector<uint8_t>& smf) {
    std::string file = SourceName(entry, "tune.mid");
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(smf.data()), std::streamsize(smf.size()));
    if (!out) Fail("cannot write " + file);
    Put(entry, {"", file});
}

void DatafileBuilder::AddData(int entry, const std::string& bytes) {
    std::string file = SourceName(entry, "data.txt");
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << bytes;
    if (!out) Fail("cannot write " + file);
    Put(entry, {"DATA", file});
}

// Any failed Add stops Write before the tool runs. Entries {0, 1, 3} with count 3 report entry 2
// as missing. Entries {0, 1, 2, 5} pass the loop, but a size of 4 against a count of 3 reports
// entries beyond 2.
bool DatafileBuilder::Write(int count, std::string& error) {
    if (!firstError_.empty()) {
        error = firstError_;
        return false;
    }
    for (int i = 0; i < count; ++i) {
        if (!sources_.count(i)) {
            error = relativePath_ + ": entry " + std::to_string(i) + " is missing";
            return false;
        }
    }
    if (int(sources_.size()) != count) {
        error = relativePath_ + ": entries beyond " + std::to_string(count - 1);
        return false;
    }
    std::string temp = context_.SourcePath("out.dat");
    std::error_code ec;
    // Every run appends with -a, so an out.dat left from an earlier build would keep its objects.
    std::filesystem::remove(temp, ec);
    // One run of the tool per object type, in a fixed order; every run re-sorts by name.
    const char* types[] = {"BMP", "BMP16", "PAL", "FONT", "DATA", ""};
    for (const char* type : types) {
        std::vector<std::string> argv = {context_.Settings().datTool, "-007", password_, "-s1",
                                         "-c0"};
        if (std::string(type) == "BMP") argv.insert(argv.end(), {"-bpp", "8", "-t", "BMP"});
        if (std::string(type) == "BMP16") argv.insert(argv.end(), {"-bpp", "16", "-t", "BMP"});
        if (std::string(type) == "PAL") argv.insert(argv.end(), {"-t", "PAL"});
        if (std::string(type) == "FONT") argv.insert(argv.end(), {"-t", "FONT"});
        if (std::string(type) == "DATA") argv.insert(argv.end(), {"-t", "DATA"});
        argv.insert(argv.end(), {"-a", temp});
        size_t fixed = argv.size();
        // sources_ is an ordered map, so each run lists its files in entry order.
        for (const auto& [entry, source] : sources_)
            if (source.type == type) argv.push_back(source.file);
        // A type with no files is skipped, so the tool is never run without inputs.
        if (argv.size() == fixed) continue;
        if (!context_.Run(argv, error)) return false;
    }
    if (!ClearPaletteFillers(temp, password_, error)) return false;
    std::string target = context_.GamePath(relativePath_);
    // The result is ignored here; a missing folder shows up as a failed rename in
    // ReplaceIfChanged.
    MakeDirectories(std::filesystem::path(target).parent_path().string());
    return ReplaceIfChanged(temp, target, error);
}
