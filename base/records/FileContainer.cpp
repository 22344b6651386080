#include "base/records/FileContainer.h"

#include <allegro.h>

#include <fstream>
#include <optional>

#include "base/ReplaceFile.h"
#include "platform/TempFile.h"

using namespace container_format;

void container_format::ScrambleBody(std::string& body, uint32_t period) {
    uint32_t counter = 0;
    for (size_t i = 0; i < body.size(); ++i) {
        const uint32_t n = uint32_t(i + 1);
        const uint32_t phase = n % period;
        if (phase == kPhase1 || phase == kPhase2) ++counter;
        body[i] = char(uint8_t(body[i]) ^ uint8_t(counter) ^ uint8_t(n));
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

bool UnpackFrom(const std::string& packedPath, std::string& plain) {
    packfile_password(nullptr);
    PACKFILE* f = pack_fopen(packedPath.c_str(), F_READ_PACKED);
    if (!f) return false;
    plain.clear();
    char buffer[8192];
    long n = 0;
    while ((n = pack_fread(buffer, sizeof buffer, f)) > 0) plain.append(buffer, size_t(n));
    const bool ok = !pack_ferror(f);
    pack_fclose(f);
    return ok;
}

const Variant* FindVariant(uint8_t code) {
    for (const auto& v : kVariants)
        if (v.code == code) return &v;
    return nullptr;
}

bool HasSignature(const std::string& file) {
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

uint32_t UnmaskValue(const std::string& file, size_t at) {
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
    if (!ReadWholeFile(plainPath, plain)) return false;
    const auto temp = TempFile::Create();
    if (!temp) return false;
    std::string body;
    if (!PackInto(plain, temp->Path()) || !ReadWholeFile(temp->Path(), body)) return false;
    ScrambleBody(body, v.period);
    std::string file(kSignature.begin(), kSignature.end());
    file.push_back(char(v.code));
    if (v.storesValue) file += MaskValue(value);
    file += body;
    return ReplaceFileContents(containerPath, file);
}

bool SaveContainerFile(const std::string& plainPath, const std::string& containerPath) {
    return SaveContainerFileAs(plainPath, containerPath, 0, 0);
}

bool LoadContainerFile(const std::string& containerPath, const std::string& plainPath,
                       uint32_t* value) {
    std::string file;
    if (!ReadWholeFile(containerPath, file)) return false;
    std::string packed = file;  // a file without our header is read as a bare packed file
    const Variant* v = HasSignature(file) ? FindVariant(uint8_t(file[3])) : nullptr;
    if (v) {
        const size_t header = v->storesValue ? 8 : 4;
        if (file.size() < header) return false;
        if (value) *value = v->storesValue ? UnmaskValue(file, 4) : 0;
        packed = file.substr(header);
        ScrambleBody(packed, v->period);
    }
    const auto temp = TempFile::Create();
    if (!temp) return false;
    std::string plain;
    if (!WriteWholeFile(temp->Path(), packed) || !UnpackFrom(temp->Path(), plain)) return false;
    return WriteWholeFile(plainPath, plain);
}

std::optional<uint32_t> ContainerHeaderValue(const std::string& containerPath) {
    std::ifstream in(containerPath, std::ios::binary);
    std::string header(8, '\0');
    if (!in.read(header.data(), 8)) return std::nullopt;
    const Variant* v = HasSignature(header) ? FindVariant(uint8_t(header[3])) : nullptr;
    if (v == nullptr || !v->storesValue) return std::nullopt;
    return UnmaskValue(header, 4);
}
