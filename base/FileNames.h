#pragma once

// Names that come from files or from the player and become part of a path (profile names,
// tile-set names) must name a file inside their folder.

#include <string>
#include <string_view>

// Not empty, not "." or "..", without a path separator ('/' or '\') or a control character.
bool IsPlainFileName(std::string_view name);

// `folder` + "/" + `name` + `extension`, or "" when `name` is not a plain file name.
std::string FileInFolder(const std::string& folder, std::string_view name,
                         std::string_view extension);
