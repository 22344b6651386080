/*
 * Keeps the play screens in a service slot that falls back to a headless instance, whose Draw only
 * waits for the retrace.
 */
#include "play/PlayScreens.h"

#include "platform/Devices.h"

namespace {
PlayScreens headlessScreens;
ServiceSlot<PlayScreens> screensSlot(headlessScreens);
}  // namespace

void PlayScreens::Draw() {
    Devices().retrace->Wait();
}

PlayScreens& CurrentPlayScreens() {
    return screensSlot.Current();
}

PlayScreens* UsePlayScreens(PlayScreens* screens) {
    return screensSlot.Use(screens);
}
