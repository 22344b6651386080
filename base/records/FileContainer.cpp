#include "base/records/FileContainer.h"

#include <allegro.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <optional>

#include "base/Checksum.h"
#include "base/ReplaceFile.h"
#include "base/records/SlidingWindow.h"
#include "platform/RegularFile.h"
#include "platform/TempFile.h"

using namespace container_format;

void container_format::ScrambleBody(std::string& body, uint32_t period) {
    // Through a plain pointer: every container read passes each byte here, and the string's
    // checked accessors cost more than the work itself in an unoptimised build.
    char* const bytes = body.data();
    const size_t size = body.size();
    uint32_t counter = 0;
    uint32_t phase = 0;  // (i + 1) mod period, stepped rather than divided
    for (size_t i = 0; i < size; ++i) {
        if (++phase == period) phase = 0;
        if (phase == kPhase1 || phase == kPhase2) ++counter;
        bytes[i] = char(uint8_t(bytes[i]) ^ uint8_t(counter) ^ uint8_t(i + 1));
    }
}

namespace {

// The game library's packed-file routines read and write through their own file names; the
// files they see are always our temporary files, never a name from outside (a '#' in a name
// would make the library look inside a datafile).
bool PackInto(const std::string& plain, const std::string& packedPath) {
    packfile_password(nullptr);
    PACKFILE* f = pack_fopen(packedPath.c_str(), F_WRITE_PACKED);
    if (!f) return false;
    const bool wrote =
        plain.empty() || pack_fwrite(plain.data(), long(plain.size()), f) == long(plain.size());
    const bool closed = pack_fclose(f) == 0;
    return wrote && closed;
}

uint32_t BigEndian32(std::string_view bytes) {
    return uint32_t(uint8_t(bytes[0])) << 24 | uint32_t(uint8_t(bytes[1])) << 16 |
           uint32_t(uint8_t(bytes[2])) << 8 | uint32_t(uint8_t(bytes[3]));
}

// A packed file of the library: its magic, then the compressed bytes (or, behind the other
// magic, the bytes as they are). At most `limit` bytes are unpacked; a stream that holds more
// fails.
bool UnpackInMemory(std::string_view packed, std::string& plain, uint32_t limit) {
    plain.clear();
    if (packed.size() < 4) return false;
    const uint32_t magic = BigEndian32(packed);
    const std::string_view body = packed.substr(4);
    if (magic == uint32_t(F_NOPACK_MAGIC)) {
        if (body.size() > limit) return false;
        plain.assign(body);
        return true;
    }
    return magic == uint32_t(F_PACK_MAGIC) && UnpackSlidingWindow(body, plain, limit);
}

const Variant* FindVariant(uint8_t code) {
    for (const auto& v : kVariants)
        if (v.code == code) return &v;
    return nullptr;
}

bool HasSignature(std::string_view file) {
    if (file.size() < 4) return false;
    for (size_t i = 0; i < kSignature.size(); ++i)
        if (uint8_t(file[i]) != kSignature[i]) return false;
    return true;
}

std::string MaskValue(uint32_t value) {
    std::string bytes(4, '\0');
    for (size_t k = 0; k < 4; ++k)
        bytes[kValueOrder[k]] = char(uint8_t(value >> (8 * k)) ^ kValueMask[k]);
    return bytes;
}

std::string Little32(uint32_t value) {
    std::string bytes(4, '\0');
    for (size_t k = 0; k < 4; ++k) bytes[k] = char(uint8_t(value >> (8 * k)));
    return bytes;
}

uint32_t ReadLittle32(std::string_view file, size_t at) {
    uint32_t value = 0;
    for (size_t k = 0; k < 4; ++k) value |= uint32_t(uint8_t(file[at + k])) << (8 * k);
    return value;
}

// What a checked container promises of its content.
struct ContentCheck {
    uint32_t length = kMaxContentBytes;
    std::optional<uint32_t> crc;

    bool Holds(const std::string& plain) const {
        return !crc || (plain.size() == length && Crc32Of(plain) == *crc);
    }
};

uint32_t UnmaskValue(std::string_view file, size_t at) {
    uint32_t value = 0;
    for (size_t k = 0; k < 4; ++k)
        value |= uint32_t(uint8_t(file[at + kValueOrder[k]]) ^ kValueMask[k]) << (8 * k);
    return value;
}

}  // namespace

bool SaveContainerFileAs(const std::string& plainPath, const std::string& containerPath,
                         int variant, uint32_t value) {
    if (variant < 0 || variant >= int(kVariants.size())) return false;
    const Variant& v = kVariants[size_t(variant)];
    std::string plain;
    if (!ReadWholeFile(plainPath, plain, kMaxContentBytes)) return false;
    const auto temp = TempFile::Create();
    if (!temp) return false;
    std::string body;
    if (!PackInto(plain, temp->Path()) || !ReadWholeFile(temp->Path(), body, kMaxPackedBytes))
        return false;
    ScrambleBody(body, v.period);
    std::string file(kSignature.begin(), kSignature.end());
    file.push_back(char(v.code));
    if (v.storesValue) file += MaskValue(value);
    if (v.checked) file += Little32(uint32_t(plain.size())) + Little32(Crc32Of(plain));
    file += body;
    return ReplaceFileContents(containerPath, file);
}

bool SaveContainerFile(const std::string& plainPath, const std::string& containerPath) {
    return SaveContainerFileAs(plainPath, containerPath, kWriterVariant, 0);
}

bool UnpackContainer(std::string_view file, std::string& plain, uint32_t* value) {
    std::string_view packed = file;  // a file without our header is read as a bare packed file
    std::string unscrambled;
    const Variant* v = HasSignature(file) ? FindVariant(uint8_t(file[3])) : nullptr;
    ContentCheck check;
    if (v) {
        const size_t header = size_t(HeaderSize(*v));
        if (file.size() < header) return false;
        if (value) *value = v->storesValue ? UnmaskValue(file, 4) : 0;
        if (v->checked) {
            const size_t at = v->storesValue ? 8 : 4;
            check.length = ReadLittle32(file, at);
            check.crc = ReadLittle32(file, at + 4);
            // A stated length beyond what the rest of the file can unpack to: cut short or
            // damaged, and refused without unpacking.
            const uint64_t most = MostUnpackedFrom(file.size() - header);
            if (check.length > kMaxContentBytes || check.length > most) return false;
        }
        unscrambled.assign(file.substr(header));
        ScrambleBody(unscrambled, v->period);
        packed = unscrambled;
    }
    return UnpackInMemory(packed, plain, check.length) && check.Holds(plain);
}

bool ReadContainerFile(const std::string& containerPath, std::string& plain, uint32_t* value) {
    std::string file;
    return ReadWholeFile(containerPath, file, kMaxContainerBytes) &&
           UnpackContainer(file, plain, value);
}

bool LoadContainerFile(const std::string& containerPath, const std::string& plainPath,
                       uint32_t* value) {
    std::string plain;
    return ReadContainerFile(containerPath, plain, value) && WriteWholeFile(plainPath, plain);
}

std::optional<uint32_t> ContainerHeaderValue(const std::string& containerPath) {
    std::string header;
    if (!ReadFileStart(containerPath, header, 8) || header.size() < 8) return std::nullopt;
    const Variant* v = HasSignature(header) ? FindVariant(uint8_t(header[3])) : nullptr;
    if (v == nullptr || !v->storesValue) return std::nullopt;
    return UnmaskValue(header, 4);
}
