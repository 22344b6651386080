/*
 * Builds manifest lines and checks files against them, reading the whole manifest (at most 64 KiB)
 * on each call. CheckAgainstManifest finds a file's line by its name prefix, reads the file
 * bounded by the listed size, and rebuilds the line with ManifestLine to compare. ManifestListsAll
 * instead requires every line to parse through ListedName and each wanted name to appear among
 * them.
 */
#include "base/records/DatafileManifest.h"

#include <algorithm>
#include <cctype>
#include <cinttypes>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <optional>
#include <set>
#include <sstream>

#include "base/Checksum.h"
#include "platform/RegularFile.h"

namespace {

// The manifest is tiny; a larger file is not ours.
constexpr uint64_t kMaxManifestBytes = 64 * 1024;

// "<name> <decimal size> <8 hex digits>", the name without spaces; the name on success.
std::optional<std::string> ListedName(const std::string& line) {
    std::istringstream fields(line);
    std::string name, size, crc, extra;
    // There must be exactly three whitespace-separated fields; a fourth makes the line fail.
    if (!(fields >> name >> size >> crc) || (fields >> extra)) return std::nullopt;
    const auto all = [](const std::string& text, int (*isKind)(int)) {
        return std::all_of(text.begin(), text.end(), [isKind](char c) { return isKind(c) != 0; });
    };
    // At most 19 digits keeps the size within an unsigned 64-bit number; the CRC must be exactly 8
    // hex digits.
    if (size.size() > 19 || !all(size, isdigit) || crc.size() != 8 || !all(crc, isxdigit))
        return std::nullopt;
    return name;
}

std::string Join(const std::string& folder, const std::string& name) {
    return folder.empty() || folder == "." ? name : folder + "/" + name;
}

}  // namespace

std::string ManifestLine(const std::string& fileName, const std::string& bytes) {
    char numbers[48];
    // A 100-byte file gives " 100 ", then the CRC as eight zero-padded lowercase hex digits and a
    // newline, which is the shape ListedName accepts.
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
        // Only the first line starting with the name and a space is used; a later line for the
        // same name is never looked at.
        if (line.compare(0, prefix.size(), prefix) != 0) continue;
        // The listed size bounds the read, so a file grown huge is refused without reading it.
        unsigned long long size = 0;
        if (std::sscanf(line.c_str() + prefix.size(), "%llu", &size) != 1)
            return ManifestCheck::Differs;
        std::string bytes;
        // Rebuilding the line from the bytes compares size and CRC in one step; getline dropped
        // the line's newline, so it is added back.
        const bool same = ReadWholeFile(Join(folder, fileName), bytes, size) &&
                          ManifestLine(fileName, bytes) == line + "\n";
        return same ? ManifestCheck::Matches : ManifestCheck::Differs;
    }
    return ManifestCheck::Unlisted;
}

bool ManifestListsAll(const std::vector<std::string>& fileNames, const std::string& folder) {
    std::string manifest;
    if (!ReadWholeFile(Join(folder, kManifestFile), manifest, kMaxManifestBytes)) return false;
    if (!manifest.empty() && manifest.back() != '\n') return false;  // cut in a line
    std::istringstream lines(manifest);
    std::string line;
    std::set<std::string> listed;
    while (std::getline(lines, line)) {
        const auto name = ListedName(line);
        if (!name) return false;
        listed.insert(*name);
    }
    return std::all_of(fileNames.begin(), fileNames.end(),
                       [&](const std::string& name) { return listed.count(name) != 0; });
}
