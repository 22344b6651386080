#include "base/records/DatafileManifest.h"

#include <cinttypes>
#include <cstdio>
#include <sstream>

#include "base/Checksum.h"
#include "platform/RegularFile.h"

namespace {

// The manifest is tiny; a larger file is not ours.
constexpr uint64_t kMaxManifestBytes = 64 * 1024;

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
    if (!ReadWholeFile(Join(folder, kManifestFile), manifest, kMaxManifestBytes))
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
        const bool same = ReadWholeFile(Join(folder, fileName), bytes, size) &&
                          ManifestLine(fileName, bytes) == line + "\n";
        return same ? ManifestCheck::Matches : ManifestCheck::Differs;
    }
    return ManifestCheck::Unlisted;
}
