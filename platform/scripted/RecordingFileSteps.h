#pragma once

// The twin of the file steps of a save: each step is done by the system's own steps and its
// name noted in order ("create", "write", "sync file", "close", "rename", "sync folder",
// "remove"); the step named in `failing` is noted, left undone (a failing close still gives
// the descriptor back) and reported as failed.
//
//   RecordingFileSteps files;
//   ScopedFileSteps inUse(files);
//   files.failing = "sync file";
//   ReplaceFileContents(path, bytes);    // false; files.steps says what was done

#include <string>
#include <vector>

#include "platform/FileSteps.h"

class RecordingFileSteps : public FileSteps {
  public:
    int Create(std::string& name) override;
    bool Write(int fd, std::string_view bytes) override;
    bool SyncFile(int fd) override;
    bool Close(int fd) override;
    bool Rename(const std::string& from, const std::string& to) override;
    bool SyncFolderOf(const std::string& path) override;
    void Remove(const std::string& path) override;

    std::vector<std::string> steps;
    std::string failing;

  private:
    // Notes `step`; false when it is the one that fails.
    bool Goes(const char* step);
};
