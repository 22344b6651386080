#pragma once

// The enciphered container that adventures and player profiles are stored in. A plain file of
// records is compressed into a packed file of the game library; the packed bytes are scrambled
// behind a four-byte header: a three-byte signature and a variant byte. One variant also carries
// a masked 32-bit value. The newest variant, the one the writer uses, follows the header with the
// plain content's length and CRC-32, so a damaged file is refused instead of read as something
// else; the older variants are still read. A file without the header that is a packed file of
// the library loads as well.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace container_format {

struct Variant {
    uint8_t code;      // the header's fourth byte
    uint32_t period;   // scrambling period of the body
    bool storesValue;  // four masked bytes follow the header
    bool checked;      // the content's length and CRC-32 follow the header, low byte first
};

inline constexpr std::array<uint8_t, 3> kSignature = {'K', 'v', 0x1A};
inline constexpr std::array<Variant, 4> kVariants = {{
    {0x31, 37, false, false},
    {0x47, 53, false, false},
    {0x5C, 41, true, false},
    {0x6B, 43, false, true},  // the one the writer uses
}};
inline constexpr int kWriterVariant = 3;
// Content larger than this is refused (a damaged packed stream can unpack into much more).
inline constexpr uint32_t kMaxContentBytes = 16u << 20;

// The header of a variant: signature and variant byte, then what the variant stores.
constexpr uint64_t HeaderSize(const Variant& v) {
    return 4 + (v.storesValue ? 4 : 0) + (v.checked ? 8 : 0);
}
constexpr uint64_t LongestHeader() {
    uint64_t most = 0;
    for (const Variant& v : kVariants) most = HeaderSize(v) > most ? HeaderSize(v) : most;
    return most;
}
// The largest packed file of kMaxContentBytes: the library's magic, then at worst every byte as
// it is with a flag byte before each eight (stored unpacked, behind the other magic, it is
// smaller).
inline constexpr uint64_t kMaxPackedBytes = 4 + kMaxContentBytes + (kMaxContentBytes + 7) / 8;
// No container of content the reader accepts is larger than this: a larger file is refused
// before any of it is read.
inline constexpr uint64_t kMaxContainerBytes = LongestHeader() + kMaxPackedBytes;
inline constexpr uint32_t kPhase1 = 5;
inline constexpr uint32_t kPhase2 = 19;
// Byte k of the stored value (k = 0 the lowest) is at offset kValueOrder[k] of the four bytes,
// masked with kValueMask[k].
inline constexpr std::array<uint8_t, 4> kValueOrder = {2, 0, 3, 1};
inline constexpr std::array<uint8_t, 4> kValueMask = {0xA7, 0x3C, 0xE1, 0x58};

// Scrambles (or unscrambles: the same operation) a body in place with a variant's period.
void ScrambleBody(std::string& body, uint32_t period);

}  // namespace container_format

// Writes the container at `containerPath` from the plain file at `plainPath`. The container is
// written beside its final name and moved over it only when complete, so a failed save leaves
// an existing file as it was.
bool SaveContainerFile(const std::string& plainPath, const std::string& containerPath);

// As SaveContainerFile, in any of the variants (`value` is stored only by the variant that has
// room for it). The game writes only kWriterVariant; the others are read from older files.
bool SaveContainerFileAs(const std::string& plainPath, const std::string& containerPath,
                         int variant, uint32_t value);

// The plain bytes of a container (or a bare packed file) held in memory: unscrambled and
// unpacked without touching the disk. `value`, when given, receives the stored value, or 0 for
// a variant without one. A checked container whose content doesn't match its length and CRC-32
// fails, as does content over kMaxContentBytes.
bool UnpackContainer(std::string_view file, std::string& plain, uint32_t* value = nullptr);

// The plain bytes of the container file at `containerPath` (read once, unpacked in memory).
// Only a regular file of at most kMaxContainerBytes is read.
bool ReadContainerFile(const std::string& containerPath, std::string& plain,
                       uint32_t* value = nullptr);

// Writes the plain file at `plainPath` from a container (or a bare packed file).
bool LoadContainerFile(const std::string& containerPath, const std::string& plainPath,
                       uint32_t* value = nullptr);

// The 32-bit value in the header of the container at `containerPath`, unmasked as the reader
// does; none when the file can't be read or its header's variant carries no value.
std::optional<uint32_t> ContainerHeaderValue(const std::string& containerPath);
