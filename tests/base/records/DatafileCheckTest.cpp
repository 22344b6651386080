// The game's own check of a datafile, held against the library: what the library writes (under
// passwords of every length, the whole file packed or not, each object packed or not) holds
// together and loads, every cut of it is refused, and contents that don't hold together are
// refused with their fault before the library's loader could see them.

#include "base/records/DatafileCheck.h"

#include <allegro.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/ReplaceFile.h"
#include "platform/RegularFile.h"
#include "support/ScratchFolder.h"

using testing_support::ScratchFolder;

namespace {

// Big-endian numbers and raw bytes, as a datafile's content holds them.
class Content {
  public:
    // Writes the most significant byte first: 0x01020304 gives 01 02 03 04.
    Content& Long(uint32_t v) {
        for (int shift = 24; shift >= 0; shift -= 8) bytes_.push_back(char(v >> shift));
        return *this;
    }
    // Keeps the four characters of the literal and drops its terminator.
    Content& Id(const char (&s)[5]) { return Raw(std::string(s, 4)); }
    // Going through uint16_t gives a negative value its two's complement bytes: -16 becomes FF F0.
    Content& Short(int16_t v) {
        bytes_.push_back(char(uint16_t(v) >> 8));
        bytes_.push_back(char(uint16_t(v)));
        return *this;
    }
    Content& Byte(uint8_t v) { return Raw(std::string(1, char(v))); }
    Content& Raw(const std::string& s) {
        bytes_ += s;
        return *this;
    }
    // An object stored as it is, with a name.
    Content& Object(const char (&kind)[5], const std::string& contents) {
        // A name property is written first: "prop", "NAME", a length of 1, then its one byte.
        Id("prop").Id("NAME").Long(1).Raw("X");
        // The first long counts the bytes that follow and the second gives the loaded size.
        // Writing both as the contents' size stores the object unpacked. packedObject below
        // instead uses a negative second size for packed contents.
        return Id(kind)
            .Long(uint32_t(contents.size()))
            .Long(uint32_t(contents.size()))
            .Raw(contents);
    }
    // The conversion lets a Content go straight into Datafile's vector or be compared with a
    // std::string.
    operator std::string() const { return bytes_; }

