#pragma once

// Counts the heap allocations of the benchmark program: every operator new goes through a
// counter, so a benchmark can tell how many allocations one step of its work made.

#include <cstdint>

namespace bench {

// The allocations made so far by the whole program.
uint64_t Allocations();
// The bytes the program holds now in blocks from operator new (each block counted at the size
// the allocator gave it).
int64_t LiveBytes();

}  // namespace bench
