// "sound.dat": the 31 sound effects, entry n the sound numbered n in the sound catalogue. Each
// is synthesised here from tones, noise and struck partials.
#include <cmath>
#include <string>

#include "content/DataFiles.h"
#include "data/DatafileBuilder.h"
#include "data/Synth.h"
#include "world/TypeTables.h"

namespace {
using F = std::function<double(double)>;
// A curve that ignores time, used for fixed pitches.
F Const(double v) {
    return [v](double) { return v; };
}
// Exponential glide from `from` to `to` over `length` seconds, then holding `to`. Sweep(380, 1300,
// 0.18) at t = 0.09 gives 380 × √(1300/380) ≈ 703 Hz. `from` must not be zero.
F Sweep(double from, double to, double length) {
    return [=](double t) { return from * std::pow(to / from, std::min(t / length, 1.0)); };
}
double Note(int midi) {
    return 440.0 * std::pow(2.0, (midi - 69) / 12.0);
}

// Note i starts at start + i × step. Each note is the main tone in `shape`, with a 5 ms attack,
// decay 5 and 10 ms fades at both ends, plus a quieter tone an octave up that dies faster and has
// no window.
void Notes(Sound& s, const std::vector<int>& notes, double step, double length, int shape,
           double start = 0) {
    for (size_t i = 0; i < notes.size(); ++i) {
        double f = Note(notes[i]);
        s.Tone(
            start + i * step, length, Const(f),
            [=](double t) { return 0.5 * AttackDecay(t, 0.005, 5) * Window(t, length, 0.01); },
            shape);
        s.Tone(start + i * step, length, Const(f * 2),
               [=](double t) { return 0.15 * AttackDecay(t, 0.005, 9); });
    }
}

// A rising C major arpeggio in squares, then the same an octave higher in triangles with longer
// notes; 0.44 is 4 × 0.11, the slot after the first run's last note.
Sound AllSulphurRetrieved() {
    Sound s(1.1);
    Notes(s, {60, 64, 67, 72}, 0.11, 0.35, 1);
    Notes(s, {72, 76, 79, 84}, 0.11, 0.6, 3, 0.44);
    return s;
}
// A triangle glide from 1300 down to 380 Hz across the whole 0.18 s, with 10 ms fades.
Sound BleepDown() {
    Sound s(0.18);
    s.Tone(
        0, 0.18, Sweep(1300, 380, 0.18), [](double t) { return Window(t, 0.18, 0.01); }, 3);
    return s;
}
Sound BleepUp() {
    Sound s(0.18);
    s.Tone(
        0, 0.18, Sweep(380, 1300, 0.18), [](double t) { return Window(t, 0.18, 0.01); }, 3);
    return s;
}
// Two square notes, 79 then 84, with the second starting 10 ms after the first ends.
Sound BleepGC() {
    Sound s(0.26);
    s.Tone(
        0, 0.12, Const(Note(79)), [](double t) { return Window(t, 0.12, 0.008); }, 1);
    s.Tone(
        0.13, 0.13, Const(Note(84)), [](double t) { return Window(t, 0.13, 0.008); }, 1);
    return s;
}
// A plain square-wave bleep of one pitch.
Sound Bleep(double seconds, double frequency) {
    Sound s(seconds);
    s.Tone(
        0, seconds, Const(frequency), [=](double t) { return Window(t, seconds, 0.006); }, 1);
    s.LowPass(5000);
    return s;
}
// A rumble of noise low-passed at 300 Hz under a short bright burst, over a tone falling from 70
// to 30 Hz. The fixed noise seeds make every build the same.
Sound Boom() {
    Sound s(1.8);
    s.Noise(
        0, 1.8, [](double t) { return AttackDecay(t, 0.01, 2.6); }, 300, 0, 6);
    s.Noise(
        0, 0.3, [](double t) { return 0.6 * Decay(t, 14); }, 2500, 0, 66);
    s.Tone(0, 1.2, Sweep(70, 30, 1.2), [](double t) { return 0.8 * Decay(t, 3); });
    return s;
}
// The fixed seed 7 gives the same 14 bubbles each time. Each bubble rises to 2.2 times its
// starting pitch under a half-sine swell, over faint band-passed noise.
Sound Bubbles() {
    Sound s(1.3);
    Random rnd(7);
    for (int i = 0; i < 14; ++i) {
        // The three declarators run in order, so the draws from rnd keep a fixed sequence.
        double start = rnd.Range(0, 1.15), f = rnd.Range(300, 700), len = rnd.Range(0.05, 0.11);
        s.Tone(start, len, Sweep(f, f * 2.2, len),
               [=](double t) { return 0.5 * std::sin(3.14159 * t / len); });
    }
    s.Noise(
        0, 1.3, [](double t) { return 0.05 * Window(t, 1.3, 0.2); }, 600, 100, 77);
    return s;
}
Sound CollectTreasure() {
    Sound s(0.7);
    s.Strike(0, Note(88), {1, 2.0, 3.01}, 6, 0.5);
    s.Strike(0.09, Note(93), {1, 2.0, 3.01}, 5, 0.6);
    return s;
}
// Seven square notes, 90 ms each and back to back, with a 2% vibrato at 180 radians per second. A
// sawtooth sweep follows at 0.63 s, which is 7 × 0.09.
Sound ControlRobotCollected() {
    Sound s(1.2);
    int notes[] = {67, 74, 79, 86, 79, 86, 91};
    for (int i = 0; i < 7; ++i) {
        double f = Note(notes[i]);
        s.Tone(
            i * 0.09, 0.09, [f](double t) { return f * (1 + 0.02 * std::sin(t * 180)); },
            [](double t) { return 0.4 * Window(t, 0.09, 0.005); }, 1);
    }
    s.Tone(
        0.63, 0.55, Sweep(200, 900, 0.55), [](double t) { return 0.3 * Window(t, 0.55, 0.05); }, 2);
    s.LowPass(4500);
    return s;
}
// Noise between 150 and 900 Hz with a wobbling level, over a 55 Hz sawtooth hum.
Sound CratePush() {
    Sound s(0.45);
    s.Noise(
        0, 0.45, [](double t) { return Window(t, 0.45, 0.04) * (0.7 + 0.3 * std::sin(t * 90)); },
        900, 150, 10);
    s.Tone(
        0, 0.45, Const(55), [](double t) { return 0.4 * Window(t, 0.45, 0.04); }, 2);
    s.LowPass(2500);
    return s;
}
// The pitch falls exponentially from 620 Hz to 620 × 0.12 ≈ 74 Hz over the 1.1 s, with a 6%
// wobble.
Sound Die() {
    Sound s(1.1);
    s.Tone(
        0, 1.1,
        [](double t) { return 620 * std::pow(0.12, t / 1.1) * (1 + 0.06 * std::sin(t * 60)); },
        [](double t) { return 0.5 * Window(t, 1.1, 0.05); }, 1);
    s.LowPass(3000);
    return s;
}
// The hum and its harmonic at 4× sweep over the first 70% of the length and then hold (Sweep
// clamps). With clunks there are hits at both ends, otherwise one short click at the end. Seeds
// seed to seed + 3 keep each noise layer distinct.
Sound LoadMotor(double seconds, double from, double to, bool clunks, uint32_t seed) {
    Sound s(seconds);
    s.Tone(
        0, seconds, Sweep(from, to, seconds * 0.7),
        [=](double t) { return 0.35 * Window(t, seconds, 0.08); }, 2);
    s.Tone(0, seconds, Sweep(from * 4, to * 4, seconds * 0.7),
           [=](double t) { return 0.12 * Window(t, seconds, 0.08); });
    s.Noise(
        0, seconds, [=](double t) { return 0.15 * Window(t, seconds, 0.08); }, 1500, 200, seed);
    if (clunks) {
        s.Noise(
            0.02, 0.06, [](double t) { return Decay(t, 60); }, 1200, 0, seed + 1);
        s.Noise(
            seconds - 0.12, 0.08, [](double t) { return Decay(t, 50); }, 900, 0, seed + 2);
    } else {
        s.Noise(
            seconds - 0.08, 0.05, [](double t) { return 0.8 * Decay(t, 80); }, 3000, 500, seed + 3);
    }
    s.LowPass(3500);
    return s;
}
// Three bites 0.17 s apart, each a noise crunch with a falling 220 to 110 Hz thud; seeds 13, 14
// and 15 vary them.
Sound Eat() {
    Sound s(0.55);
    for (int i = 0; i < 3; ++i) {
        s.Noise(
            i * 0.17, 0.11, [](double t) { return Decay(t, 30); }, 700, 80, 13 + i);
        s.Tone(i * 0.17, 0.1, Sweep(220, 110, 0.1), [](double t) { return 0.4 * Decay(t, 30); });
    }
    return s;
}
Sound ElectricMotor() {
    Sound s(1.2);
    s.Tone(
        0, 1.2, Const(100), [](double t) { return 0.35 * Window(t, 1.2, 0.15); }, 2);
    s.Tone(0, 1.2, Sweep(600, 900, 0.6), [](double t) { return 0.12 * Window(t, 1.2, 0.15); });
    s.Noise(
        0, 1.2, [](double t) { return 0.08 * Window(t, 1.2, 0.15); }, 4000, 1000, 14);
    s.LowPass(4000);
    return s;
}
Sound Extinguisher() {
    Sound s(1.1);
    s.Noise(
        0, 1.1, [](double t) { return Window(t, 1.1, 0.12) * (0.8 + 0.2 * std::sin(t * 23)); },
        7000, 1200, 15);
    return s;
}
// Two falling sweeps a little apart in pitch, one square and one sawtooth, beat against each
// other.
Sound LaserGun() {
    Sound s(0.35);
    s.Tone(
        0, 0.35, Sweep(2400, 180, 0.3), [](double t) { return 0.5 * Decay(t, 6); }, 1);
    s.Tone(
        0, 0.35, Sweep(2500, 200, 0.3), [](double t) { return 0.3 * Decay(t, 6); }, 2);
    s.LowPass(6000);
    return s;
}
// A click of noise, then one strike whose partials have inharmonic ratios.
Sound MetalBang() {
    Sound s(1.0);
    s.Noise(
        0, 0.03, [](double t) { return Decay(t, 100); }, 6000, 200, 17);
    s.Strike(0, 210, {1, 2.76, 5.40, 8.93, 13.3}, 4, 0.6);
    return s;
}
Sound MetalStep(double base, uint32_t seed) {
    Sound s(0.16);
    s.Noise(
        0, 0.03, [](double t) { return 0.8 * Decay(t, 150); }, 5000, 300, seed);
    s.Strike(0, base, {1, 2.05, 3.46, 5.1}, 30, 0.35);
    return s;
}
// A half-sine swell of noise and a rising tone, with a faint strike at 0.35 s.
Sound MetalSweep() {
    Sound s(0.8);
    s.Noise(
        0, 0.8, [](double t) { return std::sin(3.14159 * t / 0.8); }, 2500, 600, 20);
    s.Tone(0, 0.8, Sweep(500, 1400, 0.8),
           [](double t) { return 0.25 * std::sin(3.14159 * t / 0.8); });
    s.Strike(0.35, 700, {1, 2.7, 4.9}, 6, 0.15);
    return s;
}
// A noise tick every 40 ms for t below 1.25, which makes 32 ticks; seeding each tick from its
// start in milliseconds makes the ticks differ.
Sound Motor() {
    Sound s(1.3);
    for (double t = 0; t < 1.25; t += 0.04)
        s.Noise(
            t, 0.035, [](double u) { return 0.6 * Decay(u, 70); }, 500, 40, uint32_t(t * 1000));
    s.Tone(
        0, 1.3, Const(55), [](double t) { return 0.3 * Window(t, 1.3, 0.1); }, 2);
    s.LowPass(1800);
    return s;
}
Sound PipeHit() {
    Sound s(0.9);
    s.Noise(
        0, 0.02, [](double t) { return Decay(t, 150); }, 3000, 200, 22);
    s.Strike(0, 180, {1, 2, 3, 4.02, 5.03}, 5, 0.6);
    return s;
}
Sound PlasticShut() {
    Sound s(0.16);
    s.Noise(
        0, 0.015, [](double t) { return Decay(t, 300); }, 8000, 1500, 23);
    s.Tone(
        0.01, 0.12, Sweep(160, 90, 0.12), [](double t) { return 0.6 * Decay(t, 35); }, 3);
    return s;
}
// An eight-note C major scale 70 ms apart. A step of 0 then puts the three chord notes together at
// 0.56 s, which is 8 × 0.07.
Sound PlatformClear() {
    Sound s(1.0);
    Notes(s, {60, 62, 64, 65, 67, 69, 71, 72}, 0.07, 0.2, 3);
    Notes(s, {72, 76, 79}, 0.0, 0.45, 1, 0.56);
    return s;
}
Sound Squeak() {
    Sound s(0.25);
    s.Tone(
        0, 0.25, [](double t) { return 1900 + 500 * std::sin(t * 40); },
        [](double t) { return 0.5 * Window(t, 0.25, 0.03); });
    return s;
}
Sound Squish() {
    Sound s(0.45);
    s.Noise(
        0, 0.45, [](double t) { return AttackDecay(t, 0.01, 9); }, 400, 50, 26);
    s.Tone(0, 0.3, Sweep(300, 60, 0.3), [](double t) { return 0.5 * Decay(t, 10); });
    s.Tone(0.12, 0.08, Sweep(500, 900, 0.08),
           [](double t) { return 0.2 * std::sin(3.14 * t / 0.08); });
    return s;
}
// Dividing the decay rate by `seconds` makes the rumble fall by about e^-3.2 at its end whatever
// the length. The cracks all start in the first half.
Sound Thunder(double seconds, int cracks, uint32_t seed) {
    Sound s(seconds);
    Random rnd(seed);
    s.Noise(
        0, seconds, [=](double t) { return AttackDecay(t, 0.15, 3.2 / seconds); }, 180, 0, seed);
    for (int i = 0; i < cracks; ++i) {
        double start = rnd.Range(0, seconds * 0.5);
        s.Noise(
            start, 0.5, [](double t) { return 0.7 * AttackDecay(t, 0.005, 9); }, 1400, 60,
            seed + i + 1);
    }
    return s;
}
Sound Tick() {
    Sound s(0.03);
    s.Tone(0, 0.03, Const(2200), [](double t) { return Decay(t, 250); });
    s.Noise(
        0, 0.01, [](double t) { return 0.5 * Decay(t, 500); }, 9000, 2000, 29);
    return s;
}

// Numbers 0 to 29 each have their own case; every other number, 30 included, falls to the default.
Sound Make(int n) {
    switch (n) {
        case 0:
            return AllSulphurRetrieved();
        case 1:
            return BleepDown();
        case 2:
            return BleepGC();
        case 3:
            return Bleep(0.45, 880);
        case 4:
            return Bleep(0.07, 1046);
        case 5:
            return BleepUp();
        case 6:
            return Boom();
        case 7:
            return Bubbles();
        case 8:
            return CollectTreasure();
        case 9:
            return ControlRobotCollected();
        case 10:
            return CratePush();
        case 11:
            return Die();
        case 12:
            return LoadMotor(0.9, 90, 240, false, 12);  // a disc tray drawing in
        case 13:
            return Eat();
        case 14:
            return ElectricMotor();
        case 15:
            return Extinguisher();
        case 16:
            return LaserGun();
        case 17:
            return MetalBang();
        case 18:
            return MetalStep(820, 18);
        case 19:
            return MetalStep(940, 19);
        case 20:
            return MetalSweep();
        case 21:
            return Motor();
        case 22:
            return PipeHit();
        case 23:
            return PlasticShut();
        case 24:
            return PlatformClear();
        case 25:
            return Squeak();
        case 26:
            return Squish();
        case 27:
            return Thunder(3.2, 5, 27);
        case 28:
            return Thunder(1.3, 2, 28);
        case 29:
            return Tick();
        default:
            return LoadMotor(1.1, 70, 160, true, 30);  // a tape deck's load and clunk
    }
}
}  // namespace

// Adds one sample per catalogue name, entry n being Make(n) normalised by Finish, then writes the
// file with that count and passes on its result and error.
bool WriteSounds(const WriterContext& context, std::string& error) {
    const DatafileInfo& info = Datafile(GameDatafile::Sound);
    DatafileBuilder dat(context, info.fileName, info.password);
    std::span<const char* const> names = SoundCatalogue();
    for (int n = 0; n < int(names.size()); ++n) dat.AddSample(n, Make(n).Finish(), SampleRate);
    return dat.Write(int(names.size()), error);
}
