#pragma once

// One field list drives both directions of a record. A stored class declares
//
//   static constexpr uint32_t kTag = MakeTag("Obje");
//   static constexpr int16_t kVersion = 2;
//   template <class F> void Fields(F& f) {
//       f.I32(type).Str(name).Since(1).U8(visible);   // U8 only read when version >= 1
//       f.Member(useScript).List(variables);
//   }
//   bool Load(std::istream& in) override { return LoadRecord(*this, in); }
//   bool Save(std::ostream& out) const override { return SaveRecord(*this, out); }
//
// so Load and Save can't drift apart. Fields that a version added follow `Since(k)`; an
// older stored record leaves them as they were. The first failed field stops the rest.

#include <cstdint>
#include <istream>
#include <ostream>
#include <string>
#include <vector>

#include "base/Geometry.h"
#include "base/records/RecordStream.h"
#include "base/records/Storable.h"

// The game's limits on what a record may hold. A record over one fails to load, and the limit
// is noted on the stream's LoadReport.
namespace record_limits {
// Names (of levels, adventures, objects, monsters, profiles) are read and compared by scripts,
// whose strings hold at most 999 characters.
inline constexpr size_t kMaxNameLength = 999;
// Any other stored string: script lines, passwords, variables.
inline constexpr size_t kMaxStringLength = 65535;
// The memory one stored list may take, whatever its elements.
inline constexpr uint64_t kMaxListBytes = 32ull << 20;
// Coordinates (cells, pixel positions, offsets, speeds) stay within this of 0, so that sums and
// products with cell sizes never overflow.
inline constexpr int32_t kMaxCoordinate = 1 << 20;

inline bool InRange(int32_t v, int32_t low, int32_t high) {
    return v >= low && v <= high;
}
inline bool IsCoordinate(int32_t v) {
    return InRange(v, -kMaxCoordinate, kMaxCoordinate);
}
inline bool IsCoordinate(const Point& p) {
    return IsCoordinate(p.x) && IsCoordinate(p.y);
}
}  // namespace record_limits

class FieldReader {
  public:
    FieldReader(std::istream& in, int16_t version) : in_(in), version_(version) {}

    static constexpr bool kLoading = true;
    bool Ok() const { return ok_; }
    int16_t Version() const { return version_; }
    // Fields after this call were added in version v: an older record stops here.
    FieldReader& Since(int16_t v) {
        if (version_ < v) skipping_ = true;
        return *this;
    }

    // Fails the record when a loaded value is out of its range (checked only while reading).
    FieldReader& Require(bool valid) {
        if (!skipping_ && !valid) ok_ = false;
        return *this;
    }
    // The same, for one of the game's limits: the stream's LoadReport learns which.
    FieldReader& Limit(bool within, const std::string& problem) {
        if (ok_ && !skipping_ && !within) {
            NoteLoadProblem(in_, problem);
            ok_ = false;
        }
        return *this;
    }

    FieldReader& I32(int32_t& v) {
        return Do([&] { return ReadRaw32(in_, v); });
    }
    FieldReader& U32(uint32_t& v) {
        return Do([&] { return ReadRaw32(in_, v); });
    }
    FieldReader& U8(uint8_t& v) {
        return Do([&] { return ReadByte(in_, v); });
    }
    FieldReader& Flag(bool& v) {
        return Do([&] {
            uint8_t b = 0;
            if (!ReadByte(in_, b)) return false;
            v = b != 0;
            return true;
        });
    }
    FieldReader& Str(std::string& v) { return BoundedString(v, record_limits::kMaxStringLength); }
    FieldReader& Name(std::string& v) { return BoundedString(v, record_limits::kMaxNameLength); }
    // A block of `n` raw bytes.
    FieldReader& Bytes(uint8_t* data, size_t n) {
        return Do([&] {
            in_.read(reinterpret_cast<char*>(data), std::streamsize(n));
            return bool(in_);
        });
    }
    FieldReader& Pt(Point& p) { return I32(p.x).I32(p.y); }
    FieldReader& Rc(Rect& r) { return Pt(r.topLeft).Pt(r.bottomRight); }
    template <class T>
    FieldReader& Member(T& m) {
        return Do([&] { return m.Load(in_); });
    }
    // A list of nested records: count, then each element loaded in place. The count is bounded
    // by the rest of the stream, by the memory its elements take and by `limit` (`what` names
    // the elements in the message: "objects in a level").
    template <class T>
    FieldReader& List(std::vector<T>& list, uint32_t limit = UINT32_MAX,
                      const char* what = "elements in a list") {
        return Do([&] {
            uint32_t count = 0;
            if (!ReadListCount(in_, count)) return false;
            const uint64_t fits = record_limits::kMaxListBytes / sizeof(T);
            const uint64_t most = limit < fits ? limit : fits;
            if (count > most) {
                NoteLoadProblem(in_, "more than " + std::to_string(most) + " " + what);
                return false;
            }
            if (!ChargeLoadMemory(in_, uint64_t(count) * sizeof(T))) return false;
            list.resize(count);
            for (auto& e : list)
                if (!e.Load(in_)) return false;
            return true;
        });
    }
    // A list of plain 32-bit numbers.
    FieldReader& I32List(std::vector<int32_t>& list) {
        return Do([&] {
            uint32_t count = 0;
            if (!ReadListCount(in_, count, 4)) return false;
            if (count > record_limits::kMaxListBytes / 4) {
                NoteLoadProblem(in_, "more than " +
                                         std::to_string(record_limits::kMaxListBytes / 4) +
                                         " numbers in a list");
                return false;
            }
            list.resize(count);
            for (auto& e : list)
                if (!ReadRaw32(in_, e)) return false;
            return true;
        });
    }
    std::istream& Stream() { return in_; }

