#include "base/ReplaceFile.h"

#include <fcntl.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <vector>

#include "platform/FileSteps.h"
#include "platform/TempFile.h"

bool ReplaceFileContents(const std::string& path, const std::string& bytes) {
    FileSteps& steps = CurrentFileSteps();
    std::string name = TemporaryPattern(path);
    const int fd = steps.Create(name);
    if (fd < 0) return false;
    bool ok = steps.Write(fd, bytes) && steps.SyncFile(fd);
    ok = steps.Close(fd) && ok;
    if (ok) ok = steps.Rename(name, path);
    if (!ok) steps.Remove(name);
    // The rename is only lasting once the folder holding both names is on disk too.
    return ok && steps.SyncFolderOf(path);
}

bool ReadWholeFile(const std::string& path, std::string& bytes) {
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return false;
    bytes.clear();
    char buffer[8192];
    size_t n = 0;
    while ((n = std::fread(buffer, 1, sizeof buffer, f)) > 0) bytes.append(buffer, n);
    const bool ok = !std::ferror(f);
    std::fclose(f);
    return ok;
}

bool WriteWholeFile(const std::string& path, const std::string& bytes) {
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return false;
    bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    ok = (std::fclose(f) == 0) && ok;
    return ok;
}
