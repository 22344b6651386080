#pragma once

// Writing a file so that a failure or a crash never loses the one it replaces: the bytes go to
// a new file in the same folder (named as every temporary of ours, so a crash's leftover is
// found and removed at the next start), which is flushed to disk and then renamed over the old
// name; the folder is flushed last so the rename itself lasts.

#include <string>

bool ReplaceFileContents(const std::string& path, const std::string& bytes);

// The whole content of `path`, created or emptied first.
bool WriteWholeFile(const std::string& path, const std::string& bytes);
