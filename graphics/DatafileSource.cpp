/*
 * Opens datafiles by a case-insensitive path that must stay inside the game folder, checking
 * listed files against the manifest first. The current source and loader notices are globals that
 * fall back to the game folder and the message box. UseLoaderServices swaps in others for its
 * lifetime and restores the previous pair when destroyed, so nested uses unwind in order.
 */
#include "graphics/DatafileSource.h"

#include <optional>
#include <sstream>

#include "base/Fatal.h"
#include "base/FileNames.h"
#include "base/records/DatafileCheck.h"
#include "base/records/DatafileManifest.h"
#include "platform/MessageBox.h"
#include "platform/Paths.h"

namespace {
DatafileSource gameFolder;
LoaderNotices messageBox;
// Null means the defaults above are used.
DatafileSource* currentSource = nullptr;
LoaderNotices* currentNotices = nullptr;

// The path of the file whose every part matches `path` ignoring case.
std::optional<std::string> ResolveNoCase(const std::string& path) {
    // Walks the parts from the current folder, and each folder found becomes the base of the next
    // lookup. The first part with no match ends the walk with nullopt.
    std::string folder = ".";
    std::istringstream parts(path);
    std::string part;
    while (std::getline(parts, part, '/')) {
        const auto found = FindFileNoCase(folder, part);
        if (!found) return std::nullopt;
        folder = *found;
    }
    return folder;
}
}  // namespace

DATAFILE* DatafileSource::Load(const std::string& path, const char* password) {
    if (!StaysInGameFolder(path)) return nullptr;
    const auto resolved = ResolveNoCase(path);
    if (!resolved) return nullptr;
    // A datafile the data tool wrote must be whole before the library's loader sees it; a
    // player's own tile set or character isn't listed, and its bytes are checked as they are.
    const std::string inFolder = resolved->rfind("./", 0) == 0 ? resolved->substr(2) : *resolved;
    // A leading "./" is stripped first so the manifest sees the path relative to the game folder.
    // Only a Differs result refuses the file; any other result goes on to the checked load.
    if (CheckAgainstManifest(inFolder) == ManifestCheck::Differs) return nullptr;
    return LoadCheckedDatafile(*resolved, password);
}

void LoaderNotices::Missing(const std::string& title, const std::string& text) {
    ShowMessageBox(title, text);
}

void LoaderNotices::Fatal(const std::string& text) {
    FatalExit(text, kExitFatalRunTime);
}

DatafileSource& CurrentDatafileSource() {
    return currentSource != nullptr ? *currentSource : gameFolder;
}

LoaderNotices& CurrentLoaderNotices() {
    return currentNotices != nullptr ? *currentNotices : messageBox;
}

// Saves the current pair before replacing it. Passing null for either one brings back its default
// while the object lives.
UseLoaderServices::UseLoaderServices(DatafileSource* source, LoaderNotices* notices)
    : previousSource_(currentSource), previousNotices_(currentNotices) {
    currentSource = source;
    currentNotices = notices;
}

UseLoaderServices::~UseLoaderServices() {
    currentSource = previousSource_;
    currentNotices = previousNotices_;
}

// Accepts only relative paths made of plain name parts. getline drops a trailing empty part, so
// "tiles/" would pass the part checks alone, and the final back() test refuses it.
bool StaysInGameFolder(const std::string& path) {
    if (path.empty()) return false;
    std::istringstream parts(path);
    std::string part;
    int count = 0;
    while (std::getline(parts, part, '/')) {
        if (!IsPlainFileName(part)) return false;
        ++count;
    }
    return count > 0 && path.back() != '/';
}
