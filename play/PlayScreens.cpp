#include "play/PlayScreens.h"

#include "platform/Devices.h"

namespace {
PlayScreens headlessScreens;
PlayScreens* currentScreens = nullptr;
}  // namespace

void PlayScreens::Draw() {
    Devices().retrace->Wait();
}

PlayScreens& CurrentPlayScreens() {
    return currentScreens != nullptr ? *currentScreens : headlessScreens;
}

PlayScreens* UsePlayScreens(PlayScreens* screens) {
    PlayScreens* previous = currentScreens;
    currentScreens = screens;
    return previous;
}
