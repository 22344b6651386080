/*
 * Maps each GameDatafile value to its file name and password through a static table indexed by the
 * enum's value, so the rows must stay in the enum's order.
 */
#include "content/DataFiles.h"

#include "content/DataFilePasswords.h"

const DatafileInfo& Datafile(GameDatafile which) {
    static const DatafileInfo table[] = {
        {"kvloadscr.dat", KORVASTE_PASSWORD_LOADSCREEN},
        {"kvdemo.dat", KORVASTE_PASSWORD_GRAPHICS},
        {"sound.dat", KORVASTE_PASSWORD_SOUND},
        {"kvmidi.dat", KORVASTE_PASSWORD_MUSIC},
        {"help.dat", KORVASTE_PASSWORD_HELP},
        {"tileset/MainTileSet.dat", KORVASTE_PASSWORD_TILESET},
        {"chr.dat", KORVASTE_PASSWORD_CHARACTER},
    };
    return table[static_cast<int>(which)];
}
