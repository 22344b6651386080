#pragma once

// Small building blocks for the synthesised sound effects: every effect is a sum of tones, noise
// and sweeps with envelopes, rendered at one sample rate into a buffer of doubles.

#include <cstdint>
#include <functional>
#include <vector>

#include "data/Random.h"

inline constexpr int SampleRate = 22050;

class Sound {
  public:
    explicit Sound(double seconds) : samples_(size_t(seconds * SampleRate), 0.0) {}

    size_t Length() const { return samples_.size(); }
    double Seconds() const { return double(samples_.size()) / SampleRate; }

    // Adds a tone whose frequency and amplitude follow functions of time (seconds).
    // shape: 0 sine, 1 square, 2 saw, 3 triangle.
    void Tone(double start, double length, const std::function<double(double)>& frequency,
              const std::function<double(double)>& amplitude, int shape = 0);
    // Adds noise with an amplitude envelope, low-passed by a one-pole filter (cutoff in Hz;
    // 0 for none), and optionally high-passed.
    void Noise(double start, double length, const std::function<double(double)>& amplitude,
               double lowPass, double highPass, uint32_t seed);
    // Adds decaying inharmonic partials: a struck metal body.
    void Strike(double start, double base, const std::vector<double>& ratios, double decay,
                double gain);

    void LowPass(double cutoff);
    // Scales to the given peak and converts to 16-bit samples with short fades at both ends.
    std::vector<int16_t> Finish(double peak = 0.9) const;

  private:
    std::vector<double> samples_;
};

// Envelope helpers: value at time t of a sound part of the given length.
double Decay(double t, double rate);  // exp(-rate t)
double AttackDecay(double t, double attack, double rate);
double Window(double t, double length, double fade);  // flat with fades at both ends
