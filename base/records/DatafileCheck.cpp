/*
 * Checks a library datafile in memory before the library's loader sees it. DatafileFault removes
 * the file's layers through DatafileContent (magic check, password cipher, optional whole-file
 * unpacking) and passes the result to DatafileContentFault, which walks it with a bounds-checked
 * Reader. ObjectList reads a count and calls Object for each entry. Object skips properties,
 * checks sizes, unpacks packed objects and dispatches through kKindRules to a checker for each
 * kind, and NestedDatafile recurses into ObjectList with a depth counter. Each checker returns a
 * static text on the first fault, which ends the walk, and LoadCheckedDatafile runs the whole
 * check on the file's bytes before the library loads it.
 */
#include "base/records/DatafileCheck.h"

#include <allegro.h>

#include <array>
#include <cstring>
#include <optional>
#include <utility>

#include "base/records/SlidingWindow.h"
#include "platform/RegularFile.h"

using namespace datafile_format;

namespace {

// Packs four characters big-endian, with the first character in the top byte, the same order
// Reader::Long reads a kind from the file; the literal's trailing null is ignored.
constexpr uint32_t Id(const char (&s)[5]) {
    return uint32_t(uint8_t(s[0])) << 24 | uint32_t(uint8_t(s[1])) << 16 |
           uint32_t(uint8_t(s[2])) << 8 | uint32_t(uint8_t(s[3]));
}

// The content as a sequence of big-endian numbers and runs of bytes; every read fails rather
// than run past the end.
class Reader {
  public:
    explicit Reader(std::string_view bytes) : bytes_(bytes) {}

    size_t Left() const { return bytes_.size() - at_; }
    size_t At() const { return at_; }
    bool Done() const { return at_ == bytes_.size(); }

    // Reads `width` bytes, most significant first. A two-byte value is sign-extended, so bytes FF
    // FE give -2, and a four-byte one is reinterpreted, so FF FF FF FF gives -1. A short read
    // leaves the position where it was, so every later read of the same or a larger width fails
    // too.
    std::optional<int32_t> Int(size_t width) {
        if (Left() < width) return std::nullopt;
        uint32_t value = 0;
        for (size_t k = 0; k < width; ++k) value = value << 8 | uint8_t(bytes_[at_ + k]);
        at_ += width;
        if (width == 2) return int32_t(int16_t(uint16_t(value)));
        return int32_t(value);
    }
    std::optional<int32_t> Byte() { return Int(1); }
    std::optional<int32_t> Short() { return Int(2); }
    std::optional<int32_t> Long() { return Int(4); }
    // The next four bytes as a number, without moving on.
    std::optional<uint32_t> PeekLong() const {
        // Reads through a copy so the real position stays put; with fewer than four bytes left it
        // gives nullopt, which compares unequal to any id.
        Reader copy = *this;
        const auto value = copy.Long();
        return value ? std::optional<uint32_t>(uint32_t(*value)) : std::nullopt;
    }
    std::optional<std::string_view> Bytes(uint64_t count) {
        // The count is compared as uint64_t before the cast to size_t, so a count beyond the
        // remaining bytes fails instead of being truncated.
        if (count > Left()) return std::nullopt;
        const std::string_view run = bytes_.substr(at_, size_t(count));
        at_ += size_t(count);
        return run;
    }

