#pragma once

// The list of datafiles the data tool wrote into the game folder, "datafiles.sum": one line per
// file, its name (relative to the game folder), its size in bytes and the CRC-32 of its bytes in
// hex. The game compares a datafile with its line before the library may read it, so a file cut
// short by a crash or damaged on the way never reaches the library's loader.

#include <cstdint>
#include <string>

inline constexpr const char* kManifestFile = "datafiles.sum";

// The manifest line of a file with these bytes.
std::string ManifestLine(const std::string& fileName, const std::string& bytes);

// True when `fileName` (a path inside `folder`) is listed in the folder's manifest and its bytes
// have the listed size and CRC-32. A missing manifest or a file it doesn't list fails.
bool DatafileMatchesManifest(const std::string& fileName, const std::string& folder = ".");
