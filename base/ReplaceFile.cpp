/*
 * ReplaceFileContents sends every step through CurrentFileSteps, while WriteWholeFile writes
 * straight to the target with stdio, with no temporary and no rename.
 */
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
    // Close runs even after a failed write or sync, so the descriptor is always released, and a
    // failed close also makes the whole call fail.
    ok = steps.Close(fd) && ok;
    if (ok) ok = steps.Rename(name, path);
    // On any failure the temporary is removed, and the old file under `path` is left as it was.
    if (!ok) steps.Remove(name);
    // The rename is only lasting once the folder holding both names is on disk too.
    return ok && steps.SyncFolderOf(path);
}

bool WriteWholeFile(const std::string& path, const std::string& bytes) {
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return false;
    bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    ok = (std::fclose(f) == 0) && ok;
    return ok;
}
