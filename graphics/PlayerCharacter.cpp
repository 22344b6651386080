/*
 * Describes the character datafile as a PictureSetKind and loads it through PictureSet; the scaled
 * variant builds every picture stretched to a size of its own.
 */
#include "graphics/PlayerCharacter.h"

#include <algorithm>
#include <array>

namespace {
// Walking left, right, up and down; entry 24 between them is no picture.
int CharacterEntry(int picture) {
    // Each picture takes its image entry and the palette after it: picture 5 is group 1, entry 16
    // + 2 = 18; picture 15 is entry 0 + 6 = 6.
    static constexpr std::array<int, 4> kFirstEntry = {8, 16, 25, 0};
    return kFirstEntry[size_t(picture / 4)] + 2 * (picture % 4);
}

std::string CharacterMissingText(const std::string& path, const std::string& problem) {
    return "The character\n(file \"" + path + "\")\nselected by the player could\n" + problem +
           ".\n\nThe character of " + kStandardCharacter + "\nwill be used instead.";
}
}  // namespace

const PictureSetKind kCharacterKind = {
    GameDatafile::Character,
    kStandardCharacter,
    33,
    kCharacterPictures,
    25,
    CharacterEntry,
    "Character Missing",
    CharacterMissingText,
    "Default character",
};

std::string CharacterPath(const std::string& name) {
    return name + ".dat";
}

PlayerCharacter::PlayerCharacter() : PictureSet(kCharacterKind) {}

PlayerCharacter::PlayerCharacter(const std::string& path) : PictureSet(kCharacterKind) {
    LoadData(path);
    // Named explicitly: during construction a virtual call could not reach a derived Build anyway.
    PictureSet::Build();
}

void PlayerCharacter::Load(const std::string& path) {
    LoadData(path);
    Build();
}

ScaledPlayerCharacter::ScaledPlayerCharacter(const std::string& path, const Point& requestedSize)
    : requestedSize_(requestedSize) {
    // Called from the derived constructor's body, so the virtual Build is already the scaled one.
    Load(path);
}

void ScaledPlayerCharacter::Build() {
    // Sizes below 1 become 1, e.g. (0, -3) gives (1, 1); stored back, so RequestedSize reports the
    // size used.
    requestedSize_ = Point(std::max(requestedSize_.x, 1), std::max(requestedSize_.y, 1));
    BuildPictures(&requestedSize_);
}