  private:
    std::string bytes_;
};

// The pixel bytes must equal width times height times bytes per pixel: 3 x 2 at 8 bits needs 6,
// and at 16 bits 12. The cases with 5 and 13 are therefore a byte short and a byte long.
std::string Picture(int16_t bits, int16_t width, int16_t height, size_t pixelBytes) {
    return Content().Short(bits).Short(width).Short(height).Raw(std::string(pixelBytes, '\x05'));
}
// The sample is 11025 per second. 16-bit samples of length 5 need 10 data bytes, which is why 9 is
// refused.
std::string Sample(int16_t bits, int32_t length, size_t dataBytes) {
    return Content()
        .Short(bits)
        .Short(11025)
        .Long(uint32_t(length))
        .Raw(std::string(dataBytes, 'a'));
}
// The short 96 comes first, then for each track a length and its bytes. Only track 0 holds the
// four-byte end-of-track event, and the others are empty. The check accepts 32 track entries and
// refuses 31 as cut short.
std::string Tune(int tracks) {
    Content c;
    c.Short(96);
    const std::string endOfTrack("\x00\xFF\x2F\x00", 4);
    for (int t = 0; t < tracks; ++t) c.Long(t == 0 ? 4 : 0).Raw(t == 0 ? endOfTrack : "");
    return c;
}
// One range of `count` mono glyphs 3 wide and 2 high, from 'A'.
std::string Font(int16_t form, int32_t first, int32_t last) {
    Content c;
    c.Short(form).Short(1).Byte(1).Long(uint32_t(first)).Long(uint32_t(last));
    // At most 100 glyphs are written. The million-glyph range is therefore cut short, and a range
    // with first above last gets no glyphs at all.
    for (int32_t ch = first; ch <= last && ch - first < 100; ++ch)
        c.Short(3).Short(2).Raw("\xE0\xA0");
    return c;
}
// Contents after a file's magic: "ALL." and the object count, then the objects. Callers prepend a
// plain magic themselves when a whole file is needed.
std::string Datafile(std::vector<std::string> objects) {
    Content c;
    c.Id("ALL.").Long(uint32_t(objects.size()));
    for (const auto& o : objects) c.Raw(o);
    return c;
}
std::string One(const char (&kind)[5], const std::string& contents) {
    return Datafile({Content().Object(kind, contents)});
}
// The innermost DATA object is wrapped `depth` times as a FILE object. substr(4) drops "ALL."
// because a FILE's contents start at its count. Depth 8 is accepted and 9 is refused.
std::string Nested(int depth) {
    std::string inner = Datafile({Content().Object("DATA", "x")}).substr(4);
    for (int d = 0; d < depth; ++d) inner = Datafile({Content().Object("FILE", inner)}).substr(4);
    return "ALL." + inner;
}

// The objects of the sample datafile, each a kind and its contents.
struct SampleObject {
    const char* kind;
    std::string contents;
    // The DAT_ type expected at this index of the loaded array.
    int type;  // what the library's loader gives
};
// One object of every kind the check accepts, plus a font range of one glyph.
std::vector<SampleObject> SampleObjects() {
    return {
        {"BMP ", Picture(8, 3, 2, 6), DAT_BITMAP},
        {"PAL ", std::string(1024, '\x10'), DAT_PALETTE},
        {"SAMP", Sample(-16, 5, 20), DAT_SAMPLE},
        {"MIDI", Tune(32), DAT_MIDI},
        {"FONT", Font(0, 'A', 'C'), DAT_FONT},
        {"FONT", Font(0, 'A', 'A'), DAT_FONT},  // a range of one glyph
        {"FILE", Datafile({Content().Object("DATA", "inner")}).substr(4), DAT_FILE},
        {"DATA", std::string(300, 'z'), DAT_DATA},
    };
}

// Writes an id as one big-endian long, the same bytes Content::Id gives.
void PutId(const char* id, PACKFILE* f) {
    pack_mputl(DAT_ID(id[0], id[1], id[2], id[3]), f);
}

enum class WholeFile { Packed, AsItIs };
enum class Objects { Packed, AsTheyAre };

// The sample datafile as the library's own writer stores it.
std::string WriteWithTheLibrary(const std::string& path, const char* password, WholeFile whole,
                                Objects objects) {
    // The password is global to the library. It is cleared after closing so later pack_fopen calls
    // don't use it.
    packfile_password(password);
    PACKFILE* f =
        pack_fopen(path.c_str(), whole == WholeFile::Packed ? F_WRITE_PACKED : F_WRITE_NOPACK);
    // An empty result marks failure, and the caller asserts on it.
    if (f == nullptr) return "";
    const auto sample = SampleObjects();
    PutId("ALL.", f);
    pack_mputl(long(sample.size()), f);
    for (const auto& o : sample) {
        PutId("prop", f);
        PutId("NAME", f);
        // This name property is four bytes long, unlike the one-byte name Content::Object writes.
        pack_mputl(4, f);
        pack_fwrite("NAME", 4, f);
        PutId(o.kind, f);
        // Each object's contents go in a chunk, packed or not. Closing the chunk writes its sizes
        // and returns the parent file, which must replace f.
        PACKFILE* chunk = pack_fopen_chunk(f, objects == Objects::Packed);
        pack_fwrite(o.contents.data(), long(o.contents.size()), chunk);
        f = pack_fclose_chunk(chunk);
    }
    pack_fclose(f);
    packfile_password(nullptr);
    std::string file;
    ReadWholeFile(path, file, datafile_format::kMaxFileBytes);
    return file;
}

struct Layout {
    const char* password;
    WholeFile whole;
    Objects objects;
};

}  // namespace

TEST(DatafileCheck, WhatTheLibraryWritesHoldsTogetherLoadsAndIsRefusedWhenCut) {
    ScratchFolder dir;
    const std::string path = dir.File("sample.dat");
    // Passwords of no key and of 1, 3, 4, 7 and 12 characters, crossed with packing the whole file
    // and the objects.
    const std::vector<Layout> layouts = {
        {nullptr, WholeFile::AsItIs, Objects::AsTheyAre},
        {nullptr, WholeFile::Packed, Objects::AsTheyAre},
        {"k", WholeFile::AsItIs, Objects::Packed},
        {"abc", WholeFile::Packed, Objects::Packed},
        {"abcd", WholeFile::AsItIs, Objects::AsTheyAre},
        {"abcdefg", WholeFile::Packed, Objects::AsTheyAre},
        {"fomwir71.sys", WholeFile::AsItIs, Objects::Packed},
    };
    for (const Layout& l : layouts) {
        const std::string name = std::string(l.password ? l.password : "(none)") + " " +
                                 (l.whole == WholeFile::Packed ? "packed" : "as it is") + " " +
                                 (l.objects == Objects::Packed ? "packed" : "as they are");
        const std::string file = WriteWithTheLibrary(path, l.password, l.whole, l.objects);
        ASSERT_FALSE(file.empty()) << name;
        // An empty fault means the file holds together.
        EXPECT_EQ(DatafileFault(file, l.password), "") << name;
        DATAFILE* data = LoadCheckedDatafile(path, l.password);
        ASSERT_NE(data, nullptr) << name;
        const auto sample = SampleObjects();
        // The loader returns the objects in file order, with DAT_END in the slot after the last.
        for (size_t n = 0; n < sample.size(); ++n) EXPECT_EQ(data[n].type, sample[n].type) << name;
        EXPECT_EQ(data[sample.size()].type, DAT_END) << name;
        unload_datafile(data);

        // A different password must make the check name a fault and the loader return null.
        EXPECT_NE(DatafileFault(file, "another"), "") << name;
        EXPECT_EQ(LoadCheckedDatafile(path, "another"), nullptr) << name;
        // Every proper prefix, from 0 bytes to one byte short, must be refused.
        for (size_t len = 0; len < file.size(); ++len)
            EXPECT_NE(DatafileFault(file.substr(0, len), l.password), "")
                << name << " cut at " << len;
    }
}

