#pragma once

// The datafiles of the game folder and the password each is stored under. The passwords are
// build settings (CMake cache variables KORVASTE_PASSWORD_*), shared by the data tool that writes
// the files and the game that reads them; their defaults are the game's historical values.

#include <string>

enum class GameDatafile {
    LoadingScreen,  // "kvloadscr.dat"
    Graphics,       // "kvdemo.dat": screen pictures and fonts
    Sound,          // "sound.dat": sound effects
    Music,          // "kvmidi.dat"
    Help,           // "help.dat": help pictures
    TileSet,        // every tile set in "tileset/"
    Character,      // every player character
};
inline constexpr int kGameDatafileCount = 7;

struct DatafileInfo {
    const char* fileName;  // for tile sets and characters: the default one's file
    const char* password;
};

const DatafileInfo& Datafile(GameDatafile which);
