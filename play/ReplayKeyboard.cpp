/*
 * Drives the keyboard from a recording, and installs that keyboard from the environment.
 * ReplayKeyboard counts game ticks to find the current step and answers only for recording keys.
 * ReplayFromEnvironment wraps the keyboard in use, swaps it into the device set, and restores the
 * previous set when destroyed.
 */
#include "play/ReplayKeyboard.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <utility>

ReplayKeyboard::ReplayKeyboard(Keyboard& inner, std::vector<ReplayStep> steps)
    : inner_(inner), steps_(std::move(steps)) {
    // Tick 1 is the first tick of step 0, so a first step of 20 ticks covers ticks 1 to 20 and
    // stepEnd_ starts at 21.
    if (!steps_.empty()) stepEnd_ = 1 + steps_[0].ticks;
}

void ReplayKeyboard::NextTick() {
    ++tick_;
    // Steps of 20 then 30: at tick 21 step_ becomes 1 and stepEnd_ 51; a loop also skips any step
    // already passed.
    while (step_ < steps_.size() && tick_ >= stepEnd_) {
        ++step_;
        if (step_ < steps_.size()) stepEnd_ += steps_[step_].ticks;
    }
}

bool ReplayKeyboard::IsDown(int scancode) const {
    if (!IsReplayKey(scancode)) return inner_.IsDown(scancode);
    // Before the first NextTick and after the last step, every recording key reads as up.
    return tick_ > 0 && step_ < steps_.size() && steps_[step_].key == scancode;
}

ReplayFromEnvironment::ReplayFromEnvironment() {
    const char* path = std::getenv(kReplayVariable);
    if (path == nullptr || *path == '\0') return;
    std::vector<ReplayStep> steps;
    std::string error;
    if (!ReadReplay(path, steps, error)) {
        std::fprintf(stderr, "%s: %s\n", kReplayVariable, error.c_str());
        return;
    }
    // Devices() is read before the set is replaced, so the replay wraps the keyboard in use at
    // construction.
    keyboard_ = std::make_unique<ReplayKeyboard>(*Devices().keyboard, std::move(steps));
    DeviceSet devices = Devices();
    devices.keyboard = keyboard_.get();
    previous_ = UseDevices(devices);
}

ReplayFromEnvironment::~ReplayFromEnvironment() {
    if (keyboard_) UseDevices(previous_);
}

void ReplayFromEnvironment::NextTick() {
    if (keyboard_) keyboard_->NextTick();
}
