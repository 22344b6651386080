#include "platform/MessageBox.h"

#include <allegro.h>

#include <cstdio>

void ShowMessageBox(const std::string& title, const std::string& text) {
    std::fprintf(stderr, "%s: %s\n", title.c_str(), text.c_str());
    std::fflush(stderr);
    if (system_driver != nullptr && system_driver->id != SYSTEM_NONE) {
        allegro_message("%s", text.c_str());
    }
}
