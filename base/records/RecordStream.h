#pragma once

// The binary record convention shared by every stored object: a 4-character tag held as a
// 32-bit value (first character in the high byte) written low byte first, a signed 16-bit
// version, then the fields: little-endian 32-bit integers, bytes, zero-terminated strings,
// lists as a 32-bit count and the element records, member objects as nested records.

#include <cstdint>
#include <istream>
#include <ostream>
#include <string>

// The tag value of four characters: MakeTag("RAuC") is stored on disk as "CuAR".
constexpr uint32_t MakeTag(const char (&s)[5]) {
    return (uint32_t(uint8_t(s[0])) << 24) | (uint32_t(uint8_t(s[1])) << 16) |
           (uint32_t(uint8_t(s[2])) << 8) | uint32_t(uint8_t(s[3]));
}

// Each routine reports whether the stream is still good afterwards.
bool ReadRaw32(std::istream& in, uint32_t& value);
bool ReadRaw32(std::istream& in, int32_t& value);
bool ReadRaw16(std::istream& in, int16_t& value);
bool ReadByte(std::istream& in, uint8_t& value);
// Empties the string, then appends bytes up to (not including) a zero byte. A string longer
// than `maxLength` fails (the stream is left at the byte after the limit).
bool ReadCString(std::istream& in, std::string& value, size_t maxLength = SIZE_MAX);

bool WriteRaw32(std::ostream& out, uint32_t value);
bool WriteRaw32(std::ostream& out, int32_t value);
bool WriteRaw16(std::ostream& out, int16_t value);
bool WriteByte(std::ostream& out, uint8_t value);
bool WriteCString(std::ostream& out, const std::string& value);

// The bytes left to read, or UINT64_MAX when the stream can't tell (not seekable).
uint64_t BytesRemaining(std::istream& in);

// Reads a list count and refuses one that the rest of the stream could not hold, at
// `minElementBytes` bytes an element (6 for a nested record: tag and version), so a damaged
// file can never make a reader allocate more than the file itself.
bool ReadListCount(std::istream& in, uint32_t& count, uint32_t minElementBytes = 6);
// Whether the rest of the stream could hold `count` elements of `minElementBytes` bytes each
// (a stream that can't tell its length is allowed about a million).
bool StreamCanHold(std::istream& in, uint64_t count, uint32_t minElementBytes);

// Why a load failed at one of the game's limits, worded for the player ("more than 1550 objects
// in a level"), and the memory the whole load may take. A loader keeps a LoadReport on its
// stream for the load; readers note the first limit they meet with NoteLoadProblem and charge
// what their lists take with ChargeLoadMemory. Without a report nothing is kept or charged.
class LoadReport {
  public:
    static constexpr uint64_t kDefaultMemoryBudget = 128ull << 20;
    explicit LoadReport(std::ios_base& stream, uint64_t memoryBudget = kDefaultMemoryBudget);
    ~LoadReport();
    LoadReport(const LoadReport&) = delete;
    LoadReport& operator=(const LoadReport&) = delete;
    const std::string& Problem() const { return problem_; }

  private:
    friend void NoteLoadProblem(std::ios_base& stream, const std::string& problem);
    friend bool ChargeLoadMemory(std::ios_base& stream, uint64_t bytes);
    std::ios_base& stream_;
    void* previous_;
    std::string problem_;
    uint64_t budget_;
    uint64_t used_ = 0;
};
void NoteLoadProblem(std::ios_base& stream, const std::string& problem);
// Counts `bytes` of memory against the load's budget; false (with the problem noted) when the
// load would take more.
bool ChargeLoadMemory(std::ios_base& stream, uint64_t bytes);

enum class RecordHeader {
    Failed,   // wrong tag, version too new, or a failed stream
    Skipped,  // negative version: nothing follows, the object keeps its contents
    Read      // fields follow
};

RecordHeader ReadRecordHeader(std::istream& in, uint32_t tag, int16_t newestVersion,
                              int16_t& version);
bool WriteRecordHeader(std::ostream& out, uint32_t tag, int16_t version);
