#pragma once

// Play steered by a recording instead of the hands on the keyboard: a keyboard that answers the
// keys a recording can hold from the recording, tick by tick of the game, and passes every other
// key and the key buffer to the keyboard it stands in front of. For developers and the window
// test: with KORVASTE_REPLAY naming a recording, each run of play takes its steering from it, so
// the keys go down at the same game ticks however busy the machine is.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/Devices.h"
#include "play/Replay.h"

class ReplayKeyboard : public Keyboard {
  public:
    ReplayKeyboard(Keyboard& inner, std::vector<ReplayStep> steps);

    // The next game tick begins: the recording moves on by one tick (the first call starts it).
    void NextTick();

    bool Install() override { return inner_.Install(); }
    void Poll() override { inner_.Poll(); }
    bool IsDown(int scancode) const override;
    bool HasKey() const override { return inner_.HasKey(); }
    int ReadKey() override { return inner_.ReadKey(); }

  private:
    Keyboard& inner_;
    std::vector<ReplayStep> steps_;
    int64_t tick_ = 0;     // game ticks begun, 0 before play
    size_t step_ = 0;      // the step of the current tick
    int64_t stepEnd_ = 0;  // the first tick after that step
};

// The environment variable naming the recording.
inline constexpr const char* kReplayVariable = "KORVASTE_REPLAY";

// The recording KORVASTE_REPLAY names, in use as the keyboard from construction to destruction;
// nothing changes when the variable is unset or the recording can't be read (the reason is
// printed on stderr).
class ReplayFromEnvironment {
  public:
    ReplayFromEnvironment();
    ~ReplayFromEnvironment();
    ReplayFromEnvironment(const ReplayFromEnvironment&) = delete;
    ReplayFromEnvironment& operator=(const ReplayFromEnvironment&) = delete;

    // Called once before each game tick.
    void NextTick();

  private:
    std::unique_ptr<ReplayKeyboard> keyboard_;
    DeviceSet previous_{};
};
