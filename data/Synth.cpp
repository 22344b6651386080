/*
 * Sound builds a clip as a buffer of doubles: Tone, Noise and Strike each add a layer into it,
 * LowPass filters everything written so far in place, and Finish scales the mix into 16-bit
 * samples. Layer order matters only around LowPass, because layers added after it stay unfiltered.
 * Decay, AttackDecay and Window are amplitude curves whose time runs in seconds from the start of
 * their layer.
 */
#include "data/Synth.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr double kTwoPi = 6.283185307179586;

// Phase is counted in cycles, and only its fractional part is used. Shape 1 is a square at ±0.8, 2
// a sawtooth from -1 to 1, 3 a triangle that is 1 at p = 0 and -1 at p = 0.5, and any other shape
// a sine.
double Wave(double phase, int shape) {
    double p = phase - std::floor(phase);
    switch (shape) {
        case 1:
            return p < 0.5 ? 0.8 : -0.8;
        case 2:
            return 2 * p - 1;
        case 3:
            return 4 * std::fabs(p - 0.5) - 1;
        default:
            return std::sin(kTwoPi * p);
    }
}
}  // namespace

double Decay(double t, double rate) {
    return std::exp(-rate * t);
}
// Rises linearly to 1 at `attack`, then falls exponentially from there; AttackDecay(0.0025, 0.005,
// 5) is 0.5.
double AttackDecay(double t, double attack, double rate) {
    return t < attack ? t / attack : std::exp(-rate * (t - attack));
}
// Fades in over the first `fade` seconds and out over the last; Window(0.005, 0.18, 0.01) is 0.5.
// Outside 0..length the clamp gives 0.
double Window(double t, double length, double fade) {
    return std::clamp(std::min(t, length - t) / fade, 0.0, 1.0);
}

// The phase is summed sample by sample, so a frequency that changes with t glides without jumps.
// The start sample is truncated, and writing stops at the end of the buffer.
void Sound::Tone(double start, double length, const std::function<double(double)>& frequency,
                 const std::function<double(double)>& amplitude, int shape) {
    size_t s = size_t(start * SampleRate), n = size_t(length * SampleRate);
    double phase = 0;
    for (size_t i = 0; i < n && s + i < samples_.size(); ++i) {
        double t = double(i) / SampleRate;
        phase += frequency(t) / SampleRate;
        samples_[s + i] += Wave(phase, shape) * amplitude(t);
    }
}

void Sound::Noise(double start, double length, const std::function<double(double)>& amplitude,
                  double lowPass, double highPass, uint32_t seed) {
    Random rnd(seed);
    size_t s = size_t(start * SampleRate), n = size_t(length * SampleRate);
    double a = lowPass > 0 ? 1 - std::exp(-kTwoPi * lowPass / SampleRate) : 1.0;
    double h = highPass > 0 ? 1 - std::exp(-kTwoPi * highPass / SampleRate) : 0.0;
    double lp = 0, slow = 0;
    for (size_t i = 0; i < n && s + i < samples_.size(); ++i) {
        double t = double(i) / SampleRate;
        lp += a * (rnd.Range(-1, 1) - lp);
        slow += h * (lp - slow);
        samples_[s + i] += (lp - slow) * amplitude(t) * (lowPass > 0 ? 1.8 : 1.0);
    }
}

// Every partial rings from `start` to the end of the sound, and each higher one is quieter and
// dies faster. With decay 6 and gain 0.5, partial k = 2 decays at 13.2 per second with gain 0.25.
void Sound::Strike(double start, double base, const std::vector<double>& ratios, double decay,
                   double gain) {
    for (size_t k = 0; k < ratios.size(); ++k) {
        double f = base * ratios[k], rate = decay * (1 + k * 0.6), g = gain / (1 + k * 0.5);
        Tone(
            start, Seconds() - start, [f](double) { return f; },
            [rate, g](double t) { return g * AttackDecay(t, 0.002, rate); });
    }
}

// Runs once over the whole buffer, so only the layers added before the call are softened.
void Sound::LowPass(double cutoff) {
    double a = 1 - std::exp(-kTwoPi * cutoff / SampleRate), y = 0;
    for (double& v : samples_) v = y += a * (v - y);
}

// Scales the largest magnitude to `peak`; the 1e-9 floor turns a silent buffer into zeros rather
// than a division by zero. Both ends fade over 64 samples, or over a quarter of the length when
// that is shorter: 100 samples fade over 25, and the last sample is always 0.
std::vector<int16_t> Sound::Finish(double peak) const {
    double max = 1e-9;
    for (double v : samples_) max = std::max(max, std::fabs(v));
    std::vector<int16_t> out(samples_.size());
    size_t fade = std::min<size_t>(64, samples_.size() / 4);
    for (size_t i = 0; i < samples_.size(); ++i) {
        double g = 1.0;
        if (i < fade) g = double(i) / fade;
        if (samples_.size() - i <= fade) g = double(samples_.size() - 1 - i) / fade;
        out[i] = int16_t(std::lround(samples_[i] / max * peak * g * 32767));
    }
    return out;
}