TEST(DatafileCheck, AMissingFileLoadsNothing) {
    ScratchFolder dir;
    EXPECT_EQ(LoadCheckedDatafile(dir.File("none.dat"), nullptr), nullptr);
}

namespace {
struct FaultCase {
    const char* name;
    std::string content;
    const char* fault;  // "" for none; otherwise a part of the fault
};
}  // namespace

TEST(DatafileCheck, ContentsThatDontHoldTogetherAreRefusedWithTheirFault) {
    const std::string packedObject =
        Content().Id("DATA").Long(3).Long(uint32_t(-100)).Byte(0xFF).Raw("ab");  // unpacks to 2
                                                                                 // bytes, not 100
    const std::vector<FaultCase> cases = {
        {"every kind whole", Datafile([] {
             // Each sample object goes through Content::Object. o.kind is a pointer, so it is
             // copied into a five-character array to match Object's parameter.
             std::vector<std::string> all;
             for (const auto& o : SampleObjects()) {
                 const char kind[5] = {o.kind[0], o.kind[1], o.kind[2], o.kind[3], 0};
                 all.push_back(Content().Object(kind, o.contents));
             }
             return all;
         }()),
         ""},
        {"no objects", Datafile({}), ""},
        {"another magic", "ALL!" + Datafile({}).substr(4), "not a datafile"},
        {"more objects than bytes", Content().Id("ALL.").Long(1000), "more objects than bytes"},
        {"a negative count", Content().Id("ALL.").Long(uint32_t(-1)), "more objects than bytes"},
        {"a property cut",
         Content().Id("ALL.").Long(1).Id("prop").Id("NAME").Long(99).Raw("12345678"),
         "property cut short"},
        {"a negative size", Content().Id("ALL.").Long(1).Id("DATA").Long(uint32_t(-4)).Long(0),
         "negative size"},
        {"sizes differ", Content().Id("ALL.").Long(1).Id("DATA").Long(1).Long(2).Raw("x"),
         "sizes differ"},
        {"contents cut", Content().Id("ALL.").Long(1).Id("DATA").Long(9).Long(9).Raw("x"),
         "cut short"},
        {"packed contents short", Datafile({packedObject}), "packed contents of the wrong size"},
        {"bytes after the objects", Datafile({}) + "x", "bytes after the last object"},
        {"a picture a byte short", One("BMP ", Picture(8, 3, 2, 5)), "picture of the wrong size"},
        {"a picture a byte long", One("BMP ", Picture(16, 3, 2, 13)), "picture of the wrong size"},
        {"a picture of depth 7", One("BMP ", Picture(7, 3, 2, 6)), "unknown colour depth"},
        {"a picture without width", One("BMP ", Picture(8, 0, 2, 0)), "without pixels"},
        {"a picture without height", One("BMP ", Picture(8, 3, 0, 0)), "without pixels"},
        {"a picture's header cut", One("BMP ", std::string("\x00\x08\x00", 3)), "cut short"},
        {"a palette of 768", One("PAL ", std::string(768, '\0')), "palette of the wrong size"},
        {"a sample a byte short", One("SAMP", Sample(16, 5, 9)), "sample of the wrong size"},
        {"a sample of 12 bits", One("SAMP", Sample(12, 5, 10)), "a sample of an unknown kind"},
        {"a tune of 31 tracks", One("MIDI", Tune(31)), "tune cut short"},
        {"a font of the old form", One("FONT", Font(8, 'A', 'A')), "old form"},
        {"a font range backwards", One("FONT", Font(0, 'C', 'A')), "backwards"},
        {"a font range of one glyph", One("FONT", Font(0, 'A', 'A')), ""},
        {"a font range of none", One("FONT", Font(0, 'B', 'A')), "backwards"},
        {"a font of a million glyphs", One("FONT", Font(0, 0, 1000000)), "font cut short"},
        {"a run-length sprite", One("RLE ", "abc"), "kind the game doesn't load"},
        {"nested eight deep", Nested(8), ""},
        {"nested nine deep", Nested(9), "nested too deep"},
    };
    for (const FaultCase& c : cases) {
        // The content here starts after the magic. A non-empty expected fault only has to appear
        // somewhere in the returned text.
        const std::string_view fault = DatafileContentFault(c.content);
        if (std::string(c.fault).empty())
            EXPECT_EQ(fault, "") << c.name;
        else
            EXPECT_NE(fault.find(c.fault), std::string::npos) << c.name << ": " << fault;
        // The same content behind the plain magic is the file the library would read.
        EXPECT_EQ(DatafileFault("slh." + c.content, nullptr), fault) << c.name;
    }
}
