#pragma once

// The shipped game for the benchmarks of whole frames and whole levels: the game library
// without a screen, the game folder as the working folder, the screen-graphics datafile, the
// grey palettes, the type tables, room in the live lists, silent sounds and the real play
// screens. Everything goes back when the scope ends.

#include <filesystem>
#include <string>

#include "bench/BenchSupport.h"
#include "play/PlayScreens.h"

class ShippedGame {
  public:
    ShippedGame();
    ~ShippedGame();
    ShippedGame(const ShippedGame&) = delete;
    ShippedGame& operator=(const ShippedGame&) = delete;

    // "" when the game is ready, else why it is not.
    const std::string& Problem() const { return problem_; }

  private:
    Silence silence_;
    SoundOutput* previousSounds_ = nullptr;
    PlayScreens* previousScreens_ = nullptr;
    std::filesystem::path previousFolder_;
    std::string problem_;
    bool ready_ = false;
};