  private:
    std::string_view bytes_;
    size_t at_ = 0;
};

using Fault = const char*;  // nullptr when nothing is wrong
constexpr Fault kCut = "cut short";

// Declared ahead because ObjectList reaches NestedDatafile through Object and Contents, and
// NestedDatafile calls ObjectList.
Fault ObjectList(Reader& r, int depth);

// ---- the contents of the kinds the loader builds; each must fill its object exactly ----

Fault NestedDatafile(Reader& r, int depth) {
    // A FILE object in the top list arrives with depth 0, and its list is walked at depth 1. A
    // FILE inside a list at depth 8 is refused, so at most eight levels sit below the top list and
    // the recursion stays bounded.
    if (depth >= kMaxNesting) return "datafiles nested too deep";
    const Fault fault = ObjectList(r, depth + 1);
    // The reader covers only this object's bytes, so bytes left after the list mean the stated
    // count was too small.
    return fault == nullptr && !r.Done() ? "a nested datafile has bytes after its objects" : fault;
}

Fault Picture(Reader& r, int) {
    const auto bits = r.Short();
    const auto width = r.Short();
    const auto height = r.Short();
    // The three reads run in order, and a failed read doesn't advance, so if height was read then
    // bits and width were read too.
    if (!height) return kCut;
    // Bytes per pixel by colour depth; 32-bit pictures are stored as 24-bit ones.
    uint64_t bytes = 0;
    switch (*bits) {
        case 8:
            bytes = 1;
            break;
        case 15:
        case 16:
            bytes = 2;
            break;
        case 24:
        case 32:
            bytes = 3;
            break;
        default:
            return "a picture of an unknown colour depth";
    }
    if (*width <= 0 || *height <= 0) return "a picture without pixels";
    // The rest of the object must be exactly the pixel data: a 16-bit picture of 10 by 4 needs
    // 10*4*2 = 80 bytes. The product is taken in uint64_t, so even 32767*32767*3 can't overflow.
    return r.Left() == uint64_t(*width) * uint64_t(*height) * bytes ? nullptr
                                                                    : "a picture of the wrong size";
}

Fault Palette(Reader& r, int) {
    // No header is read: the contents must be exactly 256 entries of four bytes, which is 1024
    // bytes.
    return r.Left() == 256 * 4 ? nullptr : "a palette of the wrong size";
}

Fault Sample(Reader& r, int) {
    const auto bits = r.Short();
    r.Short();  // the frequency: any
    const auto length = r.Long();
    // As in Picture, a successful last read proves the two before it succeeded.
    if (!length) return kCut;
    if (*bits != 8 && *bits != 16 && *bits != -8 && *bits != -16)
        return "a sample of an unknown kind";
    if (*length < 0) return "a sample of negative length";
    // A negative bit count marks two channels: -16 with a length of 100 needs 100*2*16/8 = 400
    // bytes.
    const uint64_t channels = *bits < 0 ? 2 : 1;
    const uint64_t bytes = uint64_t(*length) * channels * uint64_t(*bits < 0 ? -*bits : *bits) / 8;
    return r.Left() == bytes ? nullptr : "a sample of the wrong size";
}

Fault Tune(Reader& r, int) {
    // The first short is accepted with any value; exactly 32 tracks follow, each a four-byte
    // length and then that many bytes.
    if (!r.Short()) return kCut;
    for (int track = 0; track < 32; ++track) {
        const auto length = r.Long();
        if (!length || *length < 0 || !r.Bytes(uint64_t(*length))) return "a tune cut short";
    }
    return r.Done() ? nullptr : "a tune with bytes after its tracks";
}

Fault FontRange(Reader& r) {
    const auto mono = r.Byte();
    const auto first = r.Long();
    const auto last = r.Long();
    if (!last) return kCut;
    // 1: glyphs of one bit a pixel, rows padded to whole bytes; 0: a byte a pixel.
    if (*mono != 0 && *mono != 1) return "a font range of unknown form";
    if (*first < 0 || *last < *first) return "a font range backwards";
    // Each glyph states its width and height at least.
    if ((uint64_t(*last) - uint64_t(*first) + 1) * 4 > r.Left()) return "a font cut short";
    for (int32_t c = *first; c <= *last; ++c) {
        const auto width = r.Short();
        const auto height = r.Short();
        if (!height || *width < 0 || *height < 0) return "a glyph cut short or of negative size";
        // Rows in the one-bit form round up to whole bytes: a glyph 10 wide takes 2 bytes a row,
        // so at 10 by 12 it needs 24 bytes, against 120 in the byte-a-pixel form.
        const uint64_t row = *mono == 1 ? (uint64_t(*width) + 7) / 8 : uint64_t(*width);
        if (!r.Bytes(row * uint64_t(*height))) return "a glyph cut short";
    }
    return nullptr;
}

Fault Font(Reader& r, int) {
    const auto form = r.Short();
    const auto ranges = r.Short();
    if (!ranges) return kCut;
    if (*form != 0) return "a font of an old form";
    if (*ranges <= 0) return "a font without characters";
    // The ranges follow one another with no separator, and each FontRange call reads on from where
    // the last one stopped.
    for (int n = 0; n < *ranges; ++n)
        if (const Fault fault = FontRange(r)) return fault;
    return r.Done() ? nullptr : "a font with bytes after its glyphs";
}

Fault Refused(Reader&, int) {
    return "an object of a kind the game doesn't load";
}

struct KindRule {
    uint32_t id;
    Fault (*check)(Reader& r, int depth);
};
// Every other kind is plain bytes to the loader.
constexpr std::array<KindRule, 11> kKindRules = {{
    {Id("FILE"), NestedDatafile},
    {Id("BMP "), Picture},
    {Id("PAL "), Palette},
    {Id("FONT"), Font},
    {Id("SAMP"), Sample},
    {Id("MIDI"), Tune},
    {Id("RLE "), Refused},
    {Id("CMP "), Refused},
    {Id("XCMP"), Refused},
    {Id("FLIC"), Refused},
    {Id("PAT "), Refused},
}};

// A linear search of the 11 rules; a kind not in the table is accepted without looking at its
// bytes. Each checker gets a Reader over only this object's bytes, so Left and Done there refer to
// the object alone.
Fault Contents(uint32_t kind, std::string_view bytes, int depth) {
    Reader r(bytes);
    for (const KindRule& rule : kKindRules)
        if (rule.id == kind) return rule.check(r, depth);
    return nullptr;
}

// ---- objects ----

Fault Properties(Reader& r) {
    // Properties come before the object's kind, each starting with the word "prop". PeekLong lets
    // the loop stop at the first word that isn't, and that word is then read as the kind.
    while (r.PeekLong() == Id("prop")) {
        r.Long();  // "prop"
        r.Long();  // the property's kind
        const auto size = r.Long();
        // A negative size is refused before the cast, so it can't become a huge uint64_t count.
        if (!size || *size < 0 || !r.Bytes(uint64_t(*size))) return "a property cut short";
    }
    return nullptr;
}

// An object's contents: stored as they are (the unpacked size equal to the stored one) or
// packed (the unpacked size negated), in which case they must unpack to exactly that size.
Fault Object(Reader& r, int depth) {
    if (const Fault fault = Properties(r)) return fault;
    const auto kind = r.Long();
    const auto stored = r.Long();
    const auto unpacked = r.Long();
    // Only the last of the three reads is tested, for the same reason as in Picture.
    if (!unpacked) return kCut;
    if (*stored < 0) return "a negative size";
    const auto bytes = r.Bytes(uint64_t(*stored));
    if (!bytes) return kCut;
    if (*unpacked >= 0) {
        if (*unpacked != *stored) return "stored and unpacked sizes differ";
        return Contents(uint32_t(*kind), *bytes, depth);
    }
    // The negation is done in int64_t, so an unpacked value of INT32_MIN becomes 2147483648
    // without overflow; that is above kMaxContentBytes and is refused below before anything is
    // unpacked.
    const uint64_t size = uint64_t(-int64_t(*unpacked));
    std::string plain;
    // The size is passed as the unpacking limit, and the output length is compared afterwards too,
    // so a stream that stops early fails as well as one that runs long.
    if (size > kMaxContentBytes || !UnpackSlidingWindow(*bytes, plain, uint32_t(size)) ||
        plain.size() != size)
        return "packed contents of the wrong size";
    return Contents(uint32_t(*kind), plain, depth);
}

Fault ObjectList(Reader& r, int depth) {
    const auto count = r.Long();
    if (!count) return kCut;
    // Each object states at least its kind and two sizes.
    if (*count < 0 || uint64_t(*count) * 12 > r.Left()) return "more objects than bytes";
    for (int32_t n = 0; n < *count; ++n)
        if (const Fault fault = Object(r, depth)) return fault;
    return nullptr;
}

uint32_t BigEndian32(std::string_view bytes) {
    Reader r(bytes);
    // The read is dereferenced without a check; DatafileContent calls this only after making sure
    // the file has at least four bytes.
    return uint32_t(*r.Long());
}

}  // namespace

