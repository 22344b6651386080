/*
 * Joins paths and finds folder entries by name, ignoring the case of ASCII letters.
 */
#include "platform/Paths.h"

#include <filesystem>
#include <system_error>

namespace {
// Only A-Z are folded; every other byte, non-ASCII ones included, must match exactly.
unsigned char FoldCase(unsigned char c) {
    return (c >= 'A' && c <= 'Z') ? c - 'A' + 'a' : c;
}

bool SameIgnoringCase(const std::string& a, const std::string& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (FoldCase(static_cast<unsigned char>(a[i])) !=
            FoldCase(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}
}  // namespace

std::string JoinPath(const std::string& folder, const std::string& name) {
    if (folder.empty()) return name;
    if (folder.back() == '/') return folder + name;
    return folder + "/" + name;
}

std::vector<std::string> DriveList() {
    return {"/"};
}

std::optional<std::string> FindFileNoCase(const std::string& folder, const std::string& name) {
    // A name containing a slash is refused, so any result is a direct entry of folder.
    if (name.empty() || name.find('/') != std::string::npos) return std::nullopt;
    const std::string exact = JoinPath(folder, name);
    std::error_code error;
    // The exact spelling is tried first. Otherwise the entries are scanned and the first
    // case-blind match wins: "Level1.MAP" in "data" finds "data/level1.map". Any error opening or
    // walking the folder gives none.
    if (std::filesystem::exists(exact, error)) return exact;
    const std::string where = folder.empty() ? "." : folder;
    std::filesystem::directory_iterator it(where, error);
    if (error) return std::nullopt;
    for (; it != std::filesystem::directory_iterator(); it.increment(error)) {
        if (error) return std::nullopt;
        const std::string entry = it->path().filename().string();
        if (SameIgnoringCase(entry, name)) return JoinPath(folder, entry);
    }
    return std::nullopt;
}
