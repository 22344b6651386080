// Shows the splash of a game folder until a line (or the end) comes on stdin, then closes it
// and says so on stdout: kv_splash_window <game folder>.
#include <unistd.h>

#include <cstdio>
#include <iostream>
#include <string>

#include "platform/Splash.h"

int main(int argc, char** argv) {
    if (argc != 2 || chdir(argv[1]) != 0) {
        std::fprintf(stderr, "usage: kv_splash_window <game folder>\n");
        return 2;
    }
    ShowSplash();
    std::string line;
    std::getline(std::cin, line);
    CloseSplash();
    std::printf("closed\n");
    return 0;
}