uint32_t datafile_format::PasswordMask(const char* password) {
    // nullptr and the empty string both give 0, so the stated magic is then compared unmasked.
    if (password == nullptr || *password == '\0') return 0;
    uint32_t mask = 0;
    for (size_t i = 0; password[i] != '\0'; ++i)
        mask ^= uint32_t(uint8_t(password[i])) << ((i & 3) * 8);
    return mask ^ 42;
}

std::string_view DatafileContentFault(std::string_view content) {
    Reader r(content);
    const auto magic = r.Long();
    if (!magic) return kCut;
    if (uint32_t(*magic) != kDatafileMagic) return "not a datafile";
    const Fault fault = ObjectList(r, 0);
    if (fault != nullptr) return fault;
    // The empty string stands for no fault, and callers test it with empty().
    return r.Done() ? "" : "bytes after the last object";
}

std::vector<size_t> DatafileObjectEnds(std::string_view content) {
    // The content is fully checked first, so the second walk below can dereference its reads and
    // ignore what Object returns.
    if (!DatafileContentFault(content).empty()) return {};
    Reader r(content);
    r.Long();
    const int32_t count = *r.Long();
    std::vector<size_t> ends;
    for (int32_t n = 0; n < count; ++n) {
        (void)Object(r, 0);
        // At() after each object is where the next one begins, counted from the content's start
        // with the magic included.
        ends.push_back(r.At());
    }
    return ends;
}

