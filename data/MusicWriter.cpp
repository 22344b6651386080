// "kvmidi.dat": the game's one tune, "Night Shift", composed here. It plays 21 beats of intro,
// then 104 bars that the game loops from beat 21 to beat 437; the music after beat 437 is the
// opening bar of the loop again, so the jump back is seamless.
#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "content/DataFiles.h"
#include "data/DatafileBuilder.h"
#include "data/Midi.h"
#include "data/Random.h"

namespace {
constexpr int kTicks = 96;  // per beat
constexpr int kLoopStart = 21, kLoopEnd = 437;
constexpr int kLead = 0, kBass = 1, kPad = 2, kDrums = 9;
enum Drum { Kick = 36, Snare = 38, Clap = 39, ClosedHat = 42, OpenHat = 46, Crash = 49, Ride = 51 };

struct Chord {
    int root;  // MIDI note of the root in the bass octave
    bool minor;
};
constexpr Chord Dm{38, true}, Bb{34, false}, C{36, false}, Gm{43, true}, A{45, false}, F{41, false};

// Sections of eight bars: their chords, and what plays.
struct Section {
    Chord chords[8];
    bool melody, arpeggio, fullDrums;
    uint32_t theme;  // equal themes make the same melody
};
constexpr Section kVerse{{Dm, Dm, Bb, C, Dm, Dm, Gm, A}, true, false, true, 1};
constexpr Section kChorus{{F, C, Dm, Bb, Gm, Dm, A, A}, true, false, true, 2};
constexpr Section kBreak{{Dm, Bb, Gm, A, Dm, Bb, Gm, A}, false, true, false, 3};
// 13 sections = 104 bars = 416 beats, from beat 21 to beat 437.
const Section* const kForm[] = {&kVerse, &kVerse,  &kChorus, &kVerse, &kBreak,  &kBreak, &kChorus,
                                &kVerse, &kChorus, &kBreak,  &kVerse, &kChorus, &kVerse};

std::vector<int> ChordTones(Chord c) {
    return {c.root, c.root + (c.minor ? 3 : 4), c.root + 7};
}

class Composer {
  public:
    Composer() : song_(kTicks) {}

    std::vector<uint8_t> Compose() {
        song_.Tempo(126);
        song_.Program(kLead, 81);  // sawtooth lead
        song_.Program(kBass, 38);  // synth bass
        song_.Program(kPad, 50);   // synth strings
        song_.Controller(kPad, 91, 70);
        song_.Controller(kLead, 91, 50);
        Intro();
        int64_t bar = kLoopStart;
        for (const Section* s : kForm) {
            for (int b = 0; b < 8; ++b) Bar(*s, b, bar + 4 * b);
            bar += 32;
        }
        // One more bar: the loop's first bar, so the music runs on seamlessly past the loop end.
        Bar(*kForm[0], 0, kLoopEnd);
        song_.End(Tick(kLoopEnd + 4));
        return song_.Bytes();
    }

  private:
    static int64_t Tick(double beat) { return int64_t(beat * kTicks + 0.5); }

    void Note(int ch, double beat, double length, int key, int velocity) {
        // Every note ends a little early, so none is sounding across a bar line.
        song_.Note(ch, Tick(beat), Tick(length) - 4, key, velocity);
    }

    void Intro() {
        for (int b = 0; b < 5; ++b) {
            Chord c = b < 4 ? Dm : A;
            for (int k : ChordTones(c)) Note(kPad, b * 4, 4, k + 12, 50 + b * 8);
            Note(kBass, b * 4, 4, c.root, 70);
            for (int e = 0; e < 8; ++e)
                if (b >= 2) Note(kDrums, b * 4 + e * 0.5, 0.25, ClosedHat, 40 + e * 4);
        }
        for (int s = 0; s < 4; ++s) Note(kDrums, 20 + s * 0.25, 0.25, Snare, 70 + s * 15);
    }

    void Bar(const Section& s, int index, double beat) {
        Chord c = s.chords[index];
        Drums(s, index, beat);
        Bass(c, index, beat);
        for (int k : ChordTones(c)) Note(kPad, beat, 4, k + 24, s.arpeggio ? 42 : 58);
        if (s.arpeggio) Arpeggio(c, beat);
        if (s.melody) Melody(s, index, beat);
    }

