/*
 * Serialises MidiSong's per-channel event lists as a format-1 Standard MIDI File. Program,
 * Controller and Note only append events carrying a tick and an order key; Bytes sorts a copy of
 * each non-empty channel, writes it as a delta-timed track after a tempo track, and wraps the
 * header and the tracks in length-prefixed chunks.
 */
#include "data/Midi.h"

#include <algorithm>

namespace {
// Variable-length quantity: seven bits per byte, most significant group first, top bit set on all
// but the last byte. For 200, bytes[] becomes 0x48, 0x81 and is written reversed as 0x81 0x48.
void Vlq(std::vector<uint8_t>& out, uint32_t v) {
    uint8_t bytes[5];
    int n = 0;
    bytes[n++] = v & 0x7f;
    while (v >>= 7) bytes[n++] = uint8_t(0x80 | (v & 0x7f));
    while (n) out.push_back(bytes[--n]);
}

void Chunk(std::vector<uint8_t>& out, const char* tag, const std::vector<uint8_t>& body) {
    out.insert(out.end(), tag, tag + 4);
    uint32_t n = uint32_t(body.size());
    for (int s = 24; s >= 0; s -= 8) out.push_back(uint8_t(n >> s));
    out.insert(out.end(), body.begin(), body.end());
}
}  // namespace

void MidiSong::Program(int ch, int program) {
    events_[ch].push_back({0, 1, {uint8_t(0xC0 | ch), uint8_t(program)}});
}

void MidiSong::Controller(int ch, int controller, int value) {
    events_[ch].push_back({0, 1, {uint8_t(0xB0 | ch), uint8_t(controller), uint8_t(value)}});
}

void MidiSong::Note(int ch, int64_t start, int64_t length, int key, int velocity) {
    // Order 2 for note-ons and 0 for note-offs: at one tick the off sorts first, so a key ending
    // where the same key starts again is released before it is struck.
    events_[ch].push_back({start, 2, {uint8_t(0x90 | ch), uint8_t(key), uint8_t(velocity)}});
    events_[ch].push_back({start + length, 0, {uint8_t(0x80 | ch), uint8_t(key), 0}});
}

std::vector<uint8_t> MidiSong::Bytes() const {
    std::vector<std::vector<uint8_t>> tracks;
    std::vector<uint8_t> tempo;
    // At 126 beats per minute this is 476190 microseconds per beat, stored as three big-endian
    // bytes.
    uint32_t usPerBeat = uint32_t(60000000 / bpm_);
    tempo.insert(tempo.end(), {0, 0xff, 0x51, 3, uint8_t(usPerBeat >> 16), uint8_t(usPerBeat >> 8),
                               uint8_t(usPerBeat)});
    tempo.insert(tempo.end(), {0, 0xff, 0x58, 4, 4, 2, 24, 8});  // 4/4
    Vlq(tempo, uint32_t(end_));
    tempo.insert(tempo.end(), {0xff, 0x2f, 0});
    tracks.push_back(tempo);
    for (int ch = 0; ch < 16; ++ch) {
        if (events_[ch].empty()) continue;
        std::vector<Event> ev = events_[ch];
        std::stable_sort(ev.begin(), ev.end(), [](const Event& a, const Event& b) {
            return a.tick != b.tick ? a.tick < b.tick : a.order < b.order;
        });
        std::vector<uint8_t> t;
        int64_t now = 0;
        for (const Event& e : ev) {
            Vlq(t, uint32_t(e.tick - now));
            now = e.tick;
            t.insert(t.end(), e.data.begin(), e.data.end());
        }
        Vlq(t, uint32_t(std::max<int64_t>(0, end_ - now)));
        t.insert(t.end(), {0xff, 0x2f, 0});
        tracks.push_back(t);
    }
    std::vector<uint8_t> out;
    std::vector<uint8_t> header = {
        0, 1, 0, uint8_t(tracks.size()), uint8_t(ticksPerBeat_ >> 8), uint8_t(ticksPerBeat_)};
    Chunk(out, "MThd", header);
    for (const auto& t : tracks) Chunk(out, "MTrk", t);
    return out;
}
