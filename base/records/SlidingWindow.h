#pragma once

// Unpacks the body of a packed file of the game library (what follows its magic) in memory:
// a stream of flag bytes, each telling for the eight items after it whether an item is a byte
// as it is or a two-byte reference to 3 to 18 bytes already unpacked, within a window of the
// last 4096 (at first all zero). The game's containers are written by the library's packer
// and read here, in one pass over a buffer instead of a byte-at-a-time file.

#include <cstdint>
#include <string>
#include <string_view>

// The most that `packedBytes` of a body can unpack to: a flag byte leads every eight items,
// and an item is a byte as it is or a two-byte reference to at most 18 bytes, so 17 bytes give
// at most 144.
constexpr uint64_t MostUnpackedFrom(uint64_t packedBytes) {
    return (packedBytes * 144 + 16) / 17;
}

// Unpacks `body` into `plain`. A stream that ends inside an item ends there; one that would
// give more than `limit` bytes fails.
bool UnpackSlidingWindow(std::string_view body, std::string& plain, uint32_t limit);
