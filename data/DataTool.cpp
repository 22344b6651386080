/*
 * Provides what every writer needs: paths into the game folder, the font folder and a scratch
 * folder of its own, a way to run an external program, and a way to move a finished file into
 * place. The constructor copies the settings and tries to create the scratch folder. Run and
 * SourcePath rely on that folder, because Run writes its log there. ReplaceIfChanged is the last
 * step of a writer: it turns a finished scratch file into the game's file.
 */
#include "data/DataTool.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

extern char** environ;

namespace {
// A file that can't be opened gives an empty string, because the failed stream makes the iterator
// range empty.
std::string ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}
}  // namespace

// Success is judged by whether the folder exists afterwards, so a folder that is already there
// counts as success.
bool MakeDirectories(const std::string& path) {
    std::error_code ec;
    std::filesystem::create_directories(path, ec);
    return std::filesystem::is_directory(path, ec);
}

WriterContext::WriterContext(const ToolSettings& settings, std::string writerName)
    : settings_(settings), sourceDir_(settings.workDir + "/" + writerName) {
    MakeDirectories(sourceDir_);
}

std::string WriterContext::SourcePath(const std::string& f) const {
    return sourceDir_ + "/" + f;
}
std::string WriterContext::GamePath(const std::string& r) const {
    return settings_.gameDir + "/" + r;
}
std::string WriterContext::FontPath(const std::string& f) const {
    return settings_.fontDir + "/" + f;
}

// posix_spawn is given args[0] as a path and does no PATH search. Standard output is opened onto
// run.log, truncating it, and standard error is duplicated onto it, so both end up in one log. A
// non-zero exit or a death by signal reports argv.back() and the last 600 bytes of the log: a
// 2000-byte log gives bytes 1400 to 1999.
bool WriterContext::Run(const std::vector<std::string>& argv, std::string& error) const {
    std::string log = SourcePath("run.log");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_adddup2(&actions, 1, 2);
    std::vector<char*> args;
    // posix_spawn takes non-const char pointers, and the strings in argv outlive the call.
    for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    pid_t pid = 0;
    int rc = posix_spawn(&pid, args[0], &actions, nullptr, args.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (rc != 0) {
        error = "cannot start " + argv[0] + ": " + std::strerror(rc);
        return false;
    }
    int status = 0;
    // A wait interrupted by a signal is retried, so the child's status is not lost.
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    if (WIFEXITED(status) && WEXITSTATUS(status) == 0) return true;
    std::string out = ReadAll(log);
    if (out.size() > 600) out = out.substr(out.size() - 600);
    error = argv[0] + " failed for " + argv.back() + ":\n" + out;
    return false;
}

// When the target exists with identical bytes, the source is deleted and the target is left
// untouched. The target keeps its modification time. When the target is missing or differs, rename
// overwrites it.
bool ReplaceIfChanged(const std::string& source, const std::string& target, std::string& error) {
    std::error_code ec;
    if (std::filesystem::exists(target, ec) && ReadAll(source) == ReadAll(target)) {
        std::filesystem::remove(source, ec);
        return true;
    }
    std::filesystem::rename(source, target, ec);
    if (ec) error = "cannot write " + target + ": " + ec.message();
    return !ec;
}
