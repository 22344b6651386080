/*
 * Loads, checks and unloads the game folder's datafiles; each function looks up the file's name
 * and password, and a file is loaded or checked only after it matches its manifest line.
 */
#include "content/GameDatafiles.h"

#include <allegro.h>

#include "base/records/DatafileCheck.h"
#include "base/records/DatafileManifest.h"

DATAFILE* GraphicsDatafile = nullptr;
DATAFILE* SoundDatafile = nullptr;

DATAFILE* LoadGameDatafile(GameDatafile which) {
    const DatafileInfo& info = Datafile(which);
    // The library's loader trusts the file's own sizes: a damaged file must never reach it.
    if (!DatafileMatchesManifest(info.fileName)) return nullptr;
    return LoadCheckedDatafile(info.fileName, info.password);
}

bool GameDatafileIsWhole(GameDatafile which) {
    const DatafileInfo& info = Datafile(which);
    return DatafileMatchesManifest(info.fileName) &&
           DatafileHoldsTogether(info.fileName, info.password);
}

void UnloadGameDatafile(DATAFILE*& data) {
    if (data != nullptr) unload_datafile(data);
    // Clearing the pointer makes a second call on the same variable do nothing.
    data = nullptr;
}
