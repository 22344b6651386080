#include "base/records/DatafileManifest.h"

#include <cinttypes>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <sstream>

#include "base/Checksum.h"

namespace {

// The manifest is tiny; a larger file is not ours.
constexpr std::streamsize kMaxManifestBytes = 64 * 1024;

bool ReadFile(const std::string& path, std::string& bytes, std::streamsize limit) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    in.seekg(0, std::ios::end);
    const std::streamsize size = in.tellg();
    if (size < 0 || size > limit) return false;
    in.seekg(0);
    bytes.assign(size_t(size), '\0');
    return bool(in.read(bytes.data(), size));
}

std::string Join(const std::string& folder, const std::string& name) {
    return folder.empty() || folder == "." ? name : folder + "/" + name;
}

}  // namespace

std::string ManifestLine(const std::string& fileName, const std::string& bytes) {
    char numbers[48];
    std::snprintf(numbers, sizeof numbers, " %zu %08" PRIx32 "\n", bytes.size(), Crc32Of(bytes));
    return fileName + numbers;
}

bool DatafileMatchesManifest(const std::string& fileName, const std::string& folder) {
    return CheckAgainstManifest(fileName, folder) == ManifestCheck::Matches;
}

ManifestCheck CheckAgainstManifest(const std::string& fileName, const std::string& folder) {
    std::string manifest;
    if (!ReadFile(Join(folder, kManifestFile), manifest, kMaxManifestBytes))
        return ManifestCheck::Unlisted;
    std::istringstream lines(manifest);
    std::string line;
    const std::string prefix = fileName + " ";
    while (std::getline(lines, line)) {
        if (line.compare(0, prefix.size(), prefix) != 0) continue;
        // The listed size bounds the read, so a file grown huge is refused without reading it.
        unsigned long long size = 0;
        if (std::sscanf(line.c_str() + prefix.size(), "%llu", &size) != 1)
            return ManifestCheck::Differs;
        std::string bytes;
        const auto limit = std::streamsize(size);
        const bool same = ReadFile(Join(folder, fileName), bytes, limit) &&
                          ManifestLine(fileName, bytes) == line + "\n";
        return same ? ManifestCheck::Matches : ManifestCheck::Differs;
    }
    return ManifestCheck::Unlisted;
}
