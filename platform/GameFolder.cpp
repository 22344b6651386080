/*
 * Finds the game's data folder from an environment override or from the executable's own location,
 * and changes into a folder.
 */
#include "platform/GameFolder.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <system_error>

std::optional<std::string> GameFolder() {
    const char* home = std::getenv("KORVASTE_HOME");
    if (home != nullptr && home[0] != '\0') return std::string(home);
    std::error_code error;
    // /proc/self/exe links to the running executable. If it can't be read, or its target has no
    // parent, the result is none.
    const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error || !exe.has_parent_path()) return std::nullopt;
    return exe.parent_path().string();
}

bool EnterFolder(const std::string& folder) {
    return !folder.empty() && chdir(folder.c_str()) == 0;
}
