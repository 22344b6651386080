/*
 * Loads a game datafile with its password set only for that load, and frees datafiles through a
 * handle it nulls.
 */
#include "base/records/GameDatafiles.h"

#include <allegro.h>

DATAFILE* GraphicsDatafile = nullptr;
DATAFILE* SoundDatafile = nullptr;

DATAFILE* LoadGameDatafile(GameDatafile which) {
    const DatafileInfo& info = Datafile(which);
    packfile_password(info.password);
    DATAFILE* data = load_datafile(info.fileName);
    packfile_password(nullptr);
    return data;
}

void UnloadGameDatafile(DATAFILE*& data) {
    if (data != nullptr) unload_datafile(data);
    // Nulled even when already null, so a second call does nothing.
    data = nullptr;
}
