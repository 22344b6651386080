#pragma once

// File names: joining, the roots a file selector offers, and finding a data file whatever the
// case of its name (names come from levels and settings written on case-blind systems).

#include <optional>
#include <string>
#include <vector>

// `folder` + "/" + `name`; no doubled separator, and `name` alone when `folder` is empty.
std::string JoinPath(const std::string& folder, const std::string& name);

// The roots of the file system a file selector lists beside the folders: only "/".
std::vector<std::string> DriveList();

// The path of the entry of `folder` whose name equals `name` ignoring ASCII case; the exact
// name wins over other spellings. None when there is no such entry.
std::optional<std::string> FindFileNoCase(const std::string& folder, const std::string& name);
