// Writes levelset/Duzadazu.kvls into the game folder from the level texts of the source folder,
// through the game's own parser and savers, and reads it back to make sure every level can be
// started.

#include <allegro.h>

#include <cerrno>
#include <cstdio>
#include <string>

#include "data/levels/DefaultAdventure.h"
#include "world/Adventure.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s <game folder> <level text folder>\n", argv[0]);
        return 2;
    }
    if (install_allegro(SYSTEM_NONE, &errno, atexit) != 0) {
        std::fprintf(stderr, "cannot start the game library\n");
        return 1;
    }
    std::string error;
    if (!BuildDefaultAdventure(argv[2], error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 1;
    }
    const std::string path = std::string(argv[1]) + "/" + AdventurePath(kDefaultAdventure);
    if (!SaveAdventure(path)) {
        std::fprintf(stderr, "cannot write %s\n", path.c_str());
        return 1;
    }
    if (!LoadAdventure(path)) {
        std::fprintf(stderr, "%s does not load back\n", path.c_str());
        return 1;
    }
    for (int slot = 0; slot < kLevelsPerAdventure; ++slot) {
        if (!StartLevel(slot, Point(48, 48))) {
            std::fprintf(stderr, "level %d of %s cannot be started\n", slot + 1, path.c_str());
            return 1;
        }
    }
    FreeAdventure();
    return 0;
}
