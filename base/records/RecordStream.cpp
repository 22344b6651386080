/*
 * Implements the little-endian record primitives and the per-stream load bookkeeping. Each
 * primitive returns whether the stream stayed good, so callers chain them and stop at the first
 * failure. A LoadReport is reached through a stream word slot, so nested readers can note problems
 * and charge memory without it being passed down.
 */
#include "base/records/RecordStream.h"

#include <limits>

bool ReadRaw32(std::istream& in, uint32_t& value) {
    unsigned char b[4];
    if (!in.read(reinterpret_cast<char*>(b), 4)) return false;
    value =
        uint32_t(b[0]) | (uint32_t(b[1]) << 8) | (uint32_t(b[2]) << 16) | (uint32_t(b[3]) << 24);
    return true;
}

bool ReadRaw32(std::istream& in, int32_t& value) {
    uint32_t raw = 0;
    if (!ReadRaw32(in, raw)) return false;
    value = static_cast<int32_t>(raw);
    return true;
}

bool ReadRaw16(std::istream& in, int16_t& value) {
    unsigned char b[2];
    if (!in.read(reinterpret_cast<char*>(b), 2)) return false;
    value = static_cast<int16_t>(uint16_t(b[0]) | (uint16_t(b[1]) << 8));
    return true;
}

bool ReadByte(std::istream& in, uint8_t& value) {
    char c = 0;
    if (!in.get(c)) return false;
    value = static_cast<uint8_t>(c);
    return true;
}

bool ReadCString(std::istream& in, std::string& value, size_t maxLength) {
    value.clear();
    char c = 0;
    while (in.get(c) && c != '\0') {
        // The check comes before the append, so exactly maxLength characters pass and the next
        // nonzero byte fails: with maxLength 3, "abc" loads and "abcd" stops after the d.
        if (value.size() == maxLength) return false;
        value.push_back(c);
    }
    // A string with no terminator before the end of the stream leaves the stream failed, so the
    // read fails.
    return static_cast<bool>(in);
}

namespace {
int ReportSlot() {
    // One slot index for the whole process, allocated on first use.
    static const int slot = std::ios_base::xalloc();
    return slot;
}
}  // namespace

LoadReport::LoadReport(std::ios_base& stream, uint64_t memoryBudget)
    : stream_(stream), previous_(stream.pword(ReportSlot())), budget_(memoryBudget) {
    // Keeping the previous occupant lets reports nest; the destructor restores it, so reports must
    // end in reverse order of creation.
    stream_.pword(ReportSlot()) = this;
}

LoadReport::~LoadReport() {
    stream_.pword(ReportSlot()) = previous_;
}

void NoteLoadProblem(std::ios_base& stream, const std::string& problem) {
    auto* report = static_cast<LoadReport*>(stream.pword(ReportSlot()));
    // Only the first problem is kept; later ones are dropped.
    if (report != nullptr && report->problem_.empty()) report->problem_ = problem;
}

bool ChargeLoadMemory(std::ios_base& stream, uint64_t bytes) {
    auto* report = static_cast<LoadReport*>(stream.pword(ReportSlot()));
    if (report == nullptr) return true;
    report->used_ += bytes;
    // Usage keeps growing even after a refusal; the message gives the budget in MiB, 128 for the
    // default.
    if (report->used_ <= report->budget_) return true;
    NoteLoadProblem(
        stream, "more than " + std::to_string(report->budget_ >> 20) + " MiB of records in memory");
    return false;
}

bool WriteRaw32(std::ostream& out, uint32_t value) {
    const char b[4] = {char(value & 0xFF), char((value >> 8) & 0xFF), char((value >> 16) & 0xFF),
                       char((value >> 24) & 0xFF)};
    return static_cast<bool>(out.write(b, 4));
}

bool WriteRaw32(std::ostream& out, int32_t value) {
    return WriteRaw32(out, static_cast<uint32_t>(value));
}

bool WriteRaw16(std::ostream& out, int16_t value) {
    const auto v = static_cast<uint16_t>(value);
    const char b[2] = {char(v & 0xFF), char((v >> 8) & 0xFF)};
    return static_cast<bool>(out.write(b, 2));
}

bool WriteByte(std::ostream& out, uint8_t value) {
    return static_cast<bool>(out.put(static_cast<char>(value)));
}

bool WriteCString(std::ostream& out, const std::string& value) {
    out.write(value.data(), static_cast<std::streamsize>(value.size()));
    return static_cast<bool>(out.put('\0'));
}

uint64_t BytesRemaining(std::istream& in) {
    if (!in) return 0;
    const auto here = in.tellg();
    // A position that can't be told is taken as an unseekable stream, reported as unlimited.
    if (here == std::streampos(-1)) return std::numeric_limits<uint64_t>::max();
    in.seekg(0, std::ios::end);
    const auto end = in.tellg();
    in.seekg(here);
    // After a failed end seek the error state is cleared and the position restored before giving
    // up.
    if (end == std::streampos(-1) || !in) {
        in.clear();
        in.seekg(here);
        return std::numeric_limits<uint64_t>::max();
    }
    return end >= here ? static_cast<uint64_t>(end - here) : 0;
}

bool ReadListCount(std::istream& in, uint32_t& count, uint32_t minElementBytes) {
    int32_t raw = 0;
    // Counts are stored as signed 32-bit values, so a negative one fails rather than becoming a
    // huge unsigned count.
    if (!ReadRaw32(in, raw) || raw < 0) return false;
    count = static_cast<uint32_t>(raw);
    return StreamCanHold(in, count, minElementBytes);
}

bool StreamCanHold(std::istream& in, uint64_t count, uint32_t minElementBytes) {
    if (count == 0) return true;
    const uint64_t remaining = BytesRemaining(in);
    const uint64_t perElement = minElementBytes == 0 ? 1 : minElementBytes;
    // With 500 bytes left and 6-byte elements, at most 83 fit; a stream that can't be measured
    // allows up to 1048576.
    if (remaining == std::numeric_limits<uint64_t>::max()) return count <= (1u << 20);
    return count <= remaining / perElement;
}

RecordHeader ReadRecordHeader(std::istream& in, uint32_t tag, int16_t newestVersion,
                              int16_t& version) {
    uint32_t storedTag = 0;
    if (!ReadRaw32(in, storedTag) || storedTag != tag) return RecordHeader::Failed;
    if (!ReadRaw16(in, version)) return RecordHeader::Failed;
    // The tag and version are checked before the negative-version case, so a skipped record still
    // needs the right tag and a version no newer than allowed.
    if (version > newestVersion) return RecordHeader::Failed;
    if (version < 0) return RecordHeader::Skipped;
    return RecordHeader::Read;
}

bool WriteRecordHeader(std::ostream& out, uint32_t tag, int16_t version) {
    return WriteRaw32(out, tag) && WriteRaw16(out, version);
}