  private:
    template <class Fn>
    FieldReader& Do(Fn fn) {
        if (ok_ && !skipping_) ok_ = fn();
        return *this;
    }
    FieldReader& BoundedString(std::string& v, size_t maxLength) {
        return Do([&] {
            if (ReadCString(in_, v, maxLength)) return true;
            if (v.size() == maxLength)
                NoteLoadProblem(in_,
                                "a text longer than " + std::to_string(maxLength) + " characters");
            return false;
        });
    }
    std::istream& in_;
    int16_t version_;
    bool ok_ = true;
    bool skipping_ = false;
};

class FieldWriter {
  public:
    explicit FieldWriter(std::ostream& out) : out_(out) {}

    static constexpr bool kLoading = false;
    bool Ok() const { return ok_; }
    FieldWriter& Since(int16_t) { return *this; }

    FieldWriter& Require(bool) { return *this; }

    FieldWriter& I32(const int32_t& v) {
        return Do([&] { return WriteRaw32(out_, v); });
    }
    FieldWriter& U32(const uint32_t& v) {
        return Do([&] { return WriteRaw32(out_, v); });
    }
    FieldWriter& U8(const uint8_t& v) {
        return Do([&] { return WriteByte(out_, v); });
    }
    FieldWriter& Flag(const bool& v) {
        return Do([&] { return WriteByte(out_, v ? 1 : 0); });
    }
    FieldWriter& Str(const std::string& v) {
        return Do([&] { return WriteCString(out_, v); });
    }
    FieldWriter& Name(const std::string& v) { return Str(v); }
    FieldWriter& Limit(bool, const std::string&) { return *this; }
    FieldWriter& Bytes(const uint8_t* data, size_t n) {
        return Do([&] {
            out_.write(reinterpret_cast<const char*>(data), std::streamsize(n));
            return bool(out_);
        });
    }
    FieldWriter& Pt(const Point& p) { return I32(p.x).I32(p.y); }
    FieldWriter& Rc(const Rect& r) { return Pt(r.topLeft).Pt(r.bottomRight); }
    template <class T>
    FieldWriter& Member(const T& m) {
        return Do([&] { return m.Save(out_); });
    }
    template <class T>
    FieldWriter& List(const std::vector<T>& list, uint32_t = UINT32_MAX, const char* = "") {
        return Do([&] {
            if (!WriteRaw32(out_, static_cast<uint32_t>(list.size()))) return false;
            for (const auto& e : list)
                if (!e.Save(out_)) return false;
            return true;
        });
    }
    FieldWriter& I32List(const std::vector<int32_t>& list) {
        return Do([&] {
            if (!WriteRaw32(out_, static_cast<uint32_t>(list.size()))) return false;
            for (auto e : list)
                if (!WriteRaw32(out_, e)) return false;
            return true;
        });
    }
    std::ostream& Stream() { return out_; }

  private:
    template <class Fn>
    FieldWriter& Do(Fn fn) {
        if (ok_) ok_ = fn();
        return *this;
    }
    std::ostream& out_;
    bool ok_ = true;
};

// Reads a record of `obj`: header (`tag`, at most `newestVersion`), then obj.Fields. A negative
// version succeeds without reading anything more. For records whose tag is chosen at run time.
template <class T>
bool LoadRecordAs(T& obj, std::istream& in, uint32_t tag, int16_t newestVersion) {
    int16_t version = 0;
    switch (ReadRecordHeader(in, tag, newestVersion, version)) {
        case RecordHeader::Failed:
            return false;
        case RecordHeader::Skipped:
            return true;
        case RecordHeader::Read:
            break;
    }
    FieldReader reader(in, version);
    obj.Fields(reader);
    return reader.Ok();
}

// Reads T's record: header (T::kTag, T::kVersion), then T::Fields.
template <class T>
bool LoadRecord(T& obj, std::istream& in) {
    return LoadRecordAs(obj, in, T::kTag, T::kVersion);
}

// Writes a record of `obj` under `tag` at `version`, then obj.Fields.
template <class T>
bool SaveRecordAs(const T& obj, std::ostream& out, uint32_t tag, int16_t version) {
    if (!WriteRecordHeader(out, tag, version)) return false;
    FieldWriter writer(out);
    const_cast<T&>(obj).Fields(writer);
    return writer.Ok();
}

// Writes T's record at its newest version.
template <class T>
bool SaveRecord(const T& obj, std::ostream& out) {
    return SaveRecordAs(obj, out, T::kTag, T::kVersion);
}

// The base of a record class whose Load and Save are its field list:
//   class Obje : public FieldRecord<Obje> { ... kTag, kVersion, Fields ... };
template <class Self>
class FieldRecord : public Storable {
  public:
    virtual ~FieldRecord() = default;
    bool Load(std::istream& in) override { return LoadRecord(static_cast<Self&>(*this), in); }
    bool Save(std::ostream& out) const override {
        return SaveRecord(static_cast<const Self&>(*this), out);
    }
};
