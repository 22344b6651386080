#pragma once

// The player's figure: sixteen pictures, four walking frames for each of the directions left,
// right, up and down, from a character datafile in the game folder. Every caller asks for the
// character "chr"; a missing or damaged one falls back to it with a message, and without it the
// game cannot run. ScaledPlayerCharacter stretches the pictures to a cell size of its own.

#include <string>

#include "graphics/PictureSet.h"

inline constexpr const char* kStandardCharacter = "chr";
inline constexpr int kCharacterPictures = 16;

// "<name>.dat".
std::string CharacterPath(const std::string& name);

extern const PictureSetKind kCharacterKind;

class PlayerCharacter : public PictureSet {
  public:
    PlayerCharacter();
    // Loads `path` (with the fallbacks) and builds with this class's own build.
    explicit PlayerCharacter(const std::string& path);

    // Unloads, loads `path` with the fallbacks and builds through the virtual Build.
    void Load(const std::string& path);
};

class ScaledPlayerCharacter : public PlayerCharacter {
  public:
    ScaledPlayerCharacter(const std::string& path, const Point& requestedSize);

    void Build() override;
    Point RequestedSize() const { return requestedSize_; }

  private:
    Point requestedSize_;
};
