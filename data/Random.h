#pragma once

#include <cstdint>

// A small deterministic generator, so the tool writes the same bytes on every build.
class Random {
  public:
    explicit Random(uint32_t seed) : state_(seed * 2654435761U + 0x9e3779b9U) {}
    uint32_t Next() {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        return state_;
    }
    double Unit() { return (Next() >> 8) / 16777216.0; }  // 0 to 1
    double Range(double lo, double hi) { return lo + (hi - lo) * Unit(); }
    int Int(int n) { return int(Next() % uint32_t(n)); }

  private:
    uint32_t state_;
};
