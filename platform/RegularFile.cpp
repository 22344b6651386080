#include "platform/RegularFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

namespace {

using Outcome = FileRead::Outcome;

Outcome StatProblem() {
    return errno == ENOENT || errno == ENOTDIR || errno == ELOOP ? Outcome::Missing
                                                                 : Outcome::Failed;
}

// An open regular file, read from its start. The type is looked at before the file is opened
// (opening a pipe for reading waits for a writer; opening some devices does things) and again
// on what was opened, in case the name was swapped in between. O_NONBLOCK keeps even that
// second open from waiting.
class OpenFile {
  public:
    explicit OpenFile(const std::string& path) {
        struct stat info {};
        if (stat(path.c_str(), &info) != 0) {
            outcome_ = StatProblem();
            return;
        }
        if (!S_ISREG(info.st_mode)) {
            outcome_ = Outcome::NotAFile;
            return;
        }
        fd_ = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
        if (fd_ < 0) {
            outcome_ = StatProblem();
            return;
        }
        if (fstat(fd_, &info) != 0) return;
        if (!S_ISREG(info.st_mode)) {
            outcome_ = Outcome::NotAFile;
            return;
        }
        size_ = uint64_t(info.st_size);
        outcome_ = Outcome::Read;
    }
    ~OpenFile() {
        if (fd_ >= 0) close(fd_);
    }
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;

    Outcome Opened() const { return outcome_; }
    uint64_t Size() const { return size_; }

    // Up to `count` bytes from where the last read ended; fewer only at the end of the file.
    bool Read(std::string& bytes, uint64_t count) {
        bytes.clear();
        bytes.reserve(size_t(std::min(count, size_)));
        char buffer[65536];
        while (bytes.size() < count) {
            const size_t want = size_t(std::min<uint64_t>(sizeof buffer, count - bytes.size()));
            const ssize_t n = read(fd_, buffer, want);
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) return false;
            if (n == 0) break;
            bytes.append(buffer, size_t(n));
        }
        return true;
    }

  private:
    int fd_ = -1;
    uint64_t size_ = 0;
    Outcome outcome_ = Outcome::Failed;
};

}  // namespace

const char* FileRead::Problem() const {
    switch (outcome_) {
        case Outcome::Read:
            return "the file was read";
        case Outcome::Missing:
            return "the file is missing";
        case Outcome::NotAFile:
            return "it is a pipe, a device or a folder, not a file";
        case Outcome::TooLarge:
            return "the file is larger than a file of its kind can be";
        case Outcome::Failed:
            break;
    }
    return "the file can't be read";
}

FileRead ReadWholeFile(const std::string& path, std::string& bytes, uint64_t most) {
    bytes.clear();
    OpenFile file(path);
    if (file.Opened() != Outcome::Read) return file.Opened();
    if (file.Size() > most) return Outcome::TooLarge;
    // One byte more than allowed tells a file that grew while it was read.
    if (!file.Read(bytes, most == UINT64_MAX ? most : most + 1)) return Outcome::Failed;
    if (bytes.size() > most) {
        bytes.clear();
        return Outcome::TooLarge;
    }
    return Outcome::Read;
}

FileRead ReadFileStart(const std::string& path, std::string& bytes, uint64_t count) {
    bytes.clear();
    OpenFile file(path);
    if (file.Opened() != Outcome::Read) return file.Opened();
    return file.Read(bytes, count) ? Outcome::Read : Outcome::Failed;
}

bool IsRegularFile(const std::string& path) {
    struct stat info {};
    return stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}