    void Drums(const Section& s, int index, double beat) {
        if (index == 0) Note(kDrums, beat, 1, Crash, 100);
        bool fill = index == 7;
        for (int e = 0; e < 8; ++e) {
            double t = beat + e * 0.5;
            if (e % 4 == 0 || (e == 5 && s.fullDrums)) Note(kDrums, t, 0.5, Kick, 110);
            if (e % 4 == 2 && !(fill && e == 6))
                Note(kDrums, t, 0.5, s.fullDrums ? Snare : Clap, 100);
            Note(kDrums, t, 0.5, s.fullDrums ? ClosedHat : Ride, e % 2 ? 55 : 80);
        }
        if (fill)
            for (int k = 0; k < 4; ++k) Note(kDrums, beat + 3 + k * 0.25, 0.25, Snare, 70 + k * 12);
        if (index == 3) Note(kDrums, beat + 3.5, 0.5, OpenHat, 70);
    }

    void Bass(Chord c, int index, double beat) {
        // A driving eighth-note line: root, root, octave, root, fifth, root, octave, seventh.
        const int pattern[] = {0, 0, 12, 0, 7, 0, 12, 10};
        for (int e = 0; e < 8; ++e) {
            int step = pattern[e];
            if (step == 10 && !c.minor) step = 11;
            if (index % 2 == 1 && e == 7) step = 5;
            Note(kBass, beat + e * 0.5, 0.5, c.root + step, e % 2 ? 85 : 105);
        }
    }

    void Arpeggio(Chord c, double beat) {
        std::vector<int> tones = ChordTones(c);
        for (int i = 0; i < 16; ++i) {
            int key = tones[i % 3] + 36 + (i / 3 % 2) * 12;
            Note(kLead, beat + i * 0.25, 0.25, key, i % 4 == 0 ? 78 : 58);
        }
    }

    // The melody walks the D minor scale and lands on a chord tone on each strong beat. The same
    // theme number gives the same melody, so a section sounds the same each time it returns.
    void Melody(const Section& s, int index, double beat) {
        static const int scale[] = {62, 64, 65, 67, 69, 70, 72, 74, 76, 77, 79};
        Random rnd(s.theme * 131 + (index % 4) * 7);
        // Rhythms: onsets and lengths in beats within the bar.
        static const std::vector<std::pair<double, double>> rhythms[] = {
            {{0, 1.5}, {1.5, 0.5}, {2, 1}, {3, 1}},
            {{0, 0.5}, {0.5, 0.5}, {1, 1}, {2, 1.5}, {3.5, 0.5}},
            {{0, 2}, {2, 0.5}, {2.5, 0.5}, {3, 1}},
            {{0, 3}, {3, 0.5}, {3.5, 0.5}},
        };
        const auto& rhythm = rhythms[(index + s.theme) % 4];
        std::vector<int> tones = ChordTones(s.chords[index]);
        int pos = 4 + rnd.Int(3);
        for (size_t i = 0; i < rhythm.size(); ++i) {
            auto [at, len] = rhythm[i];
            int key;
            if (at == 0 || at == 2) {
                // A chord tone near the current position.
                int best = scale[pos];
                for (int octave : {24, 36})
                    for (int t : tones)
                        if (std::abs(t + octave - scale[pos]) < std::abs(best - scale[pos]) ||
                            best == scale[pos])
                            best = t + octave;
                key = best;
            } else {
                pos = std::clamp(pos + rnd.Int(5) - 2, 0, 10);
                key = scale[pos];
            }
            if (index == 7 && i + 1 == rhythm.size()) key = tones[0] + 24;  // phrase ends home
            Note(kLead, beat + at, len, key, at == 0 ? 100 : 84);
        }
    }

    MidiSong song_;
};
}  // namespace

bool WriteMusic(const WriterContext& context, std::string& error) {
    const DatafileInfo& info = Datafile(GameDatafile::Music);
    DatafileBuilder dat(context, info.fileName, info.password);
    dat.AddMidi(0, Composer().Compose());
    return dat.Write(1, error);
}
