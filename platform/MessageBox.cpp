#include "platform/MessageBox.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>

#include "platform/Headless.h"

extern char** environ;

namespace {
// The desktop's own message box, xmessage (x11-utils): it needs neither the library nor a
// graphics mode, so it also serves before the library is up. False when it can't be run.
bool ShowOnDesktop(const std::string& title, const std::string& text) {
    const char* argv[] = {"xmessage", "-title", title.c_str(), "-buttons",   "OK:0",
                          "-default", "OK",     "-center",     text.c_str(), nullptr};
    pid_t child = 0;
    if (posix_spawnp(&child, argv[0], nullptr, nullptr, const_cast<char* const*>(argv), environ) !=
        0)
        return false;
    int status = 0;
    while (waitpid(child, &status, 0) < 0) {
        if (errno != EINTR) return false;
    }
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}
}  // namespace

void ShowMessageBox(const std::string& title, const std::string& text) {
    std::fprintf(stderr, "%s: %s\n", title.c_str(), text.c_str());
    std::fflush(stderr);
    if (LibraryRunsHeadless() || std::getenv("DISPLAY") == nullptr) return;
    ShowOnDesktop(title, text);
}
