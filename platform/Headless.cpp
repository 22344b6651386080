#include "platform/Headless.h"

#include <allegro.h>

// True only when a system driver exists and its id is the null system.
bool LibraryRunsHeadless() {
    return system_driver != nullptr && system_driver->id == SYSTEM_NONE;
}
