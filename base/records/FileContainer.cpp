#include "base/records/FileContainer.h"

#include <allegro.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <optional>

#include "base/Checksum.h"
#include "base/ReplaceFile.h"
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

// Packed bytes in memory, read by the library's decompressor through a file of its own kind.
struct MemoryFile {
    const unsigned char* data;
    long size;
    long at = 0;
};

int MemoryClose(void*) {
    return 0;
}
int MemoryGetc(void* userdata) {
    auto* m = static_cast<MemoryFile*>(userdata);
    return m->at < m->size ? m->data[m->at++] : EOF;
}
int MemoryUngetc(int c, void* userdata) {
    auto* m = static_cast<MemoryFile*>(userdata);
    if (m->at == 0) return EOF;
    --m->at;
    return c;
}
long MemoryRead(void* p, long n, void* userdata) {
    auto* m = static_cast<MemoryFile*>(userdata);
    const long count = std::min(n, m->size - m->at);
    std::memcpy(p, m->data + m->at, size_t(count));
    m->at += count;
    return count;
}
int MemoryPutc(int, void*) {
    return EOF;
}
long MemoryWrite(const void*, long, void*) {
    return 0;
}
int MemorySeek(void* userdata, int offset) {
    auto* m = static_cast<MemoryFile*>(userdata);
    if (offset < 0 || offset > m->size - m->at) return -1;
    m->at += offset;
    return 0;
}
int MemoryEof(void* userdata) {
    auto* m = static_cast<MemoryFile*>(userdata);
    return m->at >= m->size;
}
int MemoryError(void*) {
    return 0;
}

PACKFILE_VTABLE kMemoryVtable = {MemoryClose, MemoryGetc, MemoryUngetc, MemoryRead, MemoryPutc,
                                 MemoryWrite, MemorySeek, MemoryEof,    MemoryError};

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
    // A checked container states its length; grow once rather than page by page.
    if (limit < kMaxContentBytes) plain.reserve(limit);
    const uint32_t magic = BigEndian32(packed);
    const std::string_view body = packed.substr(4);
    if (magic == uint32_t(F_NOPACK_MAGIC)) {
        if (body.size() > limit) return false;
        plain.assign(body);
        return true;
    }
    if (magic != uint32_t(F_PACK_MAGIC)) return false;
    MemoryFile memory{reinterpret_cast<const unsigned char*>(body.data()), long(body.size())};
    PACKFILE* f = pack_fopen_vtable(&kMemoryVtable, &memory);
    if (!f) return false;
    LZSS_UNPACK_DATA* state = create_lzss_unpack_data();
    bool ok = state != nullptr;
    unsigned char buffer[8192];
    int n = 0;
    while (ok && (n = lzss_read(f, state, int(sizeof buffer), buffer)) > 0) {
        plain.append(reinterpret_cast<const char*>(buffer), size_t(n));
        ok = plain.size() <= limit;
    }
    if (state) free_lzss_unpack_data(state);
    pack_fclose(f);
    return ok;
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

size_t HeaderSize(const Variant& v) {
    return 4 + (v.storesValue ? 4 : 0) + (v.checked ? 8 : 0);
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
    if (!ReadWholeFile(plainPath, plain) || plain.size() > kMaxContentBytes) return false;
    const auto temp = TempFile::Create();
    if (!temp) return false;
    std::string body;
    if (!PackInto(plain, temp->Path()) || !ReadWholeFile(temp->Path(), body)) return false;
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
        const size_t header = HeaderSize(*v);
        if (file.size() < header) return false;
        if (value) *value = v->storesValue ? UnmaskValue(file, 4) : 0;
        if (v->checked) {
            const size_t at = v->storesValue ? 8 : 4;
            check.length = ReadLittle32(file, at);
            check.crc = ReadLittle32(file, at + 4);
            const uint64_t most = uint64_t(kMostUnpackedPerPackedByte) * (file.size() - header);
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
    return ReadWholeFile(containerPath, file) && UnpackContainer(file, plain, value);
}

bool LoadContainerFile(const std::string& containerPath, const std::string& plainPath,
                       uint32_t* value) {
    std::string plain;
    return ReadContainerFile(containerPath, plain, value) && WriteWholeFile(plainPath, plain);
}

std::optional<uint32_t> ContainerHeaderValue(const std::string& containerPath) {
    std::ifstream in(containerPath, std::ios::binary);
    std::string header(8, '\0');
    if (!in.read(header.data(), 8)) return std::nullopt;
    const Variant* v = HasSignature(header) ? FindVariant(uint8_t(header[3])) : nullptr;
    if (v == nullptr || !v->storesValue) return std::nullopt;
    return UnmaskValue(header, 4);
}
