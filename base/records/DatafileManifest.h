#pragma once

// The list of datafiles the data tool wrote into the game folder, "datafiles.sum": one line per
// file, its name (relative to the game folder), its size in bytes and the CRC-32 of its bytes in
// hex. The game compares a datafile with its line before the library may read it, so a file cut
// short by a crash or damaged on the way never reaches the library's loader.

#include <cstdint>
#include <string>
#include <vector>

inline constexpr const char* kManifestFile = "datafiles.sum";

// The manifest line of a file with these bytes.
std::string ManifestLine(const std::string& fileName, const std::string& bytes);

enum class ManifestCheck {
    Matches,   // listed, with exactly the listed size and CRC-32
    Differs,   // listed, but missing, cut, grown or changed
    Unlisted,  // not in the manifest (or no manifest): a file the data tool didn't write
};
// How `fileName` (a path inside `folder`, as the manifest spells it) compares with its line.
ManifestCheck CheckAgainstManifest(const std::string& fileName, const std::string& folder = ".");

// True only when the file matches: the game's own datafiles must be there and whole.
bool DatafileMatchesManifest(const std::string& fileName, const std::string& folder = ".");

// Whether the manifest in `folder` can be read, every line of it has the shape the data tool
// writes, and it has a line for each of `fileNames`: a manifest cut short or changed by hand
// is itself the damaged file, not the datafiles it no longer vouches for.
bool ManifestListsAll(const std::vector<std::string>& fileNames, const std::string& folder = ".");
