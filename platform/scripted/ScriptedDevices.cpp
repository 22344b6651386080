/*
 * Provides test twins that record what they are asked in public fields and answer from fields the
 * test sets. ScriptedDevices installs all of them through UseDevices when constructed and puts the
 * previous set back when destroyed. Time moves only in ScriptedRetraceWait::Wait, which runs the
 * actions scheduled for its count and then calls the tick handler through
 * ScriptedTickSource::Tick.
 */
#include "platform/scripted/ScriptedDevices.h"

#include <allegro.h>

bool ScriptedTickSource::Start(TickCallback handler, int32_t ticksPerSecond) {
    // A refused start keeps the old handler and adds nothing to `starts`.
    if (!startWorks || ticksPerSecond <= 0) return false;
    handler_ = handler;
    starts.push_back(ticksPerSecond);
    return true;
}

void ScriptedTickSource::Tick(int n) {
    // The handler is checked on each turn, so a handler that stops the source ends the loop.
    for (int i = 0; i < n && handler_ != nullptr; ++i) handler_();
}

void ScriptedRetraceWait::Wait() {
    ++waits;
    // Counting first makes wait numbers start at 1; actions scheduled for the same wait run in the
    // order they were added.
    const auto [first, last] = scheduled.equal_range(waits);
    for (auto it = first; it != last; ++it) it->second();
    ticks_.Tick(ticksPerWait);
}

int ScriptedKeyboard::ReadKey() {
    if (buffer_.empty()) return 0;
    const int k = buffer_.front();
    buffer_.pop_front();
    return k;
}

void ScriptedKeyboard::Press(int scancode, int character) {
    down_.insert(scancode);
    // Packs the scancode above the character byte: scancode 67 with character 13 gives 17165.
    buffer_.push_back((scancode << 8) | (character & 0xFF));
}

ScriptedDisplayDriver::~ScriptedDisplayDriver() {
    DropScreen();
}

void ScriptedDisplayDriver::DropScreen() {
    if (screen_ != nullptr) destroy_bitmap(screen_);
    screen_ = nullptr;
}

bool ScriptedDisplayDriver::SetTextMode() {
    ++textModes;
    DropScreen();
    // The screen is dropped even when the text mode fails.
    return textModeWorks;
}

bool ScriptedDisplayDriver::SetMode(bool windowed, int width, int height) {
    requests.push_back(windowed);
    DropScreen();
    // The old screen is already gone, so a refused mode leaves HasGraphicsMode false.
    if (!(windowed ? windowWorks : fullScreenWorks)) return false;
    screen_ = create_bitmap(width, height);
    if (screen_ != nullptr) clear_bitmap(screen_);
    return screen_ != nullptr;
}

BITMAP* ScriptedDisplayDriver::CreateVideoPage() {
    if (screen_ == nullptr || videoPages <= 0) return nullptr;
    --videoPages;
    return create_bitmap(screen_->w, screen_->h);
}

void ScriptedDisplayDriver::SwitchIn() {
    if (switchIn_ != nullptr) switchIn_();
}

bool ScriptedSoundSystem::Install(int32_t digitalDriver) {
    tried.push_back(digitalDriver);
    // Reflects only the latest attempt.
    installed = working.count(digitalDriver) != 0;
    return installed;
}

void ScriptedSoundSystem::PlayLooped(MIDI* tune, int loopStart, int loopEnd) {
    if (!installed || tune == nullptr) return;
    playing = tune;
    loop = {loopStart, loopEnd};
}

ScriptedDevices::ScriptedDevices()
    : previous_(
          UseDevices({&ticks, &retrace, &keyboard, &mouse, &joystick, &display, &sound, &quit})) {}

ScriptedDevices::~ScriptedDevices() {
    UseDevices(previous_);
}

void ScriptedDevices::At(int wait, std::function<void()> action) {
    retrace.scheduled.emplace(wait, std::move(action));
}

void ScriptedDevices::Hold(int scancode, int from, int to) {
    // The actions capture `this`, which stays valid while the object lives because it cannot be
    // copied.
    At(from, [this, scancode] { keyboard.Press(scancode); });
    At(to, [this, scancode] { keyboard.Release(scancode); });
}
