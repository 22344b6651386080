#pragma once

// The check value the game keeps beside files it must be able to trust: the CRC-32 of their
// bytes (the common reflected polynomial 0xEDB88320). The data tool writes it into the game
// folder's list of datafiles, and the file container stores it for its content.

#include <cstddef>
#include <cstdint>
#include <string_view>

class Crc32 {
  public:
    void Add(std::string_view bytes);
    uint32_t Value() const { return ~state_; }

  private:
    uint32_t state_ = 0xFFFFFFFFu;
};

uint32_t Crc32Of(std::string_view bytes);
