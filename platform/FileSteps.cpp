/*
 * Implements the save steps with POSIX calls and keeps a replaceable slot whose default is the
 * system's steps. CurrentFileSteps therefore gives either those steps or whatever UseFileSteps
 * last installed.
 */
#include "platform/FileSteps.h"

#include <fcntl.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <vector>

namespace {

class PosixFileSteps : public FileSteps {
  public:
    int Create(std::string& name) override {
        // mkstemp fills in the pattern in place, so it needs a writable, null-terminated copy; the
        // filled-in name is then copied back to the caller.
        std::vector<char> pattern(name.begin(), name.end());
        pattern.push_back('\0');
        const int fd = mkstemp(pattern.data());
        if (fd < 0) return -1;
        name = pattern.data();
        // The new file gets the permissions any new file of this user gets, not mkstemp's 0600.
        const mode_t mask = umask(0);
        umask(mask);
        // If the mode can't be set, the new file is closed and removed, so no stray temporary
        // stays beside the target.
        if (fchmod(fd, 0666 & ~mask) != 0) {
            close(fd);
            std::remove(name.c_str());
            return -1;
        }
        return fd;
    }

    bool Write(int fd, std::string_view bytes) override {
        size_t done = 0;
        while (done < bytes.size()) {
            const ssize_t n = write(fd, bytes.data() + done, bytes.size() - done);
            // A short write carries on from where it stopped; an error or a zero-byte write makes
            // the whole call return false.
            if (n <= 0) return false;
            done += size_t(n);
        }
        return true;
    }

    bool SyncFile(int fd) override { return fsync(fd) == 0; }
    bool Close(int fd) override { return close(fd) == 0; }

    bool Rename(const std::string& from, const std::string& to) override {
        return std::rename(from.c_str(), to.c_str()) == 0;
    }

    bool SyncFolderOf(const std::string& path) override {
        const auto slash = path.find_last_of('/');
        // The folder keeps its trailing slash, so "saves/a.cfg" gives "saves/", while a name
        // without a slash gives ".".
        const std::string folder = slash == std::string::npos ? "." : path.substr(0, slash + 1);
        const int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY);
        if (fd < 0) return false;
        const bool ok = fsync(fd) == 0;
        close(fd);
        return ok;
    }

    void Remove(const std::string& path) override { std::remove(path.c_str()); }
};

ServiceSlot<FileSteps>& Slot() {
    static ServiceSlot<FileSteps> slot(SystemFileSteps());
    return slot;
}

}  // namespace

FileSteps& SystemFileSteps() {
    // Never destroyed: the settings are saved at exit, when the statics may be gone already.
    static PosixFileSteps* const steps = new PosixFileSteps;
    return *steps;
}

FileSteps& CurrentFileSteps() {
    return Slot().Current();
}

FileSteps* UseFileSteps(FileSteps* steps) {
    return Slot().Use(steps);
}
