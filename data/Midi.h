#pragma once

// A Standard MIDI File writer: notes per channel, written as one track per channel after a
// tempo track.

#include <cstdint>
#include <vector>

class MidiSong {
  public:
    explicit MidiSong(int ticksPerBeat) : ticksPerBeat_(ticksPerBeat) {}

    int TicksPerBeat() const { return ticksPerBeat_; }
    void Tempo(int beatsPerMinute) { bpm_ = beatsPerMinute; }
    void Program(int channel, int program);
    void Controller(int channel, int controller, int value);
    // A note from tick start, length ticks long.
    void Note(int channel, int64_t start, int64_t length, int key, int velocity);
    void End(int64_t tick) { end_ = tick; }

    std::vector<uint8_t> Bytes() const;

  private:
    struct Event {
        int64_t tick;
        int order;  // at one tick: note-offs first, then settings, then note-ons
        std::vector<uint8_t> data;
    };
    int ticksPerBeat_;
    int bpm_ = 120;
    int64_t end_ = 0;
    std::vector<Event> events_[16];
};
