/*
 * Puts a named pipe, a symbolic link to /dev/zero or a folder at a path after clearing whatever
 * was there. A SIGALRM handler ends a test process with code 99 when a read blocks past a time
 * limit.
 */
#include "support/HostileFiles.h"

#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <filesystem>
#include <system_error>

namespace testing_support {

// Errors from remove_all are ignored, so a path that doesn't exist yet is fine.
bool PlaceHostile(const std::string& path, Hostile kind) {
    std::error_code error;
    std::filesystem::remove_all(path, error);
    switch (kind) {
        case Hostile::Pipe:
            return mkfifo(path.c_str(), 0600) == 0;
        case Hostile::LinkToDevice:
            return symlink("/dev/zero", path.c_str()) == 0;
        case Hostile::Folder:
            return std::filesystem::create_directory(path, error);
    }
    return false;
}

namespace {
// The handler uses only write and _exit, which may be called from a signal handler. An ignored
// write failure still ends the process.
void Stuck(int) {
    constexpr char kMessage[] = "stuck: a read waited too long\n";
    if (write(2, kMessage, sizeof kMessage - 1) < 0) {
    }
    _exit(99);
}
}  // namespace

void EndIfStuckAfter(unsigned seconds) {
    std::signal(SIGALRM, Stuck);
    alarm(seconds);
}

}  // namespace testing_support
