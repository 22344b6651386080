#pragma once

// A temporary file for the duration of one load or save: created empty, readable and writable
// by this user only, in the system's temporary folder ($TMPDIR or /tmp), under a name nobody
// else can have taken. The file is deleted when the object goes.

#include <optional>
#include <string>

class TempFile {
  public:
    // None when no file could be made.
    static std::optional<TempFile> Create();

    TempFile(TempFile&& other) noexcept;
    TempFile& operator=(TempFile&& other) noexcept;
    TempFile(const TempFile&) = delete;
    TempFile& operator=(const TempFile&) = delete;
    ~TempFile();

    const std::string& Path() const { return path_; }

  private:
    explicit TempFile(std::string path) : path_(std::move(path)) {}
    void Remove();
    std::string path_;
};

// The folder temporary files go to.
std::string TempFolder();

// The mkstemp pattern of every temporary file the game makes: `stem` + ".kvtmp-" + the
// process id + "-XXXXXX". A file of that shape whose process is gone was left by a crash.
std::string TemporaryPattern(const std::string& stem);
// Removes the files in `folder` left behind by game processes that no longer run.
void RemoveStaleTemporaries(const std::string& folder);
