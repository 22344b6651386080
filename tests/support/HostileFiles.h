#pragma once

// Things that are not regular files, put where the game expects one of its files: a named pipe
// (opening it for reading would wait for a writer), a link to an endless device and a folder.
// A test places each in turn and checks that the game refuses it at once.

#include <string>

namespace testing_support {

enum class Hostile { Pipe, LinkToDevice, Folder };

struct HostileKind {
    Hostile kind;
    const char* name;
};
inline constexpr HostileKind kHostileKinds[] = {
    {Hostile::Pipe, "a named pipe"},
    {Hostile::LinkToDevice, "a link to /dev/zero"},
    {Hostile::Folder, "a folder"},
};

// Removes whatever is at `path` and puts the hostile thing there; false when that failed.
bool PlaceHostile(const std::string& path, Hostile kind);

// Ends the process (a test program or a death test's child) when it is still running
// `seconds` from now: a read that waits forever fails the test instead of hanging it.
void EndIfStuckAfter(unsigned seconds);

}  // namespace testing_support
