#pragma once

// Reading the files the game is handed (profiles, adventures, its settings, the list of its
// datafiles): only a regular file is read, a link being followed to the file it names. A pipe,
// a device or a folder is refused without waiting on it or reading from it, and a file larger
// than the caller's format can be is refused before a byte of it is read.

#include <cstdint>
#include <string>

class FileRead {
  public:
    enum class Outcome {
        Read,      // the bytes are there
        Missing,   // no such file, or a link to nothing
        NotAFile,  // a pipe, a device, a socket or a folder
        TooLarge,  // more bytes than the format can hold
        Failed,    // there, but it could not be opened or read
    };
    FileRead(Outcome outcome) : outcome_(outcome) {}

    Outcome What() const { return outcome_; }
    explicit operator bool() const { return outcome_ == Outcome::Read; }
    // Why the file was not read, as a message puts it: "the file is missing", ...
    const char* Problem() const;

  private:
    Outcome outcome_;
};

// The whole file at `path` into `bytes`, when it is a regular file of at most `most` bytes.
// A file that grows past `most` while it is read is refused as well.
FileRead ReadWholeFile(const std::string& path, std::string& bytes, uint64_t most);

// The first `count` bytes of the regular file at `path` (fewer when it is shorter).
FileRead ReadFileStart(const std::string& path, std::string& bytes, uint64_t count);

// Whether `path` names a regular file (or a link to one).
bool IsRegularFile(const std::string& path);
