// The libFuzzer entry of one target, chosen when the program is built (KORVASTE_FUZZ_TARGET).

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "fuzz/FuzzTargets.h"

namespace {
const FuzzTarget* target = nullptr;
}

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    target = FindFuzzTarget(KORVASTE_FUZZ_TARGET);
    if (target == nullptr) {
        std::fprintf(stderr, "no fuzz target %s\n", KORVASTE_FUZZ_TARGET);
        std::abort();
    }
    PrepareFuzzWorld();
    // Runs before the library's own shut-down, which PrepareFuzzWorld registered first.
    std::atexit(ReleaseFuzzWorld);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    target->run(std::string(reinterpret_cast<const char*>(data), size));
    return 0;
}