bool DatafileContent(std::string_view file, const char* password, std::string& content) {
    content.clear();
    if (file.size() < 4) return false;
    // The first four bytes, unmasked with the password's value, must give one of the two magics;
    // these bytes are not crossed with the password's bytes.
    const uint32_t magic = BigEndian32(file) ^ PasswordMask(password);
    if (magic != kPackedMagic && magic != kPlainMagic) return false;
    // Every byte after the magic is crossed with the password's bytes, counted from the file's
    // start.
    std::string body(file.substr(4));
    const size_t length = password != nullptr ? std::strlen(password) : 0;
    if (length > 0) {
        char* const bytes = body.data();
        // The position in the password follows the byte's offset in the whole file, and the body
        // starts at offset 4: with a three-character password, the first body byte uses
        // password[1].
        size_t k = 4 % length;
        for (size_t i = 0; i < body.size(); ++i) {
            bytes[i] = char(bytes[i] ^ password[k]);
            if (++k == length) k = 0;
        }
    }
    if (magic == kPlainMagic) {
        content = std::move(body);
        return true;
    }
    // Only a packed body is bounded here, by kMaxContentBytes; a plain body is taken whole.
    return UnpackSlidingWindow(body, content, kMaxContentBytes);
}

std::string_view DatafileFault(std::string_view file, const char* password) {
    // The short-file check is repeated here so that such a file reports "cut short" instead of the
    // not-a-datafile text.
    if (file.size() < 4) return kCut;
    std::string content;
    if (!DatafileContent(file, password, content))
        return "not a datafile of the library (or under another password), or packed too large";
    return DatafileContentFault(content);
}

bool DatafileHoldsTogether(const std::string& path, const char* password) {
    std::string file;
    // The read is bounded by kMaxFileBytes, the largest a datafile can be, so an oversized file is
    // refused before its content is walked.
    return ReadWholeFile(path, file, kMaxFileBytes) && DatafileFault(file, password).empty();
}

DATAFILE* LoadCheckedDatafile(const std::string& path, const char* password) {
    if (!DatafileHoldsTogether(path, password)) return nullptr;
    // The library's password is global state. It is set only for this load and reset to none right
    // after, whether or not load_datafile returns nullptr.
    packfile_password(password);
    DATAFILE* data = load_datafile(path.c_str());
    packfile_password(nullptr);
    return data;
}
