// Writes a player profile as the game saves one, for the window tests that need a profile the
// player editor would not make (a name longer than it takes): kv_write_profile <folder> <name>.
#include <allegro.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>

#include "settings/Profile.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: kv_write_profile <profiles folder> <name>\n");
        return 2;
    }
    if (install_allegro(SYSTEM_NONE, &errno, atexit) != 0) {
        std::fprintf(stderr, "kv_write_profile: the game library does not start\n");
        return 1;
    }
    Profile profile;
    profile.name = argv[2];
    if (!SaveProfile(profile, argv[1])) {
        std::fprintf(stderr, "kv_write_profile: cannot write the profile of %s\n", argv[2]);
        return 1;
    }
    return 0;
}
