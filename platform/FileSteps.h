#pragma once

// The file-system steps of a lasting save, one call each: a new file beside the one it
// replaces, the bytes, the flush of the file, its close, the rename over the old name, the
// flush of the folder, and the removal of a new file whose save failed. The game takes them
// from the operating system; a test installs a twin for a scope to watch their order or make
// one of them fail.

#include <string>
#include <string_view>

#include "platform/ScopedService.h"

class FileSteps {
  public:
    virtual ~FileSteps() = default;
    // A new file named by the mkstemp pattern `name` (its XXXXXX filled in), readable and
    // writable as any new file of this user; its descriptor, or -1.
    virtual int Create(std::string& name) = 0;
    virtual bool Write(int fd, std::string_view bytes) = 0;
    virtual bool SyncFile(int fd) = 0;
    virtual bool Close(int fd) = 0;
    virtual bool Rename(const std::string& from, const std::string& to) = 0;
    // Flushes the folder that holds `path`, so that a rename into it lasts.
    virtual bool SyncFolderOf(const std::string& path) = 0;
    virtual void Remove(const std::string& path) = 0;
};

// The operating system's steps.
FileSteps& SystemFileSteps();
// The steps in use.
FileSteps& CurrentFileSteps();
// Puts `steps` in use (nullptr: the system's again); returns the one it replaces.
FileSteps* UseFileSteps(FileSteps* steps);
using ScopedFileSteps = ScopedService<FileSteps, UseFileSteps>;
