// Loads an adventure once in a fresh process and prints how long the load took in
// microseconds: the first load a player waits for, with nothing warmed up before it.

#include <allegro.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>

#include "world/Adventure.h"
#include "world/TypeTables.h"

int main(int argc, char** argv) {
    if (argc < 2 || install_allegro(SYSTEM_NONE, &errno, atexit) != 0) return 2;
    set_color_depth(16);
    InitTypeTables();
    const auto start = std::chrono::steady_clock::now();
    const bool ok = LoadAdventure(argv[1]);
    const auto took = std::chrono::steady_clock::now() - start;
    std::printf("%lld\n",
                (long long)std::chrono::duration_cast<std::chrono::microseconds>(took).count());
    FreeAdventure();
    return ok ? 0 : 1;
}
