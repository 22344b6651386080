#include "engine/DefaultAdventure.h"

#include <fstream>
#include <string>

#include "platform/Paths.h"

bool LoadDefaultAdventure() {
    const std::string path =
        JoinPath(kAdventureFolder, std::string(kDefaultAdventure) + kAdventureExtension);
    std::ifstream in(path, std::ios::binary);
    return in.is_open() && in.peek() != std::ifstream::traits_type::eof();
}

void FreeDefaultAdventure() {}
