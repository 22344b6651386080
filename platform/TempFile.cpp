#include "platform/TempFile.h"

#include <stdlib.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <vector>

#include "platform/Paths.h"

std::string TempFolder() {
    const char* dir = std::getenv("TMPDIR");
    if (dir != nullptr && dir[0] != '\0') return dir;
    return "/tmp";
}

std::optional<TempFile> TempFile::Create() {
    const std::string pattern = JoinPath(TempFolder(), "korvaste-XXXXXX");
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    const int fd = mkstemp(name.data());  // creates the file 0600, refusing an existing name
    if (fd < 0) return std::nullopt;
    close(fd);
    return TempFile(std::string(name.data()));
}

TempFile::TempFile(TempFile&& other) noexcept : path_(std::move(other.path_)) {
    other.path_.clear();
}

TempFile& TempFile::operator=(TempFile&& other) noexcept {
    if (this != &other) {
        Remove();
        path_ = std::move(other.path_);
        other.path_.clear();
    }
    return *this;
}

TempFile::~TempFile() {
    Remove();
}

void TempFile::Remove() {
    if (!path_.empty()) std::remove(path_.c_str());
    path_.clear();
}
