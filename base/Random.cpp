/*
 * A linear congruential generator over one file-level 32-bit state that wraps modulo 2^32; each
 * result is state bits 16 to 30.
 */
#include "base/Random.h"

#include <chrono>

namespace {
uint32_t randomState = 1;
}

int32_t NextRandom() {
    randomState = randomState * 1103515245u + 12345u;
    return int32_t((randomState >> 16) & uint32_t(kRandomMax));
}

void SeedRandom(uint32_t seed) {
    randomState = seed;
}

uint32_t RandomState() {
    return randomState;
}

void SeedRandomFromClock() {
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    SeedRandom(uint32_t(std::chrono::duration_cast<std::chrono::seconds>(now).count()));
}
