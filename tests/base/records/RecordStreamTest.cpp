/*
 * Tests of the record format, read and written through one Fields template per record that both
 * LoadRecord and SaveRecord walk in order. A record is stored as its tag with the bytes reversed,
 * a 16-bit version, then its fields in order. A list is a count followed by whole nested records.
 * Since(n) gates the fields after it on the stored version. The tests check exact bytes, headers
 * that are refused, truncation anywhere, counts checked against the bytes left, one memory budget
 * per LoadReport shared by all lists, and limits on string length.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <vector>

#include "base/records/MemoryStream.h"
#include "base/records/RecordFields.h"
#include "base/records/Storable.h"
#include "support/Bytes.h"

using testing_support::Bytes;
using testing_support::LoadFromBytes;
using testing_support::SaveToBytes;

namespace {

// A small record with one field that version 1 added and a nested list.
struct Item final : Storable {
    static constexpr uint32_t kTag = MakeTag("Item");
    static constexpr int16_t kVersion = 0;
    int32_t value = 0;
    template <class F>
    void Fields(F& f) {
        f.I32(value);
    }
    bool Load(std::istream& in) override { return LoadRecord(*this, in); }
    bool Save(std::ostream& out) const override { return SaveRecord(*this, out); }
};

struct Sample final : Storable {
    static constexpr uint32_t kTag = MakeTag("RAuC");
    static constexpr int16_t kVersion = 1;
    int32_t number = 7;
    std::string name = "keep";
    uint8_t flag = 0;
    std::vector<Item> items;
    template <class F>
    void Fields(F& f) {
        // Since(1) comes after List, so flag is the last field written and is read only from
        // version 1 onward. A version-0 record stops after the list and leaves flag as it was.
        f.I32(number).Str(name).List(items).Since(1).U8(flag);
    }
    bool Load(std::istream& in) override { return LoadRecord(*this, in); }
    bool Save(std::ostream& out) const override { return SaveRecord(*this, out); }
};

}  // namespace

TEST(RecordStream, TagIsStoredReversed) {
    std::ostringstream out;
    ASSERT_TRUE(WriteRaw32(out, MakeTag("RAuC")));
    // MakeTag("RAuC") comes out on the stream as "CuAR", the tag's characters in reverse order.
    EXPECT_EQ(out.str(), "CuAR");
}

TEST(RecordStream, GoldenBytesOfANestedRecord) {
    Sample s;
    s.number = -2;
    s.name = "ab";
    s.flag = 1;
    s.items.resize(1);
    s.items[0].value = 0x01020304;
    // The nested Item is stored as a full record, with its own tag and version 0, right after the
    // count of 1. Sample's flag follows the whole list because of where Since(1) sits.
    const std::string expected = Bytes()
                                     .Tag("RAuC")
                                     .I16(1)
                                     .I32(-2)
                                     .Str("ab")
                                     .I32(1)
                                     .Tag("Item")
                                     .I16(0)
                                     .I32(0x01020304)
                                     .U8(1);
    EXPECT_EQ(SaveToBytes(s), expected);
    Sample back;
    ASSERT_TRUE(LoadFromBytes(back, expected));
    EXPECT_EQ(back.number, -2);
    EXPECT_EQ(back.name, "ab");
    EXPECT_EQ(back.flag, 1);
    ASSERT_EQ(back.items.size(), 1u);
    EXPECT_EQ(back.items[0].value, 0x01020304);
}

TEST(RecordStream, HeaderCases) {
    struct Case {
        const char* what;
        std::string bytes;
        bool ok;
        int32_t number;  // after the load; 7 means untouched
    };
    // Only the version-0 case changes number (to 5). The version -1 case succeeds yet reads
    // nothing, and every refused or truncated case leaves number at 7. In the last case the two
    // bytes after the version can't fill the I32, so number stays 7.
    const Case cases[] = {
        {"negative version reads nothing", Bytes().Tag("RAuC").I16(-1).I32(99), true, 7},
        {"too new a version is refused", Bytes().Tag("RAuC").I16(2).I32(99), false, 7},
        {"wrong tag is refused", Bytes().Tag("RAuD").I16(0).I32(99), false, 7},
        {"tag in the wrong byte order is refused", Bytes().Raw("RAuC").I16(0).I32(99), false, 7},
        {"older version leaves later fields", Bytes().Tag("RAuC").I16(0).I32(5).Str("").I32(0),
         true, 5},
        {"truncated header", Bytes().Tag("RAuC").U8(0), false, 7},
        {"truncated field", Bytes().Tag("RAuC").I16(0).U8(1).U8(2), false, 7},
    };
    for (const auto& c : cases) {
        Sample s;
        // No case loads flag, so 9 shows that neither a skipped Since field nor a failed load
        // writes to it.
        s.flag = 9;
        EXPECT_EQ(LoadFromBytes(s, c.bytes), c.ok) << c.what;
        EXPECT_EQ(s.number, c.number) << c.what;
        EXPECT_EQ(s.flag, 9) << c.what;
    }
}

TEST(RecordStream, EmptyStringIsOneZeroByte) {
    std::ostringstream out;
    ASSERT_TRUE(WriteCString(out, ""));
    EXPECT_EQ(out.str(), std::string(1, '\0'));
    std::istringstream in(out.str());
    std::string s = "x";
    ASSERT_TRUE(ReadCString(in, s));
    EXPECT_EQ(s, "");
}

TEST(RecordStream, HighBytesInStringsSurvive) {
    const std::string text = "\xff\x80 caf\xe9";
    std::ostringstream out;
    ASSERT_TRUE(WriteCString(out, text));
    std::istringstream in(out.str());
    std::string back;
    ASSERT_TRUE(ReadCString(in, back));
    EXPECT_EQ(back, text);
}

TEST(RecordStream, ZeroCountEmptiesAList) {
    Sample s;
    // Three stale items show that a stored count of 0 clears the list rather than leaving it
    // alone.
    s.items.resize(3);
    ASSERT_TRUE(LoadFromBytes(s, Bytes().Tag("RAuC").I16(1).I32(1).Str("n").I32(0).U8(0)));
    EXPECT_TRUE(s.items.empty());
}

TEST(RecordStream, ListCountsBeyondTheStreamAreRefused) {
    // A count of two billion elements in a 20-byte file must not allocate anything.
    for (int32_t count : {0x7fffffff, -1, 3}) {
        Sample s;
        const std::string bytes =
            Bytes().Tag("RAuC").I16(1).I32(1).Str("n").I32(count).Tag("Item").I16(0).I32(1);
        EXPECT_FALSE(LoadFromBytes(s, bytes)) << count;
    }
}

TEST(RecordStream, EveryPrefixOfARecordFailsCleanly) {
    Sample s;
    s.items.resize(2);
    const std::string full = SaveToBytes(s);
    // n runs up to one short of the full size, so only strict prefixes are tried, including the
    // empty one.
    for (size_t n = 0; n < full.size(); ++n) {
        Sample back;
        EXPECT_FALSE(LoadFromBytes(back, full.substr(0, n))) << n;
    }
}

TEST(RecordStream, WriteFailureIsReported) {
    std::ostringstream out;
    // With badbit set beforehand, the first write fails and Save must report it.
    out.setstate(std::ios::badbit);
    Sample s;
    EXPECT_FALSE(s.Save(out));
}

// Records read from memory know how much is left, so a count the bytes can't hold is refused
// there as it is in a file.
TEST(RecordStream, AMemoryStreamTellsWhatIsLeft) {
    const std::string bytes = "0123456789";
    MemoryStream in(bytes);
    EXPECT_EQ(BytesRemaining(in), 10u);
    char c = 0;
    // Three reads take '0', '1' and '2', leaving 7 of the 10 bytes.
    in.get(c).get(c).get(c);
    EXPECT_EQ(BytesRemaining(in), 7u);
    EXPECT_TRUE(in.get(c) && c == '3') << "the position stays where it was";
    // Reading these four bytes leaves nothing in the stream, so a count of two can't be met.
    const std::string count = std::string("\x02\0\0\0", 4);  // two elements, no room for them
    MemoryStream list(count);
    uint32_t n = 0;
    EXPECT_FALSE(ReadListCount(list, n));
}

// A load with a report has one memory budget for all its lists together: lists that each fit
// the stream still fail once they add up to more, and the report says so.
TEST(RecordStream, ALoadsListsShareOneMemoryBudget) {
    Sample s;
    s.items.resize(40000);
    const std::string bytes = SaveToBytes(s);
    // Both loads charge one LoadReport. Two lists of 40000 Items need 2 * oneList, so a budget one
    // byte short still fails and exactly 2 * oneList passes.
    const uint64_t oneList = 40000 * sizeof(Item);
    const struct {
        uint64_t budget;
        bool loads;
    } cases[] = {{oneList, false}, {2 * oneList - 1, false}, {2 * oneList, true}};
    for (const auto& c : cases) {
        // The record appears twice, so that first and second each read their own copy.
        std::istringstream in(bytes + bytes, std::ios::binary);
        LoadReport report(in, c.budget);
        Sample first, second;
        const bool loaded = first.Load(in) && second.Load(in);
        EXPECT_EQ(loaded, c.loads) << c.budget;
        // The memory message must appear exactly when the pair fails to load.
        const bool said = report.Problem().find("MiB of records in memory") != std::string::npos;
        EXPECT_EQ(said, !loaded) << c.budget;
    }
}

// Strings stop at their limit: a stored text of the limit loads, one byte more fails and says
// which limit.
TEST(RecordStream, TextsAndNamesHaveLimits) {
    // 999 is the most a name may hold; 1000 fails and names that limit.
    for (size_t length : {size_t(999), size_t(1000)}) {
        std::istringstream in(Bytes().Str(std::string(length, 'n')).str(), std::ios::binary);
        LoadReport report(in);
        std::string name;
        FieldReader f(in, 0);
        f.Name(name);
        EXPECT_EQ(f.Ok(), length == 999) << length;
        EXPECT_EQ(report.Problem(), length == 999 ? "" : "a text longer than 999 characters");
    }
    std::string text;
    // A text of 65536 characters is refused by Str.
    std::istringstream in(Bytes().Str(std::string(65536, 't')).str(), std::ios::binary);
    FieldReader f(in, 0);
    EXPECT_FALSE(f.Str(text).Ok());
}
