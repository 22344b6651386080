/*
 * Accepts only a single path component, so a name joined to a folder stays inside it.
 */
#include "base/FileNames.h"

bool IsPlainFileName(std::string_view name) {
    if (name.empty() || name == "." || name == "..") return false;
    for (unsigned char c : name)
        if (c < 0x20 || c == 0x7F || c == '/' || c == '\\') return false;
    return true;
}

std::string FileInFolder(const std::string& folder, std::string_view name,
                         std::string_view extension) {
    if (!IsPlainFileName(name)) return "";
    std::string path = folder;
    // The slash is added only when missing: "profiles" and "profiles/" both give "profiles/p1"
    // plus the extension. An empty folder gives the bare name.
    if (!path.empty() && path.back() != '/') path += '/';
    path += name;
    path += extension;
    return path;
}
