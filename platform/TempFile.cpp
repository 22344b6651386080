/*
 * Names, creates and removes temporary files. Each name has the shape stem + ".kvtmp-" + pid +
 * "-XXXXXX", so RemoveStaleTemporaries can read the owner back out of a name and delete the files
 * of processes that no longer exist. TempFile::Create makes such a file in TempFolder with mkstemp
 * and keeps only its path, removing the file when destroyed or assigned over.
 */
#include "platform/TempFile.h"

#include <dirent.h>
#include <signal.h>
#include <stdlib.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include <cstdio>
#include <cstdlib>
#include <vector>

#include "platform/Paths.h"

std::string TempFolder() {
    const char* dir = std::getenv("TMPDIR");
    // An empty TMPDIR counts as unset.
    if (dir != nullptr && dir[0] != '\0') return dir;
    return "/tmp";
}

namespace {

constexpr char kTemporaryMark[] = ".kvtmp-";

// The process that made a temporary of ours, or 0 for a name of another shape.
pid_t OwnerOf(const char* name) {
    const char* mark = std::strstr(name, kTemporaryMark);
    if (mark == nullptr) return 0;
    char* end = nullptr;
    const long pid = std::strtol(mark + std::strlen(kTemporaryMark), &end, 10);
    // After the pid must come "-" and exactly seven characters: in "save.kvtmp-4321-a1B2c3" the
    // pid is 4321 and the rest is "-a1B2c3".
    if (pid <= 0 || end == nullptr || *end != '-' || std::strlen(end) != 7) return 0;
    return pid_t(pid);
}

bool Gone(pid_t pid) {
    // Signal 0 only asks whether the process exists; only ESRCH counts as gone, so a process of
    // another user (EPERM) is left alone.
    return kill(pid, 0) != 0 && errno == ESRCH;
}

}  // namespace

std::string TemporaryPattern(const std::string& stem) {
    return stem + kTemporaryMark + std::to_string(getpid()) + "-XXXXXX";
}

void RemoveStaleTemporaries(const std::string& folder) {
    DIR* dir = opendir(folder.c_str());
    if (dir == nullptr) return;
    std::vector<std::string> stale;
    while (const dirent* entry = readdir(dir)) {
        const pid_t owner = OwnerOf(entry->d_name);
        if (owner != 0 && owner != getpid() && Gone(owner)) stale.push_back(entry->d_name);
    }
    closedir(dir);
    // Names are collected first and removed only after the folder has been read.
    for (const auto& name : stale) std::remove(JoinPath(folder, name).c_str());
}

std::optional<TempFile> TempFile::Create() {
    const std::string pattern = TemporaryPattern(JoinPath(TempFolder(), "korvaste"));
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    const int fd = mkstemp(name.data());  // creates the file 0600, refusing an existing name
    if (fd < 0) return std::nullopt;
    // Only the name is kept; the file is opened again by whoever uses the path.
    close(fd);
    return TempFile(std::string(name.data()));
}

TempFile::TempFile(TempFile&& other) noexcept : path_(std::move(other.path_)) {
    // Cleared so the moved-from object removes nothing when destroyed.
    other.path_.clear();
}

TempFile& TempFile::operator=(TempFile&& other) noexcept {
    if (this != &other) {
        // The file this object held is deleted before it takes the other's.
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
